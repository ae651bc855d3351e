#pragma once
// The stages of number text that the tests pin one by one. Not for use outside sheets/ and its tests.
#include "sheets/number_text.h"

#include <cstdint>

namespace sheets::detail {

// Stage 1 of number writing for a finite value x != 0: |x| ~ 0.d1 d2 ... d18 x 10^exponent with
// d1 != 0, that is digits in [10^17, 10^18) and exponent the smallest integer with |x| < 10^exponent
// (raised by one when the rounding of the 18 digits reaches 10^18).
struct DecimalForm {
    std::uint64_t digits = 0;
    int exponent = 0;
};
DecimalForm decimalForm(Number magnitude);

// v x 10^q for a finite v > 0, rounded once to a 64-bit significand (nearest, ties to even),
// through a 128-bit approximation of 10^q (relative error below 2^-120). Gives +infinity beyond the
// extended range and a denormal number or zero below it; never overflows or underflows on the way.
// Valid for -9952 <= q <= 4991; the callers use it where 10^|q| is not exact (|q| > 27).
Number scaleByPowerOfTen(Number v, int q);

} // namespace sheets::detail
