/*
 * Lays out the whole laboratory report and writes it to a PDF, ODT or DOCX file, chosen by the
 * suffix of the path. writeLabReport() prepares the page style and metadata, opens the target in
 * memory and passes a ReportLayout to writeReportParts(), which runs the sections in their printed
 * order; the section functions do not know which format they write. The finished bytes are
 * completed or converted, and the path is touched only at the very end. Failures become user
 * errors that begin with the same sentence, while a replaced font is merely noted in the returned
 * list.
 */
#include "windows/report/lab_report.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "sheets/analysis_description.h"
#include "sheets/analysis_text.h"
#include "sheets/chart_data.h"
#include "sheets/errors.h"
#include "sheets/measurement_sheet.h"
#include "sheets/number_text.h"
#include "sheets/result_statement.h"
#include "sheets/summary_sheet.h"
#include "windows/platform/atomic_file.h"
#include "windows/platform/core_text.h"
#include "windows/platform/decimal_separator.h"
#include "windows/platform/user_error.h"
#include "windows/report/analysis_steps.h"
#include "windows/report/lab_conclusion.h"
#include "windows/report/odf_fonts.h"
#include "windows/report/report_layout.h"
#include "windows/report/report_pdf.h"
#include "windows/report/report_results.h"
#include "windows/report/word_conversion.h"
#include "windows/report/worked_calculation.h"
#include "windows/report/report_title.h"

