#pragma once
// TSheet: a rectangular table of texts, the only store of the program. Cell (column, row), from 0.
#include <string>
#include <utility>
#include <vector>

namespace sheets {

class TSheet {
public:
    TSheet(int columns, int rows);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }

    // A cell never written holds the empty text. Out-of-range addresses are a programming error
    // and throw std::out_of_range.
    const std::string &cell(int column, int row) const { return m_cells[index(column, row)]; }
    void setCell(int column, int row, std::string text) { m_cells[index(column, row)] = std::move(text); }

    bool operator==(const TSheet &) const = default;

private:
    // Inline: every reading of a document and every check goes through it, a few thousand times each.
    std::size_t index(int column, int row) const
    {
        if (column < 0 || column >= m_columns || row < 0 || row >= m_rows) [[unlikely]]
            outOfRange(column, row);
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(column);
    }
    [[noreturn]] static void outOfRange(int column, int row);

    int m_columns;
    int m_rows;
    std::vector<std::string> m_cells;
};

} // namespace sheets
