#pragma once
// The summary sheet of the statistical processing: 8 columns by 21 rows.
#include "sheets/sheet.h"

namespace sheets {

inline constexpr int kSummaryColumns = 8;
inline constexpr int kSummaryRows = 21;

// Column numbers of the summary sheet.
namespace scol {
inline constexpr int Number = 0, Mean = 1, Deviation = 2, Square = 3, Sx = 4, SxMean = 5, Error = 6,
                     Relative = 7;
}

// An empty 8 x 21 sheet.
TSheet makeSummarySheet();

// The creation fill of column 0.
void fillSummaryHeadings(TSheet &sheet);

} // namespace sheets
