#include "sheets/checked_math.h"

#include "sheets/errors.h"

#include <cmath>

// The operations run with the x87 environment of the platform (64-bit significand, round to nearest,
// every exception masked) and look at the result: under round to nearest a result is infinite exactly
// when the operation overflowed, and it is a NaN exactly when it was invalid. Underflow and inexact
// results pass unremarked: a denormal or rounded result is an ordinary value in every calculation.

namespace sheets {
namespace {

// What an unmasked x87 would have trapped for an operation on finite operands that gave r.
inline Number checked(Number r, Number a, Number b)
{
    if (std::isfinite(r))
        return r;
    if (std::isnan(r))
        throw EInvalidOp();
    if (std::isfinite(a) && std::isfinite(b))
        throw EOverflow();
    return r; // an infinite operand is not an overflow
}

} // namespace

Number checkedAdd(Number a, Number b)
{
    return checked(a + b, a, b);
}

Number checkedSubtract(Number a, Number b)
{
    return checked(a - b, a, b);
}

Number checkedMultiply(Number a, Number b)
{
    return checked(a * b, a, b);
}

Number checkedDivide(Number a, Number b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            throw EInvalidOp();
        if (std::isfinite(a))
            throw EZeroDivide();
    }
    return checked(a / b, a, b);
}

Number checkedLn(Number x)
{
    if (std::isnan(x) || x < 0)
        throw EInvalidOp();
    if (x == 0)
        throw EZeroDivide();
    // ln x = ln 2 x log2 x in one instruction: fyl2x computes st(1) x log2(st(0)) with a single
    // rounding, st(1) being the x87 constant ln 2 (fldln2). The result then depends on the
    // instruction alone, not on the libm that is linked, so the coefficients have the same bits on
    // every machine.
    Number r;
    asm("fldln2\n\t"
        "fxch\n\t"
        "fyl2x"
        : "=t"(r)
        : "0"(x));
    return r;
}

Number checkedSqrt(Number x)
{
    if (std::isnan(x) || x < 0) // -0 is not below zero: its root is -0
        throw EInvalidOp();
    return std::sqrt(x);
}

double storeDouble(Number x)
{
    // The conversion rounds to nearest: 1.7976931348623158E308 becomes the largest double, and only
    // a value from 2^1024 - 2^970 upwards becomes infinite.
    const double d = static_cast<double>(x);
    if (std::isinf(d) && std::isfinite(x))
        throw EOverflow();
    return d;
}

} // namespace sheets
