#include "windows/report/lab_report.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <optional>
#include <vector>

#include "sheets/chart_data.h"
#include "sheets/errors.h"
#include "sheets/measurement_sheet.h"
#include "sheets/number_text.h"
#include "sheets/result_statement.h"
#include "sheets/summary_sheet.h"
#include "windows/chart/chart_drawing.h"
#include "windows/platform/atomic_file.h"
#include "windows/platform/decimal_separator.h"
#include "windows/platform/user_error.h"
#include "windows/report/analysis_steps.h"

namespace talviro {

namespace {

constexpr int kResolution = 300; // dots per inch of the PDF's coordinate system
constexpr double kMarginMm = 18.0;
constexpr const char *kFontFamily = "DejaVu Sans"; // has every symbol of the formulas
constexpr QSize kChartLayout{640, 500}; // chart pixels: its texts come out at about 8 pt on the page

QString cellText(const sheets::TSheet &sheet, int column, int row)
{
    QString text = QString::fromStdString(sheet.cell(column, row));
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.trimmed();
}

struct Column {
    QString heading;
    double widthMm;
};

// Lays the report out top to bottom on the pages of one PDF, in millimetres.
class ReportLayout {
public:
    ReportLayout(QPainter &painter, const QRectF &page) : m_painter(painter), m_page(page) {}

    double mm(double value) const { return value * kResolution / 25.4; }

    void text(const QString &line, double points, bool bold = false, double gapAfterMm = 1.5)
    {
        setFont(points, bold);
        QRectF used;
        m_painter.drawText(QRectF(m_page.left(), m_y, m_page.width(), m_page.bottom() - m_y),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line, &used);
        m_y += used.height() + mm(gapAfterMm);
    }

    void heading(const QString &line) { text(line, 12.0, true, 2.5); }
    void space(double millimetres) { m_y += mm(millimetres); }

    // A table: the heading row, then the rows; a double rule after each row index in `ruleAfter`.
    void table(const std::vector<Column> &columns, const std::vector<QStringList> &rows,
               std::initializer_list<int> ruleAfter, double headingMm = 10.0, double rowMm = 5.2)
    {
        double width = 0;
        for (const Column &c : columns)
            width += mm(c.widthMm);
        const double left = m_page.left() + (m_page.width() - width) / 2.0;

        auto drawRow = [&](const QStringList &cells, double height, bool bold) {
            setFont(8.0, bold);
            double x = left;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const QRectF cell(x, m_y, mm(columns[c].widthMm), height);
                m_painter.drawRect(cell);
                const QString content =
                    c < static_cast<std::size_t>(cells.size()) ? cells[static_cast<int>(c)] : QString();
                m_painter.drawText(cell.adjusted(mm(0.8), 0, -mm(0.8), 0), Qt::AlignCenter | Qt::TextWordWrap,
                                   content);
                x += cell.width();
            }
            m_y += height;
        };

        m_painter.save();
        m_painter.setPen(QPen(Qt::black, mm(0.15)));
        QStringList headings;
        for (const Column &c : columns)
            headings.append(c.heading);
        drawRow(headings, mm(headingMm), true);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            drawRow(rows[r], mm(rowMm), false);
            for (int after : ruleAfter)
                if (static_cast<int>(r) == after)
                    m_painter.drawLine(QPointF(left, m_y - mm(0.5)), QPointF(left + width, m_y - mm(0.5)));
        }
        m_painter.restore();
        m_y += mm(3.0);
    }

    void picture(const sheets::ChartData &data, char sep)
    {
        const double height = m_page.width() * kChartLayout.height() / kChartLayout.width();
        renderResultsChart(&m_painter, QRectF(m_page.left(), m_y, m_page.width(), height), data, sep,
                           kChartLayout);
        m_y += height + mm(3.0);
    }

