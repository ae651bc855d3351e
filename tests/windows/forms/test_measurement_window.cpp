// The measurement window: its controls (positions, sizes, fonts, tab order), the grid, the keyboard,
// in-place editing, the friction calculation through the window, the error box and unsaved changes.
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "sheets/document.h"
#include "sheets/errors.h"
#include "tests/windows/modal_watch.h"
#include "tests/windows/ui_fixture.h"
#include "windows/forms/measurement_window.h"
#include "windows/forms/processing_window.h"
#include "windows/grid/grid_editing.h"
#include "windows/grid/sheet_model.h"
#include "windows/widgets/bevel_panel.h"
#include "windows/widgets/picture_button.h"

using namespace ui_test;

namespace {

// Takes the column first, as the sheet's own functions do, and swaps the two for
// QAbstractItemModel::index(), which wants the row first.
QModelIndex cell(int column, int row)
{
    return control<talviro::SheetView>(measurementWindow(), "StringGrid1")->model()->index(row, column);
}

// Reads the session and not the grid, so a test sees what was stored. Where the display matters,
// the tests ask the grid's model instead.
QString sheetText(int column, int row)
{
    return QString::fromStdString(session().measurements().cell(column, row));
}

// Empties rows 1 to 20 of columns 2 to 10, inputs and results alike. The heading row and columns 0
// and 1 are left alone, so a test that writes there has to put the text back itself.
void clearInputs()
{
    for (int r = 1; r <= 20; ++r)
        for (int c = 2; c <= 10; ++c)
            session().setMeasurementCell(c, r, "");
    reloadMeasurements();
}

// Writes the inputs of the worked example without calculating: D1 in column 2, D2 in column 3, and
// the constants. The arrays count from 0 and the sheet's rows from 1, hence r - 1.
void fillExample(bool skipLastD2 = false)
{
    for (int r = 1; r <= 20; ++r) {
        session().setMeasurementCell(2, r, kExample[r - 1].d1);
        // With skipLastD2 the cell in column 3, row 20 is not touched. It is empty after init(),
        // ready for a test to type into it.
        if (!(skipLastD2 && r == 20))
            session().setMeasurementCell(3, r, kExample[r - 1].d2);
    }
    // The sheet has two blocks of ten rows, starting at rows 1 and 11. The five constants stand in
    // the first row of each, in columns 4 to 8; column 8 is the one the calculation reads first.
    for (int b : {1, 11})
        for (int i = 0; i < 5; ++i)
            session().setMeasurementCell(4 + i, b, kConstants[i]);
    reloadMeasurements();
}

} // namespace