namespace talviro {

namespace {

// The context of tr() for the free functions here. QT_TRANSLATE_NOOP repeats the name as the
// string "LabReport", so the two have to be changed together or the marked labels lose their
// translations.
struct LabReport {
    Q_DECLARE_TR_FUNCTIONS(LabReport)
};

// The measurement sheet's own labels (its heading of the belt's condition and the names of the two
// blocks) in the report's language; any other text as it stands.
QString sheetLabel(const QString &text)
{
    // QT_TRANSLATE_NOOP only marks the literals for extraction and leaves them in Russian, which
    // is what the comparison below needs; the translation happens in tr(label). The entries must
    // match the sheet's labels letter for letter, or a label passes through untranslated.
    static const char *const labels[] = {
        QT_TRANSLATE_NOOP("LabReport", "Состояние ленты"),
        QT_TRANSLATE_NOOP("LabReport", "Сухая, чистая"),
        QT_TRANSLATE_NOOP("LabReport", "Влажная, чистая"),
    };
    for (const char *label : labels)
        if (text == QString::fromUtf8(label))
            return LabReport::tr(label);
    return text;
}

// Table row r (sheet row r + 1) greyed and struck when the analysis left that experiment out.
std::vector<bool> excludedRows(const LabReportTexts &texts)
{
    // Row 0 of the sheet holds the headings, so the flags cover one row fewer and sheet row 15
    // sets flag 14. The range check below keeps a heading row or a row past the end from writing
    // outside the vector. Without an analysis every flag stays false.
    std::vector<bool> struck(sheets::kMeasurementRows - 1, false);
    if (texts.analysis)
        for (const sheets::SeriesAnalysis &series : texts.analysis->series)
            for (int row : series.excluded)
                if (row >= 1 && row < sheets::kMeasurementRows)
                    struck[static_cast<std::size_t>(row - 1)] = true;
    return struck;
}

// Under a table: each excluded experiment with its series and why it is left out.
void exclusionNotes(ReportLayout &layout, const LabReportTexts &texts, char sep)
{
    if (!texts.analysis)
        return;
    // Exclusions are sheet rows, while the reader counts experiments within a series: with a first
    // row of 11, row 13 is experiment 3.
    for (const sheets::SeriesAnalysis &series : texts.analysis->series)
        for (int row : series.excluded)
            layout.text(LabReport::tr("%1, опыт %2 (строка серым, зачёркнута): %3.")
                            .arg(coreText(series.title))
                            .arg(row - series.firstRow + 1)
                            .arg(coreText(sheets::exclusionReason(series, row, sep))),
                        8.5, false, 0.5);
}


// The face the report is set in: the profile's when it is installed (or stands in for one that is, as
// Liberation Serif for Times New Roman), else the program's serif face, with a note.
QString reportFontFamily(const QString &wanted, QStringList &notes)
{
    // The fallback is returned without asking whether it is installed. An empty name in the
    // profile means no wish was stated, so it gets the fallback without a note.
    const QString fallback = QStringLiteral("Liberation Serif");
    if (wanted.isEmpty())
        return fallback;
    if (QFontDatabase::hasFamily(wanted))
        return wanted;
    // The wanted name is returned, not the substitute's: Qt applies the substitution itself when
    // it draws, and an editable document keeps the face the profile asks for.
    for (const QString &substitute : QFont::substitutes(wanted))
        if (QFontDatabase::hasFamily(substitute))
            return wanted;
    // The note reaches the user through the list writeLabReport() returns; a missing font does not
    // stop the report.
    notes << LabReport::tr("Шрифт «%1» из профиля кафедры не установлен; отчёт набран шрифтом «%2».").arg(wanted, fallback);
    return fallback;
}

// A quantity's name with its unit from the profile: "D1, дел.", or the name alone.
QString withUnit(const QString &name, const LabReportTexts &texts, int column)
{
    // Relies on the quantity columns standing side by side from D1 on, in the same order as
    // texts.units. Columns before D1 give a negative index and those after the last quantity one
    // that is too large; both keep the bare name.
    const int quantity = column - sheets::mcol::D1;
    if (quantity < 0 || quantity >= sheets::kQuantityCount)
        return name;
    const QString unit = reportText(texts.units[static_cast<std::size_t>(quantity)]);
    return unit.isEmpty() ? name : name + QStringLiteral(", ") + unit;
}

// Sections 1 and 2: the aim, then the measurements as a table, the notes that belong under it, and
// the constants of each series. The cells are copied from the sheet as text; only the mean of a
// series with exclusions is replaced.
void measurementPage(ReportLayout &layout, const sheets::TSheet &m, const LabReportTexts &texts, char sep)
{
    layout.heading(LabReport::tr("1. Цель работы"));
    layout.text(
        LabReport::tr("Определить опытным путём коэффициент трения ленты конвейера о барабан для сухой, "
                       "чистой и для влажной, чистой ленты (по десять опытов), оценить случайную "
                       "погрешность каждого результата и сравнить два состояния ленты."),
        9.5, false, 3.0);

    layout.heading(LabReport::tr("2. Исходные данные и результаты измерений"));
    layout.text(
        LabReport::tr(
            "D1 и D2 — показания, снятые в каждом опыте; l1, l2, H, R и a — постоянные установки, записанные "
            "в первой строке серии; xᵢ — коэффициент трения опыта, x̄ — среднее арифметическое серии."),
        9.0, false, 3.0);

    // One width per sheet column, 172.5 in all. A column added to the sheet without a width here
    // would silently get 0, since missing array entries are zero.
    std::vector<ReportColumn> columns;
    const double widths[sheets::kMeasurementColumns] = {16,   32,   13.5, 13.5, 13.5, 13.5,
                                                        13.5, 13.5, 13.5, 15,   15};
    for (int c = 0; c < sheets::kMeasurementColumns; ++c)
        columns.push_back({withUnit(sheetLabel(reportCellText(m, c, 0)), texts, c), widths[c]});
    // These three headings replace the sheet's own ones set by the loop above, so they must come
    // after it.
    columns[sheets::mcol::Number].heading = LabReport::tr("№ опыта");
    columns[sheets::mcol::Coefficient].heading = QStringLiteral("xᵢ");
    columns[sheets::mcol::Mean].heading = QStringLiteral("x̄");
    const std::vector<bool> struck = excludedRows(texts);
    std::vector<QStringList> rows;
    // Starts past the heading row, so sheet row r ends up in rows[r - 1], the same index
    // excludedRows() uses.
    for (int r = 1; r < sheets::kMeasurementRows; ++r) {
        QStringList cells;
        for (int c = 0; c < sheets::kMeasurementColumns; ++c)
            cells.append(c == sheets::mcol::Condition ? sheetLabel(reportCellText(m, c, r)) : reportCellText(m, c, r));
        // The exclusion is also said in words in the number cell, so it does not depend on the
        // grey and the strike alone.
        if (struck[static_cast<std::size_t>(r - 1)])
            cells[sheets::mcol::Number] += LabReport::tr(" искл.");
        rows.push_back(cells);
    }
    // A series with experiments left out states the mean of those in use, as everywhere in the report.
    QStringList meanNotes;
    // Runs after all rows exist, because it overwrites a finished cell.
    if (texts.analysis)
        for (const sheets::SeriesAnalysis &series : texts.analysis->series)
            if (!series.excluded.empty()) {
                // The mean stands in the fifth row of its series, sheet row firstRow + 4, and rows
                // lacks the heading row, hence + 3: a first row of 1 gives index 4, one of 11
                // gives index 14. The cell must be the one where the sheet shows its mean, or two
                // means would be printed. The asterisk points to the footnote below the table.
                rows[static_cast<std::size_t>(series.firstRow + 3)][sheets::mcol::Mean] =
                    fixedText(series.mean, 5, sep) + QStringLiteral("*");
                meanNotes << coreText(series.title);
            }
    // Rows 0 to 9 are the dry belt and the next ones the wet belt, so 9 is the last dry row. The
    // columns in the last list hold values of a single experiment; the constants and the mean
    // belong to the series and are left out of it.
    layout.table(columns, rows, {9}, 7.0, 5.2, struck,
                 {sheets::mcol::D1, sheets::mcol::D2, sheets::mcol::Coefficient});
    exclusionNotes(layout, texts, sep);
    if (!meanNotes.isEmpty())
        layout.text(LabReport::tr("* x̄ — среднее опытов в обработке, без исключённых (%1).")
                        .arg(meanNotes.join(QStringLiteral("; "))),
                    8.5, false, 0.5);
    layout.space(1.5);

    layout.text(LabReport::tr("Постоянные установки"), 10.0, true, 1.0);
    // The value of π goes through fixedText() so that its decimal separator agrees with the
    // numbers in the tables.
    const QString meanings[] = {
        LabReport::tr("l1 и H — постоянные, на которые в формуле умножается показание D1;"),
        LabReport::tr("l2 и R — постоянные, на которые умножается показание D2;"),
        LabReport::tr("a — угол обхвата барабана лентой в радианах (пол-оборота — %1; градусы × π/180).")
            .arg(fixedText(3.14, 2, sep)),
        LabReport::tr(
            "Что именно измеряют D1 и D2 и в каких единицах заданы l1, l2, H и R, — в методических "
            "указаниях к работе."),
    };
    for (const QString &line : meanings)
        layout.text(line, 9.0, false, 0.5);
    layout.space(1.5);
    // 1 and 11 are the sheet rows where the two series begin, and the constants are read from
    // there alone. The names are only marked here and translated when the line is printed, as in
    // sheetLabel().
    for (const auto &[name, first] : {std::pair{QT_TRANSLATE_NOOP("LabReport", "Сухая, чистая"), 1},
                                      std::pair{QT_TRANSLATE_NOOP("LabReport", "Влажная, чистая"), 11}}) {
        QStringList values;
        // Takes every column from L1 to A inclusive, so these columns must stay next to each other
        // in the sheet. An empty cell is shown as a dash, without a unit.
        for (int c = sheets::mcol::L1; c <= sheets::mcol::A; ++c) {
            const QString value = reportCellText(m, c, first);
            values << QStringLiteral("%1 = %2").arg(reportCellText(m, c, 0),
                                                    value.isEmpty() ? QStringLiteral("—") : valueWithUnit(value, texts, c));
        }
        layout.text(QStringLiteral("%1: %2").arg(LabReport::tr(name), values.join(QStringLiteral("; "))),
                    9.0, false, 0.5);
    }
}

// Sections 3 and 4: the formula with a worked example from the measurements, then the statistics
// with the table of the processing window. That table is copied from the summary sheet and is not
// recalculated for exclusions.
void calculationPage(ReportLayout &layout, const sheets::TSheet &m, const sheets::TSheet &summary,
                     const LabReportTexts &texts, char sep)
{
    layout.heading(LabReport::tr("3. Расчёт коэффициента трения"));
    const QString explanation[] = {
        LabReport::tr(
            "Натяжения ветвей ленты, охватывающей барабан на угол a, связаны формулой Эйлера "
            "T₁ = T₂·e^(μ·a), где T₁ — натяжение набегающей ветви, T₂ — сбегающей, μ — коэффициент "
            "трения. Отсюда μ = (1/a)·ln(T₁/T₂). Отношение натяжений находят по показаниям и "
            "постоянным установки (как именно — по устройству стенда, см. методические указания "
            "к работе), и для опыта i:"),
    };
    for (const QString &line : explanation)
        layout.text(line, 9.5, false, 1.5);
    // Follows from Euler's formula with the ratio of the tensions written through the readings. If
    // R·l2·D2 = 3 and H·l1·D1 = 1, the ratio is 4/2 = 2, and with a = 3.14 the coefficient is
    // 0.693/3.14 ≈ 0.221. It is pure notation, so it is not passed through tr().
    layout.text(QStringLiteral("xᵢ = μ = (1/a)·ln((R·l2·D2 + H·l1·D1)/(R·l2·D2 − H·l1·D1))"), 10.5, true,
                1.5);
    layout.text(LabReport::tr("Коэффициент положителен, когда R·l2·D2 > H·l1·D1 > 0; при R·l2·D2 ≤ H·l1·D1 "
                               "логарифм не определён, и расчёт останавливается с ошибкой."),
                9.0, false, 2.5);
    layout.text(LabReport::tr("Пример расчёта"), 10.0, true, 1.0);
    workedCalculation(layout, m, texts, sep);

    layout.heading(LabReport::tr("4. Статистическая обработка результатов"));
    // These formulas describe the processing window, which takes all ten experiments of a series;
    // that is why n = 10 and n − 1 = 9 are written out even when the analysis has left some out.
    const QString formulas[] = {
        LabReport::tr("Среднее арифметическое: x̄ = Σxᵢ/n, n = 10"),
        LabReport::tr("Отклонение от среднего: Δxᵢ = xᵢ − x̄"),
        LabReport::tr("Среднее квадратическое отклонение результата наблюдения: S_x = √(ΣΔxᵢ²/(n−1))"),
        LabReport::tr("Среднее квадратическое отклонение среднего арифметического: S_x̄ = S_x/√n"),
        LabReport::tr("Доверительная граница случайной погрешности: Δx = t·S_x̄, t — коэффициент Стьюдента "
                       "для доверительной вероятности P и n − 1 = 9"),
        LabReport::tr("Относительная доверительная граница: k_v = Δx/x̄·100 % (не путать с коэффициентом "
                       "вариации S_x/x̄)"),
    };
    for (const QString &f : formulas)
        layout.text(f, 9.5, false, 0.8);
    // Tells the reader why the Δx of this table differs from the Δ of the analysis, and why
    // summing the printed squares may not reproduce S_x exactly.
    layout.text(
        LabReport::tr("Таблица окна обработки: все десять опытов серии и введённый t. Её Δx — "
                       "доверительная граница случайной погрешности при этом t, а не итоговый результат: "
                       "НСП (погрешность средств измерений) в Δx не входит, её учитывает анализ результатов "
                       "(раздел 7). Квадраты отклонений в таблице округлены до %1, а S_x вычислено "
                       "по точным квадратам.")
            .arg(fixedText(0.00001, 5, sep)),
        9.0, false, 2.5);

    // Eight columns, 165 wide in all. Each row below gets kSummaryColumns cells, so this list has
    // to keep the same count and order as the summary sheet.
    std::vector<ReportColumn> columns = {
        {LabReport::tr("№ опыта"), 18}, {QStringLiteral("x̄"), 21},      {QStringLiteral("Δxᵢ"), 21},
        {QStringLiteral("Δxᵢ²"), 21},    {QStringLiteral("S_x"), 21},    {QStringLiteral("S_x̄"), 21},
        {QStringLiteral("Δx"), 21},      {QStringLiteral("k_v, %"), 21},
    };
    // The flags are numbered by measurement rows but used for the summary's rows: both sheets must
    // list the same experiments in the same order, and the summary must not be the longer one.
    const std::vector<bool> struck = excludedRows(texts);
    std::vector<QStringList> rows;
    for (int r = 1; r < sheets::kSummaryRows; ++r) {
        QStringList cells;
        for (int c = 0; c < sheets::kSummaryColumns; ++c)
            cells.append(reportCellText(summary, c, r));
        if (struck[static_cast<std::size_t>(r - 1)])
            cells[0] += LabReport::tr(" искл.");
        rows.push_back(cells);
    }
    layout.table(columns, rows, {9}, 7.0, 4.6, struck, {sheets::scol::Deviation, sheets::scol::Square});
    // Printed only when at least one series has an exclusion: the struck rows still take part in
    // this table's figures, which would otherwise seem to contradict the later sections.
    if (texts.analysis && (!texts.analysis->series[0].excluded.empty() || !texts.analysis->series[1].excluded.empty()))
        layout.text(LabReport::tr("Окно обработки считает и исключённые опыты (строки серым); результат "
                                   "серии по опытам в обработке — в разделах 5 и 7."),
                    8.5, false, 0.5);
}



// The conclusion comes from labConclusion(), which also supplies the text when there is no
// analysis, so this section is never empty. The signatures close the document.
void closingSection(ReportLayout &layout, const LabReportTexts &texts, char sep)
{
    layout.space(3.0);
    layout.heading(LabReport::tr("8. Вывод"));
    layout.text(labConclusion(texts, sep), 10.0, false, 8.0);
    signatureBlock(layout, texts);
}

// Every part of the report, in order, onto layout's pages.
void writeReportParts(ReportLayout &layout, const sheets::TSheet &measurement, const sheets::TSheet &summary,
                      const LabReportTexts &texts, char decimalSeparator, const QDateTime &when)
{
    // A title page takes a sheet of its own, so the break belongs to this branch; the shorter
    // block shares its page with section 1.
    if (texts.style.titlePage) {
        titlePage(layout, texts, when);
        layout.newPage();
    } else {
        titleBlock(layout, texts, when);
    }
    // The headings carry their numbers as plain text, and sentences elsewhere refer to sections 5
    // and 7 by number. Moving, adding or dropping a part means changing those texts too.
    measurementPage(layout, measurement, texts, decimalSeparator);
    calculationPage(layout, measurement, summary, texts, decimalSeparator);
    resultsSection(layout, summary, texts, decimalSeparator);
    layout.heading(LabReport::tr("6. График"));
    // The chart is first built from the two sheets alone and then adjusted in place by the
    // analysis, if there is one. Both steps must precede layout.picture(), and the explanation is
    // chosen in the same branch so that it describes the bands actually drawn.
    sheets::ChartData chart = sheets::chartData(measurement, summary, decimalSeparator);
    if (texts.analysis) {
        sheets::applyAnalysis(chart, *texts.analysis);
        layout.text(LabReport::tr("Коэффициенты трения xᵢ по опытам (полые точки — исключённые опыты), "
                                   "среднее x̄ опытов в обработке (линия), полоса x̄ ± Δ — результат серии, "
                                   "тёмная полоса внутри неё — x̄ ± ε, доверительная граница случайной "
                                   "погрешности."),
                    9.0, false, 3.0);
    } else {
        layout.text(LabReport::tr("Коэффициенты трения xᵢ по опытам, среднее x̄ серии (линия) и полоса "
                                   "x̄ ± Δx окна обработки — только случайная погрешность при введённом t."),
                    9.0, false, 3.0);
    }
    layout.picture(chart, decimalSeparator,
                   LabReport::tr("Рисунок 1 — Коэффициент трения ленты о барабан по опытам"));
    analysisSection(layout, texts, decimalSeparator);
    closingSection(layout, texts, decimalSeparator);
    // Comes after the last part, while the painter or the document behind the layout is still
    // alive.
    layout.finish();
}

} // namespace


// Returns the notes for the user, an empty list when there is nothing to tell. The parts are drawn
// by one function for all formats; what differs is the device under the layout and the work done
// on the bytes afterwards.
QStringList writeLabReport(const QString &path, const sheets::TSheet &measurement, const sheets::TSheet &summary,
                           const LabReportTexts &texts, char decimalSeparator, const QDateTime &when)
{
    // The common beginning of the error messages below, made once so that each failure names the
    // file.
    const QString failure = LabReport::tr("Не удалось записать отчёт в файл «%1»").arg(path);
    QStringList notes;
    const sheets::ReportStyle &style = texts.style;
    ReportPageStyle page;
    page.leftMm = style.marginLeftMm;
    page.rightMm = style.marginRightMm;
    page.topMm = style.marginTopMm;
    page.bottomMm = style.marginBottomMm;
    page.bodyPoints = style.fontSize;
    page.lineSpacing = style.lineSpacing;
    // May add to notes. The family chosen here is used by the layout and again when the
    // OpenDocument fonts are set, so it is settled before either.
    page.family = reportFontFamily(reportText(style.fontFamily), notes);
    // The first page carries no number, whether it is a title page or starts with the title block.
    page.firstNumberedPage = 2;
    if (!texts.fingerprint.isEmpty())
        page.footerNote = LabReport::tr("Данные: %1").arg(texts.fingerprint);

    ReportMetadata metadata;
    const QString student = reportText(texts.details.student);
    // With a student's name the title reads "name of the report — student"; without it the dash is
    // left out too.
    metadata.title = student.isEmpty() ? reportName(texts) : QStringLiteral("%1 — %2").arg(reportName(texts), student);
    metadata.author = student;
    metadata.subject = workTitle(texts);
    QStringList keywords;
    if (!reportText(texts.details.group).isEmpty())
        keywords << LabReport::tr("группа %1").arg(reportText(texts.details.group));
    if (!reportText(texts.details.variant).isEmpty())
        keywords << LabReport::tr("вариант %1").arg(reportText(texts.details.variant));
    metadata.keywords = keywords.join(QStringLiteral("; "));
    metadata.fingerprint = texts.fingerprint;

    // Lower-cased, so "Report.DOCX" is taken as docx. Any other suffix, or none, falls through to
    // the PDF.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("odt") || suffix == QLatin1String("docx")) {
        // The same parts as an editable text document.
        QTextDocument document;
        document.setMetaInformation(QTextDocument::DocumentTitle, metadata.title);
        {
            // The layout lives only in this block, so it is finished with the document before the
            // writer below reads it.
            ReportLayout layout(document, page);
            writeReportParts(layout, measurement, summary, texts, decimalSeparator, when);
        }
        // The document goes into a byte array first, because its fonts, and for docx its format,
        // are still to be changed before anything reaches the disk.
        QByteArray odt;
        QBuffer out(&odt);
        out.open(QIODevice::WriteOnly);
        QTextDocumentWriter writer(&out, "odf");
        if (!writer.write(&document))
            throwUserError(failure, LabReport::tr("не удалось составить документ OpenDocument"));
        try {
            odt = withFontFamily(odt, page.family);
        } catch (const std::exception &error) {
            throwUserError(failure, LabReport::tr("не удалось составить документ OpenDocument (%1)").arg(QString::fromUtf8(error.what())));
        }
        // A docx is made from the finished ODT and not laid out a second time, so both formats
        // have the same content. The failure text is passed on so that errors in conversion or
        // writing can name the file.
        writeFileAtomically(path, suffix == QLatin1String("odt") ? odt : convertedToWord(odt, failure), failure);
        return notes;
    }

