// The measurement window: its controls as designed, the grid, the keyboard, in-place editing, the
// friction calculation through the window and the error box.
#include <QAction>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "sheets/errors.h"
#include "tests/windows/modal_watch.h"
#include "tests/windows/ui_fixture.h"
#include "windows/forms/measurement_window.h"
#include "windows/forms/processing_window.h"
#include "windows/grid/sheet_model.h"
#include "windows/widgets/bevel_panel.h"
#include "windows/widgets/picture_button.h"

using namespace ui_test;

namespace {

// The search is recursive by object name, so controls inside GroupBox1 are found as well as those
// directly on the window. It returns null for an unknown name, which controls() checks before it
// uses the pointer.
QWidget *control(const char *name)
{
    return Form1->findChild<QWidget *>(QLatin1String(name));
}

// Takes column before row, the order the sheet uses, and swaps them for
// QAbstractItemModel::index(), which wants the row first: cell(3, 20) is index(20, 3).
QModelIndex cell(int column, int row)
{
    return Form1->StringGrid1->model()->index(row, column);
}

// Reads the stored text from the sheet itself, not through the grid's model, so a test can tell
// what is stored from what the grid displays.
QString sheetText(int column, int row)
{
    return QString::fromStdString(Form1->sheet().cell(column, row));
}

// Empties rows 1 to 20 of columns 2 to 10 only. Row 0 and columns 0 and 1 keep their text, so a
// test that changes a cell there has to put it back itself.
void clearInputs()
{
    for (int r = 1; r <= 20; ++r)
        for (int c = 2; c <= 10; ++c)
            Form1->sheet().setCell(c, r, "");
    Form1->sheetChanged();
}

// Loads the example into the sheet. With skipLastD2 cell (3, 20) is left as it was, which is empty
// after init(), so that a test can type the last value into the grid by hand.
void fillExample(bool skipLastD2 = false)
{
    for (int r = 1; r <= 20; ++r) {
        Form1->sheet().setCell(2, r, kExample[r - 1].d1);
        if (!(skipLastD2 && r == 20))
            Form1->sheet().setCell(3, r, kExample[r - 1].d2);
    }
    // The same five constants go into columns 4 to 8 of rows 1 and 11, the first row of each block
    // of ten; the other rows of those columns are not written.
    for (int b : {1, 11})
        for (int i = 0; i < 5; ++i)
            Form1->sheet().setCell(4 + i, b, kConstants[i]);
    Form1->sheetChanged();
}

} // namespace

