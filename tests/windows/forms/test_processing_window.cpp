// The processing window: its controls (positions, sizes, fonts, tab order), the read-only summary grid, the
// keyboard, the statistical processing through the window, and how every way of closing it leads back.
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include "sheets/friction.h"
#include "sheets/processing.h"
#include "sheets/summary_sheet.h"
#include "tests/windows/ui_fixture.h"
#include "windows/forms/about_window.h"
#include "windows/forms/measurement_window.h"
#include "windows/forms/processing_window.h"
#include "windows/forms/student_table_window.h"
#include "windows/grid/sheet_model.h"
#include "windows/widgets/bevel_panel.h"
#include "windows/widgets/picture_button.h"

using namespace ui_test;

namespace {

// Arguments come as column, then row, the order the sheets use, and are swapped for the model,
// which takes row first: cell(0, 20) is index(20, 0).
QModelIndex cell(int column, int row)
{
    return control<talviro::SheetView>(processingWindow(), "StringGrid1")->model()->index(row, column);
}

// Writes only into the sheet it is given, so the caller must still hand that sheet to
// loadMeasurements before the window can see the values.
void fillExample(sheets::TSheet &sheet)
{
    // Row 0 holds headings, so sheet rows 1 to 20 take kExample entries 0 to 19.
    for (int r = 1; r <= 20; ++r) {
        sheet.setCell(2, r, kExample[r - 1].d1);
        sheet.setCell(3, r, kExample[r - 1].d2);
    }
    // The rows form two blocks, 1 to 10 and 11 to 20. The five constants go into columns 4 to 8 of
    // a block's first row only, here rows 1 and 11.
    for (int b : {1, 11})
        for (int i = 0; i < 5; ++i)
            sheet.setCell(4 + i, b, kConstants[i]);
}

// Goes to the processing window as the user does.
void goToProcessing()
{
    // The measurement window is shown first because the way in is its own button; tests that come
    // later depend on it being the window to return to.
    measurementWindow()->show();
    control<QPushButton>(measurementWindow(), "BitBtn9")->click();
    // Focus checks and key events need an active window, and activation arrives asynchronously. A
    // failed QVERIFY here returns from this helper only: the calling test is marked as failed but
    // runs on.
    QVERIFY(QTest::qWaitForWindowActive(processingWindow()));
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they all share one set of windows and
// one session. So createdHidden has to come before anything shows the window, windowFrame has to
// make the first activation, and the tests after the worked example rely on the measurements it
// loaded. Tests that change Edit1 after that put "2.3" back for their successors.
class TestProcessingWindow : public QObject {
    Q_OBJECT

private slots:
    // A failure in initTestCase makes Qt Test skip the test functions, so none of them runs
    // against windows that were not built.
    void initTestCase() { QVERIFY(startWindowSet()); }
    void cleanupTestCase() { destroyWindowSet(); }

    // Before it is first shown: hidden, its heading column filled, the field and labels empty.
    void createdHidden()
    {
        QVERIFY(!processingWindow()->isVisible());
        // The model's text for the last heading row is compared with the session's summary sheet,
        // which shows that the grid presents that sheet.
        QCOMPARE(control<talviro::SheetView>(processingWindow(), "StringGrid1")
                     ->model()
                     ->data(cell(0, 20))
                     .toString(),
                 QString::fromStdString(session().summary().cell(0, 20)));
        // Two empty strings would also compare equal, so this check makes sure that the heading
        // column really has text.
        QVERIFY(!session().summary().cell(0, 1).empty());
        // A null QString equals an empty one, so QString() here means just "no text".
        QCOMPARE(control<QLineEdit>(processingWindow(), "Edit1")->text(), QString());
        for (QLabel *label :
             {control<QLabel>(processingWindow(), "Label10"), control<QLabel>(processingWindow(), "Label11"),
              control<QLabel>(processingWindow(), "Label13"), control<QLabel>(processingWindow(), "Label14")})
            QCOMPARE(label->text(), QString());
    }

    void windowFrame()
    {
        // This must be the first time the window is activated in the run; later activations may
        // find the focus wherever an earlier test left it.
        goToProcessing();
        // First activation: the focus is on the first tab stop.
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget *>(control<talviro::PictureButton>(processingWindow(), "BitBtn1")));
        QCOMPARE(processingWindow()->windowTitle(), QStringLiteral("Обработка результатов"));
        // The central widget is measured without the menu bar, which sits above it, so the window
        // itself is taller than 501 by the height of the bar.
        QCOMPARE(processingWindow()->centralWidget()->size(), QSize(799, 501));
        QCOMPARE(processingWindow()->centralWidget()->y(), processingWindow()->menuBar()->height());
        // A fixed-size window would have equal minimum and maximum sizes.
        QVERIFY(processingWindow()->minimumSize() !=
                processingWindow()->maximumSize()); // an ordinary sizeable window
        // It shrinks as well as it grows: a small screen gets the part of it that fits.
        const QSize startSize = processingWindow()->size();
        // The window system may apply a resize late, hence the QTRY_ forms, which poll until the
        // size arrives. The start size is restored because the next step adds to it.
        processingWindow()->resize(600, 400);
        QTRY_COMPARE(processingWindow()->size(), QSize(600, 400));
        processingWindow()->resize(startSize);
        QTRY_COMPARE(processingWindow()->size(), startSize);
        QCOMPARE(processingWindow()->font().pixelSize(), 11);
        // Enlarging the window leaves every control where it was.
        const QRect before = control<QPushButton>(processingWindow(), "BitBtn10")->geometry();
        processingWindow()->resize(processingWindow()->size() + QSize(120, 80));
        // 799 + 120 = 919: the client area takes up the whole extra width, while the button
        // compared below keeps its place.
        QTRY_COMPARE(processingWindow()->centralWidget()->width(), 919);
        QCOMPARE(control<QPushButton>(processingWindow(), "BitBtn10")->geometry(), before);
        // Puts back the 799 by 501 client area, adding the menu bar's height because resize()
        // counts the bar as well.
        processingWindow()->resize(799, 501 + processingWindow()->menuBar()->height());
    }

    void controls_data()
    {
        // The values streamed into a row must match these columns in order and in type. That is
        // why the lambda below converts its C strings to QString.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("className");
        using R = QRect;
        const QString pic = QStringLiteral("talviro::PictureButton");
        const QString label = QStringLiteral("QLabel"), button = QStringLiteral("QPushButton");
        // The control's name serves twice: as the row's tag in the test output and as the name to
        // look up. The rectangle is relative to the parent named in the row.
        auto row = [](const char *name, const char *parent, QRect rect, const QString &cls) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << rect << cls;
        };
        // The negative y is intended to be matched exactly: the picture starts 2 pixels above its
        // parent's top edge.
        row("BitBtn1", "client", R(188, -2, 89, 49), pic);
        row("BitBtn3", "client", R(182, 48, 97, 17), pic);
        row("BitBtn2", "client", R(199, 71, 41, 25), pic);
        row("BitBtn4", "client", R(136, 102, 161, 33), pic);
        row("BitBtn6", "client", R(198, 150, 81, 26), pic);
        row("Edit1", "client", R(197, 188, 33, 21), "QLineEdit");
        row("BitBtn7", "client", R(174, 220, 89, 25), pic);
        row("BitBtn5", "client", R(163, 261, 120, 23), pic);
        row("GroupBox1", "client", R(299, 8, 486, 353), "QGroupBox");
        row("StringGrid1", "GroupBox1", R(5, 21, 476, 332), "talviro::SheetView");
        // BitBtn11 to BitBtn17 are children of the group, not of the grid, and lie over the grid's
        // heading row, which runs from y 23 to 48. By x they fall in columns 1 to 7 in the order
        // 11, 12, 17, 13, 14, 15, 16: BitBtn17 at 225 is inside column 3, which spans 211 to 258.
        // Moving a grid column means moving its picture too.
        row("BitBtn11", "GroupBox1", R(128, 30, 10, 13), pic);
        row("BitBtn12", "GroupBox1", R(173, 28, 28, 16), pic);
        row("BitBtn17", "GroupBox1", R(225, 25, 25, 23), pic);
        row("BitBtn13", "GroupBox1", R(270, 28, 25, 16), pic);
        row("BitBtn14", "GroupBox1", R(318, 27, 22, 17), pic);
        row("BitBtn15", "GroupBox1", R(364, 27, 23, 16), pic);
        row("BitBtn16", "GroupBox1", R(421, 28, 19, 16), pic);
        // The strip covers y 196 to 198, where row 10 gives way to row 11, and so divides the two
        // blocks. It starts at x 114, just before column 1 at 116, and leaves the heading column
        // uncrossed.
        row("Panel1", "GroupBox1", R(114, 196, 349, 3), "talviro::BevelPanel");
        row("GroupBox2", "client", R(0, 296, 225, 129), "QGroupBox");
        row("BitBtn18", "GroupBox2", R(85, 27, 81, 17), pic);
        row("Label8", "GroupBox2", R(30, 55, 16, 16), label);
        row("BitBtn19", "GroupBox2", R(98, 56, 8, 16), pic);
        row("Label12", "GroupBox2", R(30, 93, 16, 16), label);
        row("BitBtn20", "GroupBox2", R(98, 94, 8, 16), pic);
        row("BitBtn9", "client", R(538, 408, 145, 25), button);
        row("BitBtn10", "client", R(536, 448, 145, 25), button);
        row("BitBtn8", "client", R(72, 448, 145, 25), button);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, className);
        // The temporary byte array lives until the end of this statement, so the pointer is valid
        // for the call but must not be kept.
        QWidget *widget = findControl(processingWindow(), name.toLatin1().constData());
        // Stops the test before the null pointer of a missing control is used below.
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), geometry);
        // className() gives the most derived class, so a plain QPushButton in place of a
        // PictureButton fails here even if its geometry is right.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        // Only picture buttons get the extra checks. The picture's path is built from the
        // control's name: BitBtn1 must use ":/pictures/Form3_BitBtn1.svg", so renaming a control
        // also means renaming its picture. The accessible name stands in for a caption that is
        // only drawn.
        if (auto *picture = qobject_cast<talviro::PictureButton *>(widget)) {
            QVERIFY(!picture->accessibleName().isEmpty());
            QCOMPARE(picture->resource(), QStringLiteral(":/pictures/Form3_%1.svg").arg(name));
        }
    }

    // Labels sized to their text at their places; Label4 and Label5 wrap at their widths.
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at");
        // 0 means that the label does not wrap; any other value is the fixed width it wraps at.
        QTest::addColumn<int>("wrapWidth");
        QTest::addColumn<QString>("text");
        QTest::newRow("Label1") << "Label1" << QPoint(0, 10) << 0 << "Среднее арифметическое выборки:";
        QTest::newRow("Label2") << "Label2" << QPoint(1, 48) << 0 << "Отклонения:";
        QTest::newRow("Label3") << "Label3" << QPoint(0, 81) << 0 << "Квадраты отклонений";
        QTest::newRow("Label4") << "Label4" << QPoint(0, 106) << 124
                                << "Среднеквадратическое отклонение наблюдений";
        QTest::newRow("Label5") << "Label5" << QPoint(1, 147) << 181
                                << "Среднеквадратическое отклонение результатов измерений";
        QTest::newRow("Label6") << "Label6" << QPoint(1, 192) << 0 << "Ввод коэффициента  Стьюдента";
        QTest::newRow("Label7") << "Label7" << QPoint(0, 224) << 0 << "Максимальная погрешность";
        QTest::newRow("Label9") << "Label9" << QPoint(0, 267) << 0 << "Относительная погрешность";
        // Label8 and Label12 are also in controls_data, which checks their fixed 16 by 16 size;
        // this table adds their text.
        QTest::newRow("Label8") << "Label8" << QPoint(30, 55) << 0 << "х=";
        QTest::newRow("Label12") << "Label12" << QPoint(30, 93) << 0 << "х=";
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        QFETCH(int, wrapWidth);
        QFETCH(QString, text);
        auto *label = qobject_cast<QLabel *>(findControl(processingWindow(), name.toLatin1().constData()));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), at);
        // A wrapping label has a fixed width, so its height must follow from that width. For
        // Label4 that is heightForWidth(124).
        if (wrapWidth) {
            QVERIFY(label->wordWrap());
            QCOMPARE(label->width(), wrapWidth);
            QCOMPARE(label->height(), label->heightForWidth(wrapWidth)); // every line shows
        } else if (label->parentWidget() == processingWindow()->centralWidget()) {
            // Reached only by labels placed directly on the central widget. Label8 and Label12 sit
            // in GroupBox2 with a fixed size, so their size hint is not compared.
            QCOMPARE(label->size(), label->sizeHint());
        }
    }

    void fontsAndColours()
    {
        QCOMPARE(control<QLabel>(processingWindow(), "Label8")->font().pixelSize(), 13);
        QVERIFY(control<QLabel>(processingWindow(), "Label8")->font().bold() &&
                !control<QLabel>(processingWindow(), "Label8")->font().italic());
        QCOMPARE(control<QGroupBox>(processingWindow(), "GroupBox1")->palette().color(QPalette::Window),
                 QColor(255, 251, 240));
        QCOMPARE(control<QGroupBox>(processingWindow(), "GroupBox1")->palette().color(QPalette::WindowText),
                 QColor(Qt::blue));
        QVERIFY(control<QGroupBox>(processingWindow(), "GroupBox1")->font().bold() &&
                control<QGroupBox>(processingWindow(), "GroupBox1")->font().italic());
        // GroupBox1 has a bold italic font of its own; GroupBox2 must stay with the window's font.
        QCOMPARE(control<QGroupBox>(processingWindow(), "GroupBox2")->font(), processingWindow()->font());
        // family() returns the family that was asked for, not the one the system substituted, so
        // this holds even where the font is not installed.
        QCOMPARE(control<talviro::SheetView>(processingWindow(), "StringGrid1")->font().family(),
                 QStringLiteral("MS Sans Serif"));
        QCOMPARE(control<talviro::SheetView>(processingWindow(), "StringGrid1")->font().pixelSize(), 11);
        QCOMPARE(control<QPushButton>(processingWindow(), "BitBtn9")->text(), QStringLiteral("Рассчитать"));
        QCOMPARE(control<QPushButton>(processingWindow(), "BitBtn10")->text(), QStringLiteral("Выход"));
        QCOMPARE(control<QPushButton>(processingWindow(), "BitBtn8")->text(), QStringLiteral("Назад"));
        for (QPushButton *b : {control<QPushButton>(processingWindow(), "BitBtn9"),
                               control<QPushButton>(processingWindow(), "BitBtn10"),
                               control<QPushButton>(processingWindow(), "BitBtn8")}) {
            QCOMPARE(b->font().pixelSize(), 13);
            QVERIFY(b->font().bold() && b->font().italic());
            QVERIFY(!b->icon().isNull());
        }
        // The default button is what Enter presses from the field or the grid, which the closing
        // tests below depend on.
        QVERIFY(control<QPushButton>(processingWindow(), "BitBtn10")->isDefault());
        // Separator: light, black, dark.
        const QImage line = control<talviro::BevelPanel>(processingWindow(), "Panel1")->grab().toImage();
        // rgb() reduces both sides to 8 bits a channel; QColor's own comparison also looks at how
        // the colour is stored and could differ for the same visible colour.
        QCOMPARE(line.pixelColor(100, 0).rgb(), control<talviro::BevelPanel>(processingWindow(), "Panel1")
                                                    ->palette()
                                                    .color(QPalette::Light)
                                                    .rgb());
        QCOMPARE(line.pixelColor(100, 1).rgb(), QColor(Qt::black).rgb());
        QCOMPARE(line.pixelColor(100, 2).rgb(), control<talviro::BevelPanel>(processingWindow(), "Panel1")
                                                    ->palette()
                                                    .color(QPalette::Dark)
                                                    .rgb());
    }

    void menuBar()
    {
        QStringList bar, file, help;
        for (QAction *a : processingWindow()->menuBar()->actions())
            bar << withoutMnemonic(a->text());
        // Joining the object name to the caption ties the two together, so swapped captions fail.
        // A separator would add an entry of its own, so the lists also fix that there is none.
        for (QAction *a : control<QMenu>(processingWindow(), "N1")->actions())
            file << a->objectName() + "=" + withoutMnemonic(a->text());
        for (QAction *a : control<QMenu>(processingWindow(), "N6")->actions())
            help << a->objectName() + "=" + withoutMnemonic(a->text());
        QCOMPARE(bar, QStringList({"Файл", "Справка", "Таблица Стьюдента", "График", "Анализ"}));
        // An action without a menu runs its command when clicked on the bar instead of opening a
        // list.
        QVERIFY(!control<QAction>(processingWindow(), "N9")->menu()); // commands on the bar itself
        QVERIFY(!control<QAction>(processingWindow(), "chart")->menu());
        // actions() includes hidden actions, so reportDocx is expected here on every machine;
        // whether it can be seen is compared separately, with the same search for soffice that
        // this test makes at run time.
        QCOMPARE(file, QStringList({"N2=Открыть", "N3=Сохранить", "workDetails=Сведения о работе...",
                                    "reportPdf=Отчёт в PDF...", "reportOdt=Отчёт в ODT...",
                                    "reportDocx=Отчёт в DOCX...", "N4=Печатать", "N5=Выход"}));
        // Word's format needs LibreOffice to make it.
        QCOMPARE(control<QAction>(processingWindow(), "reportDocx")->isVisible(),
                 !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty());
        // Standard keys differ between platforms, so the shortcuts are compared with Qt's own
        // sequences and not with spelled-out keys.
        QCOMPARE(control<QAction>(processingWindow(), "N2")->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(control<QAction>(processingWindow(), "N3")->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(control<QAction>(processingWindow(), "N4")->shortcut(), QKeySequence(QKeySequence::Print));
        QVERIFY(control<QAction>(processingWindow(), "reportPdf")->shortcut().isEmpty());
        QCOMPARE(help, QStringList({"N7=Вызов справки", "N8=О пргограмме"}));
    }

    void gridSettings()
    {
        talviro::SheetView *grid = control<talviro::SheetView>(processingWindow(), "StringGrid1");
        // The counts include the fixed heading column and heading row, which leaves 7 by 20 cells
        // of data.
        QCOMPARE(grid->model()->columnCount(), 8);
        QCOMPARE(grid->model()->rowCount(), 21);
        QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid->frameWidth(), 2);
        // Cell origins in the group: columns 1 to 7, and rows 0, 11; row 10 ends at 196.
        const int columnX[8] = {7, 116, 165, 211, 259, 308, 357, 406};
        // visualRect is relative to the viewport, so it is mapped to the group to be comparable
        // with the controls' positions. The grid is at (5, 21) with a frame of 2, so cell (0, 0)
        // must start at (7, 23).
        auto origin = [&](int c, int r) {
            return grid->viewport()->mapTo(control<QGroupBox>(processingWindow(), "GroupBox1"),
                                           grid->visualRect(cell(c, r)).topLeft());
        };
        for (int c = 0; c < 8; ++c)
            QCOMPARE(origin(c, 0).x(), columnX[c]);
        QCOMPARE(origin(0, 0).y(), 23);
        QCOMPARE(origin(0, 11).y(), 198);
        // The heading row takes 26 pixels, more than the data rows, which leaves room for the
        // pictures laid over it.
        QCOMPARE(origin(0, 1).y(), 23 + 26);
        // bottomRight() is the last pixel inside the cell, so (1, 1) is added to get its outer
        // edge. That edge, (461, 349), lies within the grid's inner area, which ends at (479,
        // 351): the whole table fits, as it has to with both scroll bars off.
        const QRect last = grid->visualRect(cell(7, 20));
        QCOMPARE(grid->viewport()->mapTo(control<QGroupBox>(processingWindow(), "GroupBox1"),
                                         last.bottomRight() + QPoint(1, 1)),
                 QPoint(461, 349));
        // Fixed row and column; nothing editable.
        QCOMPARE(grid->model()->flags(cell(0, 5)), Qt::NoItemFlags);
        QCOMPARE(grid->model()->flags(cell(4, 0)), Qt::NoItemFlags);
        // Data cells can be selected but lack ItemIsEditable.
        QCOMPARE(grid->model()->flags(cell(1, 1)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The model itself refuses the write, so the sheet stays read-only even for code that
        // bypasses the view's edit triggers.
        QVERIFY(!grid->model()->setData(cell(3, 3), QStringLiteral("x"), Qt::EditRole));
        // The current cell is the first one outside the fixed row and column. No earlier test may
        // move it, or this fails.
        QCOMPARE(grid->currentIndex(), cell(1, 1));
        // Typing a character is the usual way to start editing a cell; here it must not open an
        // editor.
        QTest::keyClick(grid, Qt::Key_7);
        QVERIFY(!grid->isEditing());
    }

    void tabOrder()
    {
        goToProcessing();
        // The walk needs a known start, since showing the window again does not by itself put the
        // focus on the first control.
        control<talviro::PictureButton>(processingWindow(), "BitBtn1")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget *>(control<talviro::PictureButton>(processingWindow(), "BitBtn1")));
        // The order follows neither the numbers nor the layout: BitBtn2 precedes BitBtn3, which is
        // above it on screen, and BitBtn17 comes last of the grid's pictures although it lies over
        // column 3. BitBtn11 after StringGrid1 also shows that Tab leaves the grid and does not
        // step through its cells.
        const QStringList expected = {
            "BitBtn1",     "BitBtn2",  "BitBtn3",  "BitBtn4",  "BitBtn5",  "Edit1",    "BitBtn6",  "BitBtn7",
            "StringGrid1", "BitBtn11", "BitBtn12", "BitBtn13", "BitBtn14", "BitBtn15", "BitBtn16", "BitBtn17",
            "BitBtn9",     "BitBtn10", "BitBtn8",  "BitBtn18", "BitBtn19", "BitBtn20"};
        QStringList order;
        for (int i = 0; i < expected.size(); ++i) {
            // The name is noted before Tab is pressed, so the first entry is the starting control,
            // and where the 22nd Tab leads is not checked.
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, expected);
    }

    // Both calculations through the windows on the worked example; the window shows exactly what the
    // core computes, and the means read as in the measurement sheet.
    void workedExampleThroughTheWindows()
    {
        // Made before the first click so that boxes raised by either calculation are recorded; the
        // test expects none.
        BoxWatchdog watchdog;
        processingWindow()->hide();
        measurementWindow()->show();
        // A copy of the session's sheet, so the headings already in it are kept while the example
        // is filled in; nothing reaches the session until loadMeasurements.
        sheets::TSheet sheet = session().measurements();
        fillExample(sheet);
        loadMeasurements(sheet);
        // The friction calculation has to come first: the processing works on the coefficients and
        // means it puts into the measurement sheet.
        control<QPushButton>(measurementWindow(), "BitBtn6")->click();
        goToProcessing();
        control<QLineEdit>(processingWindow(), "Edit1")->setFocus();
        // Typed text is added to what the field holds, so this gives "2.3" only because no earlier
        // test has left text there.
        QTest::keyClicks(control<QLineEdit>(processingWindow(), "Edit1"), QStringLiteral("2.3"));
        QTest::mouseClick(control<QPushButton>(processingWindow(), "BitBtn9"), Qt::LeftButton);
        QVERIFY(watchdog.boxes().empty());
        QVERIFY(processingWindow()->isVisible());

        // The processing run straight on the core, for comparison with what the window shows.
        const sheets::ProcessingResult core = sheets::runProcessing(session().measurements(), "2.3", '.');
        QVERIFY(session().summary() == core.summary);
        // The means are compared with literals, since a comparison with the core alone would still
        // pass if the core's own result changed. The errors below are compared with the core.
        QCOMPARE(control<QLabel>(processingWindow(), "Label10")->text(), QStringLiteral("0.34839"));
        QCOMPARE(control<QLabel>(processingWindow(), "Label13")->text(), QStringLiteral("0.20087"));
        QCOMPARE(control<QLabel>(processingWindow(), "Label11")->text().toStdString(), core.dryError);
        QCOMPARE(control<QLabel>(processingWindow(), "Label14")->text().toStdString(), core.wetError);
        // Row 15 belongs to the second block, so it must show the same mean as Label13.
        QCOMPARE(control<talviro::SheetView>(processingWindow(), "StringGrid1")
                     ->model()
                     ->data(cell(1, 15))
                     .toString(),
                 QStringLiteral("0.20087"));
        // Result labels are as wide as their texts.
        QCOMPARE(control<QLabel>(processingWindow(), "Label11")->size(),
                 control<QLabel>(processingWindow(), "Label11")->sizeHint());
        // The labels grow with their text, but their top left corners stay fixed.
        QCOMPARE(control<QLabel>(processingWindow(), "Label11")->pos(), QPoint(117, 58));
        QCOMPARE(control<QLabel>(processingWindow(), "Label14")->pos(), QPoint(120, 96));

        // Back and forth keeps every text.
        control<QPushButton>(processingWindow(), "BitBtn8")->click();
        control<QPushButton>(measurementWindow(), "BitBtn9")->click();
        // Going back only hides the window; the field, the labels and the summary must survive
        // until it is shown again.
        QCOMPARE(control<QLineEdit>(processingWindow(), "Edit1")->text(), QStringLiteral("2.3"));
        QCOMPARE(control<QLabel>(processingWindow(), "Label10")->text(), QStringLiteral("0.34839"));
        QVERIFY(session().summary() == core.summary);
    }

    void errorBoxForAFailingProcessing()
    {
        // The comma is not the decimal separator in this run, so the text cannot be read as a
        // number and the calculation fails.
        control<QLineEdit>(processingWindow(), "Edit1")->setText(QStringLiteral("2,3"));
        control<QLineEdit>(processingWindow(), "Edit1")->setFocus();
        // The window must be active before the box appears, or there would be no focus in it for
        // the closing box to give back. click() does not move the focus, so Edit1 still has it.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(processingWindow()));
        BoxWatchdog watchdog;
        control<QPushButton>(processingWindow(), "BitBtn9")->click();
        QCOMPARE(int(watchdog.boxes().size()), 1);
        QCOMPARE(watchdog.boxes()[0].text, QStringLiteral("'2,3' is not a valid floating point value."));
        QCOMPARE(watchdog.boxes()[0].icon, QMessageBox::Critical);
        QCOMPARE(watchdog.boxes()[0].caption, QStringLiteral("test_processing_window"));
        QVERIFY(processingWindow()->isVisible());
        // The focus returns only once the window is active again after the box closes, hence the
        // polling.
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget *>(control<QLineEdit>(processingWindow(), "Edit1")));
        // Later tests expect a coefficient that computes.
        control<QLineEdit>(processingWindow(), "Edit1")->setText(QStringLiteral("2.3"));
    }

    // A coefficient of 0 or less is refused with a box; the results computed before stay as they were,
    // and the window goes on: a good coefficient computes again.
    void refusesAStudentCoefficientOfZeroOrLess()
    {
        QLineEdit *field = control<QLineEdit>(processingWindow(), "Edit1");
        QPushButton *compute = control<QPushButton>(processingWindow(), "BitBtn9");
        // A good run first gives known results to compare with; without it, "unchanged" could mean
        // a sheet that had never been computed.
        field->setText(QStringLiteral("2.3"));
        compute->click();
        const sheets::TSheet computed = session().summary();
        const QString dryError = control<QLabel>(processingWindow(), "Label11")->text();
        // Both texts are valid numbers, so they get past the check that stops "2,3" and reach the
        // one on the range; 0 is the boundary and is refused as well.
        for (const QString &t : {QStringLiteral("-2.26"), QStringLiteral("0")}) {
            field->setText(t);
            // A new watchdog for each text, so that the count of 1 belongs to this click alone.
            BoxWatchdog watchdog;
            compute->click();
            QCOMPARE(int(watchdog.boxes().size()), 1);
            QCOMPARE(watchdog.boxes()[0].text,
                     QStringLiteral("Коэффициент Стьюдента должен быть больше нуля, а введено «%1».").arg(t));
            QVERIFY(processingWindow()->isVisible());
            QVERIFY(session().summary() == computed);
            QCOMPARE(control<QLabel>(processingWindow(), "Label11")->text(), dryError);
            // The refused text stays in the field for the user to correct.
            QCOMPARE(field->text(), t);
        }
        field->setText(QStringLiteral("2.3"));
        BoxWatchdog watchdog;
        compute->click();
        QCOMPARE(int(watchdog.boxes().size()), 0);
        // The same coefficient over the same measurements must give the same sheet again.
        QVERIFY(session().summary() == computed);
    }

    void picturesAndF1DoNothing()
    {
        BoxWatchdog watchdog;
        const sheets::TSheet before = session().summary();
        // findChildren searches the group boxes too, so the pictures over the grid are included.
        for (talviro::PictureButton *b : processingWindow()->findChildren<talviro::PictureButton *>()) {
            b->setFocus();
            // The focus is on a picture, and Return must not fall through to the default button,
            // which would close the window; the visibility check below depends on that.
            QTest::keyClick(b, Qt::Key_Return);
            QTest::keyClick(b, Qt::Key_F1);
        }
        QVERIFY(processingWindow()->isVisible());
        QVERIFY(session().summary() == before);
        QVERIFY(watchdog.boxes().empty());
        // A help viewer would be a window of its own, so it is looked for among the top-level
        // windows. One that exists but is hidden is accepted.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!(w->objectName() == QStringLiteral("HelpViewer") && w->isVisible()));
    }

    // Every way of closing the processing window returns to the measurement window: the program is
    // never left without a window. Enter in the field or the grid presses "Выход", not "Рассчитать".
    void closingReturnsToTheMeasurementWindow_data()
    {
        // The value picks the branch in the test below. "back" has no test of its own there: it is
        // what the final else handles, so a misspelt value would silently count as "back".
        QTest::addColumn<QString>("how");
        QTest::newRow("Выход button") << "button";
        QTest::newRow("Выход menu item") << "menu";
        QTest::newRow("close box") << "close";
        QTest::newRow("Enter in Edit1") << "edit";
        QTest::newRow("Enter in the grid") << "grid";
        QTest::newRow("Назад") << "back";
    }
    void closingReturnsToTheMeasurementWindow()
    {
        QFETCH(QString, how);
        BoxWatchdog watchdog;
        // Runs again for each data row, because the row before has left the processing window
        // hidden.
        goToProcessing();
        control<QLineEdit>(processingWindow(), "Edit1")
            ->setText(QStringLiteral("not a number")); // "Рассчитать" would show the error box
        // The spy is set up before the window is left, so it catches a closed signal sent at any
        // point on the way back.
        QSignalSpy closed(measurementWindow(), &talviro::MeasurementWindow::closed);
        // The button and the menu item are triggered directly, while the keys and the mouse go
        // through event handling. Edit1 gets the main Return key and the grid the keypad's Enter,
        // so both key codes are covered.
        if (how == "button")
            control<QPushButton>(processingWindow(), "BitBtn10")->click();
        else if (how == "menu")
            control<QAction>(processingWindow(), "N5")->trigger();
        else if (how == "close")
            QVERIFY(processingWindow()->close());
        else if (how == "edit")
            QTest::keyClick(control<QLineEdit>(processingWindow(), "Edit1"), Qt::Key_Return);
        else if (how == "grid")
            QTest::keyClick(control<talviro::SheetView>(processingWindow(), "StringGrid1"), Qt::Key_Enter,
                            Qt::KeypadModifier);
        else
            QTest::mouseClick(control<QPushButton>(processingWindow(), "BitBtn8"), Qt::LeftButton);
        QVERIFY(!processingWindow()->isVisible());
        QVERIFY(measurementWindow()->isVisible());
        // The measurement window has to come back without ever having reported itself as closed.
        QCOMPARE(closed.count(), 0);
        QVERIFY(watchdog.boxes().empty());
        // Leaving must not clear or correct the field, even when its text is not a number.
        QCOMPARE(control<QLineEdit>(processingWindow(), "Edit1")->text(), QStringLiteral("not a number"));
        control<QLineEdit>(processingWindow(), "Edit1")->setText(QStringLiteral("2.3"));
    }

    // The aboutWindow() and Student-table windows are shown modelessly, once, and stay through navigation.
    void aboutAndStudentTableStayOpen()
    {
        goToProcessing();
        control<QAction>(processingWindow(), "N8")->trigger();
        control<QAction>(processingWindow(), "N9")->trigger();
        QVERIFY(aboutWindow()->isVisible());
        QVERIFY(studentTableWindow()->isVisible());
        // A modal window would block the processing window, and the navigation below could not
        // take place.
        QVERIFY(!aboutWindow()->isModal() && !studentTableWindow()->isModal());
        control<QAction>(processingWindow(), "N9")->trigger(); // a second command only raises it
        QCOMPARE(studentTableWindow()->isVisible(), true);
        control<QPushButton>(processingWindow(), "BitBtn8")->click();
        // Hiding the processing window must not take these two windows with it, although they were
        // opened from its menu.
        QVERIFY(aboutWindow()->isVisible() && studentTableWindow()->isVisible());
        // The measurement window's own command leads to the same about window, which is already
        // open.
        control<QAction>(measurementWindow(), "N8")->trigger();
        QVERIFY(aboutWindow()->isVisible());
        aboutWindow()->close();
        studentTableWindow()->close();
        QVERIFY(!aboutWindow()->isVisible() && !studentTableWindow()->isVisible());
        // Closing the two side windows must leave the measurement window in place.
        QVERIFY(measurementWindow()->isVisible());
    }
};

// The expected texts use '.' as the decimal separator, as the C locale does; under a locale with a
// comma "2.3" and "2,3" would change roles. The class is defined in this .cpp, so the .moc include
// that follows has to supply its meta-object code.
TALVIRO_UI_TEST_MAIN(TestProcessingWindow, "C")
#include "test_processing_window.moc"