// The slots work on one window set that is made once. init() runs before each slot and each data
// row and brings back empty inputs, a visible window and the focus in the grid. Other changes,
// such as the window title or a text in column 0, last until the slot undoes them.
class TestMeasurementWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startWindowSet()); }
    void cleanupTestCase() { destroyWindowSet(); }
    void init()
    {
        clearInputs();
        // An editor that a failed slot left open would take the keys meant for the next one.
        if (control<talviro::SheetView>(measurementWindow(), "StringGrid1")->isEditing())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Several slots end by closing the window, so it is shown again. It must also be active,
        // because QApplication::focusWidget(), which receives many of the keys in these tests,
        // depends on the active window.
        measurementWindow()->show();
        measurementWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(measurementWindow()));
        control<talviro::SheetView>(measurementWindow(), "StringGrid1")->setFocus();
    }

    void windowFrame()
    {
        QCOMPARE(measurementWindow()->windowTitle(), QStringLiteral("Тальвиро"));
        // The central widget is measured and not the whole window, so the height of the menu bar,
        // which depends on the font, does not enter into it.
        QCOMPARE(measurementWindow()->centralWidget()->size(), QSize(784, 586));
        QCOMPARE(measurementWindow()->centralWidget()->y(),
                 measurementWindow()->menuBar()->height()); // the menu bar lies above
        QCOMPARE(measurementWindow()->minimumSize(), measurementWindow()->maximumSize()); // a fixed frame
        const Qt::WindowFlags flags = measurementWindow()->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // family() gives the name that was asked for, QFontInfo the font that is really used. The
        // window asks for "MS Sans Serif" and has to be drawn with "Liberation Sans", so that font
        // must be installed where the test runs.
        QCOMPARE(measurementWindow()->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(measurementWindow()->font().pixelSize(), 11);
        QCOMPARE(QFontInfo(measurementWindow()->font()).family(), QStringLiteral("Liberation Sans"));
    }

    // Geometry is relative to the parent: BitBtn6 at (272, 488) lies in a group box at (8, 0), so
    // it is at (280, 488) in the client area. The column "height" is the pixel size of the font,
    // not the height of the control.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        const QString sans = QStringLiteral("MS Sans Serif"), serif = QStringLiteral("Times New Roman");
        QTest::newRow("GroupBox1") << "GroupBox1"
                                   << "client" << QRect(8, 0, 769, 529) << "QGroupBox"
                                   << "Исходные данные" << sans << 13 << true << true;
        QTest::newRow("StringGrid1") << "StringGrid1"
                                     << "GroupBox1" << QRect(12, 20, 733, 453) << "talviro::SheetView"
                                     << "" << serif << 13 << false << false;
        QTest::newRow("BitBtn6") << "BitBtn6"
                                 << "GroupBox1" << QRect(272, 488, 129, 33) << "QPushButton"
                                 << "Рассчитать" << sans << 13 << true << true;
        // In the group box, column 9 starts at 616 and column 10 at 670, and the heading row
        // covers 22 to 41. The two pictures, at x 637 and 687, therefore lie over the headings of
        // these columns.
        QTest::newRow("BitBtn1") << "BitBtn1"
                                 << "GroupBox1" << QRect(637, 28, 14, 12) << "talviro::PictureButton"
                                 << "" << sans << 13 << true << true;
        QTest::newRow("BitBtn2") << "BitBtn2"
                                 << "GroupBox1" << QRect(687, 29, 7, 9) << "talviro::PictureButton"
                                 << "" << sans << 13 << true << true;
        // Row 10 of the grid covers the pixels 232 to 251 of the group box, so this panel, 2
        // pixels high at 250, lies on the lower edge of that row and parts the two blocks of ten.
        QTest::newRow("Panel1") << "Panel1"
                                << "GroupBox1" << QRect(13, 250, 709, 2) << "talviro::BevelPanel"
                                << "" << sans << 13 << true << true;
        QTest::newRow("BitBtn8") << "BitBtn8"
                                 << "client" << QRect(562, 544, 129, 33) << "QPushButton"
                                 << "Выход" << sans << 13 << true << true;
        QTest::newRow("BitBtn9") << "BitBtn9"
                                 << "client" << QRect(55, 544, 225, 33) << "QPushButton"
                                 << "Обработка результатов" << sans << 13 << true << true;
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, className);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, height);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QWidget *widget = findControl(measurementWindow(), name.toLatin1().constData());
        // Stops the row when there is no such control, before the pointer is used.
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), geometry);
        // The meta-object names the real class, so a plain QPushButton does not pass for a
        // talviro::PictureButton. The casts below do accept a derived class, which is how the
        // picture buttons' empty captions are compared.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        // The grid and the panel have no caption; the text column of their rows is not looked at.
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            QCOMPARE(box->title(), text);
        else if (auto *button = qobject_cast<QPushButton *>(widget))
            QCOMPARE(button->text(), text);
        QCOMPARE(widget->font().family(), family);
        QCOMPARE(widget->font().pixelSize(), height);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->font().italic(), italic);
    }

    void textColoursAndGlyphs()
    {
        QCOMPARE(control<QGroupBox>(measurementWindow(), "GroupBox1")->palette().color(QPalette::WindowText),
                 QColor(Qt::blue));
        QCOMPARE(control<QPushButton>(measurementWindow(), "BitBtn6")->palette().color(QPalette::ButtonText),
                 QColor(Qt::black));
        QCOMPARE(
            control<talviro::SheetView>(measurementWindow(), "StringGrid1")->palette().color(QPalette::Text),
            QColor(Qt::black));
        for (QPushButton *button : {control<QPushButton>(measurementWindow(), "BitBtn6"),
                                    control<QPushButton>(measurementWindow(), "BitBtn8"),
                                    control<QPushButton>(measurementWindow(), "BitBtn9")})
            QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
        // There can be one default button, and it is the exit button. That is why the tests of
        // Enter below also watch the closed signal: a key press that slips through the focused
        // control would end the program.
        QVERIFY(control<QPushButton>(measurementWindow(), "BitBtn8")->isDefault());
        QVERIFY(!control<QPushButton>(measurementWindow(), "BitBtn6")->isDefault() &&
                !control<QPushButton>(measurementWindow(), "BitBtn9")->isDefault());
    }

    void menuBar()
    {
        const QList<QAction *> bar = measurementWindow()->menuBar()->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(withoutMnemonic(bar[0]->text()), QStringLiteral("Файл"));
        QCOMPARE(withoutMnemonic(bar[1]->text()), QStringLiteral("Справка"));
        QStringList file, help;
        // Name and caption are joined into one string per entry, so a single comparison checks
        // order, names and texts. A separator would turn up as a bare "=" and fail the comparison.
        for (QAction *a : control<QMenu>(measurementWindow(), "N1")->actions())
            file << a->objectName() + "=" + withoutMnemonic(a->text());
        for (QAction *a : control<QMenu>(measurementWindow(), "N6")->actions())
            help << a->objectName() + "=" + withoutMnemonic(a->text());
        QCOMPARE(file, QStringList({"N2=Открыть...", "N3=Сохранить...", "workDetails=Сведения о работе...",
                                    "N4=Печатать...", "N5=Выход"}));
        QCOMPARE(help, QStringList({"N7=Вызов справки", "N8=О программе"}));
        // Open, Save and Print have the desktop's keys; nothing else has one.
        QStringList keys;
        // PortableText writes the keys as "Ctrl+O" whatever the language of the interface. An
        // action without a shortcut leaves nothing after the equals sign.
        for (QAction *a : control<QMenu>(measurementWindow(), "N1")->actions() +
                              control<QMenu>(measurementWindow(), "N6")->actions())
            keys << a->objectName() + "=" + a->shortcut().toString(QKeySequence::PortableText);
        QCOMPARE(keys,
                 QStringList({"N2=Ctrl+O", "N3=Ctrl+S", "workDetails=", "N4=Ctrl+P", "N5=", "N7=", "N8="}));
    }

    void gridSettings()
    {
        talviro::SheetView *grid = control<talviro::SheetView>(measurementWindow(), "StringGrid1");
        QCOMPARE(grid->model()->columnCount(), 11);
        QCOMPARE(grid->model()->rowCount(), 21);
        // The sheet fits without scrolling: 21 rows of 21 pixels make 441, and the grid's height
        // of 453 leaves 449 inside its frame of 2 pixels on each side.
        QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(grid->horizontalHeader()->isHidden() && grid->verticalHeader()->isHidden());
        // Tab has to leave the grid and not move through its cells; tabOrderAndFirstFocus()
        // depends on this.
        QVERIFY(!grid->tabKeyNavigation());
        QCOMPARE(grid->frameWidth(), 2);
        QCOMPARE(grid->selectionMode(), QAbstractItemView::ContiguousSelection);
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectItems);
        // Cell origins in the group box, each cell followed by its one-pixel grid line.
        const int columnX[11] = {14, 141, 246, 300, 353, 405, 454, 508, 563, 616, 670};
        // visualRect() counts from the viewport, so the corner is mapped into the group box. The
        // first value follows from the layout: the grid stands at x 12 and its frame is 2 wide,
        // which puts column 0 at 14.
        for (int c = 0; c < 11; ++c)
            QCOMPARE(grid->viewport()
                         ->mapTo(control<QGroupBox>(measurementWindow(), "GroupBox1"),
                                 grid->visualRect(cell(c, 0)).topLeft())
                         .x(),
                     columnX[c]);
        for (int r = 0; r < 21; ++r)
            QCOMPARE(grid->viewport()
                         ->mapTo(control<QGroupBox>(measurementWindow(), "GroupBox1"),
                                 grid->visualRect(cell(0, r)).topLeft())
                         .y(),
                     22 + 21 * r);
        // The last cell ends one pixel before its grid line, so the line is found at one step
        // right and down of its corner: row 20 covers 442 to 461 and its line lies at 462.
        const QRect last = grid->visualRect(cell(10, 20));
        QCOMPARE(grid->viewport()->mapTo(control<QGroupBox>(measurementWindow(), "GroupBox1"),
                                         last.bottomRight() + QPoint(1, 1)),
                 QPoint(721, 462));
        // Row 0 is fixed; every other cell, column 0 included, is editable.
        QCOMPARE(grid->model()->flags(cell(3, 0)), Qt::NoItemFlags);
        QVERIFY(grid->model()->flags(cell(0, 1)) & Qt::ItemIsEditable);
        QVERIFY(grid->model()->flags(cell(10, 20)) & Qt::ItemIsEditable);
        // The first cell below the heading row is the current one from the start. This holds here
        // because no slot before this one moves it.
        QCOMPARE(grid->currentIndex(), cell(0, 1));
    }

    void headingsAtCreation()
    {
        QCOMPARE(sheetText(0, 0), QStringLiteral("Количество опытов"));
        QCOMPARE(sheetText(1, 15), QStringLiteral("Влажная, чистая"));
        // The leading blanks are part of the stored text and must match exactly. Row 20 reads 10
        // because the numbering starts again with the second block at row 11.
        QCOMPARE(control<talviro::SheetView>(measurementWindow(), "StringGrid1")
                     ->model()
                     ->data(cell(0, 20))
                     .toString(),
                 QStringLiteral("            10"));
        // Column 9 has no heading text, since BitBtn1 shows its symbol there as a picture.
        QCOMPARE(sheetText(9, 0), QString());
    }

    // The pictures over the headings of columns 9 and 10 show their symbols, and the block separator
    // is a dark line over a light one.
    void picturesAndSeparator()
    {
        for (talviro::PictureButton *button :
             {control<talviro::PictureButton>(measurementWindow(), "BitBtn1"),
              control<talviro::PictureButton>(measurementWindow(), "BitBtn2")}) {
            QVERIFY(!button->accessibleName().isEmpty());
            QVERIFY2(button->pictureSize().isValid(), qPrintable(button->resource()));
            const QImage image = button->grab().toImage();
            // The reference picture is the same kind of button at the same size with a picture
            // name that leads to no file. Background and border are then equal in both images, and
            // a difference can come only from the symbol.
            const QImage bare = [&] {
                talviro::PictureButton empty(QStringLiteral(":/pictures/none.svg"), QString(), nullptr);
                empty.resize(button->size());
                return empty.grab().toImage();
            }();
            QVERIFY2(image != bare, qPrintable(button->objectName()));
        }
        const QImage line = control<talviro::BevelPanel>(measurementWindow(), "Panel1")->grab().toImage();
        const QPalette palette = control<talviro::BevelPanel>(measurementWindow(), "Panel1")->palette();
        // The panel is 2 pixels high, so y 0 and y 1 are its two lines; x 300 is well away from
        // both ends. The colours are taken from the panel's palette, so the test does not depend
        // on the theme's values.
        QCOMPARE(line.pixelColor(300, 0).rgb(), palette.color(QPalette::Dark).rgb());
        QCOMPARE(line.pixelColor(300, 1).rgb(), palette.color(QPalette::Light).rgb());
    }

    void tabOrderAndFirstFocus()
    {
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget *>(control<talviro::SheetView>(measurementWindow(), "StringGrid1")));
        QStringList order;
        // The name is noted before each Tab. Six names take six presses, and the sixth press
        // brings the focus back to the grid. The group box and the panel do not take the focus and
        // so do not appear.
        for (int i = 0; i < 6; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, QStringList({"StringGrid1", "BitBtn6", "BitBtn1", "BitBtn2", "BitBtn8", "BitBtn9"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("StringGrid1")); // and round again
    }

    // A typed character opens the editor with that character; every keystroke is in the sheet at once;
    // Enter closes the editor and never reaches "Выход".
    void typingEditsInPlace()
    {
        // Set up before the first key, so that an Enter which gets through to the default button
        // is counted.
        QSignalSpy closed(measurementWindow(), &talviro::MeasurementWindow::closed);
        talviro::SheetView *grid = control<talviro::SheetView>(measurementWindow(), "StringGrid1");
        grid->setCurrentIndex(cell(2, 3));
        // Something to be replaced: the result has to be "7" and not "old7".
        session().setMeasurementCell(2, 3, "old");
        QTest::keyClicks(grid, QStringLiteral("7"));
        QVERIFY(grid->isEditing());
        // The editor is still open here. The sheet follows each keystroke and does not wait for
        // Enter.
        QCOMPARE(sheetText(2, 3), QStringLiteral("7"));
        // The editor has the focus by now, so the remaining keys go to the focus widget and no
        // longer to the grid.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(",5"));
        QCOMPARE(sheetText(2, 3), QStringLiteral("7,5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Closing the editor may take another turn of the event loop, so the state is polled.
        QTRY_VERIFY(!grid->isEditing());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid)); // typing goes on in the grid
        QCOMPARE(sheetText(2, 3), QStringLiteral("7,5"));
        QCOMPARE(closed.count(), 0);
        QVERIFY(measurementWindow()->isVisible());
    }

    void enterAndF2OpenTheEditorWithTheText_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("F2") << int(Qt::Key_F2);
    }
    void enterAndF2OpenTheEditorWithTheText()
    {
        QFETCH(int, key);
        QSignalSpy closed(measurementWindow(), &talviro::MeasurementWindow::closed);
        talviro::SheetView *grid = control<talviro::SheetView>(measurementWindow(), "StringGrid1");
        session().setMeasurementCell(0, 4, "abc"); // column 0 is an ordinary cell
        reloadMeasurements();
        grid->setCurrentIndex(cell(0, 4));
        QTest::keyClick(grid, Qt::Key(key));
        QVERIFY(grid->isEditing());
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("abc"));
        // The editor may open with its text selected, and a typed letter would then replace it.
        // End drops the selection and puts the cursor after "abc", so that "d" gives "abcd".
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, QStringLiteral("d"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!grid->isEditing());
        QCOMPARE(sheetText(0, 4), QStringLiteral("abcd"));
        QCOMPARE(closed.count(), 0);
        // init() does not clear column 0, so the row's number is written back by hand, with its
        // blanks.
        session().setMeasurementCell(0, 4, "            4");
        reloadMeasurements();
    }

    void headingRowCannotBeSelectedOrEdited()
    {
        talviro::SheetView *grid = control<talviro::SheetView>(measurementWindow(), "StringGrid1");
        // Row 1 is the highest row that can be current, so Up has nowhere to go from here.
        grid->setCurrentIndex(cell(3, 1));
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(grid->currentIndex(), cell(3, 1));
        // The model itself refuses the write, so the heading is protected from code as well as
        // from keys.
        QVERIFY(!grid->model()->setData(cell(3, 0), QStringLiteral("x"), Qt::EditRole));
        QCOMPARE(sheetText(3, 0), QStringLiteral("      D2"));
    }

    void shiftArrowsSelectARange()
    {
        talviro::SheetView *grid = control<talviro::SheetView>(measurementWindow(), "StringGrid1");
        grid->setCurrentIndex(cell(2, 2));
        // One step right and one down with Shift from column 2, row 2 make a block of 2 by 2,
        // which is the 4 indexes expected below. The keys must extend the selection without
        // opening an editor.
        QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 4);
        QVERIFY(!grid->isEditing());
    }

    // The last text is still in the open editor when "Рассчитать" is pressed: the calculation uses it.
    void calculationUsesTheOpenEditorsText()
    {
        // Has to exist before the button is pressed: a message box would otherwise hold up click()
        // with nobody to answer it. It also keeps what the boxes showed, for the checks
        // afterwards.
        BoxWatchdog watchdog;
        fillExample(true);
        talviro::SheetView *grid = control<talviro::SheetView>(measurementWindow(), "StringGrid1");
        grid->setCurrentIndex(cell(3, 20));
        // The first key goes to the grid and opens the editor, the second goes to the editor,
        // which makes "53". No Enter follows, so the editor is still open when the calculation
        // starts.
        QTest::keyClicks(grid, QStringLiteral("5"));
        QVERIFY(grid->isEditing());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        // click() does not move the focus as a mouse press might, so the editor is not closed on
        // the way by losing it.
        control<QPushButton>(measurementWindow(), "BitBtn6")->click();
        QVERIFY2(watchdog.boxes().empty(),
                 watchdog.boxes().empty() ? "" : qPrintable(watchdog.boxes()[0].text));
        // A coefficient in row 20 shows that the 53 was read: without it the cell for D2 would
        // have been empty and the run would have stopped there.
        QCOMPARE(sheetText(9, 20), QStringLiteral("0.20732"));
    }

    void workedExampleThroughTheWindow()
    {
        BoxWatchdog watchdog;
        fillExample();
        // A real press and release, sent to the button through the event system, unlike the
        // click() used above.
        QTest::mouseClick(control<QPushButton>(measurementWindow(), "BitBtn6"), Qt::LeftButton);
        QVERIFY(watchdog.boxes().empty());
        // The sample takes column 9 in two rows of the first block, and column 10 in both blocks,
        // at rows 5 and 15. The texts are compared as written, with five decimals and a point.
        QCOMPARE(sheetText(9, 1), QStringLiteral("0.34988"));
        QCOMPARE(sheetText(9, 9), QStringLiteral("0.34777"));
        QCOMPARE(sheetText(10, 5), QStringLiteral("0.34839"));
        QCOMPARE(sheetText(10, 15), QStringLiteral("0.20087"));
        // The grid shows what the calculation wrote.
        QCOMPARE(control<talviro::SheetView>(measurementWindow(), "StringGrid1")
                     ->model()
                     ->data(cell(10, 15))
                     .toString(),
                 QStringLiteral("0.20087"));
    }

    // A failing calculation: the error box with the application title, the message with its full stop
    // and the stop icon; what was written before the failure stays; focus and window come back.
    void errorBoxForAFailingCalculation_data()
    {
        QTest::addColumn<int>("failingRow");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("failingColumn"); // the cell selected; -1: the row
        // failingRow also tells the slot how to prepare the sheet: 1 leaves it empty, while 3, 7
        // and 12 fill in the example and spoil D1 in that row.
        QTest::newRow("empty sheet") << 1 << "'' is not a valid floating point value." << 8; // a is read first
        QTest::newRow("comma text with a point") << 7 << "'0,5' is not a valid floating point value." << 2;
        // Both diameters are numbers here and it is their combination that fails, so there is no
        // single cell to point at and the whole row gets selected.
        QTest::newRow("swapped D1 and D2") << 12 << "Invalid floating point operation." << -1;
        // A megabyte cell is quoted by its first 80 characters, so the box stays as wide as a message.
        QTest::newRow("a megabyte cell") << 3
                                         << "'" + QString(80, QLatin1Char('x')) +
                                                QStringLiteral("…' is not a valid floating point value.")
                                         << 2;
    }
    void errorBoxForAFailingCalculation()
    {
        QFETCH(int, failingRow);
        QFETCH(QString, text);
        QFETCH(int, failingColumn);
        // For row 1 the sheet stays as init() left it. In row 12 the value 90 is a valid number,
        // so the failure comes from the arithmetic and not from reading the text.
        if (failingRow > 1) {
            fillExample();
            if (failingRow == 7)
                session().setMeasurementCell(2, 7, "0,5");
            else if (failingRow == 3)
                session().setMeasurementCell(2, 3, std::string(1000000, 'x'));
            else
                session().setMeasurementCell(2, 12, "90");
        }
        // The focus is put on the button for two reasons: Enter then presses this one and not the
        // default exit button, and the last check can see the focus return to it after the box.
        control<QPushButton>(measurementWindow(), "BitBtn6")->setFocus();
        BoxWatchdog watchdog;
        QTest::keyClick(control<QPushButton>(measurementWindow(), "BitBtn6"),
                        Qt::Key_Return); // a focused button is pressed by Enter
        QCOMPARE(int(watchdog.boxes().size()), 1);
        const SeenBox &box = watchdog.boxes()[0];
        QCOMPARE(box.text, text);
        // The caption is the name of the running program, which is this test's own binary.
        QCOMPARE(box.caption, QStringLiteral("test_measurement_window"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        auto *grid = control<talviro::SheetView>(measurementWindow(), "StringGrid1");
        // The grid moves its current cell, or selects the row, to show where the run stopped. It
        // does so without taking the focus, which is checked at the end.
        if (failingColumn >= 0)
            QCOMPARE(grid->currentIndex(), cell(failingColumn, failingRow));
        else
            QVERIFY(grid->selectionModel()->isRowSelected(failingRow, QModelIndex()));
        // Rows are calculated from the top: with a failure in row 12, rows 1 to 11 keep their
        // coefficients. For row 1 the loop has nothing to check.
        for (int r = 1; r < failingRow; ++r)
            QVERIFY2(!sheetText(9, r).isEmpty(), qPrintable(QString::number(r)));
        QCOMPARE(sheetText(9, failingRow), QString());
        // This cell stays empty even when row 12 fails and the first block is already complete, so
        // column 10 is not filled while the rows are still being worked through.
        QCOMPARE(sheetText(10, 5), QString());
        QVERIFY(measurementWindow()->isVisible());
        // The window becomes active again through an event after the box has closed, so this is
        // polled. The focus widget is asked for afterwards because it depends on the active
        // window.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(measurementWindow()));
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget *>(control<QPushButton>(measurementWindow(), "BitBtn6")));
    }

    // "Рассчитать" is a change to save only when it changed a text of the sheet: a run that stops before
    // it writes anything, or one that writes the coefficients the sheet holds already, leaves the saved
    // state as it was. A run that stops part way has changed what it wrote.
    void calculationIsAChangeOnlyWhenItWritesOne_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("modified");
        // The first column is a label that the slot compares to choose its preparation. "typed"
        // matches none of the branches and means the plain example, whose coefficients have not
        // been calculated yet.
        QTest::newRow("fails before it writes") << "a not a number" << true << false;
        QTest::newRow("fails part way") << "D1 of row 4 not a number" << true << true;
        QTest::newRow("writes new coefficients") << "typed" << false << true;
        QTest::newRow("writes the coefficients it holds") << "computed" << false << false;
    }
    void calculationIsAChangeOnlyWhenItWritesOne()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, fails);
        QFETCH(bool, modified);
        fillExample();
        if (sheet == QLatin1String("a not a number"))
            session().setMeasurementCell(8, 1, "x"); // a is read first
        else if (sheet == QLatin1String("D1 of row 4 not a number"))
            session().setMeasurementCell(2, 4, "x");
        else if (sheet == QLatin1String("computed"))
            session().computeFriction();
        // Saving makes the sheet as prepared the unmodified state. In the "computed" case the
        // coefficients are already in it, so the run under test writes the same texts again.
        QTemporaryDir dir;
        session().saveDocument(dir.filePath(QStringLiteral("work.csv")));
        QVERIFY(!session().isModified());
        // A copy to compare with, taken after saving. The spies are also made after it, so that
        // the signals of the preparation are not counted.
        const sheets::TSheet before = session().measurements();
        QSignalSpy changed(&session(), &talviro::LabSession::modifiedChanged);
        QSignalSpy computed(&session(), &talviro::LabSession::measurementsComputed);

        BoxWatchdog watchdog;
        QTest::mouseClick(control<QPushButton>(measurementWindow(), "BitBtn6"), Qt::LeftButton);
        QCOMPARE(int(watchdog.boxes().size()), fails ? 1 : 0);
        QCOMPARE(session().measurements() != before, modified);
        QCOMPARE(session().isModified(), modified);
        // With D1 of row 4 spoilt the run writes the coefficients of rows 1 to 3 before it stops.
        // That is several writes, but the state turns from saved to modified once, and so the
        // signal comes once.
        QCOMPARE(changed.count(), modified ? 1 : 0);
        QCOMPARE(computed.count(), 1); // the grid is repainted all the same
    }

    // A write that does not change a text changes nothing: not the saved state, no signal, no undo step,
    // whether it comes from the grid or straight from the session. One that does is one change, told once.
    void onlyAChangedTextIsAChange()
    {
        fillExample();
        QTemporaryDir dir;
        session().saveDocument(dir.filePath(QStringLiteral("work.csv")));
        auto *grid = control<talviro::SheetView>(measurementWindow(), "StringGrid1");
        talviro::SheetModel *model = grid->sheetModel();
        // The number of undo steps is compared with this one and not with 0, because the grid and
        // its stack are shared with earlier slots.
        const int steps = talviro::gridEditing(grid)->undoStack()->count();
        QSignalSpy edited(&session(), &talviro::LabSession::measurementsEdited);
        QSignalSpy written(model, &talviro::SheetModel::cellWritten);
        const QString held = sheetText(2, 3);

        // The two calls answer different questions. setData() returns true because the model
        // accepted the text, although nothing changed; setMeasurementCell() returns whether the
        // sheet changed, which is false here.
        QVERIFY(model->setData(cell(2, 3), held, Qt::EditRole));
        QVERIFY(!session().setMeasurementCell(2, 3, held.toStdString()));
        grid->setCurrentIndex(cell(2, 3));
        QTest::keyClick(grid, Qt::Key_F2); // the editor opens with the cell's text and closes on it
        QVERIFY(grid->isEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!grid->isEditing());
        QVERIFY(!session().isModified());
        QCOMPARE(edited.count(), 0);
        QCOMPARE(written.count(), 0);
        QCOMPARE(talviro::gridEditing(grid)->undoStack()->count(), steps);

        // This has to differ from what the example holds in the cell, as has the 14 below; with an
        // equal text there would be no change to count.
        QVERIFY(model->setData(cell(2, 3), QStringLiteral("13"), Qt::EditRole));
        QCOMPARE(sheetText(2, 3), QStringLiteral("13"));
        QVERIFY(session().isModified());
        // measurementsEdited tells of a changed text from whatever side it comes, cellWritten of
        // those the grid wrote. After the next write, made directly in the session, the counts are
        // therefore 2 and 1.
        QCOMPARE(edited.count(), 1);
        QCOMPARE(written.count(), 1);
        QVERIFY(session().setMeasurementCell(2, 4, "14"));
        QCOMPARE(edited.count(), 2);
        QCOMPARE(written.count(), 1); // the grid did not write this one
    }

    void picturesAreInert()
    {
        BoxWatchdog watchdog;
        QSignalSpy closed(measurementWindow(), &talviro::MeasurementWindow::closed);
        const sheets::TSheet before = session().measurements();
        for (QPushButton *button :
             {static_cast<QPushButton *>(control<talviro::PictureButton>(measurementWindow(), "BitBtn1")),
              static_cast<QPushButton *>(control<talviro::PictureButton>(measurementWindow(), "BitBtn2"))}) {
            // A mouse click, Enter and Space are the ways to press a button. Enter matters most:
            // if the picture let it pass, the window's default button would take it and close the
            // window.
            QTest::mouseClick(button, Qt::LeftButton);
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
            QTest::keyClick(button, Qt::Key_Space);
        }
        QVERIFY(session().measurements() == before);
        QCOMPARE(closed.count(), 0);
        QVERIFY(watchdog.boxes().empty());
        QVERIFY(measurementWindow()->isVisible());
    }

    void f1OpensTheHelpTopic()
    {
        BoxWatchdog watchdog;
        // The key must work wherever the focus is, so it is tried from the grid and from an
        // ordinary button.
        for (QWidget *focus :
             {static_cast<QWidget *>(control<talviro::SheetView>(measurementWindow(), "StringGrid1")),
              static_cast<QWidget *>(control<QPushButton>(measurementWindow(), "BitBtn9"))}) {
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_F1);
            QWidget *viewer = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("HelpViewer") && w->isVisible())
                    viewer = w;
            // Either the viewer shows the topic or it says itself that it found no help file.
            QVERIFY(viewer || !watchdog.boxes().empty());
            // Hidden again so that the second round has to bring it up itself and does not find
            // the one from the first.
            if (viewer)
                viewer->hide();
        }
        // The viewer may have become the active window, so the measurement window is activated
        // again for what follows.
        measurementWindow()->activateWindow();
    }

    // "Выход" is the default button: Enter that no control uses presses it, which ends the program.
    void enterOnTheWindowPressesExit()
    {
        QTemporaryDir dir;
        session().saveDocument(dir.filePath(QStringLiteral("work.csv"))); // nothing left to ask about
        QSignalSpy closed(measurementWindow(), &talviro::MeasurementWindow::closed);
        control<talviro::SheetView>(measurementWindow(), "StringGrid1")->setFocus();
        QTest::keyClick(control<talviro::SheetView>(measurementWindow(), "StringGrid1"),
                        Qt::Key_Return); // the grid uses it
        QVERIFY(control<talviro::SheetView>(measurementWindow(), "StringGrid1")->isEditing());
        // Closes the editor. This Enter too has to stay inside the grid, which the closed count of
        // 0 confirms before the key is sent to the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!control<talviro::SheetView>(measurementWindow(), "StringGrid1")->isEditing());
        QCOMPARE(closed.count(), 0);
        // Sent to the window and not to its focus widget, as a key that the focused control has
        // left unused would arrive there.
        QTest::keyClick(measurementWindow(), Qt::Key_Return); // nothing focused that uses Enter
        QCOMPARE(closed.count(), 1);
        QVERIFY(!measurementWindow()->isVisible());
    }

    // The file dialogs are made by the first open or save command, belong to the window, and offer the
    // name confirmed last.
    void fileDialogsAreMadeOnFirstUse()
    {
        // Holds because no slot before this one runs an open or save command. They do save, but
        // through session().saveDocument(), which needs no dialog.
        QVERIFY(!findControl<QFileDialog>(measurementWindow(), "OpenDialog1") &&
                !findControl<QFileDialog>(measurementWindow(), "SaveDialog1"));
        QVERIFY(measurementWindow()->findChildren<QFileDialog *>().isEmpty());
        QTemporaryDir dir;
        // The name the document should get: "sheet" is typed below without an ending, and the
        // dialog has to add ".talviro.csv".
        const QString path = dir.filePath(QStringLiteral("sheet.talviro.csv"));
        ModalWatchdog watchdog;
        // Armed before the command is triggered, because trigger() does not return until the
        // dialog is closed. A failing QCOMPARE in here leaves the handler only, not the slot.
        whenModal([&](QWidget *modal) {
            QCOMPARE(modal,
                     static_cast<QWidget *>(findControl<QFileDialog>(measurementWindow(), "SaveDialog1")));
            QCOMPARE(modal->objectName(), QStringLiteral("SaveDialog1"));
            QCOMPARE(modal->parent(), static_cast<QObject *>(measurementWindow()));
            // "fileNameEdit" is the name field inside Qt's own file dialog, so this works with
            // that dialog and not with one drawn by the desktop.
            modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(dir.filePath("sheet"));
            static_cast<QDialog *>(modal)->accept(); // QFileDialog::accept, as the Save button
        });
        control<QAction>(measurementWindow(), "N3")->trigger();
        QVERIFY(QFile::exists(path));
        QCOMPARE(measurementWindow()->windowTitle(), path);

        // Kept to show that the second command uses the same dialog object and does not make
        // another.
        QFileDialog *const made = findControl<QFileDialog>(measurementWindow(), "SaveDialog1");
        QString offered;
        whenModal([&](QWidget *modal) {
            // value(0) gives an empty string when nothing is selected, so a dialog without a
            // proposal fails the comparison below and does not break the test.
            offered = static_cast<QFileDialog *>(modal)->selectedFiles().value(0);
            static_cast<QDialog *>(modal)->reject();
        });
        control<QAction>(measurementWindow(), "N3")->trigger();
        QCOMPARE(findControl<QFileDialog>(measurementWindow(), "SaveDialog1"), made);
        QCOMPARE(offered, path);
        QVERIFY(!findControl<QFileDialog>(measurementWindow(), "OpenDialog1"));

        // The work has just been saved, so no question about unsaved changes comes first and the
        // next modal widget is the open dialog itself.
        whenModal([&](QWidget *modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("OpenDialog1"));
            static_cast<QDialog *>(modal)->reject();
        });
        control<QAction>(measurementWindow(), "N2")->trigger();
        QVERIFY(findControl<QFileDialog>(measurementWindow(), "OpenDialog1"));
        QCOMPARE(measurementWindow()->findChildren<QFileDialog *>().size(), 2);
        // Checks that the handlers answered the dialogs and the watchdog did not have to step in.
        QVERIFY(!watchdog.fired());
        // Saving has put the document's path into the title, and init() does not reset it.
        measurementWindow()->setWindowTitle(QStringLiteral("Тальвиро"));
    }

    void exitCommandsEndTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("menu item") << "menu";
        QTest::newRow("close box") << "close";
    }
    // Ctrl+O, Ctrl+S and Ctrl+P run their commands from anywhere in the window, the grid included.
    void standardKeysRunTheirCommands_data()
    {
        // The key is stored as an int and cast back in the slot; Ctrl is added there. The names in
        // the second column identify the dialog that each command opens.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << "OpenDialog1";
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << "SaveDialog1";
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << "PrinterSetupDialog1";
    }
    void standardKeysRunTheirCommands()
    {
        QFETCH(int, key);
        QFETCH(QString, dialog);
        measurementWindow()->show();
        measurementWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(measurementWindow()));
        QTemporaryDir dir;
        session().saveDocument(dir.filePath(QStringLiteral("work.csv"))); // no question before Open
        auto *grid = control<talviro::SheetView>(measurementWindow(), "StringGrid1");
        grid->setFocus();
        QTRY_COMPARE(QApplication::activeWindow(),
                     static_cast<QWidget *>(measurementWindow())); // the dialog before is gone
        ModalWatchdog watchdog;
        QString seen;
        // One handler serves all three rows: it notes which dialog came up and rejects it, so
        // nothing is opened, saved or printed.
        whenModal([&](QWidget *modal) {
            seen = modal->objectName();
            static_cast<QDialog *>(modal)->reject();
        });
        QTest::keyClick(grid, Qt::Key(key), Qt::ControlModifier);
        // Polled because the dialog need not have been answered by the time keyClick() returns.
        QTRY_COMPARE(seen, dialog);
        QVERIFY(!watchdog.fired());
    }

    // A saved sheet closes at once, without a question, however the window is closed.
    void exitCommandsEndTheProgram()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        session().saveDocument(dir.filePath(QStringLiteral("work.csv")));
        // A short limit is enough, since no modal widget should appear at all when the sheet is
        // saved.
        ModalWatchdog watchdog(200);
        QSignalSpy closed(measurementWindow(), &talviro::MeasurementWindow::closed);
        if (how == "button")
            control<QPushButton>(measurementWindow(), "BitBtn8")->click();
        else if (how == "menu")
            control<QAction>(measurementWindow(), "N5")->trigger();
        else
            QVERIFY(measurementWindow()->close());
        // Each of the three ways out has to announce the closing exactly once.
        QCOMPARE(closed.count(), 1);
        QVERIFY(!measurementWindow()->isVisible());
        QVERIFY(!watchdog.fired());
    }

    // "Сведения о работе...": the dialog shows the session's details; OK stores what was typed (trimmed)
    // as a change to save, Cancel stores nothing.
    void workDetailsAreEdited_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }
    void workDetailsAreEdited()
    {
        QFETCH(bool, accept);
        QTemporaryDir dir;
        // Saving first gives an unmodified state, so that isModified() at the end speaks about the
        // dialog alone.
        session().saveDocument(dir.filePath(QStringLiteral("work.csv")));
        const sheets::WorkDetails before = session().details();
        ModalWatchdog watchdog;
        QStringList shown;
        whenModal([&](QWidget *modal) {
            shown << modal->objectName() << modal->windowTitle();
            // Together with the object name and the title this makes nine entries, and the
            // student's name is the third, which value(2) reads below.
            for (const char *name : {"student", "group", "teacher", "date", "variant", "recordBook", "email"})
                shown << control<QLineEdit>(modal, name)->text();
            // The blanks around the name are there to be trimmed: what gets stored has to be the
            // name alone.
            control<QLineEdit>(modal, "student")->setText(QStringLiteral("  Иванова А. А. "));
            control<QLineEdit>(modal, "group")->setText(QStringLiteral("ПТМ-21"));
            if (accept)
                static_cast<QDialog *>(modal)->accept();
            else
                static_cast<QDialog *>(modal)->reject();
        });
        control<QAction>(measurementWindow(), "workDetails")->trigger();
        QCOMPARE(shown.mid(0, 2), (QStringList{"workDetailsDialog", "Сведения о работе"}));
        QCOMPARE(shown.value(2), QString::fromStdString(before.student));
        if (accept) {
            QCOMPARE(session().details().student, std::string("Иванова А. А."));
            QCOMPARE(session().details().group, std::string("ПТМ-21"));
            // A field that was not touched in the dialog must come back as it was.
            QCOMPARE(session().details().teacher, before.teacher);
        } else {
            QVERIFY(session().details() == before);
        }
        // Accepting is a change only if it alters something. If the session already holds this
        // name and group, pressing OK leaves it unmodified, and the expected value allows for
        // that.
        QCOMPARE(session().isModified(),
                 accept && !(before.student == "Иванова А. А." && before.group == "ПТМ-21"));
        QVERIFY(!watchdog.fired());
    }

    // Save stamps the document with when it was handed in, so that a recheck counts a student's latest
    // work; the record reads back into the session's details.
    void saveWritesTheReportDate()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("work.csv"));
        // The stamp has whole seconds. A save at 12:00:00.700 is written as 12:00:00, which is
        // earlier than the time taken just before; one second of slack puts the lower limit at
        // 11:59:59.700.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        session().saveDocument(path);
        const QString stamp = QString::fromStdString(session().details().reportDate);
        // Reading the stamp with this exact pattern also checks its format: a text written in
        // another way gives an invalid date.
        const QDateTime written = QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY2(written.isValid(), qPrintable(stamp));
        QVERIFY(written >= before && written <= QDateTime::currentDateTime().addSecs(1));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The line breaks at both ends make this a whole line of the file, label and value parted
        // by a semicolon.
        QVERIFY(file.readAll().contains(QStringLiteral("\nДата отчёта;%1\n").arg(stamp).toUtf8()));
        QVERIFY(!session().isModified());
    }

    // Closing the program or opening a document over changes that no Save has written asks first:
    // "Да" saves through the save dialog, "Нет" gives the changes up, "Отмена" keeps everything as it was.
    void unsavedChangesAreAskedFor_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saved");
        // Two commands by three answers give six rows. Only "yes" saves, and only "cancel" stops
        // the command.
        for (const char *command : {"close", "open"}) {
            QTest::addRow("%s, yes", command) << command << int(QMessageBox::Yes) << true << true;
            QTest::addRow("%s, no", command) << command << int(QMessageBox::No) << true << false;
            QTest::addRow("%s, cancel", command) << command << int(QMessageBox::Cancel) << false << false;
        }
    }
    void unsavedChangesAreAskedFor()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        QFETCH(bool, saved);
        measurementWindow()->show();
        // New work, from no document (earlier tests saved theirs): "Да" asks for a name.
        session().restore(sheets::saveDocument(session().measurements()), session().studentText());
        QVERIFY(session().documentPath().isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("typed.csv"));
        auto *grid = control<talviro::SheetView>(measurementWindow(), "StringGrid1");
        // The row's own name serves as the text, for instance "open, no". It differs from the
        // empty cell that init() left, so the write is a change in each row.
        const QString typed = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(grid->model()->setData(cell(2, 3), typed, Qt::EditRole));
        QVERIFY(session().isModified());

        ModalWatchdog watchdog;
        QString question;
        QStringList dialogs;
        // The timers are held by QPointer because one that has done its work may be gone by the
        // end. The number used depends on the row: "open, yes" meets the question, the save dialog
        // and the open dialog, while "close, no" meets the question alone.
        QList<QPointer<QTimer>> watches; // each waits for the next modal widget
        watches << whenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            question = box->objectName() + QLatin1Char(':') + box->text();
            QVERIFY(box->button(QMessageBox::Cancel));
            // The dialog that follows comes on a later turn of the event loop, after this handler
            // has returned, so the next watch can still be armed after the click.
            box->button(QMessageBox::StandardButton(answer))->click();
            // What follows the answer: the save dialog, then (for Open) the open dialog.
            watches << whenModal([&](QWidget *next) {
                dialogs << next->objectName();
                if (next->objectName() == QLatin1String("SaveDialog1")) {
                    next->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
                    // After "yes" to Open a further dialog comes, and the innermost watch is for
                    // it. After "yes" to Close nothing follows, and that watch is left over.
                    static_cast<QDialog *>(next)->accept();
                    watches << whenModal([&](QWidget *last) {
                        dialogs << last->objectName();
                        static_cast<QDialog *>(last)->reject();
                    });
                } else {
                    // This is the open dialog after "no". Rejecting it keeps the present sheet,
                    // which the checks below rely on.
                    static_cast<QDialog *>(next)->reject();
                }
            });
        });
        QSignalSpy closed(measurementWindow(), &talviro::MeasurementWindow::closed);
        if (command == QLatin1String("close"))
            measurementWindow()->close();
        else
            control<QAction>(measurementWindow(), "N2")->trigger();
        QTRY_VERIFY(!question.isEmpty());
        QCOMPARE(question, QStringLiteral("saveChangesQuestion:Сохранить изменения?"));
        // The save dialog follows the answer on its own turn of the event loop: on a loaded machine (the
        // sanitised build) it may not have been answered yet.
        QTRY_COMPARE(QFile::exists(path), saved);
        // After "no" the session still counts as modified: closing the window or giving up the
        // open dialog neither saves the sheet nor replaces it.
        QCOMPARE(session().isModified(), !saved);
        QCOMPARE(sheetText(2, 3), typed); // nothing lost: the sheet is as typed
        if (command == QLatin1String("close")) {
            // Cancel has to keep the window open and must not send the signal. The other two
            // answers close it.
            QCOMPARE(closed.count(), goesOn ? 1 : 0);
            QCOMPARE(measurementWindow()->isVisible(), !goesOn);
        } else {
            QCOMPARE(dialogs.contains(QStringLiteral("OpenDialog1")), goesOn);
        }
        QCOMPARE(dialogs.contains(QStringLiteral("SaveDialog1")), saved);
        QVERIFY(!watchdog.fired());
        // A watch left running would seize the first modal widget of the next row. For the timers
        // that are already gone data() is null, and deleting null does nothing.
        for (const QPointer<QTimer> &watch : watches)
            delete watch.data(); // the ones no modal widget answered
    }

    // Work that came from a document is saved back to it on "Да", with no dialog; the dialogs then start
    // in the document's folder.
    void unsavedChangesGoBackToTheirDocument()
    {
        measurementWindow()->show();
        QTemporaryDir dir;
        // Folder and file have Cyrillic names, so the path also has to survive the way through
        // saving and into the dialog.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("группа")));
        const QString path = dir.filePath(QStringLiteral("группа/работа.csv"));
        // Gives the session a document path. This is what sets the case apart from the slot
        // before, where the path is empty and "yes" has to ask for a name.
        session().saveDocument(path);
        auto *grid = control<talviro::SheetView>(measurementWindow(), "StringGrid1");
        QVERIFY(grid->model()->setData(cell(2, 3), QStringLiteral("17"), Qt::EditRole));
        QVERIFY(session().isModified());

        ModalWatchdog watchdog;
        QStringList dialogs;
        QString openFolder;
        QList<QPointer<QTimer>> watches;
        watches << whenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            box->button(QMessageBox::Yes)->click();
            // One more watch is enough: if a save dialog did come up, it would be the one noted
            // here and the comparison of the names would fail.
            watches << whenModal([&](QWidget *next) {
                dialogs << next->objectName();
                if (auto *dialog = qobject_cast<QFileDialog *>(next))
                    openFolder = dialog->directory().absolutePath();
                static_cast<QDialog *>(next)->reject();
            });
        });
        control<QAction>(measurementWindow(), "N2")->trigger();
        QTRY_VERIFY(!dialogs.isEmpty());
        QCOMPARE(dialogs, QStringList{QStringLiteral("OpenDialog1")}); // no Save dialog on the way
        // Together with the content of the file below this shows that "yes" wrote the document
        // before the open dialog came, although that dialog was then rejected.
        QVERIFY(!session().isModified());
        QCOMPARE(openFolder, QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The start of row 3 as it stands in the file: the number with its blanks, the empty
        // column 1, then the new D1, parted by semicolons.
        QVERIFY(file.readAll().contains("\n            3;;17;"));
        QVERIFY(!watchdog.fired());
        for (const QPointer<QTimer> &watch : watches)
            delete watch.data();
    }
    // The windows may go while a cell is being edited (the program ends with an editor open): the grid
    // stores the editor's text through its window, so it goes while the window is still whole. The
    // sanitizer tree catches a window used after its destructor.
    void windowsGoWithACellBeingEdited()
    {
        // A window set of its own, next to the shared one, so that it can be destroyed in the
        // middle of editing without harm to the other slots.
        auto set = std::make_unique<talviro::WindowSet>(talviro::makeFeatureModule);
        set->show();
        QVERIFY(QTest::qWaitForWindowActive(&set->measurementWindow()));
        auto *grid = control<talviro::SheetView>(&set->measurementWindow(), "StringGrid1");
        // Row 3, column 2, in the model's order. The helper cell() cannot be used, because it
        // takes its index from the shared window's grid.
        grid->setCurrentIndex(grid->model()->index(3, 2));
        QTest::keyClicks(grid, QStringLiteral("7"));
        QVERIFY(grid->isEditing());
        QCOMPARE(set->session().measurements().cell(2, 3), std::string("7"));
        // The step under test. The editor is still open while the windows are destroyed, and the
        // slot passes by getting through this line.
        set.reset();
    }
};

// The slots depend on the point as the decimal mark: "0,5" has to be refused as a number, and
// results are compared as texts like "0.34988".
TALVIRO_UI_TEST_MAIN(TestMeasurementWindow, "C")
#include "test_measurement_window.moc"
