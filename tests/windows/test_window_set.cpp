// The window set as the program starts it, under a Russian locale: a comma as the decimal separator
// reaches both calculations, and Qt's own texts are Russian.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "tests/windows/ui_fixture.h"
#include "windows/forms/about_window.h"
#include "windows/forms/measurement_window.h"
#include "windows/forms/processing_window.h"
#include "windows/forms/student_table_window.h"
#include "windows/platform/decimal_separator.h"

using namespace ui_test;

class TestWindowSet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(ui_test::startWindowSet()); }
    void cleanupTestCase() { talviro::destroyWindowSet(); }

    // All four exist, each created once with its creation handler run; only the main window shows.
    void startUp()
    {
        QVERIFY(Form1 && About && Form3 && Form4);
        QVERIFY(Form1->isVisible());
        QVERIFY(!About->isVisible() && !Form3->isVisible() && !Form4->isVisible());
        QCOMPARE(Form1->sheet().cell(0, 0), std::string("Количество опытов"));
        QVERIFY(!Form3->sheet().cell(0, 1).empty()); // filled although never shown
        QCOMPARE(Form4->windowTitle(), QStringLiteral("Form4"));
        QVERIFY(!QApplication::quitOnLastWindowClosed()); // only the main window ends the program
    }

    void separatorFollowsTheLocale()
    {
        QCOMPARE(talviro::decimalSeparatorOf(QLocale(QLocale::Russian, QLocale::Russia)), ',');
        QCOMPARE(talviro::decimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
        QCOMPARE(talviro::decimalSeparator(), ','); // this test runs under ru_RU
        QEvent localeChange(QEvent::LocaleChange);  // sendEvent does not take the event over
        QCoreApplication::sendEvent(qApp, &localeChange);
        QCOMPARE(talviro::decimalSeparator(), ',');
    }

    // The worked example typed with commas, through both windows.
    void workedExampleWithAComma()
    {
        BoxWatchdog watchdog;
        for (int r = 1; r <= 20; ++r) {
            Form1->sheet().setCell(2, r, withSeparator(kExample[r - 1].d1, ',').toStdString());
            Form1->sheet().setCell(3, r, withSeparator(kExample[r - 1].d2, ',').toStdString());
        }
        for (int b : {1, 11})
            for (int i = 0; i < 5; ++i)
                Form1->sheet().setCell(4 + i, b, withSeparator(kConstants[i], ',').toStdString());
        Form1->sheetChanged();
        Form1->BitBtn6->click();
        QCOMPARE(Form1->sheet().cell(9, 1), std::string("0,34988"));
        QCOMPARE(Form1->sheet().cell(10, 5), std::string("0,34839"));
        Form1->BitBtn9->click();
        QVERIFY(Form3->isVisible() && !Form1->isVisible());
        Form3->Edit1->setText(QStringLiteral("2,3"));
        Form3->BitBtn9->click();
        QVERIFY(watchdog.boxes().empty());
        QCOMPARE(Form3->Label10->text(), QStringLiteral("0,34839"));
        QCOMPARE(Form3->Label13->text(), QStringLiteral("0,20087"));
        QVERIFY(Form3->Label11->text().contains(QLatin1Char(',')));
        // The same texts with a point are not numbers here.
        Form3->Edit1->setText(QStringLiteral("2.3"));
        Form3->BitBtn9->click();
        QCOMPARE(int(watchdog.boxes().size()), 1);
        QCOMPARE(watchdog.boxes()[0].text, QStringLiteral("'2.3' is not a valid floating point value."));
        Form3->BitBtn8->click();
    }

    // Qt's own buttons speak Russian.
    void qtTextsAreRussian()
    {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "ru_RU.UTF-8");
    qputenv("LANG", "ru_RU.UTF-8");
    QApplication app(argc, argv);
    talviro::prepareApplication(app);
    TestWindowSet test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_set.moc"
