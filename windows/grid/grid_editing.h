#pragma once
// Clipboard, clearing and undo in a grid over a TSheet.
//
// The clipboard text is the one spreadsheets exchange: the cells of a row separated by tabs, every row
// ended by a line break. A cell whose text holds a tab or a line break, or begins with a double quote,
// is written inside double quotes with each of its own quotes doubled, as spreadsheets write it; any
// other cell is written as it is. Reading takes LF, CRLF and a lone CR as line breaks; a line break at
// the very end closes the last row rather than starting an empty one. A field is read as quoted only
// when it is well formed (it begins with a quote and its closing quote is followed by a tab, a line
// break or the end of the text); any other field is taken literally, so a typed text such as "5 stays
// as it is. Pasting stores every cell's text exactly: nothing is trimmed or converted.
//
// GridEditing gives a grid these commands, each on its key (only while the grid itself has the focus,
// so an open cell editor keeps its own keys) and in the grid's context menu:
//   "Копировать" Ctrl+C  the selected cells to the clipboard;
//   "Вставить"   Ctrl+V  the clipboard's block from the current cell on, cut at the editable part;
//   "Очистить"   Delete  empties the selected editable cells;
//   "Отменить"   Ctrl+Z  undoes the last paste, clearing or cell edit;
//   "Повторить"  Ctrl+Shift+Z, Ctrl+Y  does it again.
// One in-place edit, from opening the cell editor to closing it, is one undo step. A read-only grid
// has copying only. No command runs a calculation.
#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <optional>
#include <vector>

#include "sheets/sheet.h"

class QAction;
class QMenu;
class QUndoStack;

namespace talviro {

class SheetModel;
class SheetView;

// A rectangle of cells: x is the column, y the row.
using CellRect = QRect;

struct CellChange {
    int column = 0;
    int row = 0;
    QString before;
    QString after;
};
using CellChanges = std::vector<CellChange>;

// The clipboard text of the cells in the rectangle (clipped by the sheet).
QString copyText(const sheets::TSheet &sheet, const CellRect &cells);
// The rows of cells a clipboard text holds; an empty text holds none.
QList<QStringList> parsePasteText(const QString &text);
// The cells that pasting the rows at start changes, row by row and left to right; cells outside
// writable are left out, and so are cells that already hold the pasted text.
CellChanges pasteChanges(const sheets::TSheet &sheet, QPoint start, const QList<QStringList> &rows,
                         const CellRect &writable);
// The cells of the rectangle inside writable that clearing empties.
CellChanges clearChanges(const sheets::TSheet &sheet, const CellRect &cells, const CellRect &writable);

class GridEditing : public QObject {
    Q_OBJECT
public:
    enum class Mode { Editable, ReadOnly };

    // Becomes a child of the view and adds the commands to it.
    GridEditing(SheetView *view, Mode mode);
    ~GridEditing() override;

    QAction *copyAction() const { return m_copy; }
    QAction *pasteAction() const { return m_paste; } // nullptr, as the other three, in a read-only grid
    QAction *clearAction() const { return m_clear; }
    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }
    QMenu *contextMenu() const { return m_menu; }
    QUndoStack *undoStack() const { return m_stack; }

    // The cells the commands work on: the selection's bounding rectangle, or the current cell.
    CellRect selectedCells() const;
    // The cells that can be written: all but the fixed rows and columns (none in a read-only grid).
    CellRect writableCells() const;

    void copy();
    void paste();
    void clear();
    void undo();
    void redo();
    // Forgets every undo step; for a sheet that was replaced behind the grid (a document opened).
    void clearHistory();

private:
    friend class CellsCommand;
    void apply(const CellChanges &changes, bool forward);
    void push(const CellChanges &changes, bool done);
    void cellWritten(const QModelIndex &index, const QString &before);
    void finishEdit();
    void endEditing();
    void updateActions();

    struct EditSession {
        QPersistentModelIndex index;
        QString before;
    };

    SheetView *m_view;
    SheetModel *m_model;
    QUndoStack *m_stack = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_clear = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    std::optional<EditSession> m_session;
    bool m_applying = false;
};

// Gives the grid its clipboard, clearing and undo commands; the grid owns the result.
GridEditing *installGridEditing(SheetView *view, GridEditing::Mode mode);
// The commands installed on the grid, or nullptr.
GridEditing *gridEditing(const SheetView *view);

} // namespace talviro
