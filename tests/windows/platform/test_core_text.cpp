// The core's texts in the windows: rendered through the translator in English, with the Russian plural
// forms in Russian, and the window tables' exception texts left as they are.
#include "windows/platform/core_text.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "sheets/analysis.h"
#include "sheets/analysis_description.h"
#include "sheets/document.h"
#include "sheets/errors.h"
#include "sheets/friction.h"
#include "sheets/measurement_sheet.h"
#include "tests/windows/ui_fixture.h"

namespace {

// U+0400 to U+04FF is the Cyrillic block. Greek letters, subscripts and signs such as ε, x̄ or ≤
// lie outside it, so a formula in an English line passes, while a single Russian letter shows a
// text that went through untranslated.
const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// The worked example with ΔD1 = ΔD2 = 0.5 and two experiments of the dry series left out.
sheets::Analysis workedAnalysis()
{
    // The data are read from the source tree named by the environment. Without the variable the
    // path starts at the root folder and the open below fails.
    QFile file(qEnvironmentVariable("TALVIRO_TEST_SOURCE_DIR") + QStringLiteral("/tests/cli/data/worked.csv"));
    // QVERIFY returns without a value, so it cannot stand in a function that returns an Analysis;
    // qFatal ends the whole test program instead.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no worked example");
    // The string_view handed to loadDocument only points into these bytes, so they must stay alive
    // until that call is over.
    const QByteArray bytes = file.readAll();
    sheets::TSheet sheet = sheets::makeMeasurementSheet();
    sheets::loadDocument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), sheet);
    sheets::SheetCell at;
    sheets::computeFriction(sheet, '.', at);
    sheets::AnalysisChoices choices;
    choices.instrumentError[0] = 0.5;
    choices.instrumentError[1] = 0.5;
    // The numbers are the experiments' own: 3 and 5 come back as "experiments 3 and 5 excluded",
    // with n = 8 left in the series.
    choices.excludedRows = {3, 5};
    return sheets::analyseMeasurements(sheet, choices, '.');
}

} // namespace

// The two catalogues are members because Qt keeps only a pointer to an installed translator. Each
// test installs the one it needs and may leave it installed, since cleanup() takes both out again.
class TestCoreText : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so a catalogue missing from the
    // resources fails here and not as a puzzling untranslated text later.
    void init()
    {
        QVERIFY(m_english.load(QStringLiteral(":/i18n/talviro_en.qm")));
        QVERIFY(m_russian.load(QStringLiteral(":/i18n/talviro_ru.qm")));
    }
    // Removing a translator that was not installed does nothing but return false, so a test need
    // not say which ones it used.
    void cleanup()
    {
        QCoreApplication::removeTranslator(&m_english);
        QCoreApplication::removeTranslator(&m_russian);
    }

    // Every line of the worked example, the comparison's sentence and the notes in English.
    void workedExampleInEnglish()
    {
        // Computed before a translator is installed and rendered twice below, with the catalogue
        // and without it: the language is chosen when a line is rendered, not when the analysis is
        // made.
        const sheets::Analysis a = workedAnalysis();
        QCoreApplication::installTranslator(&m_english);
        QStringList lines;
        for (const sheets::AnalysisLine &line : sheets::describe(a))
            lines << talviro::coreText(sheets::lineMessage(line, '.'));
        lines << talviro::coreTexts(a.series[0].notes) << talviro::coreText(a.comparisonSentence);
        // Without a lower bound the loop below would also pass on an empty list.
        QVERIFY(lines.size() > 30);
        for (const QString &line : lines)
            QVERIFY2(!line.contains(kCyrillic), qUtf8Printable(line));
        QVERIFY(lines.contains(QStringLiteral("Dry, clean: n = 8 (experiments 3 and 5 excluded)")));
        QVERIFY(lines.contains(QStringLiteral("Experiment 3 excluded with no sign of an outlier (G = 1.035 ≤ G_T = 2.215).")));
        // The text stops before the number, so the count of two does not depend on the computed
        // values. On failure all the lines are printed.
        QVERIFY2(lines.filter(QStringLiteral("confidence bound of the random error ε = t(P; n − 1)·S_x̄ = ")).size() == 2,
                 qUtf8Printable(lines.join(QLatin1Char('\n'))));

        // The same lines without the English catalogue are the Russian ones of the core.
        QCoreApplication::removeTranslator(&m_english);
        for (const sheets::AnalysisLine &line : sheets::describe(a))
            QCOMPARE(talviro::coreText(sheets::lineMessage(line, '.')).toStdString(), sheets::lineText(line, '.'));
    }

    void plurals_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        const auto row = [](int n, const char *english, const char *russian) {
            QTest::newRow(qPrintable(QString::number(n))) << n << QString::fromUtf8(english) << QString::fromUtf8(russian);
        };
        // Russian picks the form by the last digits: 1 and 21 take «опыта», while 2, 5, 11 and 22
        // take «опытов». English has the singular for 1 alone, so 21 tells the two rules apart.
        row(1, "More than 1 experiment excluded in the series “Dry, clean”.", "В серии «Сухая, чистая» исключено больше 1 опыта.");
        row(2, "More than 2 experiments excluded in the series “Dry, clean”.", "В серии «Сухая, чистая» исключено больше 2 опытов.");
        row(5, "More than 5 experiments excluded in the series “Dry, clean”.", "В серии «Сухая, чистая» исключено больше 5 опытов.");
        // 11 ends in 1 like 21 but takes the plural form; a rule that looked at the last digit
        // alone would fail here.
        row(11, "More than 11 experiments excluded in the series “Dry, clean”.", "В серии «Сухая, чистая» исключено больше 11 опытов.");
        row(21, "More than 21 experiments excluded in the series “Dry, clean”.", "В серии «Сухая, чистая» исключено больше 21 опыта.");
        row(22, "More than 22 experiments excluded in the series “Dry, clean”.", "В серии «Сухая, чистая» исключено больше 22 опытов.");
    }
    // The count's form in both languages, from each catalogue.
    void plurals()
    {
        QFETCH(int, n);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        // The series name is itself a coded text given as an argument, so it has to be translated
        // along with the sentence around it.
        const sheets::CodedText text(sheets::TextCode::TooManyExcluded, n, {sheets::CodedText(sheets::TextCode::SeriesDry)});
        QCoreApplication::installTranslator(&m_russian);
        QCOMPARE(talviro::coreText(text), russian);
        // The Russian catalogue is still installed. Qt asks the translator installed last first,
        // so the English one wins from here on.
        QCoreApplication::installTranslator(&m_english);
        QCOMPARE(talviro::coreText(text), english);
    }

    // The error box's texts of the calculations are data: the same in English.
    void exceptionTextsStay()
    {
        // With the catalogue installed, a translation of one of these texts would show as a
        // difference.
        QCoreApplication::installTranslator(&m_english);
        QCOMPARE(talviro::coreText(sheets::EInvalidOp().text()), QStringLiteral("Invalid floating point operation"));
        QCOMPARE(talviro::coreText(sheets::EConvertError("1,2x").text()),
                 QStringLiteral("'1,2x' is not a valid floating point value"));
        QCOMPARE(talviro::coreText(sheets::EStudentCoefficient("-1").text()),
                 QStringLiteral("Student's coefficient must be greater than zero, but «-1» was entered"));
    }

private:
    QTranslator m_english, m_russian;
};

TALVIRO_UI_TEST_MAIN(TestCoreText, "C.UTF-8")
#include "test_core_text.moc"