// All tests share the one window set built in initTestCase(), and Qt Test runs the slots in the
// order they are declared. Most state is reset by init(), but some tests rely on their place:
// gridSettings() expects the starting current cell, and fileDialogsAreMadeOnFirstUse() expects
// that no earlier test has run an open or save command. Moving a test can therefore break another.
class TestMeasurementWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(ui_test::startWindowSet()); }
    void cleanupTestCase() { talviro::destroyWindowSet(); }
    // Runs before every test function and again before each data row, so each row starts from
    // cleared inputs, no open editor, a visible active window and the focus in the grid.
    void init()
    {
        clearInputs();
        // While a cell is edited the focus is in the editor, not in the grid, so the Return that
        // closes it goes to the focus widget.
        if (Form1->StringGrid1->isEditing())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Needed because the exit tests leave the window hidden; the same window is simply shown
        // again.
        Form1->show();
        Form1->activateWindow();
        // QApplication::focusWidget() belongs to the active window, so the focus and keyboard
        // checks mean nothing before activation. A failure here makes Qt Test skip the test
        // function.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->StringGrid1->setFocus();
    }

    void windowFrame()
    {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Тальвиро"));
        QCOMPARE(Form1->centralWidget()->size(), QSize(784, 586));
        QCOMPARE(Form1->centralWidget()->y(), Form1->menuBar()->height()); // the menu bar lies above
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());              // a fixed frame
        const Qt::WindowFlags flags = Form1->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // QFont::family() gives the name that was asked for and QFontInfo the font actually used,
        // so these checks cover both the requested name and its replacement on the test machine.
        QCOMPARE(Form1->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(Form1->font().pixelSize(), 11);
        QCOMPARE(QFontInfo(Form1->font()).family(), QStringLiteral("Liberation Sans"));
    }

    // One row per control. The geometry is relative to the named parent: BitBtn6 at (272, 488) is
    // measured inside GroupBox1, while BitBtn8 at (562, 544) is measured in "client".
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
        QTest::newRow("BitBtn1") << "BitBtn1"
                                 << "GroupBox1" << QRect(637, 28, 14, 12) << "talviro::PictureButton"
                                 << "" << sans << 13 << true << true;
        QTest::newRow("BitBtn2") << "BitBtn2"
                                 << "GroupBox1" << QRect(687, 29, 7, 9) << "talviro::PictureButton"
                                 << "" << sans << 13 << true << true;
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
    // Checks one row of the table above. Qt Test calls it once for each row, with init() before
    // each.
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
        QWidget *widget = control(name.toLatin1().constData());
        // Leaves the function when the control is missing, since every later line dereferences the
        // pointer.
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), geometry);
        // className() is the exact class with its namespace, so a plain QPushButton in place of
        // talviro::PictureButton fails here although qobject_cast would accept either.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        // Only group boxes and push buttons have a caption to compare. For StringGrid1 and Panel1
        // the text column is left empty and is not checked.
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            QCOMPARE(box->title(), text);
        else if (auto *button = qobject_cast<QPushButton *>(widget))
            QCOMPARE(button->text(), text);
        QCOMPARE(widget->font().family(), family);
        // pixelSize() returns -1 for a font sized in points, so this also proves that the height
        // was set in pixels.
        QCOMPARE(widget->font().pixelSize(), height);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->font().italic(), italic);
    }

    void textColoursAndGlyphs()
    {
        QCOMPARE(Form1->GroupBox1->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(Form1->BitBtn6->palette().color(QPalette::ButtonText), QColor(Qt::black));
        QCOMPARE(Form1->StringGrid1->palette().color(QPalette::Text), QColor(Qt::black));
        for (QPushButton *button : {Form1->BitBtn6, Form1->BitBtn8, Form1->BitBtn9})
            QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
        // Exactly one of the three captioned buttons may be the default, because that is the
        // button an unused Enter presses; enterOnTheWindowPressesExit() depends on it.
        QVERIFY(Form1->BitBtn8->isDefault());
        QVERIFY(!Form1->BitBtn6->isDefault() && !Form1->BitBtn9->isDefault());
    }

    void menuBar()
    {
        const QList<QAction *> bar = Form1->menuBar()->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar[0]->text(), QStringLiteral("Файл"));
        QCOMPARE(bar[1]->text(), QStringLiteral("Справка"));
        // Joining object name and text into one list lets a single comparison check the names,
        // captions, order and number of the items. A separator would show up as an extra entry.
        QStringList file, help;
        for (QAction *a : Form1->N1->actions())
            file << a->objectName() + "=" + a->text();
        for (QAction *a : Form1->N6->actions())
            help << a->objectName() + "=" + a->text();
        QCOMPARE(file, QStringList({"N2=Открыть...", "N3=Сохранить...", "N4=Печатать...", "N5=Выход"}));
        QCOMPARE(help, QStringList({"N7=Вызов справки", "N8=О программе"}));
        // No menu item has a shortcut, so the F1 key tested in f1OpensTheHelpTopic() does not come
        // from the "Вызов справки" action.
        for (QAction *a : Form1->N1->actions() + Form1->N6->actions())
            QVERIFY(a->shortcut().isEmpty());
    }

    void gridSettings()
    {
        talviro::SheetView *grid = Form1->StringGrid1;
        QCOMPARE(grid->model()->columnCount(), 11);
        QCOMPARE(grid->model()->rowCount(), 21);
        QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Both header views are hidden, so the headings the user sees are ordinary model cells in
        // row 0; that is why the model has 21 rows for 20 rows of data.
        QVERIFY(grid->horizontalHeader()->isHidden() && grid->verticalHeader()->isHidden());
        // With Tab navigation off, Tab leaves the grid instead of moving between cells, which
        // tabOrderAndFirstFocus() needs.
        QVERIFY(!grid->tabKeyNavigation());
        QCOMPARE(grid->frameWidth(), 2);
        QCOMPARE(grid->selectionMode(), QAbstractItemView::ContiguousSelection);
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectItems);
        // Cell origins in the group box, each cell followed by its one-pixel grid line.
        const int columnX[11] = {14, 141, 246, 300, 353, 405, 454, 508, 563, 616, 670};
        // visualRect() is in viewport coordinates, so each origin is mapped to the group box.
        // Column 0 starts at 14: the grid lies at x = 12 and its frame is 2 pixels wide.
        for (int c = 0; c < 11; ++c)
            QCOMPARE(grid->viewport()->mapTo(Form1->GroupBox1, grid->visualRect(cell(c, 0)).topLeft()).x(),
                     columnX[c]);
        // Rows repeat every 21 pixels, 20 for the cell and 1 for its line. The first starts at 20
        // + 2 = 22 and row 20 at 22 + 420 = 442.
        for (int r = 0; r < 21; ++r)
            QCOMPARE(grid->viewport()->mapTo(Form1->GroupBox1, grid->visualRect(cell(0, r)).topLeft()).y(),
                     22 + 21 * r);
        // QRect::bottomRight() is the last pixel inside the cell, so adding (1, 1) gives the grid
        // lines after it. Row 20 covers y = 442 to 461, which puts its line at 462.
        const QRect last = grid->visualRect(cell(10, 20));
        QCOMPARE(grid->viewport()->mapTo(Form1->GroupBox1, last.bottomRight() + QPoint(1, 1)),
                 QPoint(721, 462));
        // Row 0 is fixed; every other cell, column 0 included, is editable.
        QCOMPARE(grid->model()->flags(cell(3, 0)), Qt::NoItemFlags);
        QVERIFY(grid->model()->flags(cell(0, 1)) & Qt::ItemIsEditable);
        QVERIFY(grid->model()->flags(cell(10, 20)) & Qt::ItemIsEditable);
        // Holds only while no earlier test has moved the current cell, because init() does not
        // reset it.
        QCOMPARE(grid->currentIndex(), cell(0, 1));
    }

    // These texts lie outside the range that clearInputs() empties, so they are still the ones the
    // window was created with. The leading spaces are part of the stored text and are compared
    // too.
    void headingsAtCreation()
    {
        QCOMPARE(sheetText(0, 0), QStringLiteral("Количество опытов"));
        QCOMPARE(sheetText(1, 15), QStringLiteral("Влажная, чистая"));
        QCOMPARE(Form1->StringGrid1->model()->data(cell(0, 20)).toString(), QStringLiteral("            10"));
        // Column 9 has no heading text because a picture lies over that cell. A null QString
        // compares equal to an empty one, so this means simply "no text".
        QCOMPARE(sheetText(9, 0), QString());
    }

    // The pictures over the headings of columns 9 and 10 show their symbols, and the block separator
    // is a dark line over a light one.
    void picturesAndSeparator()
    {
        for (talviro::PictureButton *button : {Form1->BitBtn1, Form1->BitBtn2}) {
            QVERIFY(!button->accessibleName().isEmpty());
            QVERIFY2(button->pictureSize().isValid(), qPrintable(button->resource()));
            const QImage image = button->grab().toImage();
            // The comparison picture is a button of the same size made with a different resource
            // name. Equal images would mean that the real button draws nothing of its own. The
            // lambda destroys the temporary button as soon as its image is taken.
            const QImage bare = [&] {
                talviro::PictureButton empty(QStringLiteral(":/pictures/none.svg"), QString(), nullptr);
                empty.resize(button->size());
                return empty.grab().toImage();
            }();
            QVERIFY2(image != bare, qPrintable(button->objectName()));
        }
        const QImage line = Form1->Panel1->grab().toImage();
        const QPalette palette = Form1->Panel1->palette();
        // The panel is only two pixels high, so y = 0 and y = 1 are its whole height; x = 300 lies
        // well away from both ends of its 709 pixels.
        QCOMPARE(line.pixelColor(300, 0).rgb(), palette.color(QPalette::Dark).rgb());
        QCOMPARE(line.pixelColor(300, 1).rgb(), palette.color(QPalette::Light).rgb());
    }

    void tabOrderAndFirstFocus()
    {
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form1->StringGrid1));
        QStringList order;
        // The name is noted before Tab is pressed, so the list begins with the grid, and the sixth
        // Tab leads from BitBtn9 back to it.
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
        QSignalSpy closed(Form1, &talviro::MeasurementWindow::closed);
        talviro::SheetView *grid = Form1->StringGrid1;
        grid->setCurrentIndex(cell(2, 3));
        // The old text shows that typing replaces the cell: after "7" the sheet must hold "7", not
        // "old7".
        Form1->sheet().setCell(2, 3, "old");
        QTest::keyClicks(grid, QStringLiteral("7"));
        QVERIFY(grid->isEditing());
        QCOMPARE(sheetText(2, 3), QStringLiteral("7"));
        // The first key went to the grid and opened the editor, which now has the focus, so later
        // keys must be sent to the focus widget.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(",5"));
        QCOMPARE(sheetText(2, 3), QStringLiteral("7,5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Closing the editor may need a turn of the event loop, so the state is polled rather than
        // read once.
        QTRY_VERIFY(!grid->isEditing());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid)); // typing goes on in the grid
        QCOMPARE(sheetText(2, 3), QStringLiteral("7,5"));
        QCOMPARE(closed.count(), 0);
        QVERIFY(Form1->isVisible());
    }

    // The key is carried as an int, since that column type needs no registration, and is cast back
    // to Qt::Key when it is pressed.
    void enterAndF2OpenTheEditorWithTheText_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("F2") << int(Qt::Key_F2);
    }
    void enterAndF2OpenTheEditorWithTheText()
    {
        QFETCH(int, key);
        QSignalSpy closed(Form1, &talviro::MeasurementWindow::closed);
        talviro::SheetView *grid = Form1->StringGrid1;
        Form1->sheet().setCell(0, 4, "abc"); // column 0 is an ordinary cell
        Form1->sheetChanged();
        grid->setCurrentIndex(cell(0, 4));
        QTest::keyClick(grid, Qt::Key(key));
        QVERIFY(grid->isEditing());
        // The cast proves that the focus is in a line edit, and the pointer is then used for the
        // keys while the editor is open.
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("abc"));
        // End drops any selection and puts the cursor after the text, so "d" is appended to give
        // "abcd" instead of replacing "abc".
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, QStringLiteral("d"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!grid->isEditing());
        QCOMPARE(sheetText(0, 4), QStringLiteral("abcd"));
        QCOMPARE(closed.count(), 0);
        // Column 0 is not emptied by clearInputs(), so the row's label is put back here for the
        // tests that follow.
        Form1->sheet().setCell(0, 4, "            4");
        Form1->sheetChanged();
    }

    // Tries both ways into row 0. Up from row 1 leaves the current cell where it is, and a direct
    // setData() call is refused with false and leaves the heading unchanged.
    void headingRowCannotBeSelectedOrEdited()
    {
        talviro::SheetView *grid = Form1->StringGrid1;
        grid->setCurrentIndex(cell(3, 1));
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(grid->currentIndex(), cell(3, 1));
        QVERIFY(!grid->model()->setData(cell(3, 0), QStringLiteral("x"), Qt::EditRole));
        QCOMPARE(sheetText(3, 0), QStringLiteral("      D2"));
    }

    void shiftArrowsSelectARange()
    {
        talviro::SheetView *grid = Form1->StringGrid1;
        grid->setCurrentIndex(cell(2, 2));
        QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
        // From (2, 2) one step right and one down spans columns 2 to 3 and rows 2 to 3, so four
        // cells are selected.
        QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 4);
        QVERIFY(!grid->isEditing());
    }

    // The last text is still in the open editor when "Рассчитать" is pressed: the calculation uses it.
    void calculationUsesTheOpenEditorsText()
    {
        BoxWatchdog watchdog;
        // Leaves cell (3, 20) empty. The keys "5" and "3" below make it "53", and no Enter
        // follows, so the editor is still open when the calculation starts.
        fillExample(true);
        talviro::SheetView *grid = Form1->StringGrid1;
        grid->setCurrentIndex(cell(3, 20));
        QTest::keyClicks(grid, QStringLiteral("5"));
        QVERIFY(grid->isEditing());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        // click() does not move the focus, so the editor is not closed by losing it before the
        // button's handler runs.
        Form1->BitBtn6->click();
        // The box text is read only if there is a box, so building the failure message never
        // indexes an empty list.
        QVERIFY2(watchdog.boxes().empty(),
                 watchdog.boxes().empty() ? "" : qPrintable(watchdog.boxes()[0].text));
        QCOMPARE(sheetText(9, 20), QStringLiteral("0.20732"));
    }

    // Runs the complete example with a real mouse click. Column 9 is sampled in rows 1 and 9, and
    // column 10 in rows 5 and 15, one in each block of ten.
    void workedExampleThroughTheWindow()
    {
        BoxWatchdog watchdog;
        fillExample();
        QTest::mouseClick(Form1->BitBtn6, Qt::LeftButton);
        QVERIFY(watchdog.boxes().empty());
        QCOMPARE(sheetText(9, 1), QStringLiteral("0.34988"));
        QCOMPARE(sheetText(9, 9), QStringLiteral("0.34777"));
        QCOMPARE(sheetText(10, 5), QStringLiteral("0.34839"));
        QCOMPARE(sheetText(10, 15), QStringLiteral("0.20087"));
        // The grid shows what the calculation wrote.
        QCOMPARE(Form1->StringGrid1->model()->data(cell(10, 15)).toString(), QStringLiteral("0.20087"));
    }

    // A failing calculation: the error box with the application title, the message with its full stop
    // and the stop icon; what was written before the failure stays; focus and window come back.
    void errorBoxForAFailingCalculation_data()
    {
        QTest::addColumn<int>("failingRow");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty sheet") << 1 << "'' is not a valid floating point value.";
        QTest::newRow("comma text with a point") << 7 << "'0,5' is not a valid floating point value.";
        QTest::newRow("swapped D1 and D2") << 12 << "Invalid floating point operation.";
    }
    void errorBoxForAFailingCalculation()
    {
        QFETCH(int, failingRow);
        QFETCH(QString, text);
        // Row 1 means the sheet that init() left empty. The other cases start from the full
        // example and spoil D1 in a single row, so every row above it can still be calculated.
        if (failingRow > 1) {
            fillExample();
            if (failingRow == 7)
                Form1->sheet().setCell(2, 7, "0,5");
            else
                Form1->sheet().setCell(2, 12, "90");
        }
        Form1->BitBtn6->setFocus();
        BoxWatchdog watchdog;
        QTest::keyClick(Form1->BitBtn6, Qt::Key_Return); // a focused button is pressed by Enter
        QCOMPARE(int(watchdog.boxes().size()), 1);
        const SeenBox &box = watchdog.boxes()[0];
        QCOMPARE(box.text, text);
        // The caption is the application name, here that of the test program, and not the window's
        // own title.
        QCOMPARE(box.caption, QStringLiteral("test_measurement_window"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        // Results are written row by row: with a failure in row 7, rows 1 to 6 of column 9 are
        // filled and row 7 is empty. With a failure in row 1 the loop checks nothing.
        for (int r = 1; r < failingRow; ++r)
            QVERIFY2(!sheetText(9, r).isEmpty(), qPrintable(QString::number(r)));
        QCOMPARE(sheetText(9, failingRow), QString());
        // Column 10 is still empty even when row 12 fails and the first block is complete, so its
        // values are not written as soon as a block is done.
        QCOMPARE(sheetText(10, 5), QString());
        QVERIFY(Form1->isVisible());
        // The window becomes active again through the event loop after the box closes, so this
        // waits; the focus is compared only after that.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form1));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form1->BitBtn6));
    }

    void picturesAreInert()
    {
        BoxWatchdog watchdog;
        QSignalSpy closed(Form1, &talviro::MeasurementWindow::closed);
        // A copy of the whole sheet, so that the comparison after the clicks finds a change in any
        // cell.
        const sheets::TSheet before = Form1->sheet();
        for (QPushButton *button :
             {static_cast<QPushButton *>(Form1->BitBtn1), static_cast<QPushButton *>(Form1->BitBtn2)}) {
            QTest::mouseClick(button, Qt::LeftButton);
            button->setFocus();
            // Return matters most here: if the picture button let it through, the default button
            // would take it and the closed count would not stay 0.
            QTest::keyClick(button, Qt::Key_Return);
            QTest::keyClick(button, Qt::Key_Space);
        }
        QVERIFY(Form1->sheet() == before);
        QCOMPARE(closed.count(), 0);
        QVERIFY(watchdog.boxes().empty());
        QVERIFY(Form1->isVisible());
    }

    void f1OpensTheHelpTopic()
    {
        BoxWatchdog watchdog;
        // F1 is tried from the grid and from a button, since help must open wherever the focus is.
        for (QWidget *focus :
             {static_cast<QWidget *>(Form1->StringGrid1), static_cast<QWidget *>(Form1->BitBtn9)}) {
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_F1);
            QWidget *viewer = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("HelpViewer") && w->isVisible())
                    viewer = w;
            // Either the viewer shows the topic or it says itself that it found no help file.
            QVERIFY(viewer || !watchdog.boxes().empty());
            // Hiding the viewer makes the second round prove that F1 shows it again, because the
            // search above accepts only a visible window.
            if (viewer)
                viewer->hide();
        }
        // The viewer or a box may have taken the activation, so it is handed back to the window.
        Form1->activateWindow();
    }

    // "Выход" is the default button: Enter that no control uses presses it, which ends the program.
    void enterOnTheWindowPressesExit()
    {
        QSignalSpy closed(Form1, &talviro::MeasurementWindow::closed);
        Form1->StringGrid1->setFocus();
        QTest::keyClick(Form1->StringGrid1, Qt::Key_Return); // the grid uses it
        QVERIFY(Form1->StringGrid1->isEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!Form1->StringGrid1->isEditing());
        QCOMPARE(closed.count(), 0);
        // keyClick() delivers to the widget it is given whatever has the focus, so this Return
        // reaches the window without passing through the grid, which would open its editor.
        QTest::keyClick(Form1, Qt::Key_Return); // nothing focused that uses Enter
        QCOMPARE(closed.count(), 1);
        QVERIFY(!Form1->isVisible());
    }

    // The file dialogs are made by the first open or save command, belong to the window, and offer the
    // name confirmed last.
    void fileDialogsAreMadeOnFirstUse()
    {
        // Both pointers are null until the first command, which is true here only because no
        // earlier test triggers N2 or N3.
        QVERIFY(!Form1->OpenDialog1 && !Form1->SaveDialog1);
        QVERIFY(Form1->findChildren<QFileDialog *>().isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.csv"));
        ModalWatchdog watchdog;
        // The callback is set before the command is triggered, because trigger() does not return
        // until the modal dialog has been closed.
        whenModal([&](QWidget *modal) {
            QCOMPARE(modal, static_cast<QWidget *>(Form1->SaveDialog1));
            QCOMPARE(modal->objectName(), QStringLiteral("SaveDialog1"));
            QCOMPARE(modal->parent(), static_cast<QObject *>(Form1));
            // The name is entered without a suffix, yet the file expected below is sheet.csv, so
            // this also checks that the suffix is added.
            modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(dir.filePath("sheet"));
            // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
            // possible, and as the function is virtual the QFileDialog version still runs.
            static_cast<QDialog *>(modal)->accept(); // QFileDialog::accept, as the Save button
        });
        Form1->N3->trigger();
        QVERIFY(QFile::exists(path));
        QCOMPARE(Form1->windowTitle(), path);

        // Kept to show that the second save command uses the same dialog object again instead of
        // making another.
        QFileDialog *const made = Form1->SaveDialog1;
        QString offered;
        whenModal([&](QWidget *modal) {
            // value(0) gives an empty string if nothing is selected, so a missing name fails the
            // comparison below instead of stopping the program.
            offered = static_cast<QFileDialog *>(modal)->selectedFiles().value(0);
            static_cast<QDialog *>(modal)->reject();
        });
        Form1->N3->trigger();
        QCOMPARE(Form1->SaveDialog1, made);
        QCOMPARE(offered, path);
        // Each command makes only its own dialog: two save commands have not created the open
        // dialog.
        QVERIFY(!Form1->OpenDialog1);

        whenModal([&](QWidget *modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("OpenDialog1"));
            static_cast<QDialog *>(modal)->reject();
        });
        Form1->N2->trigger();
        QVERIFY(Form1->OpenDialog1);
        QCOMPARE(Form1->findChildren<QFileDialog *>().size(), 2);
        QVERIFY(!watchdog.fired());
        // Saving turned the title into the file path. The window is shared and init() does not
        // reset the title, so it is restored here.
        Form1->setWindowTitle(QStringLiteral("Тальвиро"));
    }

    void exitCommandsEndTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("menu item") << "menu";
        QTest::newRow("close box") << "close";
    }
    // All three ways out must end the same way, with exactly one closed signal and a hidden
    // window. The window object survives, and init() shows it again for the next row.
    void exitCommandsEndTheProgram()
    {
        QFETCH(QString, how);
        QSignalSpy closed(Form1, &talviro::MeasurementWindow::closed);
        if (how == "button")
            Form1->BitBtn8->click();
        else if (how == "menu")
            Form1->N5->trigger();
        else
            QVERIFY(Form1->close());
        QCOMPARE(closed.count(), 1);
        QVERIFY(!Form1->isVisible());
    }
};

TALVIRO_UI_TEST_MAIN(TestMeasurementWindow, "C")
#include "test_measurement_window.moc"