    void footer(int page)
    {
        setFont(8.0, false);
        m_painter.drawText(QRectF(m_page.left(), m_page.bottom() - mm(5.0), m_page.width(), mm(5.0)),
                           Qt::AlignRight | Qt::AlignBottom,
                           QStringLiteral("Страница %1 из %2").arg(page).arg(kLabReportPages));
    }

    void startPage() { m_y = m_page.top(); }

private:
    void setFont(double points, bool bold)
    {
        QFont font(QString::fromLatin1(kFontFamily));
        font.setPointSizeF(points);
        font.setBold(bold);
        m_painter.setFont(font);
    }

    QPainter &m_painter;
    QRectF m_page;
    double m_y = 0;
};

void measurementPage(ReportLayout &layout, const sheets::TSheet &m, const sheets::WorkDetails &details,
                     const QString &department, const QDateTime &when)
{
    if (!department.isEmpty())
        layout.text(department, 10.0, false, 2.0);
    layout.text(QStringLiteral("Отчёт о лабораторной работе"), 18.0, true, 2.0);
    layout.text(QStringLiteral("Определение коэффициента трения ленты конвейера о барабан"), 13.0, false,
                2.0);
    layout.text(QStringLiteral("Дата: %1")
                    .arg(QLocale(QLocale::Russian, QLocale::Russia)
                             .toString(when.date(), QStringLiteral("dd.MM.yyyy"))),
                10.0, false, 2.0);
    const std::pair<const char *, const std::string &> about[] = {
        {"Студент", details.student}, {"Группа", details.group},    {"Преподаватель", details.teacher},
        {"Дата опыта", details.date}, {"Вариант", details.variant},
    };
    for (const auto &[label, text] : about)
        if (!text.empty())
            layout.text(QStringLiteral("%1: %2").arg(QString::fromUtf8(label), QString::fromStdString(text)),
                        10.0, false, 1.0);
    layout.space(4.0);

    layout.heading(QStringLiteral("1. Измерения"));
    layout.text(
        QStringLiteral(
            "Для каждой серии из десяти опытов (лента сухая, чистая и влажная, чистая) — показания D1 и D2 "
            "каждого опыта; постоянные серии l1, l2, H, R и a стоят в первой строке серии. "
            "xᵢ — коэффициент трения опыта, x̄ — среднее серии."),
        9.0, false, 3.0);

    std::vector<Column> columns;
    const double widths[sheets::kMeasurementColumns] = {22,   32,   12.5, 12.5, 12.5, 12.5,
                                                        12.5, 12.5, 12.5, 15,   15};
    for (int c = 0; c < sheets::kMeasurementColumns; ++c)
        columns.push_back({cellText(m, c, 0), widths[c]});
    columns[sheets::mcol::Coefficient].heading = QStringLiteral("xᵢ");
    columns[sheets::mcol::Mean].heading = QStringLiteral("x̄");
    std::vector<QStringList> rows;
    for (int r = 1; r < sheets::kMeasurementRows; ++r) {
        QStringList cells;
        for (int c = 0; c < sheets::kMeasurementColumns; ++c)
            cells.append(cellText(m, c, r));
        rows.push_back(cells);
    }
    layout.table(columns, rows, {9});

    layout.heading(QStringLiteral("Коэффициент трения опыта"));
    layout.text(QStringLiteral("μ = (1/a)·ln((R·l2·D2 + H·l1·D1)/(R·l2·D2 − H·l1·D1))"), 10.0);

    layout.space(8.0);
    layout.text(
        QStringLiteral("Выполнил: ______________________  %1").arg(QString::fromStdString(details.student)),
        10.0, false, 6.0);
    layout.text(
        QStringLiteral("Проверил: ______________________  %1").arg(QString::fromStdString(details.teacher)),
        10.0);
}

