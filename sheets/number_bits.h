#pragma once
// The x87 extended format taken apart and the exact powers of ten: what reading, writing and the
// wide scaling of number texts share. Not for use outside sheets/ and its tests.
#include "sheets/number_text_internal.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstring>

// Number is the x87 80-bit format: 64-bit significand with an explicit leading bit, 15-bit exponent,
// stored in 16 bytes. The wide scaling takes it apart and puts it together bit by bit.
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && sizeof(long double) == 16,
              "Number must be the x87 80-bit extended format");

namespace sheets::detail {

__extension__ typedef unsigned __int128 u128;

// 10^0 .. 10^27 are exact in extended precision (5^27 < 2^64): one multiplication or division by
// one of them is the whole scaling wherever the power of ten lies in that range.
inline constexpr int kExactPowers = 27;
inline constexpr std::array<long double, kExactPowers + 1> kExactPow10 = [] {
    std::array<long double, kExactPowers + 1> table{};
    long double p = 1;
    for (auto &entry : table) {
        entry = p;
        p *= 10;
    }
    return table;
}();

inline constexpr std::array<std::uint64_t, 19> kPow10u = [] {
    std::array<std::uint64_t, 19> table{};
    std::uint64_t p = 1;
    for (auto &entry : table) {
        entry = p;
        p *= 10;
    }
    return table;
}();

// The powers the wide scaling covers: 10^q = 10^(32k) x 10^j, 0 <= j < 32, kBigMin <= k <= kBigMax.
inline constexpr int kBigMin = -311; // 10^-9952: below it every reading is zero
inline constexpr int kBigMax = 155;  // 10^4960 .. 10^4991: above it every reading overflows
inline constexpr int kWideMin = kBigMin * 32;
inline constexpr int kWideMax = kBigMax * 32 + 31;

// ---- The bits of an extended number ---------------------------------------------------------------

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

} // namespace sheets::detail
