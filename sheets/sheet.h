#pragma once
// TSheet: a rectangular table of texts, the only store of the program. Cell (column, row), from 0.
#include <string>
#include <vector>

namespace sheets {

class TSheet {
public:
    TSheet(int columns, int rows);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }

    // A cell never written holds the empty text. Out-of-range addresses are a programming error
    // and throw std::out_of_range.
    const std::string &cell(int column, int row) const;
    void setCell(int column, int row, std::string text);

    bool operator==(const TSheet &) const = default;

private:
    std::size_t index(int column, int row) const;

    int m_columns;
    int m_rows;
    std::vector<std::string> m_cells;
};

} // namespace sheets
