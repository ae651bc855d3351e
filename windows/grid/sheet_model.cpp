/*
 * Shows a sheet's cells in a Qt table and carries typed text back into the sheet. A keystroke in
 * the open editor makes the delegate emit commitData, the view has the delegate call setData, and
 * setData hands the text to the writer and announces a real change with dataChanged and then
 * cellWritten. The model holds a reference to the sheet and no copy of its texts, so the sheet
 * must outlive it. Whether a grid can be edited follows from the writer: flags() tests it, and the
 * view's constructor picks its edit triggers from those flags.
 */
#include "windows/grid/sheet_model.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

namespace talviro {

SheetModel::SheetModel(const sheets::TSheet &sheet, CellWriter write, int fixedRows, int fixedColumns,
                       QObject *parent)
    : QAbstractTableModel(parent), m_sheet(sheet), m_write(std::move(write)), m_fixedRows(fixedRows),
      m_fixedColumns(fixedColumns)
{
}

// Leaves m_write empty. Flags() then never grants ItemIsEditable, and setData returns before it
// could call the empty function, which would throw.
SheetModel::SheetModel(const sheets::TSheet &sheet, int fixedRows, int fixedColumns, QObject *parent)
    : QAbstractTableModel(parent), m_sheet(sheet), m_fixedRows(fixedRows), m_fixedColumns(fixedColumns)
{
}

int SheetModel::rowCount(const QModelIndex &parent) const
{
    // Qt asks for the children of a cell through a valid parent; a table's cells have none.
    return parent.isValid() ? 0 : m_sheet.rowCount();
}

int SheetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_sheet.columnCount();
}

bool SheetModel::isFixed(const QModelIndex &index) const
{
    // With one fixed row and one fixed column, (0, 5) and (5, 0) are fixed and (1, 1) is not. An
    // invalid index has row -1 and would count as fixed too, so callers check validity themselves.
    return index.row() < m_fixedRows || index.column() < m_fixedColumns;
}

QVariant SheetModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The sheet takes the column first, a Qt index the row first; keep the order when adding
        // calls.
        return QString::fromStdString(m_sheet.cell(index.column(), index.row()));
    case Qt::AccessibleTextRole:
        return QString::fromStdString(m_sheet.cell(index.column(), index.row())).trimmed();
    case Qt::BackgroundRole:
        if (isFixed(index))
            return QApplication::palette().button();
        return {};
    default:
        return {};
    }
}

bool SheetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The flags test also proves that m_write is set, so it has to stay ahead of the call below.
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Read before the writer replaces the text, because cellWritten must report the old one.
    const QString before = QString::fromStdString(m_sheet.cell(index.column(), index.row()));
    if (!m_write(index.column(), index.row(), value.toString().toStdString()))
        return true; // the cell holds the text already (an editor closed on the text it opened with)
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    emit cellWritten(index, before);
    return true;
}

Qt::ItemFlags SheetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || isFixed(index))
        return Qt::NoItemFlags; // fixed cells: not selectable, not editable, skipped by the cursor
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_write)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)) {
        if (section >= 0 && section < static_cast<int>(m_rowNames.size()))
            return m_rowNames[section];
        // Falling through to the base class would name row 0 "1", row 1 "2" and so on.
        return QString(); // not the row's number, which is no experiment's
    }
    // Without a fixed row there is no heading cell to read, so the base class's default numbering
    // is used.
    if (orientation != Qt::Horizontal || m_fixedRows == 0 || section < 0 || section >= columnCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    // A name given by setColumnName wins over the heading cell. An empty entry counts as no name.
    if (section < static_cast<int>(m_columnNames.size()) && !m_columnNames[section].isEmpty())
        return m_columnNames[section];
    return QString::fromStdString(m_sheet.cell(section, 0)).trimmed();
}

void SheetModel::setColumnName(int column, const QString &name)
{
    if (column < 0 || column >= columnCount())
        return;
    // Naming column 4 first makes the list five long; entries 0 to 3 stay empty and still read as
    // unnamed.
    if (column >= static_cast<int>(m_columnNames.size()))
        m_columnNames.resize(column + 1);
    m_columnNames[column] = name;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void SheetModel::setRowName(int row, const QString &name)
{
    if (row < 0 || row >= rowCount())
        return;
    if (row >= static_cast<int>(m_rowNames.size()))
        m_rowNames.resize(row + 1);
    m_rowNames[row] = name;
    emit headerDataChanged(Qt::Vertical, row, row);
}

void nameExperimentRows(SheetModel &model)
{
    model.setRowName(0, QCoreApplication::translate("SheetModel", "Заголовки столбцов"));
    for (int experiment = 1; experiment <= 10; ++experiment) {
        model.setRowName(
            experiment,
            QCoreApplication::translate("SheetModel", "Опыт %1, сухая чистая лента").arg(experiment));
        // Experiment 3 names row 3 for the dry belt and row 13 for the wet one. Rows beyond the
        // sheet's end are skipped by setRowName.
        model.setRowName(
            10 + experiment,
            QCoreApplication::translate("SheetModel", "Опыт %1, влажная чистая лента").arg(experiment));
    }
}

void SheetModel::sheetChanged()
{
    // Covers the whole sheet in one signal. Since cellWritten is not emitted, a refresh is not
    // reported as an edit of a cell.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
}

namespace {

// Draws fixed cells in the grid's own text colour although they are not enabled, and stores the
// editor's text in the sheet on every keystroke.
class SheetDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setFrame(false);
            // textEdited fires for the user's typing but not for setText, so filling the editor
            // with the cell's text writes nothing back. The cast is needed because createEditor is
            // const and emitting the signal is not.
            connect(line, &QLineEdit::textEdited, this,
                    [this, line] { emit const_cast<SheetDelegate *>(this)->commitData(line); });
        }
        return editor;
    }

