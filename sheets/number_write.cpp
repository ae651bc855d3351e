// Writing number texts: the 18-digit decimal form of the value (stage 1), the cut to the digits
// shown (stage 2) and the layout (stage 3).
#include "sheets/number_text.h"

#include "sheets/errors.h"
#include "sheets/number_bits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace sheets {
namespace {

using namespace detail;

// d / 10^k for k = 0 .. 18, each with its constant divisor, which the compiler turns into a
// multiplication: a division instruction with a variable divisor would cost as much as the rest.
template <std::size_t... K>
constexpr auto makeDividers(std::index_sequence<K...>)
{
    return std::array<std::uint64_t (*)(std::uint64_t), sizeof...(K)>{
        +[](std::uint64_t d) { return d / kPow10u[K]; }...};
}
constexpr auto kDivideByPow10 = makeDividers(std::make_index_sequence<19>());

// ---- Stage 1 helpers ------------------------------------------------------------------------------

constexpr std::array<std::uint64_t, kExactPowers + 1> kPow5 = [] {
    std::array<std::uint64_t, kExactPowers + 1> table{};
    std::uint64_t p = 1;
    for (auto &entry : table) {
        entry = p;
        p *= 5;
    }
    return table;
}();

// An extended number taken apart: significand x 2^exponent, the top bit of significand set.
struct Parts {
    std::uint64_t significand;
    int exponent;
};

// round64(|x| x 10^k), |x| = m x 2^e: the extended product of |x| and the exact power 10^k.
// For 0 <= k <= 27 it is formed in integers: m x 5^k is exact in 128 bits (5^27 < 2^63), and rounding
// it to 64 bits, nearest and ties to even, is what the x87 multiplication does with it. Elsewhere one
// x87 division by an exact power, or the wide scaling for extreme magnitudes.
inline Parts scaled(const Unpacked &x, const long double &value, int k)
{
    if (k >= 0 && k <= kExactPowers) {
        const u128 p = static_cast<u128>(x.significand) * kPow5[static_cast<std::size_t>(k)];
        const auto hi = static_cast<std::uint64_t>(p >> 64);
        if (hi == 0) // k = 0
            return {x.significand, x.exponent};
        const int shift = 64 - std::countl_zero(hi); // 1 .. 63 bits below the 64 kept
        std::uint64_t significand = static_cast<std::uint64_t>(p >> shift);
        const std::uint64_t rest = static_cast<std::uint64_t>(p) & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        int exponent = x.exponent + k + shift;
        if ((rest > half || (rest == half && (significand & 1))) && ++significand == 0) {
            significand = std::uint64_t{1} << 63;
            ++exponent;
        }
        return {significand, exponent};
    }
    const long double ax = std::fabs(value);
    const long double y = k < 0 && k >= -kExactPowers ? ax / kExactPow10[static_cast<std::size_t>(-k)]
                                                      : detail::scaleByPowerOfTen(ax, k);
    const Unpacked u = unpack(y);
    return {u.significand, u.exponent};
}

constexpr std::uint64_t k17 = 100000000000000000ULL;
constexpr std::uint64_t k18 = 1000000000000000000ULL;

// y < 10^17 and y > 10^18, exactly. 10^17 lies in [2^56, 2^57) and 10^18 in [2^59, 2^60), so only
// exponents -7 .. -4 need a look at the significand, and there 10^17 x 2^7 and 10^18 x 2^4 fit 64 bits.
inline bool below1e17(const Parts &y)
{
    if (y.exponent <= -8)
        return true;
    if (y.exponent >= -3)
        return false;
    return y.significand < (k17 << -y.exponent);
}

inline bool above1e18(const Parts &y)
{
    if (y.exponent >= -3)
        return true;
    if (y.exponent <= -5)
        return false;
    return y.significand > (k18 << 4);
}

// The whole number nearest to y, ties to even, for y between 10^17 and about 10^19 (exponent -7 .. -1).
inline std::uint64_t roundToWhole(const Parts &y)
{
    const int shift = -y.exponent;
    const std::uint64_t whole = y.significand >> shift;
    const std::uint64_t rest = y.significand & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return whole + ((rest > half || (rest == half && (whole & 1))) ? 1 : 0);
}

// ---- Stage 3 helpers --------------------------------------------------------------------------------
// Texts are built from right to left, into the end of a buffer.

// n with the separator before its last `fraction` digits (no separator when fraction is 0) and at
// least one digit before it: 12346 with 3 gives 12.346, 5 with 3 gives 0.005, 0 with 5 gives 0.00000.
template <typename T>
inline char *putDecimal(char *q, T n, int fraction, char sep)
{
    if (fraction > 0) {
        for (int i = 0; i < fraction; ++i) {
            *--q = static_cast<char>('0' + static_cast<int>(n % 10));
            n /= 10;
        }
        *--q = sep;
    }
    do {
        *--q = static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    } while (n != 0);
    return q;
}

// "E", a "-" when negative, and as few digits as the exponent needs, but at least minDigits.
inline char *putExponent(char *q, int exponent, int minDigits)
{
    const bool negative = exponent < 0;
    unsigned u = static_cast<unsigned>(negative ? -exponent : exponent);
    int n = 0;
    do {
        *--q = static_cast<char>('0' + u % 10);
        u /= 10;
        ++n;
    } while (u != 0);
    for (; n < minDigits; ++n)
        *--q = '0';
    if (negative)
        *--q = '-';
    *--q = 'E';
    return q;
}

inline u128 pow10u128(int k) // 0 <= k <= 36
{
    return k <= 18 ? kPow10u[static_cast<std::size_t>(k)]
                   : static_cast<u128>(kPow10u[18]) * kPow10u[static_cast<std::size_t>(k - 18)];
}

// Stage 1 for a finite value != 0 of magnitude x; value itself is looked at only where the scaling
// falls back to extended arithmetic.
detail::DecimalForm decimalFormOf(const Unpacked &x, const long double &value)
{
    // An estimate of E from the binary exponent (floor(e2 log10 2) + 1), then corrected: it is off by
    // at most one, and the checks below look only at the scaled value, never at a rounded 10^E.
    const int e2 = x.exponent + 63;
    int e = ((e2 * 78913) >> 18) + 1;
    for (;;) {
        const Parts y = scaled(x, value, 18 - e);
        if (below1e17(y)) { // then the exact product is below 10^17: E is smaller
            --e;
            continue;
        }
        if (above1e18(y)) { // then the exact product is above 10^18: E is larger
            ++e;
            continue;
        }
        const std::uint64_t d = roundToWhole(y);
        if (d == k18)
            return {k17, e + 1};
        if (d == k17) {
            // The product may be just below 10^17 and rounded up to it, so E may be one smaller:
            // the 18 digits at E - 1 decide (below 10^18 only if the product there is).
            const std::uint64_t d2 = roundToWhole(scaled(x, value, 19 - e));
            if (d2 < k18)
                return {d2, e - 1};
        }
        return {d, e};
    }
}

} // namespace

