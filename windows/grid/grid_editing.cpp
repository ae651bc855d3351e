/*
 * Gives a sheet view copying, pasting, clearing, undo and redo. Free functions turn the clipboard
 * or a selection into a list of cell changes without writing anything; push() makes that list one
 * undo step, and the step writes it through the model. Typed edits go the other way: the model
 * already has them, cellWritten() remembers the text from before the edit, and finishEdit()
 * records the whole edit as one step. The commands that change cells end an open edit first, so
 * steps reach the stack in the order they happened.
 */
#include "windows/grid/grid_editing.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QUndoStack>
#include <algorithm>

#include "windows/grid/sheet_model.h"

namespace talviro {

namespace {

bool isSeparator(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\r';
}

// A quote inside the text needs no quoting, since parsePasteText() looks for one only at the start
// of a field. A text that begins with a quote does, or it would be read back as a quoted field.
bool needsQuotes(const QString &text)
{
    return text.startsWith(u'"') || std::any_of(text.begin(), text.end(), isSeparator);
}

// Inner quotes are doubled before the outer pair is added: "a becomes """a".
QString quoted(QString text)
{
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

// Reads the quoted field that begins at text[from]; its end is the position after the closing quote.
// Nothing when the field is not well formed.
std::optional<QString> readQuoted(const QString &text, qsizetype from, qsizetype &end)
{
    // For "a""b" followed by a tab, the doubled quote at positions 2 and 3 gives one quote, the
    // quote at 5 closes the field, end becomes 6 and the result is a"b.
    QString field;
    for (qsizetype i = from + 1; i < text.size(); ++i) {
        if (text[i] != u'"') {
            field += text[i];
            continue;
        }
        // Tested before the closing quote: the first of a doubled pair would otherwise look like a
        // closing quote with text after it.
        if (i + 1 < text.size() && text[i + 1] == u'"') {
            field += u'"';
            ++i;
            continue;
        }
        if (i + 1 < text.size() && !isSeparator(text[i + 1]))
            return std::nullopt; // text after the closing quote: not a quoted field
        end = i + 1;
        return field;
    }
    return std::nullopt; // never closed
}

QString cellText(const sheets::TSheet &sheet, int column, int row)
{
    return QString::fromStdString(sheet.cell(column, row));
}

CellRect sheetRect(const sheets::TSheet &sheet)
{
    return CellRect(0, 0, sheet.columnCount(), sheet.rowCount());
}

} // namespace

// Cells are parted by tabs and every row ends with a line feed, the last one too: a block of 1, 2
// over 3, 4 gives "1\t2\n3\t4\n". parsePasteText() makes no extra row of that last line feed.
QString copyText(const sheets::TSheet &sheet, const CellRect &cells)
{
    const CellRect area = cells.intersected(sheetRect(sheet));
    QString text;
    for (int r = area.top(); r <= area.bottom(); ++r) {
        for (int c = area.left(); c <= area.right(); ++c) {
            if (c > area.left())
                text += u'\t';
            const QString cell = cellText(sheet, c, r);
            text += needsQuotes(cell) ? quoted(cell) : cell;
        }
        text += u'\n';
    }
    return text;
}

// Splits the text into rows that may differ in length: "1\t2\r\n3" gives a row of two cells and a
// row of one. An empty line becomes a row with one empty cell, and empty text gives no rows.
QList<QStringList> parsePasteText(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        qsizetype end = i;
        std::optional<QString> field;
        if (text[i] == u'"')
            field = readQuoted(text, i, end);
        // A failed readQuoted() leaves end at i, so the field is read again as plain text, its
        // opening quote included.
        if (!field) {
            while (end < n && !isSeparator(text[end]))
                ++end;
            field = text.mid(i, end - i);
        }
        row.append(*field);
        if (end == n)
            break;
        if (text[end] == u'\t') {
            i = end + 1;
            if (i == n)
                row.append(QString()); // a tab at the very end ends with an empty cell
            continue;
        }
        rows.append(row);
        row.clear();
        // A carriage return with a line feed is one line break and is skipped as a pair; either
        // alone counts as a break as well.
        i = end + (text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n' ? 2 : 1);
    }
    // The last line may lack a line break; its cells are still waiting in row.
    if (!row.isEmpty())
        rows.append(row);
    return rows;
}

// Cells whose text would stay the same are left out, so pasting identical text gives an empty list
// and no undo step. Cells that a short row does not reach keep their text.
CellChanges pasteChanges(const sheets::TSheet &sheet, QPoint start, const QList<QStringList> &rows,
                         const CellRect &writable)
{
    const CellRect area = writable.intersected(sheetRect(sheet));
    CellChanges changes;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const qsizetype row = start.y() + r;
        if (row > area.bottom())
            break;
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const qsizetype column = start.x() + c;
            if (column > area.right())
                break;
            // Cells above or left of the writable area are skipped, but their text is still used
            // up, so the rest of the block keeps its place. Past the bottom or right edge the
            // loops can stop, as everything later lies further out.
            if (!area.contains(int(column), int(row)))
                continue;
            const QString before = cellText(sheet, int(column), int(row));
            if (before != rows[r][c])
                changes.push_back({int(column), int(row), before, rows[r][c]});
        }
    }
    return changes;
}

