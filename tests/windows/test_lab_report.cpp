// The PDF lab report: its text as a PDF reader extracts it, its pages, and its failures.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "tests/windows/user_message.h"
#include "tests/windows/worked_sheets.h"
#include "windows/platform/decimal_separator.h"
#include "windows/report/lab_conclusion.h"
#include "windows/report/lab_report.h"
#include "windows/widgets/window_fonts.h"

namespace {

// Runs a poppler tool on the file and returns its standard output.
QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // The checks short-circuit: a tool that did not start is not waited for, and one that runs
    // past 60 seconds counts as failed. A failure comes back as a marker text with the tool's
    // error output, so a check that looks for report text in it fails instead of passing
    // unnoticed.
    if (!process.waitForStarted() || !process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    // Decoding as UTF-8 matches the "-enc UTF-8" that the pdftotext callers pass; the two must
    // change together or the Cyrillic text and the symbols no longer compare.
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString &path)
{
    // The last argument "-" sends the text to standard output, where poppler() picks it up,
    // instead of to a file beside the PDF. No page range is given, so the text covers the whole
    // report.
    return poppler(QStringLiteral("pdftotext"),
                   {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

int pageCount(const QString &path)
{
    // MultilineOption lets ^ match at the start of any line of pdfinfo's output, since "Pages:" is
    // not its first line.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(poppler(QStringLiteral("pdfinfo"), {path}));
    // With no "Pages:" line, which includes the marker text of a failed tool, the result is -1, so
    // a comparison with the expected page count fails.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Gathers the texts the report takes from outside the two sheets: the Student coefficient in the
// sheets' separator and the four result labels. Call it after runBoth() when the results are to be
// in the labels, as it reads them at that moment.
talviro::LabReportTexts labelTexts(const worked::Sheets &sheets, const char *student)
{
    using sheets::ResultLabel;
    auto q = [&](ResultLabel label) { return QString::fromStdString(sheets.labels.text(label)); };
    // The values are given by position, so their order must follow the members of LabReportTexts.
    // The empty ones at the end are the optional parts, such as the details and the analysis;
    // tests that need them assign them by name afterwards.
    return {QString::fromStdString(worked::local(student, sheets.sep)),
            q(ResultLabel::DryMean),
            q(ResultLabel::DryError),
            q(ResultLabel::WetMean),
            q(ResultLabel::WetError),
            {},
            {},
            {},
            {},
            {}};
}

// A fixed report time keeps the output predictable: workedExample looks for it as 14.03.2026, and
// oneSeparatorThroughout strips that same date from the text. Change all three together.
const QDateTime kWhen(QDate(2026, 3, 14), QTime(10, 0));

} // namespace

// Each case fills the worked sheets and mostly writes a real PDF into a temporary folder of its
// own, then reads it back with the poppler tools, which must be installed. Two cases on the
// conclusion's wording call labConclusion() directly and make no PDF.
class TestLabReport : public QObject {
    Q_OBJECT

private slots:
    // The program's own application font, as the window set installs it before any report is made: it
    // takes no glyph from another family, so a symbol its family lacks would be lost.
    void initTestCase()
    {
        talviro::installFontSubstitutions();
        QApplication::setFont(talviro::sansFont(talviro::kHeight8pt));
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
        // The separator goes into the sheets, the label texts and the writer alike; all three must
        // agree, because the cells are text that is read back as numbers.
        worked::Sheets sheets(sep);
        QVERIFY(sheets.runBoth());
        QTemporaryDir dir;
        // The Cyrillic name goes to the report writer and, as an argument, to the poppler tools,
        // so a path outside ASCII is exercised on both sides.
        const QString path = dir.filePath("отчёт.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, labelTexts(sheets, "2.3"), sep,
                                kWhen);

        // Other checks here name pages by number (the chart on 3, the analysis and conclusion on
        // 4, "Страница 4 из 4"), so a change of the page count touches them as well.
        QCOMPARE(pageCount(path), talviro::kLabReportPages);
        const QString text = pdfText(path);
        // Expected values are written once with a point and converted to the separator under test.
        // QVERIFY2 returns from the lambda, not from the test, so after one missing value the
        // remaining ones are still checked and reported.
        auto expect = [&](const char *pointText) {
            const QString wanted = QString::fromStdString(worked::local(pointText, sep));
            QVERIFY2(text.contains(wanted), qPrintable(wanted));
        };
        // Nine dry and nine wet values stand for twenty experiments, because one value in each
        // block occurs twice. With 0.34988 taken twice, the dry ones add up to 3.48394, which
        // gives the mean 0.34839 expected below.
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
        // The error sets the rounding: 0.00572 becomes 0.006 with one significant digit, and the
        // mean 0.34839 is cut to the same third decimal.
        expect("x = 0.348 ± 0.006");
        // An error that starts with a small digit keeps two digits: 0.00281 is written 0.0028, so
        // the mean 0.20087 goes to four decimals, 0.2009.
        expect("x = 0.2009 ± 0.0028");
        // The unrounded pair behind the stated result: Δx = t·S_x̄ = 2.3 · 0.0024871 = 0.00572.
        expect("x̄ = 0.34839; Δx = 0.00572");
        // P follows from the typed t, hence the ≈: 2.3 lies just above 2.2622, the Student
        // coefficient for P = 0.95 with ten experiments.
        expect("P ≈ 0.95");
        expect("t = 2.3");
        for (const char *words :
             {"Отчёт о лабораторной работе", "Дата отчёта: 14.03.2026", "1. Цель работы", "№ опыта",
              "Сухая, чистая", "Влажная, чистая", "Номер опыта", "8. Вывод", "Страница 4 из 4"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        // The chart's title names its symbols in a font that has them: a missing glyph extracts as nothing.
        const QString chartPage = poppler(QStringLiteral("pdftotext"),
                                          {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                           QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-l"),
                                           QStringLiteral("3"), path, QStringLiteral("-")})
                                      .simplified();
        // The subscript ᵢ and the macron over x are the glyphs at risk here. The page text was
        // simplified first, so a line break inside the title does not spoil the match.
        QVERIFY2(chartPage.contains(QStringLiteral("точки — xᵢ, линия — среднее x̄")), qPrintable(chartPage));
        QVERIFY2(chartPage.contains(QStringLiteral("полоса — x̄ ± Δx")), qPrintable(chartPage));
        // Experiment 1 worked out with its own numbers.
        const QString simple = text.simplified();
        // Each step feeds the next: 2.4 and 1.2 give the ratio 3.6/1.2 = 3, ln 3 = 1.0986, and
        // division by a = 3.14 gives 0.34988, the value the table holds for experiment 1. The
        // whole text is searched simplified, since pdftotext breaks lines where the page does.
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
        // The analysis itself stays unset, so this sentence is what the report has to give as the
        // reason for its absence.
        texts.analysisFailure = QStringLiteral("В серии осталось меньше трёх опытов.");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, ',', kWhen);
        // Each call runs pdftohtml on the file as it is at that moment, so the result has to be
        // fetched again after the report is rewritten.
        auto html = [&] {
            // pdftohtml marks the text of a bold font with <b>.
            return poppler(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"),
                                                         QStringLiteral("-stdout"), QStringLiteral("-q"), path});
        };
        QString page = html();
        // Returns the inner markup of the first text element that holds the words, bold tags
        // included, or an empty string if there is none. The words are escaped because they
        // contain parentheses and points. It reads page by reference, so assigning a new page is
        // enough to search the second report.
        auto line = [&](const QString &words) {
            const QRegularExpression text(
                QStringLiteral("<text [^>]*>(.*%1.*)</text>").arg(QRegularExpression::escape(words)));
            return text.match(page).captured(1);
        };
        // The comparison is with the whole element, so it fails if the statement is not bold, is
        // bold in part, or shares its line with other text.
        for (const char *stated : {"Сухая, чистая: x = 0,348 ± 0,006 (только случайная погрешность), P ≈ 0,95",
                                   "Влажная, чистая: x = 0,2009 ± 0,0028 (только случайная погрешность), P ≈ 0,95"})
            QCOMPARE(line(QString::fromUtf8(stated)), QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(stated)));
        // Searched in the simplified plain text, because the sentence is long enough to be broken
        // across lines on the page.
        QVERIFY(pdfText(path).simplified().contains(
            QStringLiteral("Анализ результатов невозможен: В серии осталось меньше трёх опытов. Итоговый результат "
                           "с учётом НСП не определён")));

        sheets::AnalysisChoices choices;
        // Index 0 is the limit of error of the D1 reading and index 1 that of D2, as in
        // conclusionNamesTheDominantError.
        choices.instrumentError[0] = 0.5;
        choices.instrumentError[1] = 0.5;
        // analysisFailure is still set from the first report; with an analysis present the report
        // has to state the analysis's results all the same.
        texts.analysis = sheets::analyseMeasurements(sheets.measurement, choices, ',');
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, ',', kWhen);
        // The same path was written again, so the markup held from the first report is stale and
        // must be replaced before the next checks.
        page = html();
        for (const char *stated : {"Сухая, чистая: x = 0,348 ± 0,023, P = 0,95", "Влажная, чистая: x = 0,201 ± 0,012, P = 0,95"})
            QCOMPARE(line(QString::fromUtf8(stated)), QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(stated)));
        const QString text = pdfText(path).simplified();
        // The random-only bound appears only under its own name.
        QVERIFY(!text.contains(QStringLiteral("± 0,006")));
        QVERIFY(!text.contains(QStringLiteral("± 0,0028")));
        // The closing parenthesis belongs to the pattern. It picks out the label used without an
        // analysis, while the same words without it are required just below, where they explain
        // Δx.
        QVERIFY(!text.contains(QStringLiteral("только случайная погрешность)")));
        // Two random bounds stand side by side here: the processing's Δx = 2.3 · 0.0024871 =
        // 0.00572 from the typed t, and the analysis's ε = 2.2622 · 0.0024871 = 0.0056263 from its
        // own coefficient.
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
        // Rows are those of the measurement sheet, where 1-10 are dry and 11-20 wet. Row 17 is
        // therefore experiment 7 of the wet series, and the report must call it 7.
        choices.excludedRows = {5, 17};
        sheets::Analysis analysis = sheets::analyseMeasurements(sheets.measurement, choices, '.');
        // The screen's verdicts, as the analysis records them.
        analysis.series[0].exclusions = {{5, sheets::ExclusionReason::GrossError, 2.512, 2.29}};
        // The members are the row, the reason, G and G_T. Fixed numbers replace what the analysis
        // found, so the expected sentences do not depend on the data: 0.9 is below 2.29, which
        // calls for the wording without a gross error.
        analysis.series[1].exclusions = {{17, sheets::ExclusionReason::NoGrossError, 0.9, 2.29}};
        // The analysis is copied into the texts, so the exclusions have to be replaced before this
        // line to reach the report.
        texts.analysis = analysis;
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, '.', kWhen);
        // Text of the pages first to last, both included, on one line, so that expected sentences
        // may run over line breaks.
        auto pages = [&](int first, int last) {
            return poppler(QStringLiteral("pdftotext"),
                           {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                            QString::number(first), QStringLiteral("-l"), QString::number(last), path,
                            QStringLiteral("-")})
                .simplified();
        };
        const QString first = pages(1, 1);
        for (const char *words : {"5 искл.", "7 искл.",
                                  "Сухая, чистая, опыт 5 (строка серым, зачёркнута): исключён как промах "
                                  "(G = 2.512 > G_T = 2.290).",
                                  "Влажная, чистая, опыт 7 (строка серым, зачёркнута): исключён без признаков "
                                  "промаха (G = 0.900 ≤ G_T = 2.290).",
                                  "x̄ — среднее опытов в обработке, без исключённых (Сухая, чистая; Влажная, чистая)."})
            QVERIFY2(first.contains(QString::fromUtf8(words)), qPrintable(QString::fromUtf8(words) + " in " + first));
        // Taken from the analysis instead of being typed in, so it is the mean of the nine
        // experiments left, written to five decimals as in the report.
        const QString dryMean = talviro::fixedText(analysis.series[0].mean, 5, '.');
        // The asterisk ties the mean to the note, checked above, that says excluded experiments
        // are not in it.
        QVERIFY(first.contains(dryMean + QStringLiteral("*")));
        QVERIFY(!first.contains(QStringLiteral("0.34839"))); // the mean of all ten is not stated
        // One mark for each series in the second table; a mark missing or repeated changes the
        // count.
        QCOMPARE(pages(2, 2).count(QStringLiteral(" искл.")), 2);

        const QString results = pages(3, 3);
        // n falls from 10 to 9 with the exclusion, and the results page must give the same mean as
        // the first page.
        QVERIFY2(results.contains(QStringLiteral("n = 9 (исключён опыт 5); x̄ = ") + dryMean), qPrintable(results));
        QVERIFY(!results.contains(QStringLiteral("0.34839")));
        const QString conclusion = pages(4, 4);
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
        // The angle brackets in the name test two outputs: on the page they must appear as typed,
        // and in the XML metadata they must be escaped. The first four members are the student,
        // group, teacher and date of the experiment; the empty ones must leave no line behind.
        texts.details = {"Иванова Анна <А.>", "ПТМ-21", "Петров П. П.", "12.03.2026", "", "", "", ""};
        texts.department = QStringLiteral("Кафедра подъёмно-транспортных машин");
        texts.university = QStringLiteral("Уральский технический университет");
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, '.', kWhen);

