// Clipboard, clearing and undo in the grids: the clipboard text both ways, then the commands through
// the keys and the context menu of the measurement grid, and the read-only summary grid.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QUndoStack>
#include <QtTest>

#include "sheets/measurement_sheet.h"
#include "tests/windows/ui_fixture.h"
#include "windows/forms/measurement_window.h"
#include "windows/forms/processing_window.h"
#include "windows/grid/grid_editing.h"
#include "windows/grid/sheet_model.h"

using namespace ui_test;
using talviro::CellRect;

namespace {

// Drives the grids as a user would, with key clicks, a context menu event and triggered actions,
// and then checks the session's sheets, the clipboard and the undo stack. The parser and the
// writer of clipboard text are tested directly first, and the paste and copy tests build on their
// rules. Before each test, and each data row of a test, the measurement sheet is refilled with
// texts that name their own column and row, so a misplaced write shows. Key tests need the window
// active and the grid focused, which the same preparation takes care of.
struct Cell {
    int column;
    int row;
    QString text;
};
using Cells = QList<Cell>;
using Rows = QList<QStringList>;

talviro::SheetView *grid()
{
    return control<talviro::SheetView>(measurementWindow(), "StringGrid1");
}
talviro::GridEditing *editing()
{
    return talviro::gridEditing(control<talviro::SheetView>(measurementWindow(), "StringGrid1"));
}
// Takes the column first, like the sheet's own calls, and swaps the two for the model, which wants
// the row first.
QModelIndex cell(int column, int row)
{
    return grid()->model()->index(row, column);
}
// Reads the session's sheet and not the grid's model, so a check through it proves that the text
// was really stored.
QString sheetText(int column, int row)
{
    return QString::fromStdString(session().measurements().cell(column, row));
}
QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

// The headings and labels as created, and a text in every input cell so that each write shows.
void resetSheet()
{
    sheets::TSheet sheet = sheets::makeMeasurementSheet();
    sheets::fillMeasurementHeadings(sheet);
    // Column 2 of row 1 gets "v2_1", column 8 of row 20 "v8_20". Columns 0 and 1 keep their
    // labels, and columns 9 and 10 stay as they were made.
    for (int r = 1; r <= 20; ++r)
        for (int c = 2; c <= 8; ++c)
            sheet.setCell(c, r, "v" + std::to_string(c) + "_" + std::to_string(r));
    loadMeasurements(sheet);
}

// All four bounds are inclusive, unlike CellRect, which takes a width and a height. The current
// cell is set first because setting it also changes the selection and would undo a rectangle
// selected before.
void select(int left, int top, int right, int bottom)
{
    grid()->setCurrentIndex(cell(left, top));
    grid()->selectionModel()->select(QItemSelection(cell(left, top), cell(right, bottom)),
                                     QItemSelectionModel::ClearAndSelect);
}

void press(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, key, modifiers);
}

// Matches the whole text and returns null if no action has it. Callers trigger the result
// unchecked, so the texts they pass must be those of the menu.
QAction *menuAction(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

QStringList actionTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// Opens the grid's context menu with a right click's event over the cell.
QMenu *openContextMenu(talviro::SheetView *view, const QModelIndex &index)
{
    // visualRect gives viewport coordinates, so the event goes to the viewport and needs the
    // global position worked out separately.
    const QPoint pos = view->visualRect(index).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
    // sendEvent returns after the event was handled, so the next lines can already see whether the
    // menu opened.
    QApplication::sendEvent(view->viewport(), &event);
    QMenu *menu = talviro::gridEditing(view)->contextMenu();
    return menu->isVisible() ? menu : nullptr;
}

} // namespace

// Lets Cells be a test data column. It has to stand outside the unnamed namespace, and Rows needs
// no such line because Qt knows lists of its own types.
Q_DECLARE_METATYPE(Cells)

