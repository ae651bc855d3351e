// The windows under a dark desktop theme: the application starts with a dark palette, for all controls
// and for single kinds of control, as a theme gives it. The windows keep their own light colours, so
// every text stays readable against what it is drawn on.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "tests/windows/ui_fixture.h"
#include "windows/grid/sheet_model.h"

namespace {

// The constructor derives every role from the one button grey, and the calls below then replace
// the listed roles in all colour groups. Text and background turn dark-theme together, so a window
// that overrides only one of a pair ends up with an unreadable mix.
QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(42, 42, 42));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return dark;
}

// Relative luminance from 0 (black) to 1 (white): each sRGB channel is made linear, then weighted
// by how bright the eye sees it. The weights add up to 1.
double luminance(const QColor &color)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// The contrast ratio of two colours, 1 (alike) to 21 (black on white); 4.5 is enough for small text.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // Taking the larger value first makes the order of the arguments irrelevant, and 0.05 keeps
    // the divisor above zero. The theme's text grey 230 has luminance 0.79, so on white it gives
    // 1.05 / 0.84 = 1.25 and fails the 4.5 limit.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Any name other than "Form1" gives the processing window, so a mistyped name is not reported
// here.
QWidget *windowNamed(const QString &name)
{
    return name == QLatin1String("Form1") ? static_cast<QWidget *>(ui_test::measurementWindow())
                                          : ui_test::processingWindow();
}

} // namespace

class TestDarkDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(ui_test::startWindowSet());
        // Start-up shows only the measurement window, so this one has to be shown here before its
        // colours are read.
        ui_test::processingWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(ui_test::processingWindow()));
    }
    // The window set sits in a function-level static; released here, its widgets go while the
    // application object in main still exists.
    void cleanupTestCase() { ui_test::destroyWindowSet(); }

    // A text colour against its background, each taken as the control draws it.
    void textsAreReadable_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("what");
        // The "what" column picks the branch in textsAreReadable() that finds the two colours, so
        // its spelling must match there; an unknown word is treated as a title or label.
        for (const char *window : {"Form1", "Form3"}) {
            for (const char *what : {"grid cells", "grid headings"})
                QTest::addRow("%s StringGrid1 %s", window, what) << window << "StringGrid1" << what;
            QTest::addRow("%s GroupBox1 title", window) << window << "GroupBox1"
                                                        << "title";
            QTest::addRow("%s menu bar", window) << window << "menuBar"
                                                 << "menu bar";
            QTest::addRow("%s BitBtn9 button", window) << window << "BitBtn9"
                                                       << "button";
        }
        for (const char *label : {"Label1", "Label6", "Label10"})
            QTest::addRow("Form3 %s", label) << "Form3" << label << "label";
        QTest::addRow("Form3 Edit1") << "Form3"
                                     << "Edit1"
                                     << "field";
        QTest::addRow("Form3 GroupBox2 title") << "Form3"
                                               << "GroupBox2"
                                               << "title";
    }
    void textsAreReadable()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, what);
        // The menu bar comes from the main window itself, the other controls by object name, where
        // a missing one ends the run.
        QWidget *widget = control == QLatin1String("menuBar")
                              ? static_cast<QMainWindow *>(windowNamed(window))->menuBar()
                              : ui_test::control(windowNamed(window), control.toLatin1().constData());
        const QPalette palette = widget->palette();
        QColor text, background;
        if (what == QLatin1String("grid cells") || what == QLatin1String("field")) {
            text = palette.color(QPalette::Text);
            background = palette.color(QPalette::Base);
        } else if (what == QLatin1String("grid headings")) {
            auto *grid = static_cast<talviro::SheetView *>(widget);
            text = palette.color(QPalette::Text);
            // Headings take their background from the model, not the palette. Without a brush
            // there, the default one gives black, and dark text would fail against it.
            background = grid->model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color();
        } else if (what == QLatin1String("button")) {
            text = palette.color(QPalette::ButtonText);
            background = palette.color(QPalette::Button);
        } else { // a title, a label or the menu bar: its text on the background behind it
            text = palette.color(QPalette::WindowText);
            QWidget *behind = widget;
            // Climbs to the first widget that fills its own background; stopping at the window
            // keeps the parent from becoming null.
            while (!behind->autoFillBackground() && !behind->isWindow())
                behind = behind->parentWidget();
            background = behind->palette().color(QPalette::Window);
        }
        QVERIFY2(contrast(text, background) >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3")
                                                                   .arg(text.name(), background.name())
                                                                   .arg(contrast(text, background))));
    }

    // What reaches the screen: the grid's empty cells are light, its heading texts dark, and the summary
    // group stays cream.
    void drawnColoursAreLight()
    {
        auto *grid = ui_test::control<talviro::SheetView>(ui_test::measurementWindow(), "StringGrid1");
        const QImage cells = grid->grab().toImage();
        const QRect emptyCell = grid->visualRect(grid->model()->index(1, 5));
        // visualRect() counts from the viewport but the image from the grid's corner, hence
        // mapTo(). Logical positions serve as pixel positions only at a device pixel ratio of 1.
        QVERIFY(luminance(cells.pixelColor(grid->viewport()->mapTo(grid, emptyCell.center()))) > 0.8);
        int darkPixels = 0;
        const QRect heading =
            grid->visualRect(grid->model()->index(0, 0)).translated(grid->viewport()->pos());
        // Each pixel below luminance 0.1, about grey 89 or darker, adds one; needing more than 20
        // keeps a few stray dark pixels from passing as text.
        for (int y = heading.top(); y <= heading.bottom(); ++y)
            for (int x = heading.left(); x <= heading.right(); ++x)
                darkPixels += luminance(cells.pixelColor(x, y)) < 0.1;
        QVERIFY2(darkPixels > 20, "the heading \"Количество опытов\" is drawn dark");
        auto *summary = ui_test::control<QGroupBox>(ui_test::processingWindow(), "GroupBox1");
        // An exact match, unlike the contrast checks: a readable but different background fails
        // too.
        QCOMPARE(summary->grab().toImage().pixelColor(summary->width() - 16, 8), QColor(255, 251, 240));
        QCOMPARE(ui_test::measurementWindow()->grab().toImage().pixelColor(
                     2, ui_test::measurementWindow()->height() - 3),
                 QColor(239, 239, 239));
    }
};

// The shared test main has no place for a palette between creating the application and preparing
// it, so this test has its own.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C");
    QApplication app(argc, argv);
    // The theme's palette, as the desktop gives it before the program sets anything up.
    QApplication::setPalette(darkPalette());
    // A class palette wins over the general one for widgets of that class, so replacing only the
    // general palette may not reach these kinds. They come second because a general palette
    // overrides class palettes set earlier.
    for (const char *kind : {"QAbstractItemView", "QMenuBar", "QGroupBox", "QLabel", "QLineEdit"})
        QApplication::setPalette(darkPalette(), kind);
    talviro::prepareApplication(app);
    TestDarkDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_dark_desktop.moc"