        QCOMPARE(pageCount(path), talviro::kLabReportPages);
        const QString first = poppler(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-l"),
                                       QStringLiteral("1"), path, QStringLiteral("-")});
        for (const char *line : {"Уральский технический университет", "Кафедра подъёмно-транспортных машин",
                                 "Студент: Иванова Анна <А.>", "Группа: ПТМ-21",
                                 "Преподаватель: Петров П. П.", "Дата опыта: 12.03.2026"})
            QVERIFY2(first.contains(QString::fromUtf8(line)), line);
        // An empty detail takes its label with it: a bare "Вариант:" with nothing after it would
        // be wrong.
        QVERIFY(!first.contains(QStringLiteral("Вариант:")));
        // The signature lines close the report.
        const QString last = poppler(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                                      QStringLiteral("4"), path, QStringLiteral("-")});
        for (const char *line : {"Работу выполнил: ______________________ Иванова Анна <А.>",
                                 "Работу принял: ______________________ Петров П. П."})
            QVERIFY2(last.simplified().contains(QString::fromUtf8(line)), line);
        const QString meta = poppler(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
        // The metadata is XML, so < and > in the name have to come out as &lt; and &gt;. Unescaped
        // they would read as a tag.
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
        // Row 10 is the last dry experiment. Leaving it out brings the prose about exclusions,
        // with its own numbers, into the text that is searched.
        choices.excludedRows = {10};
        texts.analysis = sheets::analyseMeasurements(sheets.measurement, choices, sep);
        // Makes sure the exclusion was recorded; without it the report would lack that prose and
        // the search below would cover less than intended.
        QVERIFY(!texts.analysis->series[0].exclusions.empty());
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, sep, kWhen);
        QString text = pdfText(path);
        // Both contain a point between digits, so in the report with commas they would be taken
        // for foreign decimals.
        text.remove(QStringLiteral("14.03.2026")).remove(QStringLiteral("8.736-2011"));
        const QChar other = QLatin1Char(sep == '.' ? ',' : '.');
        // A separator counts as foreign when it stands directly between two digits, so commas and
        // full stops of the prose pass. The escape matters for the point, which would otherwise
        // match any character.
        const QRegularExpression foreign(QStringLiteral("\\d") + QRegularExpression::escape(QString(other)) +
                                         QStringLiteral("\\d"));
        // Shows that the text was really extracted. Without it, a failed tool would yield no
        // foreign separators and the test would pass on nothing.
        QVERIFY(text.contains(QString::fromStdString(worked::local("0.34839", sep))));
        QRegularExpressionMatchIterator hits = foreign.globalMatch(text);
        QStringList found;
        while (hits.hasNext()) {
            const QRegularExpressionMatch hit = hits.next();
            // Keeps about 30 characters before the hit, or fewer at the start of the text, so the
            // failure message shows where in the report the number stands.
            found << text.mid(std::max<qsizetype>(0, hit.capturedStart() - 30), 60);
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));
    }

    // Two reports go to the same path in turn, the first with an analysis and the second without
    // one but with a reason. Both the analysis section and the conclusion are checked in each.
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
        const QString page = poppler(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                                      QStringLiteral("4"), path, QStringLiteral("-")})
                                 .simplified();
        // The numbers follow one another: √(0.019920² + 0.0059565²) = 0.020792, times 1.10 gives Θ
        // = 0.022871, and divided by S_x̄ = 0.0024871 that is 9.2. Being above 8, it drops the
        // random part, so Δ = Θ, stated rounded as 0.023.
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
        // The reason ends with a full stop. The analysis section prints it as it is, while the
        // conclusion puts it in parentheses and must drop that stop before the closing one.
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
        // Column 9 holds the friction coefficients. Each wet row takes the dry value ten rows
        // above, except row 11, which takes row 2 instead of row 1. The two series are thus nearly
        // but not exactly equal, with a small difference for the test of means to judge.
        for (int row = 11; row <= 20; ++row)
            sheets.measurement.setCell(9, row, sheets.measurement.cell(9, row - 10 + (row == 11 ? 1 : 0)));
        talviro::LabReportTexts texts = labelTexts(sheets, "2,3");
        // Empty choices mean no limits of error and no exclusions, so Δ here comes from the random
        // scatter alone.
        texts.analysis = sheets::analyseMeasurements(sheets.measurement, {}, ',');
        QTemporaryDir dir;
        const QString path = dir.filePath("отчёт.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, ',', kWhen);
        const QString page = poppler(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                                      QStringLiteral("4"), path, QStringLiteral("-")})
                                 .simplified();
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
        // The suspects are set by hand, so the wording is tested whatever the criterion finds in
        // the data. They are sheet rows: 13 and 17 must be named as experiments 3 and 7, and two
        // of them need the plural forms.
        analysis.series[0].suspects = {5};
        analysis.series[1].suspects = {13, 17};
        texts.analysis = analysis;
        const QString conclusion = talviro::labConclusion(texts, '.');
        for (const char *words : {"В серии «Сухая, чистая» подозрителен опыт 5 по критерию Граббса, но оставлен в серии",
                                  "В серии «Влажная, чистая» подозрительны опыты 3 и 7 по критерию Граббса, но "
                                  "оставлены в серии"})
            QVERIFY2(conclusion.contains(QString::fromUtf8(words)), qPrintable(conclusion));
    }

    // The conclusion names the error that bounds each result and what would reduce it, by the rule
    // that formed Δ.
    void conclusionNamesTheDominantError_data()
    {
        // A limit of -1 means that none is given for that reading. Each row expects one phrase, so
        // the two "D1 to 0.1" rows repeat the same input to check two parts of one conclusion.
        QTest::addColumn<double>("limitD1");
        QTest::addColumn<double>("limitD2");
        QTest::addColumn<QString>("said");
        QTest::newRow("no limits: random only")
            << -1.0 << -1.0
            << QStringLiteral("Сухая, чистая: НСП не учтена (пределы погрешности не заданы), Δ = ε = 0.0056263 — "
                              "доверительная граница случайной погрешности; уменьшить её можно новыми опытами");
        // The ratio 9.2 is above 8, so the systematic part alone forms Δ, and the advice must say
        // that new experiments do not help.
        QTest::newRow("readings to 0.5: systematic")
            << 0.5 << 0.5
            << QStringLiteral("Сухая, чистая: Θ/S_x̄ = 9.2 > 8, случайной погрешностью пренебрегают: результат "
                              "ограничен погрешностью отсчёта D1 (θ_D1 = 0.019920); новые опыты Δ не уменьшат");
        QTest::newRow("D1 to 0.1: both")
            << 0.1 << -1.0
            << QStringLiteral("в Δ входят обе составляющие: случайная ε = 0.0056263 и НСП");
        // θ grows in proportion to the limit: 0.1 is a fifth of 0.5, so 0.019920 becomes
        // 0.0039840. That is 1.6 times S_x̄ = 0.0024871, between 0.8 and 8, where both parts
        // count.
        QTest::newRow("D1 to 0.1: the largest part named")
            << 0.1 << -1.0 << QStringLiteral("наибольший вклад в НСП — погрешность отсчёта D1 (θ_D1 = 0.0039840)");
        // The other end of the rule: θ_D2 is 0.0059565 at a limit of 0.5, so about 0.00012 at
        // 0.01. That is some 0.05 of S_x̄, well below 0.8, and the systematic part is dropped.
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
        // A negative limit is not passed on; the entry keeps its default, which the analysis takes
        // as no limit given.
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
        // The second argument is the number of rows filled in. With 0 there is nothing to process,
        // so runBoth() is not called.
        worked::Sheets sheets('.', 0);
        QTemporaryDir dir;
        const QString path = dir.filePath("empty.pdf");
        // The texts are all empty too, so the missing Student coefficient and the P that depends
        // on it must be reported as such.
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, {}, '.', kWhen);
        QCOMPARE(pageCount(path), talviro::kLabReportPages);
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
        // Column 3 of row 1 is D2. With D2 = 5 the product R·l2·D2 = 0.15·0.4·5 = 0.3 falls below
        // H·l1·D1 = 1.2, so the logarithm would get a negative argument; an empty cell is no
        // number at all.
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
            // The processing is not run again, so the coefficient already in the table stays. The
            // report must find the trouble from the readings themselves.
            sheets.measurement.setCell(3, 1, c.d2);
            talviro::writeLabReport(path, sheets.measurement, sheets.summary, labelTexts(sheets, "2.3"), '.',
                                    kWhen);
            const QString text = pdfText(path).simplified();
            QVERIFY2(text.contains(QString::fromUtf8(c.said)), c.said);
            // Neither case may leave part of the calculation beside the explanation.
            QVERIFY(!text.contains(QStringLiteral("x₁ =")));
        }
    }

    // The dry block alone: its coefficients are reported, and nothing is made up for the rest.
    void halfFilledSheet()
    {
        worked::Sheets sheets('.', 10);
        // With 10 rows the dry block is complete and the wet one is empty; runBoth() reports that
        // not everything could be processed, which is the state wanted here.
        QVERIFY(!sheets.runBoth());
        QTemporaryDir dir;
        const QString path = dir.filePath("half.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, labelTexts(sheets, "2.3"), '.',
                                kWhen);
        const QString text = pdfText(path);
        QVERIFY(text.contains(QStringLiteral("0.36086")));
        QVERIFY(!text.contains(QStringLiteral("0.19927")));
        // The dry coefficients are there, but the statistics were not made even for that block,
        // and the report must say so.
        QVERIFY(text.contains(QStringLiteral("Сухая, чистая: статистическая обработка не выполнена")));
        // P depends on the typed t and not on the results, so it is stated although the statistics
        // are missing.
        QVERIFY(text.contains(QStringLiteral("P ≈ 0.95")));
    }

    void failures()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        QTemporaryDir dir;

        // The folder "нет" does not exist, so the file cannot be created; the message must name
        // the full path.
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
            // The inner block closes the file before the report goes to the same path. Its
            // contents are not a PDF, so a correct page count afterwards shows that the report
            // took their place.
            QFile file(old);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(200000, 'x'));
        }
        talviro::writeLabReport(old, sheets.measurement, sheets.summary, {}, '.', kWhen);
        QCOMPARE(pageCount(old), talviro::kLabReportPages);
        // QDir::Files leaves out the folder busy.pdf, so old.pdf must stand alone: neither the two
        // failed writes nor the successful one may leave a file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.pdf"}); // no temporary left
    }
};

// Creates the application object before any slot runs, which initTestCase needs to set the font,
// and then calls the slots, each once for every row of its data function if it has one.
QTEST_MAIN(TestLabReport)
#include "test_lab_report.moc"
