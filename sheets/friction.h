#pragma once
// The friction calculation: every row's coefficient into column 9, each block's mean into column 10
// of its middle row. Reads and writes only the measurement sheet; on an error it stops at the failing
// operation and leaves what it wrote.
#include "sheets/sheet.h"

namespace sheets {

void computeFriction(TSheet &measurement, char decimalSeparator);

// A cell of the measurement sheet; column -1 stands for a row's arithmetic rather than one cell.
struct SheetCell {
    int row = -1;
    int column = -1;
    bool operator==(const SheetCell &) const = default;
};

// The same calculation, keeping in `at` where it is: the cell being read, or the row being computed
// (column -1), or a block's middle row and column 10 while the mean is formed. When it throws, `at` is
// where it stopped.
void computeFriction(TSheet &measurement, char decimalSeparator, SheetCell &at);

} // namespace sheets
