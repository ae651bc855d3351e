// The wide scaling: v x 10^q through a 128-bit power of ten, rounded once. Reading and writing use
// it wherever 10^|q| is not exact in extended precision.
#include "sheets/number_bits.h"

#include <cmath>

namespace sheets::detail {
namespace {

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

} // namespace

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

} // namespace sheets::detail
