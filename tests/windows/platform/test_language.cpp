// The windows' language: how the desktop's language list is read, the names --lang and the profile
// take, and the catalogues built into the program.
#include "windows/platform/language.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/windows/ui_fixture.h"

using talviro::Language;

// The rules are tested at three levels: the functions that read a list or a name are called
// directly, the order of precedence is seen from outside by running the program with --help, and
// the catalogues are looked up in the resources. Running a child gives each row its own
// environment and profile without touching the language of the test process.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void languageList_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<bool>("english");
        const auto row = [](const char *name, QStringList list, bool english) {
            QTest::newRow(name) << list << english;
        };
        // With nothing to go by, the language is Russian.
        row("nothing", {}, false);
        row("C only", {"C"}, false);
        // C and POSIX name no language and are skipped, with or without an encoding. Nothing is
        // left here, so the result is the same as for an empty list.
        row("C.UTF-8 and POSIX", {"C.UTF-8", "POSIX"}, false);
        row("English", {"en"}, true);
        row("English of a country", {"en_GB.UTF-8"}, true);
        row("BCP 47 form", {"en-US", "en-Latn-US", "en"}, true);
        row("English with a modifier", {"en@shaw"}, true);
        row("Russian first", {"ru_RU", "en_US"}, false);
        row("English first", {"en_US", "ru_RU"}, true);
        // The first entry that does name a language decides, so skipping "C" leaves the choice to
        // "en".
        row("C skipped, English then", {"C", "en"}, true);
        // Unlike "C", German is a real choice and ends the search: the "en" after it is not
        // reached.
        row("another language is Russian", {"de_DE", "en"}, false);
        // The language part must be exactly "en"; comparing only the first two letters would take
        // "eng" for English.
        row("a name only beginning with en", {"eng"}, false);
        row("blank entries skipped", {"", " en "}, true);
    }
    void languageList()
    {
        QFETCH(QStringList, list);
        QFETCH(bool, english);
        QCOMPARE(talviro::languageOfList(list), english ? Language::English : Language::Russian);
    }

    void names()
    {
        QCOMPARE(talviro::languageNamed("ru"), Language::Russian);
        QCOMPARE(talviro::languageNamed("EN"), Language::English);
        // Only the two bare names are taken, in either case. No country is allowed and spaces are
        // not trimmed: " en" is refused here, though the list above accepts " en ".
        for (const char *other : {"", "english", "ru_RU", "de", " en"})
            QVERIFY2(!talviro::languageNamed(QString::fromLatin1(other)), other);
    }

    // The program's choice, seen in its --help: --lang over the profile's [interface] language over the
    // desktop's; a profile that does not read leaves it to the desktop.
    void programChoice_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("english");
        // LC_ALL is the same in both, so rows built on them differ from each other in LANGUAGE
        // alone. An expected result opposite to that value must come from the profile or from
        // --lang.
        const QStringList en{"LANGUAGE=en", "LC_ALL=C.UTF-8"}, ru{"LANGUAGE=ru", "LC_ALL=C.UTF-8"};
        QTest::newRow("C locale") << QStringList{"LANGUAGE=", "LC_ALL=C.UTF-8"} << QString() << QStringList()
                                  << false;
        QTest::newRow("English locale")
            << QStringList{"LANGUAGE=", "LC_ALL=en_US.UTF-8"} << QString() << QStringList() << true;
        // LANGUAGE is a list separated by colons; its first entry, en_GB, wins over both the "ru"
        // after it and the Russian locale.
        QTest::newRow("LANGUAGE over the locale")
            << QStringList{"LANGUAGE=en_GB:ru", "LC_ALL=ru_RU.UTF-8"} << QString() << QStringList() << true;
        QTest::newRow("--lang over LANGUAGE") << en << QString() << QStringList{"--lang", "ru"} << false;
        QTest::newRow("--lang=en") << ru << QString() << QStringList{"--lang=en"} << true;
        QTest::newRow("profile over LANGUAGE") << ru << "[interface]\nlanguage=en\n" << QStringList() << true;
        QTest::newRow("profile ru") << en << "[interface]\nlanguage=ru\n" << QStringList() << false;
        QTest::newRow("--lang over the profile") << ru << "[interface]\nlanguage=en\n"
                                                 << QStringList{"--lang", "ru"} << false;
        QTest::newRow("profile without the key") << en << "[department]\nname=ПТМ\n" << QStringList() << true;
        // "de" is no language of the program. In the profile it is passed over and the desktop's
        // English stands, whereas --lang de ends the program with an error.
        QTest::newRow("profile that does not read") << en << "[interface]\nlanguage=de\n"
                                                    << QStringList() << true;
    }
    void programChoice()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, profile);
        QFETCH(QStringList, arguments);
        QFETCH(bool, english);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        // An empty text means no profile file at all, not an empty one.
        if (!profile.isEmpty()) {
            QVERIFY(QDir(config.path()).mkpath(QStringLiteral("talviro")));
            QFile file(config.filePath(QStringLiteral("talviro/profile.ini")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(profile.toUtf8());
        }
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Split at the first "=": the name is the part before it, the value everything after.
        // "LANGUAGE=" thus sets an empty value, which replaces whatever the test run itself
        // inherited.
        for (const QString &setting : environment)
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        // Both variables are redirected, the second to a folder that does not exist, so that no
        // profile of the user or the system takes part in the choice.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), config.filePath(QStringLiteral("none")));
        program.setProcessEnvironment(env);
        // --help makes the program print and exit, which shows the chosen language with no window
        // to drive.
        program.start(QStringLiteral(TALVIRO_APP_PATH), arguments << QStringLiteral("--help"));
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        // Two sentences are checked because they come from different catalogues: this one from the
        // program's own, the next from Qt's. Loading only one of them would leave the help in
        // mixed languages.
        QVERIFY2(help.contains(english ? QStringLiteral("Show this help.")
                                       : QStringLiteral("Показать эту справку.")),
                 qPrintable(help));
        // Qt's own part of the help follows.
        QVERIFY2(help.contains(english ? QStringLiteral("Options:") : QStringLiteral("Параметры:")),
                 qPrintable(help));
    }

    void unknownLanguageIsBadUsage()
    {
        QProcess program;
        program.start(QStringLiteral(TALVIRO_APP_PATH), {QStringLiteral("--lang"), QStringLiteral("de")});
        QVERIFY(program.waitForFinished(30000));
        // Exit code 2 sets a wrong command line apart from success, and the message on the error
        // output must repeat the value that was refused.
        QCOMPARE(program.exitCode(), 2);
        QVERIFY(QString::fromUtf8(program.readAllStandardError()).contains(QStringLiteral("«de»")));
    }

    // The test runs in Russian (the fixture's setup), with both catalogues in the program.
    void catalogues()
    {
        QCOMPARE(talviro::currentLanguage(), Language::Russian);
        // The ":/" prefix looks among the resources built into the executable, so no file on disk
        // can satisfy this.
        QVERIFY(QFile::exists(QStringLiteral(":/i18n/talviro_en.qm")));
        QVERIFY(QFile::exists(QStringLiteral(":/i18n/talviro_ru.qm")));
    }
};

TALVIRO_UI_TEST_MAIN(TestLanguage, "C.UTF-8")
#include "test_language.moc"