namespace detail {

DecimalForm decimalForm(Number value)
{
    return decimalFormOf(unpack(value), value);
}

} // namespace detail

std::string writeNumber(Number value, Notation notation, int precision, int digits, char decimalSeparator)
{
    // Everything is decided on the bits of the value; the x87 is needed only for extreme magnitudes.
    const int signAndExponent = signAndExponentOf(value);
    const int biased = signAndExponent & 0x7fff;
    const std::uint64_t significand = significandOf(value);
    const bool signBit = (signAndExponent & 0x8000) != 0;
    if (biased == 0x7fff)
        return significand != std::uint64_t{1} << 63 ? "NAN" : signBit ? "-INF" : "INF";
    // An unnormal (exponent not zero, integer bit clear) comes only from a bit copy, never from
    // arithmetic. The x87 refuses it as an invalid operand, and so does writing: its scaling would
    // never settle on 18 digits.
    if (biased != 0 && (significand >> 63) == 0)
        throw EInvalidOp();
    // More than 18 digits never exist, and the fixed format writes at most 18 decimals.
    precision = std::clamp(precision, 0, 18);
    digits = std::clamp(digits, 0, 18);

    // Stage 1: the 18-digit decimal form. Zero, of either sign, has no digits, E = 0 and no sign.
    std::uint64_t d = 0;
    int e = 0;
    if (biased != 0 || significand != 0) {
        const detail::DecimalForm form = decimalFormOf(unpack(significand, biased), value);
        d = form.digits;
        e = form.exponent;
    }

    // Stage 2: the cut. Digit N + 1 alone decides; halves go away from zero. r holds the retained
    // digits as a whole number, nd of them; r = 0 is the zero result, without a sign.
    std::uint64_t r = 0;
    int nd = 0;
    if (d != 0) {
        const int n = notation == Notation::Fixed ? std::min(precision, e + digits) : precision;
        if (n >= 18) {
            r = d;
            nd = 18;
        } else if (n >= 0) {
            const std::uint64_t unit = kPow10u[static_cast<std::size_t>(18 - n)];
            r = n == 5 ? d / kPow10u[13] : kDivideByPow10[static_cast<std::size_t>(18 - n)](d);
            nd = n;
            if (d - r * unit >= unit / 2 && ++r == kPow10u[static_cast<std::size_t>(n)]) {
                r = 1; // a carry out of the first digit (or N = 0): the single digit 1
                nd = 1;
                ++e;
            }
        }
    }
    // Trailing zeros go where the layout shows only the digits; the fixed layout pads them back anyway.
    auto removeTrailingZeros = [&] {
        while (r % 10 == 0) {
            r /= 10;
            --nd;
        }
    };
    // A digits argument from 0 to 4 sets the least number of exponent digits; 5 or more sets none.
    const int minExpDigits = digits <= 4 ? digits : 0;

    // Stage 3: the layout.
    char buf[96];
    char *const end = buf + sizeof buf;
    char *q = end;
    if (r != 0 && (e > precision || (notation == Notation::General && e < -3))) {
        // Scientific notation (the fixed format too, from 10^precision upwards): d[.ddd]E[-]x.
        removeTrailingZeros();
        q = putExponent(q, e - 1, minExpDigits);
        q = putDecimal(q, r, nd - 1, decimalSeparator);
    } else if (notation == Notation::Fixed) {
        // The value times 10^decimals as a whole number, r x 10^(E + decimals - N), with exactly
        // `decimals` digits after the separator: the integer part is the first E digits or 0, the
        // fraction starts with -E zeros for E < 0 and is filled up with zeros.
        if (r == 0)
            q = putDecimal(q, std::uint64_t{0}, digits, decimalSeparator);
        else if (std::max(e, 0) + digits <= 19)
            q = putDecimal(q, r * kPow10u[static_cast<std::size_t>(e + digits - nd)], digits,
                           decimalSeparator);
        else
            q = putDecimal(q, r * pow10u128(e + digits - nd), digits, decimalSeparator);
    } else if (r == 0) {
        *--q = '0';
    } else {
        // General, fixed notation: the digits with the separator before the last nd - E of them,
        // and zeros after them up to the E integer digits.
        removeTrailingZeros();
        q = putDecimal(q, r * kPow10u[static_cast<std::size_t>(std::max(e - nd, 0))], std::max(nd - e, 0),
                       decimalSeparator);
    }
    if (r != 0 && signBit)
        *--q = '-';
    return std::string(q, end);
}

} // namespace sheets
