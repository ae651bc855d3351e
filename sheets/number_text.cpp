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
#include <utility>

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

constexpr std::array<std::uint64_t, 19> kPow10u = [] {
    std::array<std::uint64_t, 19> table{};
    std::uint64_t p = 1;
    for (auto &entry : table) {
        entry = p;
        p *= 10;
    }
    return table;
}();

// d / 10^k for k = 0 .. 18, each with its constant divisor, which the compiler turns into a
// multiplication: a division instruction with a variable divisor would cost as much as the rest.
template <std::size_t... K>
constexpr auto makeDividers(std::index_sequence<K...>)
{
    return std::array<std::uint64_t (*)(std::uint64_t), sizeof...(K)>{
        +[](std::uint64_t d) { return d / kPow10u[K]; }...};
}
constexpr auto kDivideByPow10 = makeDividers(std::make_index_sequence<19>());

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

// The significand and the exponent are read as two loads of their own sizes: a 16-byte load right
// after the 10-byte store of an x87 value cannot be forwarded from the store and stalls.
inline std::uint64_t significandOf(const long double &v)
{
    std::uint64_t significand;
    std::memcpy(&significand, &v, sizeof significand);
    return significand;
}

inline int signAndExponentOf(const long double &v)
{
    std::uint16_t signAndExponent;
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char *>(&v) + 8, sizeof signAndExponent);
    return signAndExponent;
}

inline int biasedExponentOf(const long double &v)
{
    return signAndExponentOf(v) & 0x7fff;
}

inline Unpacked unpack(std::uint64_t significand, int biased)
{
    if (biased != 0)
        return {significand, biased - 16383 - 63};
    const int shift = std::countl_zero(significand);
    return {significand << shift, -16445 - shift};
}

inline Unpacked unpack(const long double &v)
{
    return unpack(significandOf(v), biasedExponentOf(v));
}

// ---- 10^q to 128 bits -------------------------------------------------------------------------------

// 10^q ~ (hi x 2^64 + lo) x 2^exp2 with the top bit of hi set.
struct Wide {
    std::uint64_t hi;
    std::uint64_t lo;
    int exp2;
};

// A 256-bit working value W x 2^exp2 (w[0] most significant, top bit set) used only at compile time
// to build the tables, stepping by 10^19 and 10^13 for each 10^32: each step truncates below 2^-250
// relative, so even 10^-9952 keeps more than 240 correct bits before it is rounded to 128.
struct Work {
    std::uint64_t w[4];
    int exp2;
};

// The four limbs starting `shift` bits into the number given by its limbs from the top (N of them,
// missing limbs below read as zero).
template <std::size_t N>
constexpr void takeTop(Work &x, const std::uint64_t (&limbs)[N], int shift)
{
    const int limb = shift / 64;
    const int bits = shift % 64;
    auto at = [&](int i) { return i < static_cast<int>(N) ? limbs[i] : std::uint64_t{0}; };
    for (int i = 0; i < 4; ++i)
        x.w[i] = bits == 0 ? at(limb + i) : (at(limb + i) << bits) | (at(limb + i + 1) >> (64 - bits));
}

template <std::size_t N>
constexpr int leadingZeros(const std::uint64_t (&limbs)[N])
{
    int zeros = 0;
    for (const std::uint64_t limb : limbs) {
        if (limb != 0)
            return zeros + std::countl_zero(limb);
        zeros += 64;
    }
    return zeros;
}

constexpr void multiplyBy(Work &x, std::uint64_t m)
{
    std::uint64_t out[5] = {};
    u128 carry = 0;
    for (int i = 3; i >= 0; --i) {
        const u128 t = static_cast<u128>(x.w[i]) * m + carry;
        out[i + 1] = static_cast<std::uint64_t>(t);
        carry = t >> 64;
    }
    out[0] = static_cast<std::uint64_t>(carry);
    const int lz = leadingZeros(out);
    takeTop(x, out, lz);
    x.exp2 += 64 - lz;
}

