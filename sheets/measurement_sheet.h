#pragma once
// The measurement sheet: 11 columns by 21 rows. Rows 1-10 the dry block, 11-20 the wet block;
// a block's first row (1, 11) holds its constants in columns 4-8, its middle row (5, 15) the mean.
#include "sheets/sheet.h"

namespace sheets {

inline constexpr int kMeasurementColumns = 11;
inline constexpr int kMeasurementRows = 21;

// Column numbers of the measurement sheet.
namespace mcol {
inline constexpr int Number = 0, Condition = 1, D1 = 2, D2 = 3, L1 = 4, L2 = 5, H = 6, R = 7, A = 8,
                     Coefficient = 9, Mean = 10;
}

// An empty 11 x 21 sheet.
TSheet makeMeasurementSheet();

// The creation fill: headings, belt-condition labels and experiment numbers, in their order.
void fillMeasurementHeadings(TSheet &sheet);

} // namespace sheets
