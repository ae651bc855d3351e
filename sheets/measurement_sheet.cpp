#include "sheets/measurement_sheet.h"

namespace sheets {

TSheet makeMeasurementSheet() { return TSheet(kMeasurementColumns, kMeasurementRows); }

void fillMeasurementHeadings(TSheet &sheet)
{
    sheet.setCell(mcol::Number, 0, "Количество опытов");
    sheet.setCell(mcol::Condition, 0, "Состояние ленты");
    sheet.setCell(mcol::Condition, 5, "Сухая, чистая");
    sheet.setCell(mcol::Condition, 15, "Влажная, чистая");

    // The leading blanks are part of the headings: six before D1, D2, l2 and H, seven before l1, R and a.
    sheet.setCell(mcol::D1, 0, "      D1");
    sheet.setCell(mcol::D2, 0, "      D2");
    sheet.setCell(mcol::L1, 0, "       l1");
    sheet.setCell(mcol::L2, 0, "      l2");
    sheet.setCell(mcol::H, 0, "      H");
    sheet.setCell(mcol::R, 0, "       R");
    sheet.setCell(mcol::A, 0, "       a");

    // Both blocks number their experiments 1 to 10, always after twelve blanks.
    for (int block = 0; block < 2; ++block)
        for (int n = 1; n <= 10; ++n)
            sheet.setCell(mcol::Number, block * 10 + n, "            " + std::to_string(n));
}

} // namespace sheets
