#pragma once
// The friction calculation: every row's coefficient into column 9, each block's mean into column 10
// of its middle row. Reads and writes only the measurement sheet; on an error it stops at the failing
// operation and leaves what it wrote.
#include "sheets/sheet.h"

namespace sheets {

void computeFriction(TSheet &measurement, char decimalSeparator);

} // namespace sheets