// Only cells inside the selection, the writable area and the sheet count, and those already empty
// are left out.
CellChanges clearChanges(const sheets::TSheet &sheet, const CellRect &cells, const CellRect &writable)
{
    const CellRect area = cells.intersected(writable).intersected(sheetRect(sheet));
    CellChanges changes;
    for (int r = area.top(); r <= area.bottom(); ++r)
        for (int c = area.left(); c <= area.right(); ++c)
            if (const QString before = cellText(sheet, c, r); !before.isEmpty())
                changes.push_back({c, r, before, QString()});
    return changes;
}

// One undo step: the cells a paste, a clearing or an in-place edit changed.
class CellsCommand : public QUndoCommand {
public:
    // done: the changes are in the sheet already (an edit typed into the cell).
    CellsCommand(GridEditing &editing, CellChanges changes, bool done)
        : m_editing(editing), m_changes(std::move(changes)), m_skipRedo(done)
    {
    }

    // QUndoStack::push() calls redo() at once, and that call is what writes a paste or a clearing.
    // For a typed edit the text is already in the cell, so only that first call is skipped; a redo
    // after an undo writes as usual.
    void redo() override
    {
        if (m_skipRedo) {
            m_skipRedo = false;
            return;
        }
        m_editing.apply(m_changes, true);
    }
    void undo() override { m_editing.apply(m_changes, false); }

private:
    GridEditing &m_editing;
    CellChanges m_changes;
    bool m_skipRedo;
};

namespace {

QAction *newCommand(QWidget *view, const QString &text, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, view);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut); // an open cell editor keeps these keys
    // A widget shortcut works while a widget that holds the action has the focus, so the view must
    // hold it as well as the menu.
    view->addAction(action);
    return action;
}

} // namespace

