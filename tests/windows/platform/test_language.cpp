// The windows' language: how the desktop's language list is read, the names --lang and the profile
// take, and the catalogues built into the program.
#include "windows/platform/language.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include "tests/windows/ui_fixture.h"

using talviro::Language;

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
        row("nothing", {}, false);
        row("C only", {"C"}, false);
        row("C.UTF-8 and POSIX", {"C.UTF-8", "POSIX"}, false);
        row("English", {"en"}, true);
        row("English of a country", {"en_GB.UTF-8"}, true);
        row("BCP 47 form", {"en-US", "en-Latn-US", "en"}, true);
        row("English with a modifier", {"en@shaw"}, true);
        row("Russian first", {"ru_RU", "en_US"}, false);
        row("English first", {"en_US", "ru_RU"}, true);
        row("C skipped, English then", {"C", "en"}, true);
        row("another language is Russian", {"de_DE", "en"}, false);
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
        for (const char *other : {"", "english", "ru_RU", "de", " en"})
            QVERIFY2(!talviro::languageNamed(QString::fromLatin1(other)), other);
    }

    // The test runs in Russian (the fixture's setup), with both catalogues in the program.
    void catalogues()
    {
        QCOMPARE(talviro::currentLanguage(), Language::Russian);
        QVERIFY(QFile::exists(QStringLiteral(":/i18n/talviro_en.qm")));
        QVERIFY(QFile::exists(QStringLiteral(":/i18n/talviro_ru.qm")));
    }
};

TALVIRO_UI_TEST_MAIN(TestLanguage, "C.UTF-8")
#include "test_language.moc"
