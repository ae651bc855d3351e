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

void TSheet::outOfRange(int column, int row)
{
    throw std::out_of_range("TSheet: cell (" + std::to_string(column) + ", " + std::to_string(row) +
                            ") outside the sheet");
}

} // namespace sheets
