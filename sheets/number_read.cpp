// Reading number texts in two steps: the scan checks the text against the grammar and takes the
// first digits on the way; the value step forms the number from what the scan found.
#include "sheets/number_text.h"

#include "sheets/errors.h"
#include "sheets/number_bits.h"

#include <cmath>
#include <cstdint>

namespace sheets {
namespace {

using namespace detail;

// Up to this many digits the whole number of the digits fits 64 bits: 10^19 - 1 < 2^64.
constexpr int kLeadingDigits = 19;

// A text that fits the grammar: the digits before and after the separator (either run may be empty,
// not both), the exponent and the sign, and the first kLeadingDigits digits of both runs together
// as one whole number.
struct ScannedNumber {
    const char *integerBegin;
    const char *integerEnd;
    const char *fractionBegin;
    const char *fractionEnd;
    std::uint64_t leading;
    int exponent;
    bool negative;
};

[[noreturn]] void notANumber(std::string_view text)
{
    throw EConvertError(text);
}

inline bool isDigit(char c)
{
    return static_cast<unsigned char>(c - '0') < 10;
}

// The digits from s on into `whole`. Where the text left could hold more than kLeadingDigits digits,
// only `budget` digits are taken and the rest passed over (budget is lowered by the digits taken);
// a shorter text needs no count.
template <bool kCounted>
inline const char *takeDigits(const char *s, const char *end, int &budget, std::uint64_t &whole)
{
    // A local copy: stores through the reference might alias the text, and would be made each step.
    std::uint64_t n = whole;
    const char *const limit = kCounted && end - s > budget ? s + budget : end;
    const char *const begin = s;
    for (; s != limit; ++s) {
        const unsigned d = static_cast<unsigned char>(*s - '0');
        if (d > 9)
            break;
        n = n * 10 + d;
    }
    whole = n;
    if constexpr (kCounted) {
        budget -= static_cast<int>(s - begin);
        if (s == limit)
            while (s != end && isDigit(*s))
                ++s;
    }
    return s;
}

// Scan: blanks, an optional sign, digits, optionally the separator and more digits (at least one
// digit or the separator), optionally E/e with an optional sign and exponent digits (taken while the
// exponent so far is below 500), blanks, end of text. Anything else is not a number.
template <bool kCounted>
ScannedNumber scanNumber(std::string_view text, char decimalSeparator)
{
    const char *s = text.data();
    const char *const end = s + text.size();
    ScannedNumber scan{};

    while (s != end && *s == ' ')
        ++s;
    if (s != end && (*s == '+' || *s == '-')) {
        scan.negative = *s == '-';
        ++s;
    }
    int budget = kLeadingDigits;
    scan.integerBegin = s;
    s = takeDigits<kCounted>(s, end, budget, scan.leading);
    scan.integerEnd = s;
    scan.fractionBegin = s;
    bool taken = s != scan.integerBegin;
    if (s != end && *s == decimalSeparator) {
        scan.fractionBegin = ++s;
        taken = true;
        s = takeDigits<kCounted>(s, end, budget, scan.leading);
    }
    scan.fractionEnd = s;
    if (!taken)
        notANumber(text);

    if (s != end && (*s == 'E' || *s == 'e')) {
        ++s;
        bool expNegative = false;
        if (s != end && (*s == '+' || *s == '-')) {
            expNegative = *s == '-';
            ++s;
        }
        int exponent = 0;
        while (s != end && isDigit(*s) && exponent < 500)
            exponent = exponent * 10 + (*s++ - '0');
        scan.exponent = expNegative ? -exponent : exponent;
    }

    while (s != end && *s == ' ')
        ++s;
    if (s != end)
        notANumber(text);
    return scan;
}

// The digits beyond the first kLeadingDigits, continuing the whole number of the scan: ten times the
// previous value plus the digit, in 64 bits while that stays exact, then in extended precision,
// rounding at each step.
long double allDigits(const ScannedNumber &scan)
{
    constexpr std::uint64_t kIntegerLimit = (UINT64_MAX - 9) / 10;
    std::uint64_t whole = scan.leading;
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
    const long long integerDigits = scan.integerEnd - scan.integerBegin;
    const char *c = integerDigits > kLeadingDigits ? scan.integerBegin + kLeadingDigits : scan.integerEnd;
    for (; c != scan.integerEnd; ++c)
        take(*c);
    c = integerDigits >= kLeadingDigits ? scan.fractionBegin : scan.fractionBegin + (kLeadingDigits - integerDigits);
    for (; c != scan.fractionEnd; ++c)
        take(*c);
    return inWide ? wide : static_cast<long double>(whole);
}

// Value: the digits as one whole number times 10^(exponent - fraction digits). While the whole
// number stays below 2^64 it is exact in extended precision too: always for 19 digits or fewer.
// Throws, with the text, where the magnitude exceeds the extended range.
Number numberValue(const ScannedNumber &scan, std::string_view text)
{
    const long long fractionDigits = scan.fractionEnd - scan.fractionBegin;
    const long long power = scan.exponent - fractionDigits;
    const bool negative = scan.negative;
    long double value;
    if ((scan.integerEnd - scan.integerBegin) + fractionDigits <= kLeadingDigits) {
        const std::uint64_t whole = scan.leading;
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
        value = allDigits(scan);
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
        value = scaleByPowerOfTen(value, static_cast<int>(power));
    if (std::isinf(value))
        notANumber(text);
    return negative ? -value : value;
}

} // namespace

Number readNumber(std::string_view text, char decimalSeparator)
{
    const ScannedNumber scan = text.size() <= kLeadingDigits ? scanNumber<false>(text, decimalSeparator)
                                                             : scanNumber<true>(text, decimalSeparator);
    return numberValue(scan, text);
}

} // namespace sheets
