// Where the windows stand on a small screen: at their designed positions where the whole frame fits the
// screen's available area, otherwise moved inside it by the least distance. The screen is given by
// TALVIRO_TEST_SCREEN (width x height in device pixels, 1366x768 unless set); ctest also runs this test
// on 1600x1200 at QT_SCALE_FACTOR=2, where the screen is 800 x 600 logical pixels.
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/windows/ui_fixture.h"
#include "windows/forms/about_window.h"
#include "windows/forms/measurement_window.h"
#include "windows/forms/processing_window.h"
#include "windows/forms/student_table_window.h"
#include "windows/widgets/screen_placement.h"

namespace {

QWidget *windowNamed(const QString &name)
{
    if (name == QLatin1String("Form1"))
        return ui_test::measurementWindow();
    if (name == QLatin1String("Form3"))
        return ui_test::processingWindow();
    if (name == QLatin1String("About"))
        return ui_test::aboutWindow();
    return ui_test::studentTableWindow();
}

// Along one axis: the designed start when the frame fits there, the near edge when the frame is longer
// than the area, otherwise the frame ends at the far edge (or starts at the near one) it crossed.
void checkAxis(const char *axis, int start, int length, int designed, int low, int high)
{
    const QByteArray where = QByteArray(axis) + " = " + QByteArray::number(start);
    if (designed >= low && designed + length <= high)
        QVERIFY2(start == designed, where.constData());
    else if (length > high - low)
        QVERIFY2(start == low, where.constData());
    else if (designed < low)
        QVERIFY2(start == low, where.constData());
    else
        QVERIFY2(start + length == high, where.constData());
}

} // namespace

class TestScreenPlacement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(ui_test::startWindowSet()); }
    void cleanupTestCase() { ui_test::destroyWindowSet(); }

    void positionInside_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("position");
        const QRect laptop(0, 0, 1366, 768);
        QTest::newRow("fits: kept") << QRect(238, 297, 788, 470) << laptop << QPoint(238, 297);
        QTest::newRow("fits exactly at the corner")
            << QRect(578, 160, 788, 608) << laptop << QPoint(578, 160);
        QTest::newRow("runs off the bottom") << QRect(238, 297, 788, 625) << laptop << QPoint(238, 143);
        QTest::newRow("runs off the right") << QRect(900, 10, 570, 250) << laptop << QPoint(796, 10);
        QTest::newRow("off both") << QRect(1300, 700, 100, 100) << laptop << QPoint(1266, 668);
        QTest::newRow("left of and above") << QRect(-40, -5, 100, 100) << laptop << QPoint(0, 0);
        QTest::newRow("higher than the area") << QRect(238, 297, 788, 900) << laptop << QPoint(238, 0);
        QTest::newRow("wider than the area") << QRect(238, 297, 1400, 100) << laptop << QPoint(0, 297);
        // A panel takes the top 27 pixels and the area starts below it; a second screen on the right.
        QTest::newRow("below a top panel")
            << QRect(235, 10, 570, 250) << QRect(0, 27, 1366, 741) << QPoint(235, 27);
        QTest::newRow("second screen")
            << QRect(1604, 461, 803, 544) << QRect(1366, 0, 1920, 1050) << QPoint(1604, 461);
        QTest::newRow("second screen, off the bottom")
            << QRect(1604, 600, 803, 544) << QRect(1366, 0, 1920, 1050) << QPoint(1604, 506);
    }
    void positionInside()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, position);
        QCOMPARE(talviro::framePositionInside(frame, available), position);
    }

    // Each window with a designed position, shown on this screen. moved: which axes the screen cannot
    // keep ("x", "y", "xy" or "").
    void windowsStandInsideTheScreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("designed");
        QTest::addColumn<QString>("moved");
        const bool scaled = QGuiApplication::primaryScreen()->geometry().height() == 600;
        QTest::newRow("measurement") << "Form1" << QPoint(238, 297) << (scaled ? "xy" : "y");
        QTest::newRow("processing") << "Form3" << QPoint(246, 461) << (scaled ? "xy" : "y");
        QTest::newRow("about") << "About" << QPoint(269, 197) << "";
        QTest::newRow("student table") << "Form4" << QPoint(235, 152) << (scaled ? "x" : "");
    }
    void windowsStandInsideTheScreen()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, designed);
        QFETCH(QString, moved);
        QWidget *window = windowNamed(name);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect frame = window->frameGeometry();
        const QRect available = window->screen()->availableGeometry();
        QVERIFY2(frame.size() != window->size(), "the platform gives the windows a frame");
        checkAxis("x", frame.x(), frame.width(), designed.x(), available.left(),
                  available.left() + available.width());
        checkAxis("y", frame.y(), frame.height(), designed.y(), available.top(),
                  available.top() + available.height());
        QCOMPARE(frame.x() != designed.x(), moved.contains(QLatin1Char('x')));
        QCOMPARE(frame.y() != designed.y(), moved.contains(QLatin1Char('y')));
        window->hide();
    }

    // Where the user puts a window is where it is shown next time.
    void aMoveByTheUserIsKept()
    {
        talviro::AboutWindow *about = ui_test::aboutWindow();
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        about->move(20, 30);
        about->hide();
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(about->frameGeometry().topLeft(), QPoint(20, 30));
        about->hide();
    }
};

int main(int argc, char *argv[])
{
    QByteArray screen = qgetenv("TALVIRO_TEST_SCREEN");
    if (screen.isEmpty())
        screen = "1366x768";
    const QList<QByteArray> size = screen.split('x');
    if (size.size() != 2)
        qFatal("TALVIRO_TEST_SCREEN is WIDTHxHEIGHT, not %s", screen.constData());
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": )" + size[0] + R"(, "height": )" +
               size[1] + "}]}");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("LC_ALL", "C");
    QApplication app(argc, argv);
    talviro::prepareApplication(app);
    TestScreenPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screen_placement.moc"