void statisticsPage(ReportLayout &layout, const sheets::TSheet &summary, const LabReportTexts &texts,
                    char sep)
{
    layout.heading(QStringLiteral("2. Статистическая обработка"));
    const QString formulas[] = {
        QStringLiteral("Среднее арифметическое выборки: x̄ = Σxᵢ/n, n = 10"),
        QStringLiteral("Отклонения: Δxᵢ = xᵢ − x̄"),
        QStringLiteral("Среднеквадратическое отклонение наблюдений: S_x = √(ΣΔxᵢ²/(n−1))"),
        QStringLiteral("Среднеквадратическое отклонение результатов измерений: S_x̄ = S_x/√n"),
        QStringLiteral("Максимальная погрешность: Δx = t·S_x̄"),
        QStringLiteral("Относительная погрешность: k_v = Δx/x̄·100 %"),
    };
    for (const QString &f : formulas)
        layout.text(f, 10.0, false, 1.0);
    layout.space(3.0);

    std::vector<Column> columns = {
        {cellText(summary, 0, 0), 26}, {QStringLiteral("x̄"), 20},      {QStringLiteral("Δxᵢ"), 20},
        {QStringLiteral("Δxᵢ²"), 20},  {QStringLiteral("S_x"), 20},    {QStringLiteral("S_x̄"), 20},
        {QStringLiteral("Δx"), 20},    {QStringLiteral("k_v, %"), 20},
    };
    std::vector<QStringList> rows;
    for (int r = 1; r < sheets::kSummaryRows; ++r) {
        QStringList cells;
        for (int c = 0; c < sheets::kSummaryColumns; ++c)
            cells.append(cellText(summary, c, r));
        rows.push_back(cells);
    }
    layout.table(columns, rows, {9});

    layout.heading(QStringLiteral("3. Результаты измерения"));
    const QByteArray student = texts.studentText.toUtf8();
    std::optional<double> t;
    try {
        const double value = static_cast<double>(
            sheets::readNumber(std::string_view(student.constData(), student.size()), sep));
        if (std::isfinite(value))
            t = value;
    } catch (const sheets::CalcError &) {
    }
    std::optional<QString> confidence;
    if (t)
        confidence = QString::fromStdString(sheets::writeConfidence(sheets::confidenceLevel(*t), sep));
    if (t)
        layout.text(QStringLiteral("Коэффициент Стьюдента t = %1 (n = 10), доверительная вероятность %2")
                        .arg(texts.studentText.trimmed(), *confidence),
                    10.0, false, 3.0);
    else if (texts.studentText.trimmed().isEmpty())
        layout.text(
            QStringLiteral("Коэффициент Стьюдента не введён; доверительная вероятность не определена"), 10.0,
            false, 3.0);
    else
        layout.text(
            QStringLiteral("Коэффициент Стьюдента: «%1» — не число; доверительная вероятность не определена")
                .arg(texts.studentText),
            10.0, false, 3.0);

    struct Block {
        QString name;
        QString mean, error;
        int middleRow;
    };
    const Block blocks[] = {
        {QStringLiteral("Сухая, чистая"), texts.dryMean, texts.dryError, 5},
        {QStringLiteral("Влажная, чистая"), texts.wetMean, texts.wetError, 15},
    };
    for (const Block &b : blocks) {
        if (b.mean.trimmed().isEmpty() && b.error.trimmed().isEmpty()) {
            layout.text(QStringLiteral("%1: статистическая обработка не выполнена").arg(b.name), 10.0, true,
                        1.0);
            continue;
        }
        // The stated result, rounded and with its P, is the one in bold; the unrounded one, as the
        // processing window shows it, follows for checking.
        const auto statement = sheets::stateResult(summary.cell(sheets::scol::Mean, b.middleRow),
                                                   summary.cell(sheets::scol::Error, b.middleRow), sep);
        if (statement) {
            QString line = QStringLiteral("%1: %2").arg(
                b.name, QString::fromStdString(sheets::writeResultStatement(*statement)));
            if (confidence)
                line += QStringLiteral(", ") + *confidence;
            layout.text(line, 10.0, true, 1.0);
        } else {
            layout.text(QStringLiteral("%1: результат не может быть записан — x̄ или Δx не число").arg(b.name),
                        10.0, true, 1.0);
        }
        layout.text(QStringLiteral("без округления: x = %1 ± %2").arg(b.mean.trimmed(), b.error.trimmed()), 9.0,
                    false, 3.0);
    }
}