    // The PDF is made in memory and written whole, so that a failed write never leaves part of it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Resolution and page size are set before painter.begin(), which opens the first page with
    // them.
    writer.setResolution(kReportResolution);
    // The layout keeps the margins itself, so that the footer can sit in the bottom one.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    writer.setTitle(metadata.title);
    writer.setCreator(reportCreator());
    writer.setDocumentXmpMetadata(reportXmp(metadata));

    {
        // The layout is declared after the painter and is therefore destroyed before it, and the
        // writer and buffer outlive both, also when a part throws.
        QPainter painter;
        if (!painter.begin(&writer))
            throwUserError(failure, LabReport::tr("не удалось начать документ PDF"));
        ReportLayout layout(painter, writer, page);
        writeReportParts(layout, measurement, summary, texts, decimalSeparator, when);
        // Ended explicitly: the destructor would end the painter too, but could not report a
        // failure. Only after this call does the buffer hold a complete PDF.
        if (!painter.end())
            throwUserError(failure, LabReport::tr("не удалось завершить документ PDF"));
    }
    try {
        // Needs the closed PDF from the block above and replaces it with the completed bytes. If
        // this throws, nothing has been written to path yet, so an older report there stays as it
        // was.
        bytes = completeReportPdf(bytes, metadata, texts.document, kReportAttachmentName);
    } catch (const std::exception &error) {
        throwUserError(failure, LabReport::tr("не удалось дополнить документ PDF (%1)").arg(QString::fromUtf8(error.what())));
    }
    writeFileAtomically(path, bytes, failure);
    return notes;
}

} // namespace talviro
