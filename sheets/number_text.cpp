#include "sheets/number_text.h"

#include "sheets/errors.h"
#include "sheets/number_text_internal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

// Number is the x87 80-bit format: 64-bit significand with an explicit leading bit, 15-bit exponent,
// stored in 16 bytes. The wide scaling below takes it apart and puts it together bit by bit.
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && sizeof(long double) == 16,
              "Number must be the x87 80-bit extended format");

namespace sheets {
namespace {

__extension__ typedef unsigned __int128 u128;

// 10^0 .. 10^27 are exact in extended precision (5^27 < 2^64): one multiplication or division by
// one of them is the whole scaling wherever the power of ten lies in that range.
constexpr int kExactPowers = 27;
constexpr std::array<long double, kExactPowers + 1> kExactPow10 = [] {
    std::array<long double, kExactPowers + 1> table{};
    long double p = 1;
    for (auto &entry : table) {
        entry = p;
        p *= 10;
    }
    return table;
}();

constexpr std::array<std::uint64_t, 20> kPow10u = [] {
    std::array<std::uint64_t, 20> table{};
    std::uint64_t p = 1;
    for (auto &entry : table) {
        entry = p;
        p *= 10;
    }
    return table;
}();

// ---- The bits of an extended number --------------------------------------------------------------

struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::uint16_t padding[3];
};
static_assert(sizeof(ExtendedBits) == sizeof(long double));

inline long double fromBits(std::uint64_t significand, int biasedExponent)
{
    return std::bit_cast<long double>(
        ExtendedBits{significand, static_cast<std::uint16_t>(biasedExponent), {0, 0, 0}});
}

// v = significand x 2^exponent with the top bit of significand set (denormals normalised).
struct Unpacked {
    std::uint64_t significand;
    int exponent;
};

inline Unpacked unpack(long double v)
{
    const auto bits = std::bit_cast<ExtendedBits>(v);
    const int biased = bits.signAndExponent & 0x7fff;
    if (biased != 0)
        return {bits.significand, biased - 16383 - 63};
    const int shift = std::countl_zero(bits.significand);
    return {bits.significand << shift, -16445 - shift};
}

// ---- 10^q to 128 bits -------------------------------------------------------------------------------

// 10^q ~ (hi x 2^64 + lo) x 2^exp2 with the top bit of hi set.
struct Wide {
    std::uint64_t hi;
    std::uint64_t lo;
    int exp2;
};

// A 256-bit working value W x 2^exp2 (w[0] most significant, top bit set) used only at compile time
// to build the tables: stepping by one power of ten at a time, each step truncates below 2^-255
// relative, so even 10^-9952 keeps more than 240 correct bits before it is rounded to 128.
struct Work {
    std::uint64_t w[4];
    int exp2;
};

constexpr void timesTen(Work &x)
{
    std::uint64_t out[4] = {};
    u128 carry = 0;
    for (int i = 3; i >= 0; --i) {
        const u128 t = static_cast<u128>(x.w[i]) * 10 + carry;
        out[i] = static_cast<std::uint64_t>(t);
        carry = t >> 64;
    }
    const auto top = static_cast<std::uint64_t>(carry); // 5..9, the top bit of w[0] being set
    const int s = top >= 8 ? 4 : 3;
    x.w[0] = (top << (64 - s)) | (out[0] >> s);
    for (int i = 1; i < 4; ++i)
        x.w[i] = (out[i - 1] << (64 - s)) | (out[i] >> s);
    x.exp2 += s;
}

constexpr void divideByTen(Work &x)
{
    const std::uint64_t num[5] = {x.w[0], x.w[1], x.w[2], x.w[3], 0};
    std::uint64_t q[5] = {};
    u128 rem = 0;
    for (int i = 0; i < 5; ++i) {
        const u128 cur = (rem << 64) | num[i];
        q[i] = static_cast<std::uint64_t>(cur / 10);
        rem = cur % 10;
    }
    const int lz = std::countl_zero(q[0]); // 3 or 4
    for (int i = 0; i < 4; ++i)
        x.w[i] = (q[i] << lz) | (q[i + 1] >> (64 - lz));
    x.exp2 -= lz;
}

constexpr Wide roundTo128(const Work &x)
{
    Wide r{x.w[0], x.w[1], x.exp2 + 128};
    if (x.w[2] >> 63) {
        if (++r.lo == 0 && ++r.hi == 0) {
            r.hi = std::uint64_t{1} << 63;
            ++r.exp2;
        }
    }
    return r;
}

// 10^q = 10^(32k) x 10^j with 0 <= j < 32: kSmall holds 10^j exactly, kBig 10^(32k) rounded to 128 bits.
constexpr int kBigMin = -311; // 10^-9952: below it every reading is zero
constexpr int kBigMax = 155;  // 10^4960 .. 10^4991: above it every reading overflows
constexpr int kWideMin = kBigMin * 32;
constexpr int kWideMax = kBigMax * 32 + 31;

constexpr std::array<Wide, 32> kSmall = [] {
    std::array<Wide, 32> table{};
    u128 p = 1;
    for (auto &entry : table) {
        const auto hi = static_cast<std::uint64_t>(p >> 64);
        const auto lo = static_cast<std::uint64_t>(p);
        const int lz = hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(lo);
        const u128 n = p << lz;
        entry = {static_cast<std::uint64_t>(n >> 64), static_cast<std::uint64_t>(n), -lz};
        p *= 10;
    }
    return table;
}();

constexpr std::array<Wide, kBigMax - kBigMin + 1> kBig = [] {
    std::array<Wide, kBigMax - kBigMin + 1> table{};
    Work up{{std::uint64_t{1} << 63, 0, 0, 0}, -255};
    table[-kBigMin] = roundTo128(up);
    for (int k = 1; k <= kBigMax; ++k) {
        for (int i = 0; i < 32; ++i)
            timesTen(up);
        table[k - kBigMin] = roundTo128(up);
    }
    Work down{{std::uint64_t{1} << 63, 0, 0, 0}, -255};
    for (int k = 1; k <= -kBigMin; ++k) {
        for (int i = 0; i < 32; ++i)
            divideByTen(down);
        table[-k - kBigMin] = roundTo128(down);
    }
    return table;
}();

// Top 128 bits of a 128 x 128-bit product of two normalised values, normalised, truncated.
inline Wide multiply(const Wide &a, const Wide &b)
{
    const u128 p0 = static_cast<u128>(a.lo) * b.lo;
    const u128 p1 = static_cast<u128>(a.lo) * b.hi;
    const u128 p2 = static_cast<u128>(a.hi) * b.lo;
    const u128 p3 = static_cast<u128>(a.hi) * b.hi;
    const u128 t1 = (p0 >> 64) + static_cast<std::uint64_t>(p1) + static_cast<std::uint64_t>(p2);
    const u128 t2 = (p1 >> 64) + (p2 >> 64) + static_cast<std::uint64_t>(p3) + (t1 >> 64);
    std::uint64_t r3 = static_cast<std::uint64_t>(p3 >> 64) + static_cast<std::uint64_t>(t2 >> 64);
    std::uint64_t r2 = static_cast<std::uint64_t>(t2);
    const auto r1 = static_cast<std::uint64_t>(t1);
    int exp2 = a.exp2 + b.exp2 + 128;
    if (!(r3 >> 63)) {
        r3 = (r3 << 1) | (r2 >> 63);
        r2 = (r2 << 1) | (r1 >> 63);
        --exp2;
    }
    return {r3, r2, exp2};
}

inline Wide pow10Wide(int q)
{
    const int k = q >> 5; // floor(q / 32)
    const int j = q & 31;
    const Wide &big = kBig[static_cast<std::size_t>(k - kBigMin)];
    return j == 0 ? big : multiply(big, kSmall[static_cast<std::size_t>(j)]);
}

// X x 2^exp2 (X = x2:x1:x0, 192 bits, x2 != 0) rounded once to an extended number: nearest, ties to
// even, into the denormal range where needed; +infinity beyond the range.
long double compose(std::uint64_t x2, std::uint64_t x1, std::uint64_t x0, int exp2)
{
    const int lz = std::countl_zero(x2);
    if (lz != 0) {
        x2 = (x2 << lz) | (x1 >> (64 - lz));
        x1 = (x1 << lz) | (x0 >> (64 - lz));
        x0 <<= lz;
        exp2 -= lz;
    }
    int biased = 191 + exp2 + 16383;
    if (biased >= 32767)
        return HUGE_VALL;
    std::uint64_t sig;
    bool half;
    bool sticky;
    if (biased >= 1) {
        sig = x2;
        half = (x1 >> 63) != 0;
        sticky = (x1 << 1) != 0 || x0 != 0;
    } else {
        // Denormal: sig x 2^-16445 with fewer significant bits; shift = 1 - biased (>= 1).
        const int shift = 1 - biased;
        biased = 0;
        if (shift > 64) { // below half the smallest denormal number
            sig = 0;
            half = false;
            sticky = true;
        } else if (shift == 64) {
            sig = 0;
            half = (x2 >> 63) != 0;
            sticky = (x2 << 1) != 0 || x1 != 0 || x0 != 0;
        } else {
            sig = x2 >> shift;
            half = ((x2 >> (shift - 1)) & 1) != 0;
            sticky = (x2 & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0 || x1 != 0 || x0 != 0;
        }
    }
    if (half && (sticky || (sig & 1))) {
        if (++sig == 0) { // carry out of a normal significand
            sig = std::uint64_t{1} << 63;
            if (++biased >= 32767)
                return HUGE_VALL;
        } else if (biased == 0 && (sig >> 63)) {
            biased = 1; // a denormal rounded up to the smallest normal number
        }
    }
    return fromBits(sig, biased);
}

// ---- Stage 1 helpers ------------------------------------------------------------------------------

// round64(|x| x 10^k): one multiplication or division by an exact power where |k| <= 27.
inline long double scaled(long double ax, int k)
{
    if (k >= 0 && k <= kExactPowers)
        return ax * kExactPow10[static_cast<std::size_t>(k)];
    if (k < 0 && k >= -kExactPowers)
        return ax / kExactPow10[static_cast<std::size_t>(-k)];
    return detail::scaleByPowerOfTen(ax, k);
}

// A whole number nearest to y, ties to even, for 0 <= y < 2^62: in [2^63, 2^64) the spacing of
// extended numbers is exactly 1, so adding 2^63 rounds y's fraction away under the current rounding
// (nearest, ties to even).
inline std::uint64_t roundToWhole(long double y)
{
    const long double t = y + 0x1p63L;
    return static_cast<std::uint64_t>(t) - (std::uint64_t{1} << 63);
}

// ---- Stage 3 helpers --------------------------------------------------------------------------------

inline char *putZeros(char *p, int count)
{
    for (int i = 0; i < count; ++i)
        *p++ = '0';
    return p;
}

inline char *putExponent(char *p, int exponent, int minDigits)
{
    if (exponent < 0) {
        *p++ = '-';
        exponent = -exponent;
    }
    char tmp[8];
    int n = 0;
    do {
        tmp[n++] = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    } while (exponent != 0);
    p = putZeros(p, minDigits - n);
    while (n > 0)
        *p++ = tmp[--n];
    return p;
}

// The general format's scientific notation: d[.ddd]E[-]x.
inline char *putScientific(char *p, const char *ds, int nd, int exponent, int minExpDigits, char sep)
{
    *p++ = ds[0];
    if (nd > 1) {
        *p++ = sep;
        std::memcpy(p, ds + 1, static_cast<std::size_t>(nd - 1));
        p += nd - 1;
    }
    *p++ = 'E';
    return putExponent(p, exponent - 1, minExpDigits);
}

[[noreturn]] void notANumber(std::string_view text)
{
    throw EConvertError(text);
}

inline bool isDigit(char c)
{
    return static_cast<unsigned char>(c - '0') < 10;
}

} // namespace

namespace detail {

Number scaleByPowerOfTen(Number v, int q)
{
    const Unpacked u = unpack(v);
    const Wide p = pow10Wide(q);
    const u128 lo = static_cast<u128>(u.significand) * p.lo;
    const u128 hi = static_cast<u128>(u.significand) * p.hi;
    const u128 mid = (lo >> 64) + static_cast<std::uint64_t>(hi);
    const auto x0 = static_cast<std::uint64_t>(lo);
    const auto x1 = static_cast<std::uint64_t>(mid);
    const auto x2 = static_cast<std::uint64_t>(hi >> 64) + static_cast<std::uint64_t>(mid >> 64);
    return compose(x2, x1, x0, u.exponent + p.exp2);
}

DecimalForm decimalForm(Number ax)
{
    ax = std::fabs(ax);
    // An estimate of E from the binary exponent (floor(e2 log10 2) + 1), then corrected: it is off by
    // at most one, and the checks below look only at the scaled value, never at a rounded 10^E.
    const Unpacked u = unpack(ax);
    const int e2 = u.exponent + 63;
    int e = ((e2 * 78913) >> 18) + 1;
    constexpr std::uint64_t k17 = 100000000000000000ULL;
    constexpr std::uint64_t k18 = 1000000000000000000ULL;
    for (;;) {
        const long double y = scaled(ax, 18 - e);
        if (y < 1e17L) { // then the exact product is below 10^17: E is smaller
            --e;
            continue;
        }
        if (y > 1e18L) { // then the exact product is above 10^18: E is larger
            ++e;
            continue;
        }
        const std::uint64_t d = roundToWhole(y);
        if (d == k18)
            return {k17, e + 1};
        if (d == k17) {
            // The product may be just below 10^17 and rounded up to it, so E may be one smaller:
            // the 18 digits at E - 1 decide (below 10^18 only if the product there is).
            const std::uint64_t d2 = roundToWhole(scaled(ax, 19 - e));
            if (d2 < k18)
                return {d2, e - 1};
        }
        return {d, e};
    }
}

} // namespace detail

Number readNumber(std::string_view text, char decimalSeparator)
{
    const char *s = text.data();
    const char *const end = s + text.size();

    while (s != end && *s == ' ')
        ++s;
    bool negative = false;
    if (s != end && (*s == '+' || *s == '-')) {
        negative = *s == '-';
        ++s;
    }

    // The digits of steps 3 and 4 as one whole number, ten times the previous value plus the digit.
    // While the value stays below 2^64 every step is exact in extended precision too, so a 64-bit
    // integer holds it; from there on it goes on in extended precision, rounding at each step.
    constexpr std::uint64_t kIntegerLimit = (UINT64_MAX - 9) / 10;
    std::uint64_t whole = 0;
    long double wide = 0;
    bool inWide = false;
    bool taken = false;
    long long fractionDigits = 0;
    auto takeDigit = [&](char c) {
        const unsigned d = static_cast<unsigned>(c - '0');
        if (!inWide) {
            if (whole <= kIntegerLimit) {
                whole = whole * 10 + d;
                return;
            }
            wide = static_cast<long double>(whole);
            inWide = true;
        }
        wide = wide * 10 + static_cast<long double>(d);
    };
    while (s != end && isDigit(*s)) {
        takeDigit(*s++);
        taken = true;
    }
    if (s != end && *s == decimalSeparator) {
        ++s;
        taken = true;
        while (s != end && isDigit(*s)) {
            takeDigit(*s++);
            ++fractionDigits;
        }
    }
    if (!taken)
        notANumber(text);

    int exponent = 0;
    if (s != end && (*s == 'E' || *s == 'e')) {
        ++s;
        bool expNegative = false;
        if (s != end && (*s == '+' || *s == '-')) {
            expNegative = *s == '-';
            ++s;
        }
        while (s != end && isDigit(*s) && exponent < 500)
            exponent = exponent * 10 + (*s++ - '0');
        if (expNegative)
            exponent = -exponent;
    }

    while (s != end && *s == ' ')
        ++s;
    if (s != end)
        notANumber(text);

    long double value = inWide ? wide : static_cast<long double>(whole);
    if (std::isinf(value)) // thousands of digits: the whole number itself is beyond the range
        notANumber(text);
    const long long power = exponent - fractionDigits;
    if (value != 0 && power != 0) {
        if (power > 0 && power <= kExactPowers)
            value *= kExactPow10[static_cast<std::size_t>(power)];
        else if (power < 0 && power >= -kExactPowers)
            value /= kExactPow10[static_cast<std::size_t>(-power)];
        else if (power > kWideMax) // value >= 1, so the product is above 10^4991
            value = HUGE_VALL;
        else if (power < kWideMin) // value < 2^16384, so the product is far below the denormals
            value = 0;
        else
            value = detail::scaleByPowerOfTen(value, static_cast<int>(power));
        if (std::isinf(value))
            notANumber(text);
    }
    return negative ? -value : value;
}

std::string writeNumber(Number value, Notation notation, int precision, int digits, char decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // More than 18 digits never exist, and the fixed format writes at most 18 decimals.
    precision = std::clamp(precision, 0, 18);
    digits = std::clamp(digits, 0, 18);

    // Stage 1: the 18-digit decimal form. Zero, of either sign, has no digits, E = 0 and no sign.
    std::uint64_t d = 0;
    int e = 0;
    if (value != 0) {
        const detail::DecimalForm form = detail::decimalForm(value);
        d = form.digits;
        e = form.exponent;
    }

    // Stage 2: the cut. Digit N + 1 alone decides; halves go away from zero.
    char ds[18];
    int nd = 0;
    if (d != 0) {
        const int n = notation == Notation::Fixed ? std::min(precision, e + digits) : precision;
        std::uint64_t r = 0;
        if (n >= 18) {
            r = d;
            nd = 18;
        } else if (n >= 0) {
            const std::uint64_t unit = kPow10u[static_cast<std::size_t>(18 - n)];
            r = d / unit;
            nd = n;
            if (d % unit >= unit / 2 && ++r == kPow10u[static_cast<std::size_t>(n)]) {
                r = 1; // a carry out of the first digit (or N = 0): the single digit 1
                nd = 1;
                ++e;
            }
        }
        while (nd > 0 && r % 10 == 0) {
            r /= 10;
            --nd;
        }
        for (int i = nd - 1; i >= 0; --i) {
            ds[i] = static_cast<char>('0' + r % 10);
            r /= 10;
        }
    }
    const bool negative = nd > 0 && std::signbit(value);
    // A digits argument from 0 to 4 sets the least number of exponent digits; 5 or more sets none.
    const int minExpDigits = digits <= 4 ? digits : 0;

    // Stage 3: the layout.
    char buf[64];
    char *p = buf;
    if (negative)
        *p++ = '-';
    if (notation == Notation::Fixed) {
        if (nd > 0 && e > precision) {
            p = putScientific(p, ds, nd, e, minExpDigits, decimalSeparator);
        } else {
            int used = 0; // digits of ds written so far
            if (e <= 0 || nd == 0) {
                *p++ = '0';
            } else {
                used = std::min(e, nd);
                std::memcpy(p, ds, static_cast<std::size_t>(used));
                p = putZeros(p + used, e - used);
            }
            if (digits > 0) {
                *p++ = decimalSeparator;
                const int leading = nd > 0 && e < 0 ? std::min(-e, digits) : 0;
                p = putZeros(p, leading);
                const int rest = nd - used;
                std::memcpy(p, ds + used, static_cast<std::size_t>(rest));
                p = putZeros(p + rest, digits - leading - rest);
            }
        }
    } else {
        if (nd == 0) {
            *p++ = '0';
        } else if (e > precision || e < -3) {
            p = putScientific(p, ds, nd, e, minExpDigits, decimalSeparator);
        } else if (e <= 0) {
            *p++ = '0';
            *p++ = decimalSeparator;
            p = putZeros(p, -e);
            std::memcpy(p, ds, static_cast<std::size_t>(nd));
            p += nd;
        } else {
            const int used = std::min(e, nd);
            std::memcpy(p, ds, static_cast<std::size_t>(used));
            p = putZeros(p + used, e - used);
            if (nd > e) {
                *p++ = decimalSeparator;
                std::memcpy(p, ds + e, static_cast<std::size_t>(nd - e));
                p += nd - e;
            }
        }
    }
    return std::string(buf, p);
}

} // namespace sheets