void analysisPage(ReportLayout &layout, const LabReportTexts &texts, char sep)
{
    if (!texts.analysis) {
        layout.heading(QStringLiteral("5. Анализ результатов"));
        layout.text(QStringLiteral("Анализ невозможен: %1").arg(texts.analysisFailure), 10.0);
        return;
    }
    layout.heading(QStringLiteral("5. Анализ результатов (ГОСТ Р 8.736-2011), P = %1")
                       .arg(fixedText(texts.analysis->confidence, 2, sep)));
    for (const ReportLine &line : analysisSteps(*texts.analysis, sep)) {
        switch (line.kind) {
        case ReportLine::Kind::Heading:
            layout.space(2.0);
            layout.text(line.text, 11.0, true, 1.5);
            break;
        case ReportLine::Kind::Step:
            layout.text(line.text, 9.0, false, 0.8);
            break;
        case ReportLine::Kind::Statement:
            layout.text(line.text, 10.0, true, 1.5);
            break;
        case ReportLine::Kind::Remark:
            layout.text(line.text, 9.0, false, 1.0);
            break;
        }
    }
}

// The document's XMP metadata naming the student as its author (dc:creator); QPdfWriter has no setter
// for the author of its own.
QByteArray xmpMetadata(const QString &author)
{
    return QStringLiteral(
               "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
               " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
               "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
               "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
               "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
               "   <dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
               "   <xmp:CreatorTool>Тальвиро</xmp:CreatorTool>\n"
               "  </rdf:Description>\n"
               " </rdf:RDF>\n"
               "</x:xmpmeta>\n"
               "<?xpacket end=\"w\"?>")
        .arg(QStringLiteral("Отчёт о лабораторной работе"), author.toHtmlEscaped())
        .toUtf8();
}

} // namespace

void writeLabReport(const QString &path, const sheets::TSheet &measurement, const sheets::TSheet &summary,
                    const LabReportTexts &texts, char decimalSeparator, const QDateTime &when)
{
    const QString failure = QStringLiteral("Не удалось записать отчёт в файл «%1»").arg(path);
    // The PDF is made in memory and written whole, so that a failed write never leaves part of it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("Отчёт о лабораторной работе"));
    writer.setCreator(QStringLiteral("Тальвиро"));
    if (!texts.details.student.empty())
        writer.setDocumentXmpMetadata(xmpMetadata(QString::fromStdString(texts.details.student)));

    {
        QPainter painter;
        if (!painter.begin(&writer))
            throwUserError(failure, QStringLiteral("не удалось начать документ PDF"));
        ReportLayout layout(painter, QRectF(0, 0, writer.width(), writer.height()));

        layout.startPage();
        measurementPage(layout, measurement, texts.details, texts.department, when);
        layout.footer(1);

        writer.newPage();
        layout.startPage();
        statisticsPage(layout, summary, texts, decimalSeparator);
        layout.footer(2);

        writer.newPage();
        layout.startPage();
        layout.heading(QStringLiteral("4. График"));
        layout.text(
            QStringLiteral("Коэффициенты трения xᵢ по опытам, среднее x̄ серии (линия) и полоса x̄ ± Δx."), 9.0,
            false, 3.0);
        layout.picture(sheets::chartData(measurement, summary, decimalSeparator), decimalSeparator);
        layout.footer(3);

        writer.newPage();
        layout.startPage();
        analysisPage(layout, texts, decimalSeparator);
        layout.footer(4);

        if (!painter.end())
            throwUserError(failure, QStringLiteral("не удалось завершить документ PDF"));
    }
    writeFileAtomically(path, bytes, failure);
}

} // namespace talviro
