#pragma once
// Checked arithmetic on extended numbers: each operation raises its error at the failing
// operation, as trapping hardware would. Underflow and inexact results are never errors. An infinite
// operand is no overflow: it gives its infinite result unremarked, and an operation whose result is
// not a number (infinity minus infinity, a NaN operand) raises EInvalidOp.
#include "sheets/number_text.h"

namespace sheets {

Number checkedAdd(Number a, Number b);      // EOverflow
Number checkedSubtract(Number a, Number b); // EOverflow
Number checkedMultiply(Number a, Number b); // EOverflow
Number checkedDivide(Number a, Number b);   // EZeroDivide (a != 0, b == 0), EInvalidOp (0 / 0), EOverflow
Number checkedLn(Number x);                 // EZeroDivide (x == 0), EInvalidOp (x < 0); ln 2 * log2 x as fyl2x
Number checkedSqrt(Number x);               // EInvalidOp (x < 0, not -0)
double storeDouble(Number x);               // EOverflow when the value rounded to double is infinite

} // namespace sheets
