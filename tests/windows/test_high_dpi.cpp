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
        talviro::createWindowSet();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }
    void cleanupTestCase() { talviro::destroyWindowSet(); }

    void windowsKeepTheirLogicalLayout()
    {
        QCOMPARE(Form1->devicePixelRatioF(), 1.5);
        QCOMPARE(Form1->centralWidget()->size(), QSize(784, 586));
        QCOMPARE(Form1->BitBtn6->geometry(), QRect(272, 488, 129, 33));
        QCOMPARE(Form3->centralWidget()->size(), QSize(799, 501));
        const QImage window = Form1->grab().toImage();
        QCOMPARE(window.size(), Form1->size() * 3 / 2);
    }

    void picturesAreDrawnAtTheDeviceResolution()
    {
        const QImage picture = Form1->BitBtn1->grab().toImage();
        QCOMPARE(picture.size(), QSize(21, 18));
        QCOMPARE(picture.devicePixelRatio(), 1.5);
        // The symbol is drawn, not a scaled-up 96-dpi image: some pixel differs from the bare button.
        talviro::PictureButton bare(QStringLiteral(":/pictures/none.svg"), QString(), nullptr);
        bare.resize(Form1->BitBtn1->size());
        QVERIFY(bare.grab().toImage() != picture);
    }

    // Fonts scale with the screen: the 8 pt text is 11 logical pixels high, 16.5 device pixels.
    void fontsScale()
    {
        QCOMPARE(Form1->font().pixelSize(), 11);
        QCOMPARE(Form1->BitBtn6->font().pixelSize(), 13);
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