class TestGridEditing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startWindowSet()); }
    void cleanupTestCase() { destroyWindowSet(); }
    void init()
    {
        // A test that failed halfway may leave an editor open. It is closed before the sheet is
        // refilled, so whatever it stores is overwritten and cannot reach the next test.
        if (grid()->isEditing())
            press(QApplication::focusWidget(), Qt::Key_Return);
        resetSheet();
        measurementWindow()->show();
        measurementWindow()->activateWindow();
        // Without an active window the focus calls have no effect, and the tests could not find
        // the cell editor through focusWidget().
        QVERIFY(QTest::qWaitForWindowActive(measurementWindow()));
        grid()->setFocus();
        grid()->clearSelection();
    }

    // Reading a clipboard text; what the grid pastes follows from these rows.
    void parsePasteText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("empty text holds nothing") << QString() << Rows{};
        QTest::newRow("one cell, no line break") << "12" << Rows{{"12"}};
        // A lone line break is one row with one empty cell, while an empty text has no rows at
        // all. That difference lets a copied empty cell clear its target.
        QTest::newRow("an empty cell copied alone") << "\n" << Rows{{""}};
        QTest::newRow("trailing line break ends the row") << "1\t2\n3\t4\n" << Rows{{"1", "2"}, {"3", "4"}};
        // CR and LF together count as one break; taken as two they would put an empty row between
        // 1 and 2.
        QTest::newRow("CRLF and a lone CR") << "1\r\n2\r3" << Rows{{"1"}, {"2"}, {"3"}};
        QTest::newRow("empty line in the middle kept") << "1\n\n2\n" << Rows{{"1"}, {""}, {"2"}};
        QTest::newRow("ragged rows") << "1\t2\t3\n4\n\t5" << Rows{{"1", "2", "3"}, {"4"}, {"", "5"}};
        QTest::newRow("tab at the end: an empty last cell") << "1\t" << Rows{{"1", ""}};
        QTest::newRow("spaces and commas kept") << " 1,5 \t0.40" << Rows{{" 1,5 ", "0.40"}};
        // Inside quotes a tab or line break belongs to the cell, and CRLF is kept as it is, not
        // turned into LF.
        QTest::newRow("quoted tab and line breaks") << "\"a\tb\"\t\"c\r\nd\"\n" << Rows{{"a\tb", "c\r\nd"}};
        // Of the three quotes at the end, the first two stand for one quote in the text and the
        // last closes the cell.
        QTest::newRow("doubled quotes inside quotes") << "\"say \"\"hi\"\"\"" << Rows{{"say \"hi\""}};
        QTest::newRow("quote not at the start is literal") << "a\"b\t5\"" << Rows{{"a\"b", "5\""}};
        // With no closing quote the first one is ordinary text, so the tab after it still
        // separates two cells.
        QTest::newRow("unclosed quote is literal") << "\"5\t6\n" << Rows{{"\"5", "6"}};
        // A closing quote counts only before a tab, a line break or the end. Here b follows it, so
        // both quotes stay in the text.
        QTest::newRow("text after the closing quote: literal") << "\"a\"b\tc" << Rows{{"\"a\"b", "c"}};
        QTest::newRow("empty quoted cell") << "\"\"\tx" << Rows{{"", "x"}};
    }
    void parsePasteText()
    {
        QFETCH(QString, text);
        QFETCH(Rows, rows);
        QCOMPARE(talviro::parsePasteText(text), rows);
    }

    // Every cell text comes back from its own copy exactly, whatever it holds.
    void copyTextReadsBack()
    {
        // Each text tries one thing that could break the format: separators, line breaks, quotes
        // in different places, outer blanks and nothing at all.
        const QStringList texts = {"",   "12,5",       " padded ", "a\tb",   "line\nbreak", "cr\r\nlf",
                                   "\"", "\"quoted\"", "in\"side", "\"\t\"", "end\t"};
        sheets::TSheet sheet(static_cast<int>(texts.size()), 2);
        for (int c = 0; c < texts.size(); ++c) {
            sheet.setCell(c, 0, texts[c].toStdString());
            // A plain second row shows that the line breaks inside the first row's cells do not
            // shift what comes after them.
            sheet.setCell(c, 1, "x");
        }
        const QString text = talviro::copyText(sheet, CellRect(0, 0, sheet.columnCount(), 2));
        QCOMPARE(talviro::parsePasteText(text), (Rows{texts, QStringList(texts.size(), "x")}));
        // Plain texts stay plain: what a spreadsheet expects.
        QCOMPARE(talviro::copyText(sheet, CellRect(1, 0, 3, 1)),
                 QStringLiteral("12,5\t padded \t\"a\tb\"\n"));
        // Column 8 holds a quote that is not at the start. It is written bare, because the parser
        // reads such a quote literally.
        QCOMPARE(talviro::copyText(sheet, CellRect(8, 0, 1, 1)), QStringLiteral("in\"side\n"));
    }

    // Ctrl+C on a rectangle selected with Shift and the arrows puts exactly those cells on the clipboard.
    void copySelectionWithTheKeys()
    {
        session().setMeasurementCell(3, 2, "with\ttab");
        session().setMeasurementCell(4, 3, "");
        // Two steps right and one down from here select columns 2 to 4 of rows 2 and 3.
        grid()->setCurrentIndex(cell(2, 2));
        press(grid(), Qt::Key_Right, Qt::ShiftModifier);
        press(grid(), Qt::Key_Right, Qt::ShiftModifier);
        press(grid(), Qt::Key_Down, Qt::ShiftModifier);
        // Emptied first so that a text left by another test cannot pass for the copy.
        clipboard()->clear();
        press(grid(), Qt::Key_C, Qt::ControlModifier);
        // The tab inside column 3 makes that cell quoted, and the empty cell at the end of row 3
        // leaves a tab right before the line break.
        QCOMPARE(clipboard()->text(), QStringLiteral("v2_2\t\"with\ttab\"\tv4_2\nv2_3\tv3_3\t\n"));
        QVERIFY(!grid()->isEditing());
    }

    // Ctrl+V from the current cell on, then Ctrl+Z back to the sheet before it and Ctrl+Y (and
    // Ctrl+Shift+Z) forward again. Every cell not listed keeps its text; nothing is calculated.
    void pasteAndUndo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<Cells>("written");
        QTest::newRow("single cell") << "7" << 2 << 1 << Cells{{2, 1, "7"}};
        QTest::newRow("single cell with its line break") << "7\n" << 2 << 1 << Cells{{2, 1, "7"}};
        QTest::newRow("block") << "1\t2\n3\t4\n"
                               << 2 << 4 << Cells{{2, 4, "1"}, {3, 4, "2"}, {2, 5, "3"}, {3, 5, "4"}};
        // Only two columns and two rows are left from column 9, row 19. So c, f and the whole
        // third line are dropped, and nothing wraps around.
        QTest::newRow("block over the right and bottom edges")
            << "a\tb\tc\nd\te\tf\ng\th\ti\n"
            << 9 << 19 << Cells{{9, 19, "a"}, {10, 19, "b"}, {9, 20, "d"}, {10, 20, "e"}};
        // The line "4" writes column 2 alone. The line that starts with a tab empties column 2 of
        // row 3 and puts 5 beside it, while column 4 keeps its text.
        QTest::newRow("ragged rows leave the rest alone")
            << "1\t2\t3\n4\n\t5\n"
            << 2 << 1 << Cells{{2, 1, "1"}, {3, 1, "2"}, {4, 1, "3"}, {2, 2, "4"}, {2, 3, ""}, {3, 3, "5"}};
        QTest::newRow("CRLF") << "1\t2\r\n3\t4\r\n"
                              << 5 << 10 << Cells{{5, 10, "1"}, {6, 10, "2"}, {5, 11, "3"}, {6, 11, "4"}};
        QTest::newRow("no trailing line break") << "1\n2" << 0 << 1 << Cells{{0, 1, "1"}, {0, 2, "2"}};
        // Pasting does not read numbers: the blanks, the decimal comma and a value too large for a
        // double are stored as typed.
        QTest::newRow("texts as they are")
            << " 0,5 \t1e400\tabc" << 4 << 1 << Cells{{4, 1, " 0,5 "}, {5, 1, "1e400"}, {6, 1, "abc"}};
        QTest::newRow("tab and line break inside cells") << "\"a\tb\"\t\"c\nd\"\n"
                                                         << 2 << 7 << Cells{{2, 7, "a\tb"}, {3, 7, "c\nd"}};
        QTest::newRow("empty cells in the block empty the sheet's")
            << "\t\t\n"
            << 2 << 1 << Cells{{2, 1, ""}, {3, 1, ""}, {4, 1, ""}};
        QTest::newRow("labels and numbers can be overwritten")
            << "x\ty" << 0 << 11 << Cells{{0, 11, "x"}, {1, 11, "y"}};
    }
    void pasteAndUndo()
    {
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(Cells, written);

        const sheets::TSheet before = session().measurements();
        // A copy of the whole sheet with just the listed cells changed, so comparing sheets also
        // catches a write to any other cell.
        sheets::TSheet expected = before;
        for (const Cell &c : written)
            expected.setCell(c.column, c.row, c.text.toStdString());

        // Set up before the paste to see that the model announces the change; without that signal
        // the view would go on showing the old texts.
        QSignalSpy repaints(grid()->model(), &QAbstractItemModel::dataChanged);
        clipboard()->setText(text);
        grid()->setCurrentIndex(cell(column, row));
        press(grid(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(session().measurements() == expected);
        QVERIFY(!repaints.isEmpty());
        for (const Cell &c : written)
            QCOMPARE(grid()->model()->data(cell(c.column, c.row), Qt::DisplayRole).toString(), c.text);

        press(grid(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(session().measurements() == before);
        press(grid(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(session().measurements() == expected);
        press(grid(), Qt::Key_Z, Qt::ControlModifier);
        press(grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(session().measurements() == expected);
    }

    // An empty clipboard pastes nothing and makes no step; a block from the last row is cut there.
    void pastePastTheLastRowAndAnEmptyClipboard()
    {
        const sheets::TSheet before = session().measurements();
        // An empty clipboard gives the parser no rows, so there is nothing to write and no step to
        // record.
        clipboard()->clear();
        grid()->setCurrentIndex(cell(2, 1));
        press(grid(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(session().measurements() == before);
        QVERIFY(!editing()->undoStack()->canUndo());
        clipboard()->setText("a\nb\nc\n");
        // Row 20 is the last, so only a fits; b and c must not turn up in the heading row, which
        // is compared next.
        grid()->setCurrentIndex(cell(2, 20));
        press(grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(sheetText(2, 20), QStringLiteral("a"));
        for (int c = 0; c < 11; ++c)
            QCOMPARE(session().measurements().cell(c, 0), before.cell(c, 0));
        // The cut paste is one step, and the empty one before it added none.
        QCOMPARE(editing()->undoStack()->count(), 1);
    }

    // Delete empties the selected cells of rows 1-20; the headings stay, also when the selection
    // names row 0. One undo brings all of them back.
    void deleteClearsTheSelection()
    {
        const sheets::TSheet before = session().measurements();
        // Columns 1 to 3 of rows 0 to 2, so the heading row is selected along with two rows that
        // can be cleared.
        select(1, 0, 3, 2);
        press(grid(), Qt::Key_Delete);
        for (int c = 0; c < 11; ++c)
            QCOMPARE(session().measurements().cell(c, 0), before.cell(c, 0));
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 3; ++c)
                QCOMPARE(sheetText(c, r), QString());
        // The cells just left and right of the selection must keep their texts.
        QCOMPARE(sheetText(0, 1), QString::fromStdString(before.cell(0, 1)));
        QCOMPARE(sheetText(4, 1), QStringLiteral("v4_1"));
        QVERIFY(!grid()->isEditing()); // Delete is not a typed character
        press(grid(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(session().measurements() == before);
    }

    // One editor session, however many keys were typed, is one undo step; the editing rules stay:
    // a typed key opens the editor with it, Enter closes it.
    void typedEditIsOneUndoStep()
    {
        grid()->setCurrentIndex(cell(2, 3));
        QTest::keyClicks(grid(), QStringLiteral("1"));
        QVERIFY(grid()->isEditing());
        // The open editor has the focus, and the following keys must go to it, not to the grid.
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        // The typed key replaces the old "v2_3" and is not added to it.
        QCOMPARE(editor->text(), QStringLiteral("1"));
        QTest::keyClicks(editor, QStringLiteral("2,5"));
        press(editor, Qt::Key_Backspace);              // the editor keeps its own keys
        press(editor, Qt::Key_Z, Qt::ControlModifier); // ... Ctrl+Z included: the grid's undo does not run
        // The sheet already holds the editor's text while the editor is open, so each change is
        // stored at once and not only on Enter.
        QCOMPARE(sheetText(2, 3), editor->text());
        QTest::keyClicks(editor, QStringLiteral("7"));
        // Read before Enter, since the editor may be gone once it has closed.
        const QString typed = editor->text();
        press(editor, Qt::Key_Return);
        QVERIFY(!grid()->isEditing());
        QCOMPARE(sheetText(2, 3), typed);

        // F2 and Enter at once change nothing and make no step.
        press(grid(), Qt::Key_F2);
        press(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(editing()->undoStack()->count(), 1);

        press(grid(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(sheetText(2, 3), QStringLiteral("v2_3"));
        press(grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(sheetText(2, 3), typed);
    }

    // Steps of all three kinds undo in reverse order; a new step drops what could be redone.
    void stepsUndoInOrder()
    {
        const sheets::TSheet start = session().measurements();
        // Typing, pasting and clearing all hit this same cell, so undoing them in the wrong order
        // would give a different sheet.
        grid()->setCurrentIndex(cell(4, 4));
        QTest::keyClicks(grid(), QStringLiteral("9"));
        press(QApplication::focusWidget(), Qt::Key_Return);
        const sheets::TSheet typed = session().measurements();
        clipboard()->setText("p\tq\n");
        grid()->setCurrentIndex(cell(4, 4));
        press(grid(), Qt::Key_V, Qt::ControlModifier);
        const sheets::TSheet pasted = session().measurements();
        select(4, 4, 5, 4);
        press(grid(), Qt::Key_Delete);

        press(grid(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(session().measurements() == pasted);
        press(grid(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(session().measurements() == typed);
        press(grid(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(session().measurements() == start);
        press(grid(), Qt::Key_Z, Qt::ControlModifier); // nothing more to undo
        QVERIFY(session().measurements() == start);

        // Redoes the typing only. The paste and the clearing can still be redone until the next
        // command makes a new step.
        press(grid(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(session().measurements() == typed);
        select(2, 2, 2, 2);
        press(grid(), Qt::Key_Delete);
        QVERIFY(!editing()->redoAction()->isEnabled());
        press(grid(), Qt::Key_Y, Qt::ControlModifier);
        // The 9 is still there: had the dropped paste been redone, this cell would hold p.
        QCOMPARE(sheetText(4, 4), QStringLiteral("9"));
        QCOMPARE(sheetText(2, 2), QString());
    }

    // A sheet replaced behind the grid (a document opened) cannot be undone into the one before.
    void replacedSheetStartsWithoutSteps()
    {
        clipboard()->setText("x");
        grid()->setCurrentIndex(cell(2, 1));
        press(grid(), Qt::Key_V, Qt::ControlModifier);
        // Changes the session without the grid's commands. The reload then tells the grid, which
        // must forget the step that still remembers "v2_1".
        session().setMeasurementCell(2, 1, "loaded");
        reloadMeasurements();
        press(grid(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(sheetText(2, 1), QStringLiteral("loaded"));
    }

    // The same commands from the grid's context menu.
    void contextMenuCommands()
    {
        QMenu *menu = openContextMenu(grid(), cell(2, 6));
        QVERIFY(menu);
        QCOMPARE(actionTexts(menu),
                 (QStringList{"Копировать", "Вставить", "Очистить", "Отменить", "Повторить"}));
        // The menu was opened only to check its items; the actions below are triggered directly
        // and do not need it on screen.
        menu->hide();

        const sheets::TSheet before = session().measurements();
        select(2, 6, 3, 6);
        menuAction(menu, "Копировать")->trigger();
        QCOMPARE(clipboard()->text(), QStringLiteral("v2_6\tv3_6\n"));
        // Moves the paste target and leaves the old selection, so the two copied cells land in
        // columns 5 and 6 of row 8.
        grid()->setCurrentIndex(cell(5, 8));
        menuAction(menu, "Вставить")->trigger();
        QCOMPARE(sheetText(5, 8), QStringLiteral("v2_6"));
        QCOMPARE(sheetText(6, 8), QStringLiteral("v3_6"));
        const sheets::TSheet pasted = session().measurements();
        menuAction(menu, "Очистить")->trigger(); // the pasted block is the selection now
        QCOMPARE(sheetText(5, 8), QString());
        QCOMPARE(sheetText(6, 8), QString());
        // The neighbour stays, so clearing took exactly the two pasted cells.
        QCOMPARE(sheetText(7, 8), QStringLiteral("v7_8"));
        menuAction(menu, "Отменить")->trigger();
        QVERIFY(session().measurements() == pasted);
        // Two undos reach the first state, one for clearing and one for pasting; copying makes no
        // step.
        menuAction(menu, "Отменить")->trigger();
        QVERIFY(session().measurements() == before);
        menuAction(menu, "Повторить")->trigger();
        QVERIFY(session().measurements() == pasted);
    }

    // A menu command while a cell editor is still open closes it first: the typing becomes its own step
    // and the editor cannot store its stale text again afterwards.
    void menuCommandWhileEditing()
    {
        grid()->setCurrentIndex(cell(3, 9));
        QTest::keyClicks(grid(), QStringLiteral("4"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        QVERIFY(grid()->isEditing());
        // Triggered through the action, because an open editor keeps Ctrl+Z for itself. Closing
        // the editor stores 42 as a step, and the undo then takes back that very step.
        editing()->undoAction()->trigger();
        QVERIFY(!grid()->isEditing());
        QCOMPARE(sheetText(3, 9), QStringLiteral("v3_9"));
        editing()->redoAction()->trigger();
        QCOMPARE(sheetText(3, 9), QStringLiteral("42"));
    }

    // The summary grid copies, and nothing else: no paste, no clearing, no undo.
    void summaryGridOnlyCopies()
    {
        processingWindow()->show();
        processingWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(processingWindow()));
        talviro::SheetView *summary = control<talviro::SheetView>(processingWindow(), "StringGrid1");
        summary->setFocus();
        // The summary is filled by the calculation, so these steps come before the copy of it that
        // the checks use.
        loadExample('.');
        session().computeFriction();
        session().setStudentText(QStringLiteral("2.3"));
        session().runProcessing();
        const sheets::TSheet before = session().summary();

        summary->setCurrentIndex(summary->model()->index(1, 1));
        summary->selectionModel()->select(
            QItemSelection(summary->model()->index(1, 1), summary->model()->index(2, 2)),
            QItemSelectionModel::ClearAndSelect);
        press(summary, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard()->text(), talviro::copyText(before, talviro::CellRect(1, 1, 2, 2)));
        // Compares with the sheet's own text as well, so the check does not rest on copyText
        // alone.
        QVERIFY(clipboard()->text().startsWith(QString::fromStdString(before.cell(1, 1) + '\t')));

        press(summary, Qt::Key_V, Qt::ControlModifier);
        press(summary, Qt::Key_Delete);
        press(summary, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(session().summary() == before);

        QMenu *menu = openContextMenu(summary, summary->model()->index(1, 1));
        QVERIFY(menu);
        QCOMPARE(actionTexts(menu), QStringList{"Копировать"});
        menu->hide();
        talviro::GridEditing *commands = talviro::gridEditing(summary);
        // Commands the grid lacks are null pointers, not disabled actions, so code that takes
        // actions from a summary grid has to check them.
        QVERIFY(!commands->pasteAction() && !commands->clearAction() && !commands->undoAction());
        processingWindow()->hide();
    }
};

TALVIRO_UI_TEST_MAIN(TestGridEditing, "C.UTF-8")
#include "test_grid_editing.moc"