constexpr void divideBy(Work &x, std::uint64_t d)
{
    const std::uint64_t num[6] = {x.w[0], x.w[1], x.w[2], x.w[3], 0, 0};
    std::uint64_t q[6] = {};
    u128 rem = 0;
    for (int i = 0; i < 6; ++i) {
        const u128 cur = (rem << 64) | num[i];
        q[i] = static_cast<std::uint64_t>(cur / d);
        rem = cur % d;
    }
    const int lz = leadingZeros(q);
    takeTop(x, q, lz);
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
        multiplyBy(up, 10000000000000000000ULL); // 10^19
        multiplyBy(up, 10000000000000ULL);       // 10^13
        table[k - kBigMin] = roundTo128(up);
    }
    Work down{{std::uint64_t{1} << 63, 0, 0, 0}, -255};
    for (int k = 1; k <= -kBigMin; ++k) {
        divideBy(down, 10000000000000000000ULL);
        divideBy(down, 10000000000000ULL);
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

DecimalForm decimalForm(Number value)
{
    return decimalFormOf(unpack(value), value);
}

} // namespace detail

Number readNumber(std::string_view text, char decimalSeparator)
{
    // First the text is checked against the grammar, then the value is formed from the digits found.
    const char *s = text.data();
    const char *const end = s + text.size();

    while (s != end && *s == ' ')
        ++s;
    bool negative = false;
    if (s != end && (*s == '+' || *s == '-')) {
        negative = *s == '-';
        ++s;
    }
    // The digits are gathered into a 64-bit whole number on the way (it wraps for more than 19
    // digits, which the count below tells, and then they are gathered again).
    std::uint64_t whole = 0;
    auto gather = [&] {
        for (; s != end; ++s) {
            const unsigned d = static_cast<unsigned char>(*s - '0');
            if (d > 9)
                break;
            whole = whole * 10 + d;
        }
    };
    const char *const integerBegin = s;
    gather();
    const char *const integerEnd = s;
    const char *fractionBegin = s;
    bool taken = s != integerBegin;
    if (s != end && *s == decimalSeparator) {
        fractionBegin = ++s;
        taken = true;
        gather();
    }
    const char *const fractionEnd = s;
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
        // Exponent digits are taken while the exponent so far is below 500.
        while (s != end && isDigit(*s) && exponent < 500)
            exponent = exponent * 10 + (*s++ - '0');
        if (expNegative)
            exponent = -exponent;
    }

    while (s != end && *s == ' ')
        ++s;
    if (s != end)
        notANumber(text);

    // The digits as one whole number, ten times the previous value plus the digit. While it stays
    // below 2^64 every step is exact in extended precision too, so the 64-bit integer holds it: always
    // for 19 digits or fewer. Beyond that it goes on in extended precision, rounding at each step.
    const long long fractionDigits = fractionEnd - fractionBegin;
    const long long power = exponent - fractionDigits;
    long double value;
    if ((integerEnd - integerBegin) + fractionDigits <= 19) {
        if (whole == 0)
            return negative ? -0.0L : 0.0L; // zero times any power is zero
        // The common case: one multiplication or division by an exact power, far from the range limits.
        if (power >= -kExactPowers && power <= kExactPowers) {
            value = whole < (std::uint64_t{1} << 63)
                        ? static_cast<long double>(static_cast<std::int64_t>(whole))
                        : static_cast<long double>(whole);
            if (power > 0)
                value *= kExactPow10[static_cast<std::size_t>(power)];
            else if (power < 0)
                value /= kExactPow10[static_cast<std::size_t>(-power)];
            return negative ? -value : value;
        }
        value = static_cast<long double>(whole);
    } else {
        constexpr std::uint64_t kIntegerLimit = (UINT64_MAX - 9) / 10;
        whole = 0;
        long double wide = 0;
        bool inWide = false;
        auto take = [&](char c) {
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
        for (const char *c = integerBegin; c != integerEnd; ++c)
            take(*c);
        for (const char *c = fractionBegin; c != fractionEnd; ++c)
            take(*c);
        value = inWide ? wide : static_cast<long double>(whole);
        if (value == 0)
            return negative ? -0.0L : 0.0L;
        if (std::isinf(value)) // thousands of digits: the whole number itself is beyond the range
            notANumber(text);
    }

    if (power > 0 && power <= kExactPowers)
        value *= kExactPow10[static_cast<std::size_t>(power)];
    else if (power < 0 && power >= -kExactPowers)
        value /= kExactPow10[static_cast<std::size_t>(-power)];
    else if (power > kWideMax) // value >= 1, so the product is above 10^4991
        value = HUGE_VALL;
    else if (power < kWideMin) // value < 2^16384, so the product is far below the denormals
        value = 0;
    else if (power != 0)
        value = detail::scaleByPowerOfTen(value, static_cast<int>(power));
    if (std::isinf(value))
        notANumber(text);
    return negative ? -value : value;
}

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
