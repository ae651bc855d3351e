#include "sheets/sheet.h"

#include <stdexcept>

namespace sheets {

namespace {

// The check comes before the cells are made: a negative size converted to a count would ask for an
// impossible allocation instead.
std::size_t cellCount(int columns, int rows)
{
    if (columns < 0 || rows < 0)
        throw std::invalid_argument("TSheet: negative size");
    return static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
}

} // namespace

TSheet::TSheet(int columns, int rows) : m_columns(columns), m_rows(rows), m_cells(cellCount(columns, rows)) {}

std::size_t TSheet::index(int column, int row) const
{
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows)
        throw std::out_of_range("TSheet: cell (" + std::to_string(column) + ", " + std::to_string(row) +
                                ") outside the sheet");
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(column);
}

const std::string &TSheet::cell(int column, int row) const { return m_cells[index(column, row)]; }

void TSheet::setCell(int column, int row, std::string text) { m_cells[index(column, row)] = std::move(text); }

} // namespace sheets
