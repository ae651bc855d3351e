// The window set as the program starts it, under a Russian locale: a comma as the decimal separator
// reaches both calculations, and Qt's own texts are Russian.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <sys/stat.h>

#include "tests/windows/ui_fixture.h"
#include "windows/forms/about_window.h"
#include "windows/forms/measurement_window.h"
#include "windows/forms/processing_window.h"
#include "windows/forms/student_table_window.h"
#include "windows/platform/decimal_separator.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include "windows/platform/feature_module.h"

using namespace ui_test;

class TestWindowSet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startWindowSet()); }
    void cleanupTestCase() { destroyWindowSet(); }

    // All four exist, each created once with its creation handler run; only the main window shows.
    void startUp()
    {
        QVERIFY(measurementWindow() && aboutWindow() && processingWindow() && studentTableWindow());
        QVERIFY(measurementWindow()->isVisible());
        QVERIFY(!aboutWindow()->isVisible() && !processingWindow()->isVisible() &&
                !studentTableWindow()->isVisible());
        QCOMPARE(session().measurements().cell(0, 0), std::string("Количество опытов"));
        QVERIFY(!session().summary().cell(0, 1).empty()); // filled although never shown
        QCOMPARE(studentTableWindow()->windowTitle(), QStringLiteral("Form4"));
        QVERIFY(!QApplication::quitOnLastWindowClosed()); // only the main window ends the program
    }

    void separatorFollowsTheLocale()
    {
        QCOMPARE(talviro::decimalSeparatorOf(QLocale(QLocale::Russian, QLocale::Russia)), ',');
        QCOMPARE(talviro::decimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
        QCOMPARE(session().decimalSeparator(), ','); // this test runs under ru_RU
        QEvent localeChange(QEvent::LocaleChange);   // sendEvent does not take the event over
        QCoreApplication::sendEvent(qApp, &localeChange);
        QCOMPARE(session().decimalSeparator(), ',');
    }

    // The worked example typed with commas, through both windows.
    void workedExampleWithAComma()
    {
        BoxWatchdog watchdog;
        for (int r = 1; r <= 20; ++r) {
            session().setMeasurementCell(2, r, withSeparator(kExample[r - 1].d1, ',').toStdString());
            session().setMeasurementCell(3, r, withSeparator(kExample[r - 1].d2, ',').toStdString());
        }
        for (int b : {1, 11})
            for (int i = 0; i < 5; ++i)
                session().setMeasurementCell(4 + i, b, withSeparator(kConstants[i], ',').toStdString());
        reloadMeasurements();
        control<QPushButton>(measurementWindow(), "BitBtn6")->click();
        QCOMPARE(session().measurements().cell(9, 1), std::string("0,34988"));
        QCOMPARE(session().measurements().cell(10, 5), std::string("0,34839"));
        control<QPushButton>(measurementWindow(), "BitBtn9")->click();
        QVERIFY(processingWindow()->isVisible() && !measurementWindow()->isVisible());
        control<QLineEdit>(processingWindow(), "Edit1")->setText(QStringLiteral("2,3"));
        control<QPushButton>(processingWindow(), "BitBtn9")->click();
        QVERIFY(watchdog.boxes().empty());
        QCOMPARE(control<QLabel>(processingWindow(), "Label10")->text(), QStringLiteral("0,34839"));
        QCOMPARE(control<QLabel>(processingWindow(), "Label13")->text(), QStringLiteral("0,20087"));
        QVERIFY(control<QLabel>(processingWindow(), "Label11")->text().contains(QLatin1Char(',')));
        // The same texts with a point are not numbers here.
        control<QLineEdit>(processingWindow(), "Edit1")->setText(QStringLiteral("2.3"));
        control<QPushButton>(processingWindow(), "BitBtn9")->click();
        QCOMPARE(int(watchdog.boxes().size()), 1);
        QCOMPARE(watchdog.boxes()[0].text, QStringLiteral("'2.3' is not a valid floating point value."));
        control<QPushButton>(processingWindow(), "BitBtn8")->click();
    }

    // The feature module is looked for beside the program and in the installed library folder; without
    // it the chart command says where it looked, in the error box, and the program goes on.
    void missingFeatureModuleIsReported()
    {
        const QStringList candidates = talviro::featureModuleCandidates();
        QCOMPARE(candidates.value(0), QCoreApplication::applicationDirPath() + "/libtalviro-features.so");
        QVERIFY(candidates.value(1).endsWith(QStringLiteral("/talviro/libtalviro-features.so")));

        talviro::WindowSet withoutModule; // the default loader: no module beside a test
        BoxWatchdog watchdog;
        QMetaObject::invokeMethod(&withoutModule.processingWindow(), "chartRequested");
        QCOMPARE(int(watchdog.boxes().size()), 1);
        QCOMPARE(watchdog.boxes()[0].icon, QMessageBox::Critical);
        QVERIFY2(
            watchdog.boxes()[0].text.startsWith(QStringLiteral("Модуль графика, отчёта и печати не найден.")),
            qPrintable(watchdog.boxes()[0].text));
        QVERIFY(watchdog.boxes()[0].text.contains(candidates.value(1)));
        QVERIFY(!withoutModule.chart());
    }

    // A document named on the command line opens as "Открыть..." opens one: a file that fails is named in
    // the error box and the program goes on as it was.
    void documentGivenAtStartOpens()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("работа.csv"));
        session().saveDocument(path);
        talviro::WindowSet started(talviro::makeFeatureModule);
        BoxWatchdog watchdog;
        started.openDocument(dir.filePath(QStringLiteral("нет такой.csv")));
        QCOMPARE(int(watchdog.boxes().size()), 1);
        QVERIFY2(watchdog.boxes()[0].text.contains(QStringLiteral("не найден")),
                 qPrintable(watchdog.boxes()[0].text));
        QCOMPARE(started.session().documentPath(), QString());

        started.openDocument(path);
        QCOMPARE(int(watchdog.boxes().size()), 1);
        QCOMPARE(started.session().documentPath(), path);
        QCOMPARE(started.measurementWindow().windowTitle(), path);
        QVERIFY(started.session().measurements() == session().measurements());
    }

    // The seat's department profile, found in the user's config folder: its name in About and its defaults
    // under the document's choices; a profile that does not read is told once, without blocking the work.
    // So is a profile that is no file: a folder, a device, a named pipe (never opened, so nothing waits
    // for a writer).
    void departmentProfileIsRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QString>("notice");
        QTest::newRow("read")
            << "file"
            << QByteArray("[analysis]\nconfidence=0.99\nerror_D1=0.5\n[department]\nname=Кафедра ПТМ\n")
            << QString();
        QTest::newRow("broken") << "file" << QByteArray("[analysis]\nconfidence=0.5\n")
                                << QStringLiteral("не прочитан");
        QTest::newRow("folder") << "folder" << QByteArray()
                                << QStringLiteral(
                                       "не прочитан: это папка, а не файл. Программа работает без него.");
        QTest::newRow("named pipe") << "fifo" << QByteArray()
                                    << QStringLiteral("не прочитан: это именованный канал, а не файл.");
        QTest::newRow("device") << "device" << QByteArray()
                                << QStringLiteral("не прочитан: это устройство, а не файл.");
    }
    void departmentProfileIsRead()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, profile);
        QFETCH(QString, notice);
        QTemporaryDir config;
        QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("talviro"))));
        const QString path = config.filePath(QStringLiteral("talviro/profile.ini"));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path)); // followed as the program follows it
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(profile);
            file.close();
        }
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        talviro::WindowSet seat(talviro::makeFeatureModule);
        seat.show();
        seat.readDepartmentProfile();
        qputenv("XDG_CONFIG_HOME", saved);
        QMessageBox *box = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("profileNotice") && widget->isVisible())
                box = qobject_cast<QMessageBox *>(widget);
        if (notice.isEmpty()) {
            QVERIFY(!box);
            QCOMPARE(seat.session().analysisChoices().confidence, std::optional<double>(0.99));
            QCOMPARE(seat.session().analysisChoices().instrumentError[0], std::optional<double>(0.5));
            QCOMPARE(control<QLabel>(&seat.aboutWindow(), "Label4")->text(), QStringLiteral("Кафедра ПТМ"));
            sheets::AnalysisChoices own;
            own.confidence = 0.90; // the document's own choice wins
            seat.session().setChoices(own);
            QCOMPARE(seat.session().analysisChoices().confidence, std::optional<double>(0.90));
        } else {
            QVERIFY(box);
            QVERIFY2(box->text().contains(notice), qPrintable(box->text()));
            QCOMPARE(box->windowModality(), Qt::NonModal);
            QVERIFY(!seat.session().analysisChoices().confidence);
            box->close();
        }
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
