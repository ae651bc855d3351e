#include "sheets/friction.h"

#include <optional>

#include "sheets/checked_math.h"
#include "sheets/measurement_sheet.h"
#include "sheets/number_text.h"

namespace sheets {

namespace {

constexpr int kBlockFirstRows[] = {1, 11};
constexpr int kBlockSize = 10;

// The constants of a block's first row as its first row read them.
struct BlockConstants {
    Number inverseA, l1, h, l2, r;
};

// The coefficient of row r with the constants of the block's first row b:
// (1 / a) * ln((D2*l2*R + D1*l1*H) / (D2*l2*R - D1*l1*H)), every step in extended precision.
// The inputs are read in a fixed order (a first, so a zero a fails before anything else is read;
// then D1, l1, H, D2, l2, R), which decides the text a conversion error names. The constants are read
// in that order in the block's first row and kept for the others, where they would read the same.
double rowCoefficient(const TSheet &m, int r, int b, char sep, SheetCell &at, std::optional<BlockConstants> &constants)
{
    const auto read = [&](int column, int row) {
        at = {row, column};
        return readNumber(m.cell(column, row), sep);
    };
    const bool first = !constants;
    const Number inverseA = first ? checkedDivide(1.0L, read(mcol::A, b)) // a zero a: the fault is that cell's
                                  : constants->inverseA;

    const Number d1 = read(mcol::D1, r);
    const Number l1 = first ? read(mcol::L1, b) : constants->l1;
    const Number h = first ? read(mcol::H, b) : constants->h;
    const Number d2 = read(mcol::D2, r);
    const Number l2 = first ? read(mcol::L2, b) : constants->l2;
    const Number rr = first ? read(mcol::R, b) : constants->r;
    if (first)
        constants = BlockConstants{inverseA, l1, h, l2, rr};
    at = {r, -1};

    const Number p1 = checkedMultiply(checkedMultiply(d1, l1), h);
    const Number p2 = checkedMultiply(checkedMultiply(d2, l2), rr);
    const Number n = checkedAdd(p2, p1);
    const Number q = checkedSubtract(p2, p1);
    const Number logarithm = checkedLn(checkedDivide(n, q));
    // Rounded once to a double before it becomes text: that decides the fifth decimal near a half.
    return storeDouble(checkedMultiply(logarithm, inverseA));
}

// The mean of a block is formed from the coefficient texts as they stand, so the rounded values
// propagate. The running sum is a double after every addition; the quotient stays extended.
Number blockMean(const TSheet &m, int firstRow, char sep)
{
    double sum = 0.0;
    for (int r = firstRow; r < firstRow + kBlockSize; ++r)
        sum = storeDouble(checkedAdd(sum, readNumber(m.cell(mcol::Coefficient, r), sep)));
    return checkedDivide(sum, static_cast<Number>(kBlockSize));
}

} // namespace

void computeFriction(TSheet &measurement, char decimalSeparator, SheetCell &at)
{
    for (int b : kBlockFirstRows) {
        std::optional<BlockConstants> constants;
        for (int r = b; r < b + kBlockSize; ++r)
            measurement.setCell(
                mcol::Coefficient, r,
                writeFixed(rowCoefficient(measurement, r, b, decimalSeparator, at, constants), decimalSeparator));
    }

    // Only after all twenty coefficients: a text typed into column 9 never enters a mean.
    for (int b : kBlockFirstRows) {
        at = {b + 4, mcol::Mean};
        measurement.setCell(mcol::Mean, b + 4, writeFixed(blockMean(measurement, b, decimalSeparator), decimalSeparator));
    }
}

void computeFriction(TSheet &measurement, char decimalSeparator)
{
    SheetCell at;
    computeFriction(measurement, decimalSeparator, at);
}

} // namespace sheets
