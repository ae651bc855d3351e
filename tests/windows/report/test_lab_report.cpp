// The PDF lab report: its text as a PDF reader extracts it, its pages, and its failures.
#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>
#include <algorithm>
#include <stdexcept>

#include "tests/windows/user_message.h"
#include "tests/windows/worked_sheets.h"
#include "windows/platform/decimal_separator.h"
#include "windows/platform/language.h"
#include "windows/report/lab_conclusion.h"
#include "windows/report/lab_report.h"
#include "windows/session/report_command.h"
#include "windows/widgets/window_fonts.h"

namespace {

// Runs a poppler tool on the file and returns its standard output.
QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString &path)
{
    return poppler(QStringLiteral("pdftotext"),
                   {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

int pageCount(const QString &path)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(poppler(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

talviro::LabReportTexts labelTexts(const worked::Sheets &sheets, const char *student)
{
    const auto q = [](const std::string &text) { return QString::fromStdString(text); };
    return {QString::fromStdString(worked::local(student, sheets.sep)),
            q(sheets.processed.dryMean),
            q(sheets.processed.dryError),
            q(sheets.processed.wetMean),
            q(sheets.processed.wetError),
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            {}};
}

// The text of pages first to last (-1: to the end).
QString pagesText(const QString &path, int first, int last = -1)
{
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"), QString::number(first)};
    if (last > 0)
        arguments << QStringLiteral("-l") << QString::number(last);
    return poppler(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
}

// The first page whose text holds words, 0 for none.
int pageWith(const QString &path, const QString &words)
{
    const int pages = pageCount(path);
    for (int page = 1; page <= pages; ++page)
        if (pagesText(path, page, page).simplified().contains(words))
            return page;
    return 0;
}

struct WordBox {
    QRectF box; // points, from the top left of the page
    QString word;
};

// The words of a page with their boxes, as pdftotext -bbox gives them.
std::vector<WordBox> wordBoxes(const QString &path, int page)
{
    const QString html = poppler(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                  QString::number(page), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<WordBox> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        words.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                         m.captured(5)});
    }
    return words;
}

constexpr double kPointMm = 25.4 / 72.0;

// How high pdftotext makes the box of a word in family per point of its size: it takes the height from
// the face's own measures, so it is measured here on a word of known size.
double boxHeightPerPoint(const QString &family)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("probe.pdf");
    {
        QPdfWriter writer(path);
        writer.setResolution(300);
        QPainter painter(&writer);
        QFont font(family);
        font.setPointSizeF(20.0);
        painter.setFont(font);
        painter.drawText(QPointF(300, 300), QStringLiteral("Определить"));
    }
    const std::vector<WordBox> words = wordBoxes(path, 1);
    return words.empty() ? 0.0 : words.front().box.height() / 20.0;
}

const WordBox *findWord(const std::vector<WordBox> &words, const QString &word)
{
    for (const WordBox &w : words)
        if (w.word == word)
            return &w;
    return nullptr;
}

// The department's report with every key given, as the done-when checks take it.
sheets::ReportStyle fullStyle()
{
    sheets::ReportStyle style;
    style.marginLeftMm = 25;
    style.marginRightMm = 10;
    style.marginTopMm = 15;
    style.marginBottomMm = 25;
    style.fontFamily = "DejaVu Serif";
    style.fontSize = 14;
    style.lineSpacing = 1.0;
    style.ministry = "Министерство науки и высшего образования Российской Федерации";
    style.workNumber = "3";
    style.workTitle = "Трение ленты о барабан";
    style.discipline = "Теория механизмов и машин";
    style.city = "Екатеринбург";
    style.teacherPosition = "доц.";
    return style;
}

const QDateTime kWhen(QDate(2026, 3, 14), QTime(10, 0));

} // namespace

class TestLabReport : public QObject {
    Q_OBJECT

private slots:
    // The program's own application font, as the window set installs it before any report is made: it
    // takes no glyph from another family, so a symbol its family lacks would be lost.
    void initTestCase()
    {
        talviro::installFontSubstitutions();
        QApplication::setFont(talviro::sansFont(talviro::kHeight8pt));
        // As the program runs in Russian: the texts as written, their plural forms from talviro_ru.
        talviro::installTranslations(*QCoreApplication::instance(), talviro::Language::Russian);
    }

    void workedExample_data()
    {
        QTest::addColumn<char>("sep");
        QTest::newRow("point") << '.';
        QTest::newRow("comma") << ',';
    }

    void workedExample()
    {
        QFETCH(char, sep);
        worked::Sheets sheets(sep);
        QVERIFY(sheets.runBoth());
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, labelTexts(sheets, "2.3"), sep,
                                kWhen);

        const int pages = pageCount(path);
        QVERIFY2(pages >= 5, qPrintable(QString::number(pages)));
        const QString text = pdfText(path);
        auto expect = [&](const char *pointText) {
            const QString wanted = QString::fromStdString(worked::local(pointText, sep));
            QVERIFY2(text.contains(wanted), qPrintable(wanted));
        };
        for (const char *x : {"0.34988", "0.34606", "0.35418", "0.33632", "0.36086", "0.34160", "0.35779",
                              "0.34777", "0.33960", "0.19927", "0.19715", "0.20104", "0.20321", "0.20593",
                              "0.19753", "0.19548", "0.20254", "0.20732"})
            expect(x); // every coefficient (0.34988 and 0.19927 stand twice)
        // 0.34988 stands twice in the table and twice in the worked calculation of experiment 1.
        QCOMPARE(text.count(QString::fromStdString(worked::local("0.34988", sep))), 4);
        // Means, S_x, S_x̄, Δx and k_v of both blocks.
        for (const char *value : {"0.34839", "0.20087", "0.00786", "0.00387", "0.00249", "0.00122", "0.00572",
                                  "0.00281", "1.64190", "1.40060"})
            expect(value);
        // Deviations and squares of the summary sheet, the block constants, a reading with decimals.
        for (const char *value : {"-0.01207", "0.00016", "3.14", "0.15", "33.5"})
            expect(value);
        expect("x = 0.348 ± 0.006");
        expect("x = 0.2009 ± 0.0028");
        expect("x̄ = 0.34839; Δx = 0.00572");
        expect("P ≈ 0.95");
        expect("t = 2.3");
        for (const char *words :
             {"Отчёт по лабораторной работе", "Дата отчёта: 14.03.2026", "1. Цель работы", "№ опыта",
              "Сухая, чистая", "Влажная, чистая", "Номер опыта", "8. Вывод"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        // The chart's page names its symbols in a font that has them: a missing glyph extracts as nothing.
        const int chart = pageWith(path, QStringLiteral("Номер опыта"));
        QVERIFY(chart > 0);
        const QString chartPage = pagesText(path, chart, chart).simplified();
        // Under the chart its caption, as a report numbers its figures; the chart itself has no title to
        // be cut short at the report's type size.
        QVERIFY2(chartPage.contains(QStringLiteral("Рисунок 1 — Коэффициент трения ленты о барабан по опытам")),
                 qPrintable(chartPage));
        QVERIFY(text.simplified().contains(
            QStringLiteral("Коэффициенты трения xᵢ по опытам, среднее x̄ серии (линия) и полоса x̄ ± Δx")));
        QVERIFY(!chartPage.contains(QStringLiteral("…")));
        // Experiment 1 worked out with its own numbers.
        const QString simple = text.simplified();
        for (const char *step : {"R·l2·D2 = 0.15·0.4·40 = 2.4; H·l1·D1 = 0.2·0.5·12 = 1.2;",
                                 "T₁/T₂ = (2.4 + 1.2)/(2.4 − 1.2) = 3; ln 3 = 1.0986;",
                                 "x₁ = 1.0986/3.14 = 0.34988", "В таблице: x₁ = 0.34988"}) {
            const QString wanted = QString::fromStdString(worked::local(step, sep));
            QVERIFY2(simple.contains(wanted), qPrintable(wanted));
        }
        // The formulas, as text.
        for (const char *formula : {"μ = (1/a)·ln((R·l2·D2 + H·l1·D1)/(R·l2·D2 − H·l1·D1))",
                                    "S_x = √(ΣΔxᵢ²/(n−1))", "S_x̄ = S_x/√n", "Δx = t·S_x̄", "k_v = Δx/x̄"})
            QVERIFY2(text.contains(QString::fromUtf8(formula)), formula);
    }

    // Without an analysis the processing's result is stated in bold, rounded and with P, and labelled as
    // the random error alone; with one, the report's result is the analysis's x̄ ± Δ, P, and the
    // processing's Δx is named as the random part at the typed t, never as a result.
    void statedResultInBold()
    {
        worked::Sheets sheets(',');
        QVERIFY(sheets.runBoth());
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        talviro::LabReportTexts texts = labelTexts(sheets, "2,3");
        texts.analysisFailure = QStringLiteral("В серии осталось меньше трёх опытов.");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, ',', kWhen);
        auto html = [&] {
            // pdftohtml marks the text of a bold font with <b>.
            return poppler(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"),
                                                         QStringLiteral("-stdout"), QStringLiteral("-q"), path});
        };
        QString page = html();
        auto line = [&](const QString &words) {
            const QRegularExpression text(
                QStringLiteral("<text [^>]*>(.*%1.*)</text>").arg(QRegularExpression::escape(words)));
            return text.match(page).captured(1);
        };
        for (const char *stated : {"Сухая, чистая: x = 0,348 ± 0,006 (только случайная погрешность), P ≈ 0,95",
                                   "Влажная, чистая: x = 0,2009 ± 0,0028 (только случайная погрешность), P ≈ 0,95"})
            QCOMPARE(line(QString::fromUtf8(stated)), QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(stated)));
        QVERIFY(pdfText(path).simplified().contains(
            QStringLiteral("Анализ результатов невозможен: В серии осталось меньше трёх опытов. Итоговый результат "
                           "с учётом НСП не определён")));

        sheets::AnalysisChoices choices;
        choices.instrumentError[0] = 0.5;
        choices.instrumentError[1] = 0.5;
        texts.analysis = sheets::analyseMeasurements(sheets.measurement, choices, ',');
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, ',', kWhen);
        page = html();
        for (const char *stated : {"Сухая, чистая: x = 0,348 ± 0,023, P = 0,95", "Влажная, чистая: x = 0,201 ± 0,012, P = 0,95"})
            QCOMPARE(line(QString::fromUtf8(stated)), QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(stated)));
        const QString text = pdfText(path).simplified();
        // The random-only bound appears only under its own name.
        QVERIFY(!text.contains(QStringLiteral("± 0,006")));
        QVERIFY(!text.contains(QStringLiteral("± 0,0028")));
        QVERIFY(!text.contains(QStringLiteral("только случайная погрешность)")));
        for (const char *words : {"Окно обработки (t = 2,3, все 10 опытов): Δx = 0,00572 — только случайная "
                                  "погрешность при введённом t, не итоговый результат.",
                                  "ε = 0,0056263 — доверительная граница случайной погрешности",
                                  "полоса x̄ ± Δ — результат серии, тёмная полоса внутри неё — x̄ ± ε"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        // One result throughout: the results section, the analysis and the conclusion state the same.
        QCOMPARE(text.count(QStringLiteral("x = 0,348 ± 0,023, P = 0,95")), 3);
        QCOMPARE(text.count(QStringLiteral("x = 0,201 ± 0,012, P = 0,95")), 3);
    }

    // An excluded experiment is marked in both tables with its reason, and every mean the report states
    // for its series is that of the experiments in use.
    void exclusionsMarked()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        talviro::LabReportTexts texts = labelTexts(sheets, "2.3");
        sheets::AnalysisChoices choices;
        choices.excludedRows = {5, 17};
        sheets::Analysis analysis = sheets::analyseMeasurements(sheets.measurement, choices, '.');
        // The screen's verdicts, as the analysis records them.
        analysis.series[0].exclusions = {{5, sheets::ExclusionReason::GrossError, 2.512, 2.29}};
        analysis.series[1].exclusions = {{17, sheets::ExclusionReason::NoGrossError, 0.9, 2.29}};
        texts.analysis = analysis;
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, '.', kWhen);
        // The report's parts, by the headings that open and close them (they run on from page to page).
        const QString all = pdfText(path).simplified();
        auto part = [&](const char *from, const char *to) {
            const qsizetype begin = all.indexOf(QString::fromUtf8(from));
            const qsizetype end = to ? all.indexOf(QString::fromUtf8(to), begin) : all.size();
            return begin < 0 || end < 0 ? QString() : all.mid(begin, end - begin);
        };
        const QString first = part("2. Исходные данные", "3. Расчёт");
        for (const char *words : {"5 искл.", "7 искл.",
                                  "Сухая, чистая, опыт 5 (строка серым, зачёркнута): исключён как промах "
                                  "(G = 2.512 > G_T = 2.290).",
                                  "Влажная, чистая, опыт 7 (строка серым, зачёркнута): исключён без признаков "
                                  "промаха (G = 0.900 ≤ G_T = 2.290).",
                                  "x̄ — среднее опытов в обработке, без исключённых (Сухая, чистая; Влажная, чистая)."})
            QVERIFY2(first.contains(QString::fromUtf8(words)), qPrintable(QString::fromUtf8(words) + " in " + first));
        const QString dryMean = talviro::fixedText(analysis.series[0].mean, 5, '.');
        QVERIFY(first.contains(dryMean + QStringLiteral("*")));
        QVERIFY(!first.contains(QStringLiteral("0.34839"))); // the mean of all ten is not stated
        QCOMPARE(part("4. Статистическая", "5. Результаты").count(QStringLiteral(" искл.")), 2);

        const QString results = part("5. Результаты", "6. График");
        QVERIFY2(results.contains(QStringLiteral("n = 9 (исключён опыт 5); x̄ = ") + dryMean), qPrintable(results));
        QVERIFY(!results.contains(QStringLiteral("0.34839")));
        const QString conclusion = part("8. Вывод", nullptr);
        QVERIFY2(conclusion.contains(QStringLiteral("(n = 9, исключён опыт 5)")), qPrintable(conclusion));
        QVERIFY(!conclusion.contains(QStringLiteral("0.34839")));
    }

    // The work's details stand on the first page with the signature lines; the student is the document's
    // author in its metadata; details not given are left out.
    void workDetails()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        talviro::LabReportTexts texts = labelTexts(sheets, "2.3");
        texts.details = {"Иванова Анна <А.>", "ПТМ-21", "Петров П. П.", "12.03.2026", "", "", "", ""};
        texts.department = QStringLiteral("Кафедра подъёмно-транспортных машин");
        texts.university = QStringLiteral("Уральский технический университет");
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, '.', kWhen);

        const QString first = pagesText(path, 1, 1);
        for (const char *line : {"Уральский технический университет", "Кафедра подъёмно-транспортных машин",
                                 "Выполнил: студент гр. ПТМ-21 Иванова Анна <А.>", "Проверил: Петров П. П.",
                                 "Дата опыта: 12.03.2026", "2026"})
            QVERIFY2(first.contains(QString::fromUtf8(line)), line);
        QVERIFY(!first.contains(QStringLiteral("Вариант:")));
        // The signature block closes the report.
        const QString last = pagesText(path, pageCount(path));
        for (const char *line : {"Работу выполнил: ______________________ Иванова Анна <А.>",
                                 "Работу принял: ______________________ Петров П. П.", "Оценка ________ Дата ________"})
            QVERIFY2(last.simplified().contains(QString::fromUtf8(line)), line);
        const QString meta = poppler(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
        QVERIFY2(meta.contains(QStringLiteral("<rdf:li>Иванова Анна &lt;А.&gt;</rdf:li>")), qPrintable(meta));
    }

    // The analysis page writes each step with its numbers; without an analysis it says why there is none.
    // One separator per report: with the analysis (limits of error, an exclusion) every number of a
    // report made with a point is written with a point, and with a comma with a comma, the fixed prose
    // included. The date and the standard's designation are not decimals.
    void oneSeparatorThroughout_data()
    {
        QTest::addColumn<char>("sep");
        QTest::newRow("point") << '.';
        QTest::newRow("comma") << ',';
    }
    void oneSeparatorThroughout()
    {
        QFETCH(char, sep);
        worked::Sheets sheets(sep);
        QVERIFY(sheets.runBoth());
        talviro::LabReportTexts texts = labelTexts(sheets, "2.3");
        sheets::AnalysisChoices choices;
        choices.instrumentError[0] = 0.5;
        choices.instrumentError[1] = 0.5;
        choices.excludedRows = {10};
        texts.analysis = sheets::analyseMeasurements(sheets.measurement, choices, sep);
        QVERIFY(!texts.analysis->series[0].exclusions.empty());
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, sep, kWhen);
        QString text = pdfText(path);
        text.remove(QStringLiteral("14.03.2026")).remove(QStringLiteral("8.736-2011"));
        const QChar other = QLatin1Char(sep == '.' ? ',' : '.');
        const QRegularExpression foreign(QStringLiteral("\\d") + QRegularExpression::escape(QString(other)) +
                                         QStringLiteral("\\d"));
        QVERIFY(text.contains(QString::fromStdString(worked::local("0.34839", sep))));
        QRegularExpressionMatchIterator hits = foreign.globalMatch(text);
        QStringList found;
        while (hits.hasNext()) {
            const QRegularExpressionMatch hit = hits.next();
            found << text.mid(std::max<qsizetype>(0, hit.capturedStart() - 30), 60);
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));
    }

    void analysisPage()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        talviro::LabReportTexts texts = labelTexts(sheets, "2.3");
        sheets::AnalysisChoices choices;
        choices.instrumentError[0] = 0.5;
        choices.instrumentError[1] = 0.5;
        texts.analysis = sheets::analyseMeasurements(sheets.measurement, choices, '.');
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, '.', kWhen);
        const QString page = pdfText(path).simplified();
        for (const char *step :
             {"7. Анализ результатов (ГОСТ Р 8.736-2011), P = 0.95", "Сухая, чистая: n = 10",
              "S/√n = 0.0078648/√10 = 0.0024871", "S_x̄ = 2.2622 · 0.0024871 = 0.0056263",
              "G_T(10; 0.05) = 2.290 подозрительных опытов нет",
              "Доверительные границы НСП Θ(P) = k·√Σθᵢ² = 1.10·√(0.019920² + 0.0059565²) = 0.022871",
              "S_x̄ = 0.022871/0.0024871 = 9.2", "случайной погрешностью пренебрегают, Δ = Θ(P) = 0.022871",
              "x = 0.348 ± 0.023, P = 0.95", "критерий Уэлча", "= 0.34839 − 0.20087 = 0.14752"})
            QVERIFY2(page.contains(QString::fromUtf8(step)),
                     qPrintable(QString::fromUtf8(step) + " in " + page));

        // The conclusion compares the series from the analysis.
        for (const char *words : {"8. Вывод Коэффициент трения сухой, чистой ленты о барабан x = 0.348 ± "
                                  "0.023, P = 0.95 (n = 10), влажной, "
                                  "чистой — x = 0.201 ± 0.012, P = 0.95 (n = 10).",
                                  "Сухая, чистая: Θ/S_x̄ = 9.2 > 8, случайной погрешностью пренебрегают: результат "
                                  "ограничен погрешностью отсчёта D1 (θ_D1 = 0.019920); новые опыты Δ не уменьшат",
                                  "Влажная лента даёт коэффициент в 1.73 раза меньше, чем сухая.",
                                  "Доверительные интервалы x̄ ± Δ двух серий не перекрываются.",
                                  "По критерию Уэлча разность средних значима при P = 0.95"})
            QVERIFY2(page.contains(QString::fromUtf8(words)),
                     qPrintable(QString::fromUtf8(words) + " in " + page));

        texts.analysis.reset();
        texts.analysisFailure = QStringLiteral("в строке 3 нет коэффициента трения.");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, '.', kWhen);
        const QString failed = pdfText(path).simplified();
        QVERIFY(failed.contains(QStringLiteral("Анализ невозможен: в строке 3 нет коэффициента трения.")));
        QVERIFY(failed.contains(
            QStringLiteral("анализ результатов невозможен (в строке 3 нет коэффициента трения).")));
    }

    // Two series alike: the conclusion says that the intervals overlap and the difference is not
    // significant.
    void conclusionOfAlikeSeries()
    {
        worked::Sheets sheets(',');
        QVERIFY(sheets.runBoth());
        for (int row = 11; row <= 20; ++row)
            sheets.measurement.setCell(9, row, sheets.measurement.cell(9, row - 10 + (row == 11 ? 1 : 0)));
        talviro::LabReportTexts texts = labelTexts(sheets, "2,3");
        texts.analysis = sheets::analyseMeasurements(sheets.measurement, {}, ',');
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, ',', kWhen);
        const QString page = pdfText(path).simplified();
        for (const char *words : {"Доверительные интервалы x̄ ± Δ двух серий перекрываются.",
                                  "По критерию Уэлча разность средних при P = 0,95 незначима"})
            QVERIFY2(page.contains(QString::fromUtf8(words)),
                     qPrintable(QString::fromUtf8(words) + " in " + page));
        // How many times the means differ is said only of a significant difference.
        QVERIFY2(!page.contains(QStringLiteral(" раза ")), qPrintable(page));
    }

    // A suspect the student kept is named in the conclusion, with the number agreeing.
    void conclusionNamesKeptSuspects()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        talviro::LabReportTexts texts = labelTexts(sheets, "2.3");
        sheets::Analysis analysis = sheets::analyseMeasurements(sheets.measurement, {}, '.');
        analysis.series[0].suspects = {5};
        analysis.series[1].suspects = {13, 17};
        texts.analysis = analysis;
        const QString conclusion = talviro::labConclusion(texts, '.');
        for (const char *words : {"В серии «Сухая, чистая» подозрителен опыт 5 по критерию Граббса, но оставлен в серии",
                                  "В серии «Влажная, чистая» подозрительны опыты 3 и 7 по критерию Граббса, но "
                                  "оставлены в серии"})
            QVERIFY2(conclusion.contains(QString::fromUtf8(words)), qPrintable(conclusion));
    }

    // The kept suspects agree with their count as Russian has it: "оставлен" for 1 and 21, else "оставлены".
    void conclusionSuspectsAgree_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("form");
        for (int n : {1, 2, 5, 11, 21, 22})
            QTest::newRow(qPrintable(QString::number(n)))
                << n << (n % 10 == 1 && n % 100 != 11 ? QStringLiteral("но оставлен в серии") : QStringLiteral("но оставлены в серии"));
    }

    void conclusionSuspectsAgree()
    {
        QFETCH(int, count);
        QFETCH(QString, form);
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        talviro::LabReportTexts texts = labelTexts(sheets, "2.3");
        sheets::Analysis analysis = sheets::analyseMeasurements(sheets.measurement, {}, '.');
        analysis.series[0].suspects.clear();
        for (int k = 0; k < count; ++k)
            analysis.series[0].suspects.push_back(1 + k % 10);
        texts.analysis = analysis;
        const QString conclusion = talviro::labConclusion(texts, '.');
        QVERIFY2(conclusion.contains(QStringLiteral("по критерию Граббса, ") + form), qPrintable(conclusion));
    }

    // The conclusion names the error that bounds each result and what would reduce it, by the rule
    // that formed Δ.
    void conclusionNamesTheDominantError_data()
    {
        QTest::addColumn<double>("limitD1");
        QTest::addColumn<double>("limitD2");
        QTest::addColumn<QString>("said");
        QTest::newRow("no limits: random only")
            << -1.0 << -1.0
            << QStringLiteral("Сухая, чистая: НСП не учтена (пределы погрешности не заданы), Δ = ε = 0.0056263 — "
                              "доверительная граница случайной погрешности; уменьшить её можно новыми опытами");
        QTest::newRow("readings to 0.5: systematic")
            << 0.5 << 0.5
            << QStringLiteral("Сухая, чистая: Θ/S_x̄ = 9.2 > 8, случайной погрешностью пренебрегают: результат "
                              "ограничен погрешностью отсчёта D1 (θ_D1 = 0.019920); новые опыты Δ не уменьшат");
        QTest::newRow("D1 to 0.1: both")
            << 0.1 << -1.0
            << QStringLiteral("в Δ входят обе составляющие: случайная ε = 0.0056263 и НСП");
        QTest::newRow("D1 to 0.1: the largest part named")
            << 0.1 << -1.0 << QStringLiteral("наибольший вклад в НСП — погрешность отсчёта D1 (θ_D1 = 0.0039840)");
        QTest::newRow("D2 to 0.01: negligible")
            << -1.0 << 0.01
            << QStringLiteral("< 0.8, НСП пренебрегают: результат ограничен случайной погрешностью (ε = 0.0056263); "
                              "уменьшить Δ можно новыми опытами.");
    }

    void conclusionNamesTheDominantError()
    {
        QFETCH(double, limitD1);
        QFETCH(double, limitD2);
        QFETCH(QString, said);
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        sheets::AnalysisChoices choices;
        if (limitD1 >= 0)
            choices.instrumentError[0] = limitD1;
        if (limitD2 >= 0)
            choices.instrumentError[1] = limitD2;
        talviro::LabReportTexts texts = labelTexts(sheets, "2.3");
        texts.analysis = sheets::analyseMeasurements(sheets.measurement, choices, '.');
        const QString conclusion = talviro::labConclusion(texts, '.');
        QVERIFY2(conclusion.contains(said), qPrintable(conclusion));
    }

    // Nothing calculated yet: the same pages, the tables empty, the results stated as missing.
    void emptySheets()
    {
        worked::Sheets sheets('.', 0);
        QTemporaryDir dir;
        const QString path = dir.filePath("empty.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, {}, '.', kWhen);
        QVERIFY(pageCount(path) >= 5);
        const QString text = pdfText(path);
        QVERIFY(text.contains(QStringLiteral("Сухая, чистая: статистическая обработка не выполнена")));
        QVERIFY(text.contains(QStringLiteral("Влажная, чистая: статистическая обработка не выполнена")));
        QVERIFY(text.contains(
            QStringLiteral("Коэффициент Стьюдента не введён; доверительная вероятность не определена")));
        QVERIFY(text.contains(QStringLiteral("Результатов для графика пока нет")));
    }

    // Experiment 1 is worked out only where its calculation is: an empty reading, or R·l2·D2 below
    // H·l1·D1, is said instead.
    void workedCalculationThatCannotBe()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        const struct {
            const char *d2;
            const char *said;
        } cases[] = {
            {"", "Пример расчёта не приведён: в опыте 1 D2 = «» — не число."},
            {"5",
             "Пример расчёта не приведён: в опыте 1 не выполнено условие R·l2·D2 > H·l1·D1, и коэффициент "
             "не определён."},
        };
        for (const auto &c : cases) {
            sheets.measurement.setCell(3, 1, c.d2);
            talviro::writeLabReport(path, sheets.measurement, sheets.summary, labelTexts(sheets, "2.3"), '.',
                                    kWhen);
            const QString text = pdfText(path).simplified();
            QVERIFY2(text.contains(QString::fromUtf8(c.said)), c.said);
            QVERIFY(!text.contains(QStringLiteral("x₁ =")));
        }
    }

    // The dry block alone: its coefficients are reported, and nothing is made up for the rest.
    void halfFilledSheet()
    {
        worked::Sheets sheets('.', 10);
        QVERIFY(!sheets.runBoth());
        QTemporaryDir dir;
        const QString path = dir.filePath("half.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, labelTexts(sheets, "2.3"), '.',
                                kWhen);
        const QString text = pdfText(path);
        QVERIFY(text.contains(QStringLiteral("0.36086")));
        QVERIFY(!text.contains(QStringLiteral("0.19927")));
        QVERIFY(text.contains(QStringLiteral("Сухая, чистая: статистическая обработка не выполнена")));
        QVERIFY(text.contains(QStringLiteral("P ≈ 0.95")));
    }

    // The page style: margins, face and body size from the profile, or the usual defaults; the title
    // page counted but not numbered, the numbers in the middle from page 2.
    void pageStyle_data()
    {
        QTest::addColumn<bool>("fromProfile");
        QTest::newRow("defaults") << false;
        QTest::newRow("profile") << true;
    }

    void pageStyle()
    {
        QFETCH(bool, fromProfile);
        worked::Sheets sheets(',');
        QVERIFY(sheets.runBoth());
        talviro::LabReportTexts texts = labelTexts(sheets, "2,262");
        texts.details = {"И. И. Иванов", "ТМ-21", "П. П. Петров", "", "", "", "", ""};
        texts.university = QStringLiteral("Уральский технический университет");
        texts.department = QStringLiteral("Кафедра подъёмно-транспортных машин");
        texts.fingerprint = QStringLiteral("0000-0000");
        if (fromProfile)
            texts.style = fullStyle();
        const sheets::ReportStyle &style = texts.style;
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        QVERIFY(talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, ',', kWhen).isEmpty());

        // The title page.
        const QString title = pagesText(path, 1, 1).simplified();
        QStringList lines{"Уральский технический университет", "Кафедра подъёмно-транспортных машин",
                          "Выполнил: студент гр. ТМ-21 И. И. Иванов"};
        if (fromProfile)
            lines << "Министерство науки и высшего образования Российской Федерации"
                  << "Отчёт по лабораторной работе № 3"
                  << "«Трение ленты о барабан»" << "по дисциплине «Теория механизмов и машин»"
                  << "Проверил: доц. П. П. Петров" << "Екатеринбург 2026";
        else
            lines << "Отчёт по лабораторной работе" << "«Определение коэффициента трения ленты конвейера о барабан»"
                  << "Проверил: П. П. Петров" << "2026";
        for (const QString &line : lines)
            QVERIFY2(title.contains(line), qPrintable(line + " in " + title));
        if (!fromProfile)
            for (const char *left : {"№", "дисциплине", "Министерство"})
                QVERIFY2(!title.contains(QString::fromUtf8(left)), left); // nothing is made up

        // The margins and the body size, from the words' boxes of page 2.
        const double width = 210.0, height = 297.0;
        const std::vector<WordBox> words = wordBoxes(path, 2);
        QVERIFY(!words.empty());
        double left = 1e9, top = 1e9, right = 0, bottom = 0;
        for (const WordBox &w : words) {
            const bool inFooter = w.box.top() * kPointMm > height - style.marginBottomMm;
            left = std::min(left, w.box.left() * kPointMm);
            right = std::max(right, w.box.right() * kPointMm);
            if (!inFooter) {
                top = std::min(top, w.box.top() * kPointMm);
                bottom = std::max(bottom, w.box.bottom() * kPointMm);
            }
        }
        QVERIFY2(std::abs(left - style.marginLeftMm) <= 0.5, qPrintable(QString::number(left)));
        QVERIFY2(std::abs(top - style.marginTopMm) <= 0.5, qPrintable(QString::number(top)));
        // The footer's note ends at the right edge of the text; nothing goes past it.
        QVERIFY2(std::abs(right - (width - style.marginRightMm)) <= 0.5, qPrintable(QString::number(right)));
        QVERIFY2(bottom <= height - style.marginBottomMm + 0.5, qPrintable(QString::number(bottom)));
        const QString family = style.fontFamily.empty() ? QStringLiteral("Liberation Serif")
                                                        : QString::fromStdString(style.fontFamily);
        const WordBox *body = findWord(words, QStringLiteral("Определить"));
        QVERIFY(body);
        const double points = body->box.height() / boxHeightPerPoint(family);
        QVERIFY2(std::abs(points - style.fontSize) <= 0.5, qPrintable(QString::number(points)));
        // No text anywhere is smaller than 10 pt: pdftohtml names the size of every font it meets, in
        // whole points at zoom 1.
        const QString fonts = poppler(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-zoom"),
                                                                    QStringLiteral("1"), QStringLiteral("-stdout"), QStringLiteral("-q"), path});
        static const QRegularExpression fontSize(QStringLiteral("<fontspec [^>]*size=\"(\\d+)\""));
        int sizes = 0;
        for (auto match = fontSize.globalMatch(fonts); match.hasNext(); ++sizes) {
            const QString size = match.next().captured(1);
            QVERIFY2(size.toInt() >= 10, qPrintable(size));
        }
        QVERIFY(sizes > 3);

        // At any size the table's numbers stand whole: columns widen rather than break them.
        const QString whole = pdfText(path);
        for (const char *x : {"0,34988", "0,36086", "0,34839", "0,19927", "0,20087", "33,5", "-0,01207", "1,64190"})
            QVERIFY2(whole.contains(QString::fromUtf8(x)), x);

        // Page 1 bears no number; page 2 bears "2" in the middle of its foot.
        for (const WordBox &w : wordBoxes(path, 1))
            QVERIFY2(w.word != QStringLiteral("1"), "the title page is numbered");
        const double middle = (style.marginLeftMm + width - style.marginRightMm) / 2.0;
        const auto number = std::find_if(words.begin(), words.end(), [&](const WordBox &w) {
            return w.word == QStringLiteral("2") && w.box.top() * kPointMm > height - style.marginBottomMm;
        });
        QVERIFY(number != words.end());
        QVERIFY(std::abs(number->box.center().x() * kPointMm - middle) <= 0.5);
    }

    // Without a title page the title block heads page 1, and the sections follow on it.
    void noTitlePage()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        talviro::LabReportTexts texts = labelTexts(sheets, "2.3");
        texts.style.titlePage = false;
        texts.style.workNumber = "7";
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, '.', kWhen);
        const QString first = pagesText(path, 1, 1);
        QVERIFY(first.contains(QStringLiteral("Отчёт по лабораторной работе № 7")));
        QVERIFY(first.contains(QStringLiteral("1. Цель работы")));
    }

    // Units from the profile stand in the table's headings and the worked lines; none are made up.
    void units()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        talviro::LabReportTexts texts = labelTexts(sheets, "2.3");
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, '.', kWhen);
        const QString bare = pdfText(path).simplified();
        QVERIFY(bare.contains(QStringLiteral("D1 = 12, D2 = 40, l1 = 0.5,")));
        QVERIFY(!bare.contains(QStringLiteral("D1, ")));

        texts.units = {"дел.", "дел.", "м", "м", "", "Н/дел.", "рад"};
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, '.', kWhen);
        const QString text = pdfText(path).simplified();
        for (const char *words : {"D1, дел.", "l1, м", "a, рад", "D1 = 12 дел., D2 = 40 дел., l1 = 0.5 м, l2 = 0.4 м, H = 0.2, R = 0.15 Н/дел., a = 3.14 рад",
                                  "l1 = 0.5 м; l2 = 0.4 м; H = 0.2; R = 0.15 Н/дел.; a = 3.14 рад"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), qPrintable(QString::fromUtf8(words) + " in " + text));
    }

    // The metadata name the work and the student alike in the Info dictionary and the XMP; the document
    // rides along as an attachment, and its fingerprint stands in every page's footer.
    void metadataAndAttachment()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        talviro::LabReportTexts texts = labelTexts(sheets, "2.3");
        texts.details = {"И. И. Иванов", "ТМ-21", "", "", "3", "", "", ""};
        texts.style.workNumber = "3";
        texts.document = QByteArrayLiteral("\\xEF\\xBB\\xBFдокумент;1\\n");
        texts.fingerprint = QStringLiteral("7F3A-09C2");
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, '.', kWhen);

        const QString info = poppler(QStringLiteral("pdfinfo"), {path});
        for (const char *line : {"Title:           Отчёт по лабораторной работе № 3 — И. И. Иванов",
                                 "Author:          И. И. Иванов",
                                 "Subject:         Определение коэффициента трения ленты конвейера о барабан",
                                 "Keywords:        группа ТМ-21; вариант 3"})
            QVERIFY2(info.contains(QString::fromUtf8(line)), qPrintable(info));
        const QString meta = poppler(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
        for (const char *xmp : {"<rdf:li>И. И. Иванов</rdf:li>", "<pdf:Keywords>группа ТМ-21; вариант 3</pdf:Keywords>",
                                "<rdf:li>ru</rdf:li>", "<talviro:Fingerprint>7F3A-09C2</talviro:Fingerprint>"})
            QVERIFY2(meta.contains(QString::fromUtf8(xmp)), qPrintable(meta));

        QVERIFY(poppler(QStringLiteral("pdfdetach"), {QStringLiteral("-list"), path})
                    .contains(QStringLiteral("1: talviro-document.csv")));
        const QString saved = dir.filePath("saved.csv");
        poppler(QStringLiteral("pdfdetach"), {QStringLiteral("-save"), QStringLiteral("1"), QStringLiteral("-o"), saved, path});
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), texts.document);

        const int pages = pageCount(path);
        for (int page = 1; page <= pages; ++page)
            QVERIFY2(pagesText(path, page, page).contains(QStringLiteral("Данные: 7F3A-09C2")),
                     qPrintable(QString::number(page)));
    }

    // A face the seat does not have: the default one, and a note that says so.
    void missingFace()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        talviro::LabReportTexts texts = labelTexts(sheets, "2.3");
        texts.style.fontFamily = "Нет Такого Шрифта";
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        const QStringList notes = talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, '.', kWhen);
        QCOMPARE(notes, QStringList{QStringLiteral(
                            "Шрифт «Нет Такого Шрифта» из профиля кафедры не установлен; отчёт набран шрифтом «Liberation Serif».")});
        QVERIFY(poppler(QStringLiteral("pdffonts"), {path}).contains(QStringLiteral("LiberationSerif")));
    }

    // The editable report: an OpenDocument text that LibreOffice opens, with every coefficient, both
    // means and both bounds, the worked lines, the conclusion and the signature block; and Word's format
    // made from it.
    void editableReport()
    {
        if (talviro::wordConverter().isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        worked::Sheets sheets(',');
        QVERIFY(sheets.runBoth());
        talviro::LabReportTexts texts = labelTexts(sheets, "2,262");
        texts.analysis = sheets::analyseMeasurements(sheets.measurement, {}, ',');
        texts.details = {"И. И. Иванов", "ТМ-21", "П. П. Петров", "", "", "", "", ""};
        QTemporaryDir dir;
        for (const char *suffix : {"odt", "docx"}) {
            const QString path = dir.filePath(QStringLiteral("отчёт.%1").arg(QLatin1String(suffix)));
            talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, ',', kWhen);
            QProcess office;
            office.start(talviro::wordConverter(),
                         {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                          QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                          QStringLiteral("--outdir"), dir.filePath(QLatin1String(suffix)), path});
            QVERIFY(office.waitForFinished(120000));
            const QString converted = dir.filePath(QStringLiteral("%1/отчёт.pdf").arg(QLatin1String(suffix)));
            QVERIFY2(QFile::exists(converted), suffix);
            const QString text = pdfText(converted).simplified();
            for (const char *x : {"0,34988", "0,34606", "0,35418", "0,33632", "0,36086", "0,34160", "0,35779",
                                  "0,34777", "0,33960", "0,19927", "0,19715", "0,20104", "0,20321", "0,20593",
                                  "0,19753", "0,19548", "0,20254", "0,20732", "0,34839", "0,20087", "0,00572",
                                  "0,00281", "x = 0,348 ± 0,006", "x = 0,2009 ± 0,0028", "x₁ = 1,0986/3,14 = 0,34988",
                                  "8. Вывод", "Оценка ________ Дата ________", "Выполнил: студент гр. ТМ-21 И. И. Иванов"})
                QVERIFY2(text.contains(QString::fromUtf8(x)), qPrintable(QString::fromUtf8(x) + " in " + QLatin1String(suffix)));
        }
    }

    // The Save dialog's proposal: the surname whichever side the initials stand, and the group.
    void proposedName_data()
    {
        QTest::addColumn<QString>("student");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("name");
        QTest::newRow("initials first") << "И. И. Иванов" << "ТМ-21" << "Отчёт Иванов ТМ-21.pdf";
        QTest::newRow("initials after") << "Иванова А. С." << "ТМ-21" << "Отчёт Иванова ТМ-21.pdf";
        QTest::newRow("initials unspaced") << "И.И. Иванов" << "" << "Отчёт Иванов.pdf";
        QTest::newRow("no details") << "" << "" << "Отчёт.pdf";
        QTest::newRow("a slash in the group") << "Петров" << "ТМ/21" << "Отчёт Петров ТМ-21.pdf";
    }

    void proposedName()
    {
        QFETCH(QString, student);
        QFETCH(QString, group);
        QFETCH(QString, name);
        sheets::WorkDetails details;
        details.student = student.toStdString();
        details.group = group.toStdString();
        QCOMPARE(talviro::proposedReportName(details), name);
    }

    void failures()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        QTemporaryDir dir;

        const QString missing = dir.filePath("нет/отчёт.pdf");
        const QString message = messageOf(
            [&] { talviro::writeLabReport(missing, sheets.measurement, sheets.summary, {}, '.', kWhen); });
        QVERIFY2(message.startsWith(QStringLiteral("Не удалось записать отчёт в файл «%1»").arg(missing)),
                 qPrintable(message));

        // A folder in the way stays; an old report is replaced whole.
        QVERIFY(QDir(dir.path()).mkdir("busy.pdf"));
        QVERIFY(!messageOf([&] {
                     talviro::writeLabReport(dir.filePath("busy.pdf"), sheets.measurement, sheets.summary, {},
                                             '.', kWhen);
                 }).isEmpty());
        QVERIFY(QFileInfo(dir.filePath("busy.pdf")).isDir());

        const QString old = dir.filePath("old.pdf");
        {
            QFile file(old);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(200000, 'x'));
        }
        talviro::writeLabReport(old, sheets.measurement, sheets.summary, {}, '.', kWhen);
        QVERIFY(pageCount(old) >= 5);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.pdf"}); // no temporary left
    }
};

QTEST_MAIN(TestLabReport)
#include "test_lab_report.moc"