// The view owns this object. Without Mode::Editable only copying is set up and no undo stack is
// made; the other commands test m_stack and return.
GridEditing::GridEditing(SheetView *view, Mode mode)
    : QObject(view), m_view(view), m_model(view->sheetModel())
{
    setObjectName(QStringLiteral("gridEditing"));
    m_menu = new QMenu(view);
    m_copy = newCommand(view, tr("Копировать"), {QKeySequence(Qt::CTRL | Qt::Key_C)});
    connect(m_copy, &QAction::triggered, this, &GridEditing::copy);
    m_menu->addAction(m_copy);

    if (mode == Mode::Editable) {
        m_stack = new QUndoStack(this);
        m_paste = newCommand(view, tr("Вставить"), {QKeySequence(Qt::CTRL | Qt::Key_V)});
        m_clear = newCommand(view, tr("Очистить"), {QKeySequence(Qt::Key_Delete)});
        m_undo = newCommand(view, tr("Отменить"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
        m_redo =
            newCommand(view, tr("Повторить"),
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
        connect(m_paste, &QAction::triggered, this, &GridEditing::paste);
        connect(m_clear, &QAction::triggered, this, &GridEditing::clear);
        connect(m_undo, &QAction::triggered, this, &GridEditing::undo);
        connect(m_redo, &QAction::triggered, this, &GridEditing::redo);
        m_menu->addActions({m_paste, m_clear});
        m_menu->addSeparator();
        m_menu->addActions({m_undo, m_redo});

        // Only what the user typed into the cell editor comes here; the commands write with m_applying set.
        connect(m_model, &SheetModel::cellWritten, this, &GridEditing::cellWritten);
        // This connects the delegate the view has now, so a delegate has to be set before the grid
        // editing is installed.
        connect(view->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &GridEditing::finishEdit);
        connect(m_stack, &QUndoStack::indexChanged, this, &GridEditing::updateActions);
        connect(m_stack, &QUndoStack::cleanChanged, this, &GridEditing::updateActions);
        updateActions();
    }

    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { m_menu->popup(m_view->viewport()->mapToGlobal(pos)); });
}

GridEditing::~GridEditing() = default;

// The result is one rectangle around all selected ranges: ranges at column 0, row 0 and column 2,
// row 2 give 3 by 3 cells. With nothing selected it is the current cell, and without one it is
// empty. Columns are x, rows are y.
CellRect GridEditing::selectedCells() const
{
    CellRect cells;
    if (QItemSelectionModel *selection = m_view->selectionModel())
        for (const QItemSelectionRange &range : selection->selection())
            cells |= CellRect(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
    if (cells.isEmpty() && m_view->currentIndex().isValid())
        cells = CellRect(m_view->currentIndex().column(), m_view->currentIndex().row(), 1, 1);
    return cells;
}

// Takes fixed cells to be whole rows at the top and whole columns at the left. Fixed rows are
// counted down the last column and fixed columns along the last row, away from the corner where
// both meet. With 5 rows, 4 columns and one fixed row and column, the result is columns 1 to 3 and
// rows 1 to 4. If everything is fixed, the first index passes the last and the area is empty.
CellRect GridEditing::writableCells() const
{
    if (!m_stack)
        return {};
    int firstRow = 0;
    int firstColumn = 0;
    const int lastRow = m_model->rowCount() - 1;
    const int lastColumn = m_model->columnCount() - 1;
    while (firstRow <= lastRow && m_model->isFixed(m_model->index(firstRow, lastColumn)))
        ++firstRow;
    while (firstColumn <= lastColumn && m_model->isFixed(m_model->index(lastRow, firstColumn)))
        ++firstColumn;
    return CellRect(QPoint(firstColumn, firstRow), QPoint(lastColumn, lastRow));
}

void GridEditing::copy()
{
    const CellRect cells = selectedCells();
    if (!cells.isEmpty())
        QGuiApplication::clipboard()->setText(copyText(m_model->sheet(), cells));
}

void GridEditing::paste()
{
    const QModelIndex current = m_view->currentIndex();
    if (!m_stack || !current.isValid())
        return;
    // The open edit must become its own step before the sheet is read, so that the old texts taken
    // for this paste include it.
    endEditing();
    const QList<QStringList> rows = parsePasteText(QGuiApplication::clipboard()->text());
    const QPoint start(current.column(), current.row());
    push(pasteChanges(m_model->sheet(), start, rows, writableCells()), false);

    // The pasted block (as far as it fits) becomes the selection.
    qsizetype width = 0;
    // The longest row sets the width, so the selection may cover cells beside short rows that the
    // paste left alone.
    for (const QStringList &row : rows)
        width = std::max(width, row.size());
    const CellRect block =
        CellRect(start.x(), start.y(), int(width), int(rows.size())).intersected(writableCells());
    if (!block.isEmpty())
        m_view->selectionModel()->select(QItemSelection(m_model->index(block.top(), block.left()),
                                                        m_model->index(block.bottom(), block.right())),
                                         QItemSelectionModel::ClearAndSelect);
}

void GridEditing::clear()
{
    if (!m_stack)
        return;
    endEditing();
    push(clearChanges(m_model->sheet(), selectedCells(), writableCells()), false);
}

// Ending the edit first turns the text being typed into a step, which is then the one taken back.
void GridEditing::undo()
{
    if (!m_stack)
        return;
    endEditing();
    m_stack->undo();
}

// If an open edit is recorded here, its new step discards the undone ones, and redo() then finds
// nothing to do.
void GridEditing::redo()
{
    if (!m_stack)
        return;
    endEditing();
    m_stack->redo();
}

// An edit in progress is forgotten without a step; its text stays in the sheet. The session goes
// first, because updateActions() would otherwise leave undo enabled.
void GridEditing::clearHistory()
{
    m_session.reset();
    if (m_stack) {
        m_stack->clear();
        updateActions();
    }
}

// m_applying is set around the writes so that cellWritten() does not take them for typing and
// record them again. Undo writes in reverse order.
void GridEditing::apply(const CellChanges &changes, bool forward)
{
    m_applying = true;
    auto write = [this, forward](const CellChange &change) {
        m_model->setData(m_model->index(change.row, change.column), forward ? change.after : change.before,
                         Qt::EditRole);
    };
    if (forward)
        std::for_each(changes.begin(), changes.end(), write);
    else
        std::for_each(changes.rbegin(), changes.rend(), write);
    m_applying = false;
}

// An empty list makes no step, which also leaves the steps waiting for redo in place. done says
// that the sheet holds the new texts already.
void GridEditing::push(const CellChanges &changes, bool done)
{
    if (!changes.empty())
        m_stack->push(new CellsCommand(*this, changes, done));
}

// Only the first write of an edit stores the old text. When a cell goes from 12 to 1 and then to
// 15, before stays 12 and one step from 12 to 15 results. A write to another cell closes the
// earlier edit first.
void GridEditing::cellWritten(const QModelIndex &index, const QString &before)
{
    if (m_applying)
        return;
    if (m_session && m_session->index != index)
        finishEdit();
    if (!m_session)
        m_session = EditSession{index, before};
    updateActions();
}

void GridEditing::finishEdit()
{
    if (!m_session)
        return;
    const EditSession session = *m_session;
    // Cleared before push(), whose change of the stack runs updateActions(), which reads
    // m_session.
    m_session.reset();
    if (session.index.isValid()) {
        const QString after = m_model->data(session.index, Qt::EditRole).toString();
        // Typing that ends with the original text leaves no step.
        if (after != session.before)
            push({{session.index.column(), session.index.row(), session.before, after}}, true);
    }
    updateActions();
}

void GridEditing::updateActions()
{
    // An edit still open becomes an undo step as soon as undo runs.
    m_undo->setEnabled(m_stack->canUndo() || m_session);
    m_redo->setEnabled(m_stack->canRedo());
}

void GridEditing::endEditing()
{
    // An editor left open would show a text the command replaces, and store it again at its next keystroke.
    if (m_view->isEditing())
        if (QWidget *editor = m_view->indexWidget(m_view->currentIndex()))
            emit m_view->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    // Records an edit whose editor is already gone; after closeEditor has led to finishEdit()
    // there is no session left and this does nothing.
    finishEdit();
}

GridEditing *installGridEditing(SheetView *view, GridEditing::Mode mode)
{
    return new GridEditing(view, mode);
}

// Null when view is null or has no grid editing installed. Only direct children are searched, as
// the constructor makes the view the parent.
GridEditing *gridEditing(const SheetView *view)
{
    return view ? view->findChild<GridEditing *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace talviro
