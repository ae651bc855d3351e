// The report, the check sheet and the chart with the English catalogue installed: every text of the program
// in English, the document's own data as typed, the PDF's language "en", and the plural forms of the texts
// with a count.
#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QApplication>
#include <QChart>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "sheets/analysis_description.h"
#include "sheets/analysis_text.h"
#include "tests/windows/worked_sheets.h"
#include "windows/chart/results_chart.h"
#include "windows/platform/language.h"
#include "windows/report/check_sheet.h"
#include "windows/report/lab_conclusion.h"
#include "windows/report/lab_report.h"
#include "windows/report/report_pdf.h"
#include "windows/session/check_sheet_command.h"
#include "windows/widgets/window_fonts.h"

namespace {

// Runs the external pdftotext tool on the file and returns what it writes to standard output. A
// run that fails gives a marker string instead of an empty one. The marker has no Cyrillic in it,
// so cyrillicIn() alone would pass on it; the phrase checks in each test are what make a failed
// extraction visible.
QString pdfText(const QString &path)
{
    QProcess process;
    // The final "-" sends the text to standard output rather than to a file, and the forced UTF-8
    // matches the fromUtf8() decoding below.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Covers the block U+0400 to U+04FF, so one stray letter is enough to match.
const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// The first Cyrillic letter of text with what stands around it, or nothing.
QString cyrillicIn(const QString &text)
{
    const QRegularExpressionMatch match = kCyrillic.match(text);
    if (!match.hasMatch())
        return {};
    // The excerpt starts up to 60 characters before the letter: a match at 100 gives characters 40
    // to 179, a match at 10 starts at 0. The subtraction can go negative, hence the signed type
    // and the clamp.
    const qsizetype from = std::max<qsizetype>(0, match.capturedStart() - 60);
    return text.mid(from, 140);
}

// Fills the texts shared by the report tests. The processed values are read as they stand at the
// call, and each caller calls runBoth() on the sheets first.
talviro::LabReportTexts reportTexts(const worked::Sheets &sheets)
{
    const auto q = [](const std::string &text) { return QString::fromStdString(text); };
    talviro::LabReportTexts texts;
    texts.studentText = QString::fromStdString(worked::local("2.3", sheets.sep));
    texts.dryMean = q(sheets.processed.dryMean);
    texts.dryError = q(sheets.processed.dryError);
    texts.wetMean = q(sheets.processed.wetMean);
    texts.wetError = q(sheets.processed.wetError);
    // Filled by position: name, group, teacher, experiment date, variant and student ID, then two
    // fields left empty. The phrases expected in wholeReport() repeat these values, so change both
    // together.
    texts.details = {"A. A. Ivanova", "PTM-21", "P. P. Petrov", "12.03.2026", "3", "2104", "", ""};
    return texts;
}

// Fixed so that the printed date can be compared: both the report and the check sheet must show
// 14.03.2026.
const QDateTime kWhen(QDate(2026, 3, 14), QTime(10, 0));

} // namespace

// Qt Test runs each private slot as a test and feeds a slot from its namesake ending in _data. The
// tests share only the application's font and installed language; each builds its own sheets,
// texts and temporary directory as needed.
class TestReportEnglish : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        talviro::installFontSubstitutions();
        QApplication::setFont(talviro::sansFont(talviro::kHeight8pt));
        // Has to come before any text is produced, because the tests below compare English
        // wording. Qt Test calls initTestCase() once, ahead of the others, and skips them if the
        // check on the language fails.
        talviro::installTranslations(*QCoreApplication::instance(), talviro::Language::English);
        QCOMPARE(talviro::reportLanguage(), QStringLiteral("en"));
    }

    // The whole report, with and without an analysis (and one with an experiment left out), with a title
    // page or without: English throughout, the PDF in language "en".
    void wholeReport_data()
    {
        QTest::addColumn<bool>("analysed");
        QTest::addColumn<bool>("titlePage");
        QTest::addColumn<char>("sep");
        QTest::addColumn<int>("excludedRow"); // 0 for none
        QTest::newRow("analysed, title page, point") << true << true << '.' << 0;
        // The only row with an exclusion. It also switches the separator to a comma, so the
        // expected numbers must follow sep.
        QTest::newRow("analysed, title block, comma, one left out") << true << false << ',' << 14;
        QTest::newRow("processing only") << false << true << '.' << 0;
    }

    void wholeReport()
    {
        QFETCH(bool, analysed);
        QFETCH(bool, titlePage);
        QFETCH(char, sep);
        QFETCH(int, excludedRow);
        worked::Sheets sheets(sep);
        QVERIFY(sheets.runBoth());
        talviro::LabReportTexts texts = reportTexts(sheets);
        texts.style.titlePage = titlePage;
        texts.style.workNumber = "3";
        texts.style.discipline = "Machine Theory";
        texts.fingerprint = QStringLiteral("7F3A-09C2");
        texts.document = QByteArrayLiteral("document;1\n");
        // Left as default-constructed in the processing-only row, where texts gets a failure
        // reason instead.
        sheets::Analysis analysis;
        if (analysed) {
            sheets::AnalysisChoices choices;
            // Only D1 is given an instrument error here; the other quantities keep their defaults.
            choices.instrumentError[static_cast<std::size_t>(sheets::Quantity::D1)] = 0.5;
            if (excludedRow > 0)
                choices.excludedRows = {excludedRow};
            analysis = sheets::analyseMeasurements(sheets.measurement, choices, sep);
            texts.analysis = analysis;
        } else {
            // The report puts its own lead-in before this reason, and the check further down looks
            // for the two joined.
            texts.analysisFailure = QStringLiteral("Fewer than three experiments are left in a series.");
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        QVERIFY(talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, sep, kWhen).isEmpty());

        // simplified() turns each run of spaces and line breaks into one space, so a phrase that
        // wraps in the PDF can still be found whole.
        const QString text = pdfText(path).simplified();
        QVERIFY2(cyrillicIn(text).isEmpty(), qPrintable(cyrillicIn(text)));
        // These phrases are expected in every data row, with or without a title page or an
        // analysis. The conclusion keeps the number 8 even when there is no analysis. The phrase
        // itself is the failure message, so the missing one is named.
        for (const char *words :
             {"Laboratory Work Report No. 3", "“Determination of the friction coefficient of a conveyor belt on the drum”",
              "in the course “Machine Theory”", "Done by: A. A. Ivanova, group PTM-21", "Checked by: P. P. Petrov",
              "Variant: 3", "Date of the experiment: 12.03.2026", "Student ID: 2104", "Report date: 14.03.2026",
              "1. Aim of the work", "Exp. no.", "Belt condition", "Dry, clean", "Wet, clean", "Worked example",
              "3. Calculation of the friction coefficient", "5. Measurement results", "6. Chart", "Experiment number",
              "Figure 1 — Friction coefficient of the belt on the drum by experiment", "8. Conclusion",
              "Done by: ______________________ A. A. Ivanova", "Accepted by: ______________________ P. P. Petrov",
              "Mark ________ Date ________", "Data: 7F3A-09C2"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        QVERIFY(text.contains(QString::fromStdString(worked::local("x₁ = 1.0986/3.14 = 0.34988", sep))));
        // Sheet row 14 is experiment 4 in the report: the excluded row is given by its place in
        // the sheet, but printed by its experiment number.
        if (excludedRow > 0)
            for (const char *words : {"4 excl.", "experiment 4 (row greyed and struck through)",
                                      "* x̄ is the mean of the experiments in use, without the excluded ones"})
                QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        if (analysed) {
            QVERIFY(text.contains(QStringLiteral("7. Analysis of the results (GOST R 8.736-2011), P = ") +
                                  QString::fromStdString(worked::local("0.95", sep))));
            QVERIFY(text.contains(QStringLiteral("By the Welch test the difference of the means is significant")));
        } else {
            QVERIFY(text.contains(QStringLiteral("The results cannot be analysed: Fewer than three experiments")));
            QVERIFY(text.contains(QStringLiteral("(random error only)")));
        }

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The language tag is not part of the extracted text, so the raw bytes are searched. This
        // relies on the entry being written uncompressed and with exactly this spacing.
        QVERIFY(file.readAll().contains("/Lang (en)"));
        QProcess info;
        // With -meta, pdfinfo prints the XMP packet. If it printed nothing, the element checks
        // below would fail.
        info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
        QVERIFY(info.waitForFinished(60000));
        const QString meta = QString::fromUtf8(info.readAllStandardOutput());
        for (const char *xmp : {"<rdf:li>en</rdf:li>", "<xmp:CreatorTool>Talviro</xmp:CreatorTool>",
                                "<pdf:Keywords>group PTM-21; variant 3</pdf:Keywords>"})
            QVERIFY2(meta.contains(QString::fromUtf8(xmp)), qPrintable(meta));
        QVERIFY2(cyrillicIn(meta).isEmpty(), qPrintable(cyrillicIn(meta)));
    }

    // Whatever the student typed stays as typed, Cyrillic or not: a group, a name, a block's label changed.
    void documentDataAsTyped()
    {
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        // Relabels one block after the calculation has run. The other block keeps its label, so
        // "Dry, clean" is still expected next to the Cyrillic one.
        sheets.measurement.setCell(sheets::mcol::Condition, 15, "Мокрая лента");
        talviro::LabReportTexts texts = reportTexts(sheets);
        texts.details.student = "Иванова А. А.";
        texts.details.group = "ПТМ-21";
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        talviro::writeLabReport(path, sheets.measurement, sheets.summary, texts, '.', kWhen);
        const QString text = pdfText(path).simplified();
        for (const char *words : {"Done by: Иванова А. А., group ПТМ-21", "Мокрая лента", "Dry, clean"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        // Works on a copy with the typed Cyrillic taken out, so any Cyrillic letter that remains
        // must come from the program's own texts.
        QString rest = text;
        for (const char *data : {"Иванова А. А.", "ПТМ-21", "Мокрая лента"})
            rest.remove(QString::fromUtf8(data));
        QVERIFY2(cyrillicIn(rest).isEmpty(), qPrintable(cyrillicIn(rest)));
    }

    // The kept suspects agree with their count: one was kept, several were.
    void suspectsKept_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("form");
        // English uses the singular for 1 alone. 21 is worth having because Russian gives it the
        // singular form, so plural rules carried over from there would print "was" for it.
        for (int n : {1, 2, 5, 11, 21, 22})
            QTest::newRow(qPrintable(QString::number(n))) << n << (n == 1 ? QStringLiteral("but was kept in the series")
                                                                          : QStringLiteral("but were kept in the series"));
    }

    void suspectsKept()
    {
        QFETCH(int, count);
        QFETCH(QString, form);
        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        talviro::LabReportTexts texts = reportTexts(sheets);
        sheets::Analysis analysis = sheets::analyseMeasurements(sheets.measurement, {}, '.');
        analysis.series[0].suspects.clear();
        // Only the number of entries matters here. The values cycle through 1 to 10, so a count of
        // 22 gives 1 to 10 twice, then 1 and 2.
        for (int k = 0; k < count; ++k)
            analysis.series[0].suspects.push_back(1 + k % 10);
        // Assigned after the edit, so the conclusion is built from the altered list of suspects.
        texts.analysis = analysis;
        const QString conclusion = talviro::labConclusion(texts, '.');
        QVERIFY2(conclusion.contains(QStringLiteral("by the Grubbs test ") + form), qPrintable(conclusion));
    }

    // The check sheet a teacher signs, its data (names, statuses of the recheck) as given.
    void checkSheet()
    {
        talviro::CheckSheetTexts sheet;
        sheet.university = QStringLiteral("Ural University");
        sheet.groups = QStringLiteral("PTM-21");
        sheet.teacher = QStringLiteral("P. P. Petrov");
        // Filled by position, so the order of the strings decides which column each one lands in.
        sheet.rows.push_back({QStringLiteral("A. A. Ivanova"), QStringLiteral("3"), QStringLiteral("0.348 ± 0.006"),
                              QStringLiteral("0.2009 ± 0.0028"), QStringLiteral("ok"), QStringLiteral("10"),
                              QStringLiteral("5")});
        sheet.summary << QStringLiteral("PTM-21: 1 work");
        QTemporaryDir dir;
        const QString path = dir.filePath("sheet.pdf");
        talviro::writeCheckSheet(path, sheet, kWhen);
        const QString text = pdfText(path).simplified();
        QVERIFY2(cyrillicIn(text).isEmpty(), qPrintable(cyrillicIn(text)));
        // (The narrow columns' headings wrap, and a PDF reader reads them across.)
        for (const char *words : {"Laboratory Work Check Sheet", "Group: PTM-21", "Date: 14.03.2026", "Full name",
                                  "Dry", "Wet", "Signature", "Summary", "Teacher: P. P. Petrov"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
    }

    // The chart window and its chart: title, button, axes, legend, the empty state.
    void chartWindow()
    {
        talviro::ResultsChart window;
        // Reads the window afresh on each call, so the same check serves the empty state and both
        // refreshes. The line breaks keep neighbouring texts from running together.
        auto texts = [&window] {
            QStringList all{window.windowTitle(), window.saveButton()->text(), window.noResultsLabel()->text(),
                            window.chart()->title()};
            for (QAbstractAxis *axis : window.chart()->axes())
                all << axis->titleText();
            for (QAbstractSeries *series : window.chart()->series())
                all << series->name();
            return all.join(QLatin1Char('\n'));
        };
        // Checked before any refresh(), while the window still has no results.
        QVERIFY2(cyrillicIn(texts()).isEmpty(), qPrintable(cyrillicIn(texts())));
        QCOMPARE(window.noResultsLabel()->text(),
                 QStringLiteral("No results to plot yet: compute the friction coefficients in the measurement window."));

        worked::Sheets sheets('.');
        QVERIFY(sheets.runBoth());
        window.refresh(sheets.measurement, sheets.summary, '.');
        QVERIFY(window.hasResults());
        QVERIFY2(cyrillicIn(texts()).isEmpty(), qPrintable(cyrillicIn(texts())));
        sheets::Analysis analysis = sheets::analyseMeasurements(sheets.measurement, {}, '.');
        // Set by hand after the analysis, so nothing is recalculated; it is there to bring out the
        // legend entry for excluded experiments. The first series is the dry one, as the expected
        // "Dry, clean: excluded" shows.
        analysis.series[0].excluded = {3};
        window.refresh(sheets.measurement, sheets.summary, &analysis, '.');
        const QString all = texts();
        QVERIFY2(cyrillicIn(all).isEmpty(), qPrintable(cyrillicIn(all)));
        for (const char *words : {"Chart", "Save Image...", "Experiment number", "Friction coefficient x",
                                  "Dry, clean: excluded", "Wet, clean"})
            QVERIFY2(all.contains(QString::fromUtf8(words)), words);
    }
};

// Supplies main() and the application object that initTestCase() relies on. The .moc include below
// is needed because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestReportEnglish)
#include "test_report_english.moc"
