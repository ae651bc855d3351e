#include "sheets/summary_sheet.h"

namespace sheets {

TSheet makeSummarySheet() { return TSheet(kSummaryColumns, kSummaryRows); }

void fillSummaryHeadings(TSheet &sheet)
{
    sheet.setCell(scol::Number, 0, "Количество опытов");
    // Both blocks number their experiments 1 to 10, always after twelve blanks.
    for (int row = 1; row < kSummaryRows; ++row)
        sheet.setCell(scol::Number, row, "            " + std::to_string((row - 1) % 10 + 1));
}

} // namespace sheets
