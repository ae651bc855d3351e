#pragma once
// The grids of the two working windows: a view onto a TSheet, which stays the only store of the texts.
//
// SheetModel reads the sheet cell for cell and writes a cell through the writer it is given, which
// owns the sheet; the first fixedRows rows and fixedColumns columns are the grid's fixed cells
// (button-face background, neither selectable nor editable). After a calculation has written the
// sheet, sheetChanged() repaints.
//
// For screen readers a column is named by its heading (the text of its cell in the first fixed row, or
// the name given to a column whose heading is a picture), a row by the name its window gives it (never
// by its place in the grid), and a cell's accessible text is its text without the spaces that pad it.
//
// SheetView is the grid control: every cell at its given column width and row height (each size
// counting the cell's one-pixel grid line), no headers, no scroll bars, a sunken two-pixel frame,
// range selection with Shift and the arrow keys, Tab leaving the grid. An editable grid edits in place:
// a typed character opens the editor with that character, F2, Enter, a double click or a click on the
// selected cell open it with the cell's text, Enter closes it, and every keystroke in the editor is
// stored in the sheet at once. An editable grid uses Enter itself, so Enter never leaves it; a
// read-only grid passes Enter on to its window.
#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <string>
#include <vector>

#include "sheets/sheet.h"

namespace talviro {

class SheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Stores text in cell (column, row) of the sheet; false when the cell holds that text already, so
    // that nothing changed.
    using CellWriter = std::function<bool(int column, int row, const std::string &text)>;

    // An editable grid over sheet, written through write, and a read-only one.
    SheetModel(const sheets::TSheet &sheet, CellWriter write, int fixedRows, int fixedColumns,
               QObject *parent);
    SheetModel(const sheets::TSheet &sheet, int fixedRows, int fixedColumns, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The name of a column whose heading is a picture drawn over the heading cell.
    void setColumnName(int column, const QString &name);
    // The name a screen reader gives a row (the grid shows no row headers): "Опыт 3, влажная лента"
    // rather than the row's place in the grid. A row without a name has none.
    void setRowName(int row, const QString &name);

    bool isFixed(const QModelIndex &index) const;
    void sheetChanged();
    const sheets::TSheet &sheet() const { return m_sheet; }

signals:
    // setData changed a cell; before is the text it held until then.
    void cellWritten(const QModelIndex &index, const QString &before);

private:
    const sheets::TSheet &m_sheet;
    CellWriter m_write; // empty in a read-only grid
    int m_fixedRows;
    int m_fixedColumns;
    std::vector<QString> m_columnNames; // by column; empty: the heading cell's text
    std::vector<QString> m_rowNames;    // by row
};

// Names the rows of a grid over the measurement or the summary sheet for screen readers: row 0 the
// headings, rows 1 to 10 the dry belt's experiments 1 to 10, rows 11 to 20 the wet belt's.
void nameExperimentRows(SheetModel &model);

class SheetView : public QTableView {
    Q_OBJECT
public:
    struct Layout {
        std::vector<int> columnWidths; // cell widths without the grid line
        std::vector<int> rowHeights;   // cell heights without the grid line
        bool dragSelects;              // a mouse drag selects a range (read-only grids)
    };

    SheetView(SheetModel *model, const Layout &layout, QWidget *parent);

    SheetModel *sheetModel() const { return m_model; }
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    SheetModel *m_model;
    bool m_dragSelects;
};

} // namespace talviro
