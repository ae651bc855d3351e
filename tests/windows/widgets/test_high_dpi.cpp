// The windows on a 150 % screen (144 dpi): Qt scales them as a whole, so every control keeps its
// logical geometry and the pictures are drawn at the device resolution.
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/windows/ui_fixture.h"
#include "windows/forms/measurement_window.h"
#include "windows/forms/processing_window.h"
#include "windows/widgets/picture_button.h"

class TestHighDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ui_test::startWindowSet();
        ui_test::measurementWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(ui_test::measurementWindow()));
    }
    void cleanupTestCase() { ui_test::destroyWindowSet(); }

    void windowsKeepTheirLogicalLayout()
    {
        QCOMPARE(ui_test::measurementWindow()->devicePixelRatioF(), 1.5);
        QCOMPARE(ui_test::measurementWindow()->centralWidget()->size(), QSize(784, 586));
        QCOMPARE(ui_test::control<QPushButton>(ui_test::measurementWindow(), "BitBtn6")->geometry(),
                 QRect(272, 488, 129, 33));
        QCOMPARE(ui_test::processingWindow()->centralWidget()->size(), QSize(799, 501));
        const QImage window = ui_test::measurementWindow()->grab().toImage();
        QCOMPARE(window.size(), ui_test::measurementWindow()->size() * 3 / 2);
    }

    void picturesAreDrawnAtTheDeviceResolution()
    {
        const QImage picture =
            ui_test::control<talviro::PictureButton>(ui_test::measurementWindow(), "BitBtn1")
                ->grab()
                .toImage();
        QCOMPARE(picture.size(), QSize(21, 18));
        QCOMPARE(picture.devicePixelRatio(), 1.5);
        // The symbol is drawn, not a scaled-up 96-dpi image: some pixel differs from the bare button.
        talviro::PictureButton bare(QStringLiteral(":/pictures/none.svg"), QString(), nullptr);
        bare.resize(
            ui_test::control<talviro::PictureButton>(ui_test::measurementWindow(), "BitBtn1")->size());
        QVERIFY(bare.grab().toImage() != picture);
    }

    // Fonts scale with the screen: the 8 pt text is 11 logical pixels high, 16.5 device pixels.
    void fontsScale()
    {
        QCOMPARE(ui_test::measurementWindow()->font().pixelSize(), 11);
        QCOMPARE(ui_test::control<QPushButton>(ui_test::measurementWindow(), "BitBtn6")->font().pixelSize(),
                 13);
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(R"({"screens": [{"name": "hidpi", "x": 0, "y": 0, "width": 1920, "height": 1440,
                   "logicalDpi": 144, "logicalBaseDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("LC_ALL", "C");
    QApplication app(argc, argv);
    talviro::prepareApplication(app);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_high_dpi.moc"
