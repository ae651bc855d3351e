/*
 * Checks the text grid at two levels: the bounds and storage of a plain sheet, then the fixed
 * layouts that the measurement and summary sheets start with. Cells are addressed column first,
 * then row, both from zero. A layout test makes an empty sheet, runs its fill function and
 * compares exact texts, leading blanks included. Comparing the full set of non-empty cells with an
 * expected set then catches a write to a wrong place as well as a missing one.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "sheets/measurement_sheet.h"
#include "sheets/summary_sheet.h"

using namespace sheets;

namespace {

// Scans the whole sheet and returns (column, row) pairs. Being a set, the result compares equal
// whatever order the cells were filled in.
std::set<std::pair<int, int>> nonEmptyCells(const TSheet &sheet)
{
    std::set<std::pair<int, int>> cells;
    for (int r = 0; r < sheet.rowCount(); ++r)
        for (int c = 0; c < sheet.columnCount(); ++c)
            if (!sheet.cell(c, r).empty())
                cells.insert({c, r});
    return cells;
}

} // namespace

// Any size from 0 up makes a sheet; a negative size is refused as such, whatever the other one is.
TEST(Sheet, Sizes)
{
    // One zero dimension is enough to leave no cells, so even address (0, 0) must throw.
    const std::pair<int, int> sizes[] = {{3, 0}, {0, 3}, {0, 0}}; // columns, rows
    for (const auto &[columns, rows] : sizes) {
        SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
        const TSheet sheet(columns, rows);
        EXPECT_EQ(sheet.columnCount(), columns);
        EXPECT_EQ(sheet.rowCount(), rows);
        EXPECT_THROW(sheet.cell(0, 0), std::out_of_range);
    }
    // Each size has to be checked by itself: -1 by 0 multiplies to 0, so a test of the cell count
    // alone would let it pass.
    const std::pair<int, int> negative[] = {{-1, 3}, {3, -1}, {-1, 0}, {0, -1}};
    for (const auto &[columns, rows] : negative) {
        SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
        EXPECT_THROW(TSheet(columns, rows), std::invalid_argument);
    }
}

// Every cell is a place of its own, and an address outside the sheet on any side is refused.
TEST(Sheet, Addresses)
{
    // The sides differ, so swapping column and row would show. All cells are written before any is
    // read: if two addresses shared a place, the earlier text would be lost.
    TSheet sheet(3, 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            sheet.setCell(c, r, std::to_string(c) + "/" + std::to_string(r));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(sheet.cell(c, r), std::to_string(c) + "/" + std::to_string(r));
    // Column 3 of row 0 must be refused although the sheet has six cells; in a flat row-by-row
    // store, index 3 would silently be cell (0, 1).
    const std::pair<int, int> outside[] = {{-1, 0}, {3, 0}, {0, -1}, {0, 2}};
    for (const auto &[column, row] : outside) {
        SCOPED_TRACE(std::to_string(column) + ", " + std::to_string(row));
        EXPECT_THROW(sheet.cell(column, row), std::out_of_range);
        EXPECT_THROW(sheet.setCell(column, row, "x"), std::out_of_range);
    }
}

TEST(MeasurementSheet, IsElevenByTwentyOneAndEmpty)
{
    // One heading row plus two blocks of ten experiments gives the 21 rows.
    const TSheet sheet = makeMeasurementSheet();
    EXPECT_EQ(sheet.columnCount(), 11);
    EXPECT_EQ(sheet.rowCount(), 21);
    EXPECT_TRUE(nonEmptyCells(sheet).empty());
}

TEST(MeasurementSheet, HeadingsKeepTheirLeadingBlanks)
{
    TSheet sheet = makeMeasurementSheet();
    fillMeasurementHeadings(sheet);
    // The number of leading blanks is not uniform: six before D1 but seven before l1. The last two
    // columns get no heading.
    const char *headings[] = {"Количество опытов", "Состояние ленты", "      D1", "      D2", "       l1",
                              "      l2",          "      H",         "       R", "       a", "",
                              ""};
    for (int c = 0; c < 11; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(sheet.cell(c, 0), headings[c]);
    }
    // The tape condition stands once per block, in its fifth row: row 5 of 1-10 and row 15 of
    // 11-20.
    EXPECT_EQ(sheet.cell(mcol::Condition, 5), "Сухая, чистая");
    EXPECT_EQ(sheet.cell(mcol::Condition, 15), "Влажная, чистая");
}

TEST(MeasurementSheet, BothBlocksNumberOneToTenAfterTwelveBlanks)
{
    TSheet sheet = makeMeasurementSheet();
    fillMeasurementHeadings(sheet);
    EXPECT_EQ(sheet.cell(0, 1), "            1");
    EXPECT_EQ(sheet.cell(0, 10), "            10");
    EXPECT_EQ(sheet.cell(0, 11), "            1");
    EXPECT_EQ(sheet.cell(0, 20), "            10");
    // The number restarts with each block: row 10 gives 9 % 10 + 1 = 10, row 11 gives 10 % 10 + 1
    // = 1. The blanks stay at twelve, so the text for 10 is one character longer.
    for (int r = 1; r <= 20; ++r)
        EXPECT_EQ(sheet.cell(0, r), std::string(12, ' ') + std::to_string((r - 1) % 10 + 1)) << "row " << r;
}

TEST(MeasurementSheet, FillWritesNothingElse)
{
    TSheet sheet = makeMeasurementSheet();
    fillMeasurementHeadings(sheet);
    // Nine headings, twenty experiment numbers and two conditions make 31 cells.
    std::set<std::pair<int, int>> expected;
    for (int c = 0; c <= 8; ++c)
        expected.insert({c, 0});
    for (int r = 1; r <= 20; ++r)
        expected.insert({0, r});
    expected.insert({1, 5});
    expected.insert({1, 15});
    EXPECT_EQ(nonEmptyCells(sheet), expected);
}

TEST(SummarySheet, StartUpFillWritesColumnZeroOnly)
{
    TSheet sheet = makeSummarySheet();
    EXPECT_EQ(sheet.columnCount(), 8);
    EXPECT_EQ(sheet.rowCount(), 21);
    fillSummaryHeadings(sheet);
    EXPECT_EQ(sheet.cell(0, 0), "Количество опытов");
    for (int r = 1; r <= 20; ++r)
        EXPECT_EQ(sheet.cell(0, r), std::string(12, ' ') + std::to_string((r - 1) % 10 + 1)) << "row " << r;
    // Unlike the measurement sheet, row 0 holds a single heading here, so 21 cells are expected,
    // all in column 0.
    std::set<std::pair<int, int>> expected;
    for (int r = 0; r <= 20; ++r)
        expected.insert({0, r});
    EXPECT_EQ(nonEmptyCells(sheet), expected);
}