protected:
    // Enter closes the editor at once, keeping its text. (The stock delegate closes it later by a
    // queued call that still names the editor when a focus change has closed it in between.)
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                auto *editor = qobject_cast<QWidget *>(object);
                if (editor) {
                    // The delegate's parent is the view that created it.
                    auto *view = qobject_cast<QWidget *>(parent());
                    // The text has to be committed while the editor is still open, so this comes
                    // before closeEditor.
                    emit commitData(editor);
                    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                    // Hiding the editor passes the focus on along the tab chain; it belongs to the grid.
                    if (view)
                        view->setFocus(Qt::OtherFocusReason);
                    // Stops the stock filter from handling the same Enter and queueing its own
                    // close.
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Fixed cells have no item flags, so the view marks them disabled and the style would draw
        // them greyed out.
        option->state |= QStyle::State_Enabled;
    }

public:
    // A cell's text starts two pixels inside the cell and is clipped by it, never shortened with an
    // ellipsis: a narrow column still shows the leading digits of a number.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        // The text is taken out of the option so that the style draws just the background,
        // selection and focus; the text is then drawn by hand below.
        const QString text = item.text;
        item.text.clear();
        const QWidget *widget = item.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        // The view uses one painter for many cells. Without save and restore, this cell's clip,
        // font and pen would carry over to the next.
        painter->save();
        painter->setClipRect(item.rect);
        painter->setFont(item.font);
        const bool selected = item.state & QStyle::State_Selected;
        painter->setPen(
            item.palette.color(QPalette::Normal, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(item.rect.adjusted(2, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        painter->restore();
    }
};

} // namespace

SheetView::SheetView(SheetModel *model, const Layout &layout, QWidget *parent)
    : QTableView(parent), m_model(model), m_dragSelects(layout.dragSelects)
{
    setModel(model);
    setItemDelegate(new SheetDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        // A section cannot be made narrower than the header's minimum, so this must be lowered
        // before the widths and heights are set below.
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setHighlightSections(false);
    }
    // The extra pixel holds the grid line: a cell width of 40 needs a section of 41.
    for (int c = 0; c < static_cast<int>(layout.columnWidths.size()); ++c)
        setColumnWidth(c, layout.columnWidths[c] + 1);
    for (int r = 0; r < static_cast<int>(layout.rowHeights.size()); ++r)
        setRowHeight(r, layout.rowHeights[r] + 1);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setFocusPolicy(Qt::StrongFocus);
    // The last cell stands for all ordinary cells, being the one farthest from the fixed rows and
    // columns. The triggers chosen here also tell keyPressEvent whether the grid is read-only.
    if (model->flags(model->index(model->rowCount() - 1, model->columnCount() - 1)) & Qt::ItemIsEditable)
        setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked);
    else
        setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The current cell starts at the first ordinary cell, as in every grid with fixed cells.
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            if (!model->isFixed(model->index(r, c))) {
                // With one fixed row and one fixed column this is cell (1, 1). If every cell is
                // fixed, no current cell is set.
                setCurrentIndex(model->index(r, c));
                return;
            }
}

void SheetView::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && editTriggers() != QAbstractItemView::NoEditTriggers) {
        // With an editor already open, or no current cell, nothing is opened, yet Enter is still
        // accepted below.
        if (state() != QAbstractItemView::EditingState && currentIndex().isValid())
            edit(currentIndex(), QAbstractItemView::EditKeyPressed, event);
        event->accept(); // the grid uses Enter: it never reaches the window's default button
        return;
    }
    if (enter) {
        event->ignore(); // a read-only grid leaves Enter to its window
        return;
    }
    QTableView::keyPressEvent(event);
}

void SheetView::mouseMoveEvent(QMouseEvent *event)
{
    // The base class would extend the selection while a button is held. Moves without a button
    // still reach it.
    if (!m_dragSelects && event->buttons() != Qt::NoButton)
        return; // an editable grid selects single cells with the mouse; dragging selects nothing
    QTableView::mouseMoveEvent(event);
}

} // namespace talviro
