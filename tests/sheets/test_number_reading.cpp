// Number reading: the grammar, the exponent digit rule, the one scaling by a power of ten, the range.
#include "sheets/number_text.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "sheets/errors.h"

using sheets::CalcError;
using sheets::ErrorKind;
using sheets::Number;
using sheets::readNumber;

namespace {

std::string hex(Number v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%La", v);
    return buf;
}

// Equal in all 80 bits of the value: negative zero is told from zero, and a number in a non-standard
// encoding (the smallest normal number with a zero exponent, say) from the same number in its own,
// though the two compare equal.
::testing::AssertionResult sameNumber(Number actual, Number expected)
{
    if (std::memcmp(&actual, &expected, 10) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << hex(actual) << ", expected " << hex(expected);
}

// The rows are written with a comma as the separator; the mirror run swaps comma and point in the
// text, so that "2.5 is rejected under a comma" becomes "2,5 is rejected under a point".
std::string mirrored(std::string text, char sep)
{
    if (sep == ',')
        return text;
    for (char &c : text)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    return text;
}

// The message names the text as it is, a NUL byte shown as \0.
std::string convertMessage(const std::string &text)
{
    std::string shown;
    for (char c : text)
        shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    return "'" + shown + "' is not a valid floating point value";
}

// Reads text and checks the outcome: a number equal in value and sign, or EConvertError naming the
// text unchanged.
void expectReading(const std::string &text, char sep, std::optional<Number> expected)
{
    if (expected) {
        try {
            EXPECT_TRUE(sameNumber(readNumber(text, sep), *expected));
        } catch (const CalcError &e) {
            ADD_FAILURE() << "unexpected error: " << e.what();
        }
        return;
    }
    try {
        const Number v = readNumber(text, sep);
        ADD_FAILURE() << "read as " << hex(v) << ", expected not a number";
    } catch (const CalcError &e) {
        EXPECT_EQ(e.kind(), ErrorKind::ConvertError);
        EXPECT_EQ(e.message(), convertMessage(text)); // the whole text, a NUL byte shown
    }
}

constexpr std::optional<Number> kNotANumber = std::nullopt;

struct ReadRow {
    const char *name;
    std::string text; // with a comma as the separator
    std::optional<Number> value;
};

// Worked examples of the grammar and the range, each with both separators.
const ReadRow kWorkedExamples[] = {
    {"Plain", "2,5", 2.5L},
    {"Negative", "-2,5", -2.5L},
    {"ExplicitPlus", "+2,5", 2.5L},
    {"BlanksAround", "   2,5  ", 2.5L},
    {"NoIntegerDigits", ",5", 0.5L},
    {"NoFractionDigits", "5,", 5.0L},
    {"SeparatorAlone", ",", 0.0L},
    {"MinusSeparatorIsNegativeZero", "-,", -0.0L},
    {"ExponentUpper", "2,5E3", 2500.0L},
    {"ExponentLower", "2,5e3", 2500.0L},
    {"ExponentPlus", "2,5E+3", 2500.0L},
    {"NegativeExponent", "25E-1", 2.5L},
    {"ExponentWithoutDigits", "1E", 1.0L},
    {"ExponentMinusWithoutDigits", "1E-", 1.0L},
    {"LeadingZeros", "00012", 12.0L},
    {"Exponent5", "1E5", 100000.0L},
    {"BeyondDouble", "1E400", 1E400L},            // an extended number; too large for a double
    {"ExponentDigitsAllTaken", "1E0500", 1E500L}, // 0, 5, 0, 0 all taken: 50 < 500 before the last
    {"Empty", "", kNotANumber},
    {"BlanksOnly", "   ", kNotANumber},
    {"MinusAlone", "-", kNotANumber},
    {"PlusAlone", "+", kNotANumber},
    {"OtherSeparator", "2.5", kNotANumber},
    {"BlankInside", "1 000", kNotANumber},
    {"TrailingTab", "2,5\t", kNotANumber},
    {"TwoSeparators", "1,2,3", kNotANumber},
    {"MinusBlankDigit", "- 5", kNotANumber},
    {"PlusBlankDigit", "+ 5", kNotANumber},
    {"BlankBeforeExponent", "1 E5", kNotANumber},
    {"BlankAfterExponent", "1E 5", kNotANumber},
    {"ExponentWithoutMantissa", "E5", kNotANumber},
    {"ExponentDigitLeftOver", "1E5000", kNotANumber}, // 5, 0, 0 reach 500; the last 0 is left over
    {"BeyondExtended", "1E4933", kNotANumber},
};

// Rules of the grammar and the value that the worked examples leave implicit.
const ReadRow kRules[] = {
    // Blanks are the space character only.
    {"LeadingTab", "\t1", kNotANumber},
    {"TrailingNewline", "1\n", kNotANumber},
    {"NoBreakSpace",
     "\xA0"
     "1",
     kNotANumber},
    {"NulInside", std::string("1\0", 2), kNotANumber}, // the text is its bytes, a NUL is no end
    // One sign only, and only in front.
    {"TwoSigns", "+-1", kNotANumber},
    {"TrailingSign", "1-", kNotANumber},
    {"ExponentTwoSigns", "1E+-5", kNotANumber},
    {"TwoExponentLetters", "1EE5", kNotANumber},
    {"SignBeforeExponentOnly", "-E5", kNotANumber},
    {"SeparatorThenExponent", ",E2", 0.0L}, // the separator alone counts as taken
    {"DigitSeparatorExponent", "1,E2", 100.0L},
    {"ThousandsSeparator", "1.000,5", kNotANumber}, // the other separator is never accepted
    {"HexText", "0x10", kNotANumber},
    {"InfinityText", "INF", kNotANumber},
    {"NanText", "NAN", kNotANumber},
    {"LetterAfter", "1,25x", kNotANumber},
    {"ColonAfterDigit", "1:", kNotANumber}, // ':' follows '9' in ASCII and is no digit
    // Zero keeps its sign, applied last, whatever the power.
    {"MinusZero", "-0", -0.0L},
    {"PlusZero", "+0", 0.0L},
    {"ZeroHugeExponent", "0E4999", 0.0L},        // zero times any power is zero, never an overflow
    {"MinusZeroHugeExponent", "-0E4999", -0.0L}, // ... and keeps its sign
    {"ZeroTinyExponent", "0,0E-4999", 0.0L},
    // The exponent digit rule: taken while the exponent so far is below 500.
    {"ExponentZerosAllTaken", "1E00000000005", 100000.0L}, // the exponent stays 0, so every zero is taken
    {"Exponent499", "1E499", 1E499L},
    {"Exponent4990Overflows", "1E4990", kNotANumber}, // 499 < 500, so the fourth digit is taken
    {"Exponent4999Overflows", "1E4999", kNotANumber},
    {"NegativeExponent4999Zero", "1E-4999", 0.0L}, // below the extended range: zero, no error
    {"ExponentFiveDigitsLeftOver", "1E-50001", kNotANumber},
    {"NegativeExponent0500", "1E-0500", 1E-500L},
    // The power of ten is the exponent minus the fraction digits, applied once.
    {"PowerAppliedOnce", "0,1E4933", 1E4932L},                     // forming 10^4933 first would overflow
    {"PowerAppliedOnceSmall", "10E-4941", 1E-4940L},               // 10^-4941 alone is below the denormals
    {"FractionDigitsBeyond19", "2,50000000000000000000000", 2.5L}, // 25 x 10^22 is exact, so is 10^23
    // Exact powers 10^0 .. 10^27: one multiplication or division, the nearest extended number.
    {"OneTenth", "0,1", 0.1L},
    {"DoubleVersusExtended", "0,123455", 0.123455L},
    {"Power27", "1E27", 1E27L},
    {"PowerMinus27", "1E-27", 1E-27L},
    {"NineteenDigits", "1234567890123456789", 1234567890123456789.0L},
    {"NineteenDigitsFraction", "1,234567890123456789", 1.234567890123456789L},
    {"NineteenDigitsTimes27", "9,999999999999999999E27", 9.999999999999999999E27L},
    // More than 19 digits: ten times the previous value plus the digit, rounding at every step.
    {"TwentyDigitsExact", "18446744073709551615", 18446744073709551615.0L}, // 2^64 - 1 still fits
    {"TwentyDigitsTieToEven", "18446744073709551617",
     18446744073709551616.0L}, // 2^64 + 1: the last step ties
    // The extended range: the largest number, the overflow threshold, the denormals.
    {"LargestExtended", "1,189731495357231765E4932", LDBL_MAX},           // below LDBL_MAX + half a unit
    {"AboveOverflowThreshold", "1,189731495357231766E4932", kNotANumber}, // rounds beyond the range
    {"NegativeBeyondRange", "-1E4933", kNotANumber},
    {"SmallestNormal", "3,3621031431120935063E-4932", LDBL_MIN},
    // just below the smallest normal number, it rounds up to it: exponent 1, not a zero exponent
    {"DenormalRoundsUpToSmallestNormal", "3,3621031431120935062E-4932", LDBL_MIN},
    // a denormal whose cut-off bits are exactly a half in the top word and more below it: rounds up
    {"DenormalRoundedByTheLowWords", "0,8E-4932", 0.8E-4932L},
    {"Denormal", "1E-4940", 1E-4940L}, // below the normal range: a denormal number, no error
    {"SmallestDenormal", "3,6E-4951", LDBL_TRUE_MIN},
    // between the denormals 0.99998759E-4946 and 1.00002404E-4946: the nearer one, below it
    {"PowerOfTenAmongDenormals", "1E-4946", 0x0.000000000006b29p-16385L},
    {"BelowHalfSmallestDenormal", "1E-4951", 0.0L}, // rounds to zero, no error
    {"NegativeUnderflowIsNegativeZero", "-1E-4951", -0.0L},
    // Thousands of digits move the power far beyond the exponent's own range.
    // Power -10052, below every power the tables hold: zero, without a look into them.
    {"PowerBelowTheTables", "0," + std::string(5050, '0') + "123E-4999", 0.0L},
    // Power -9700 on a value of 4901 digits: scaled to 1E-4800, not cut to zero. The digits are gathered
    // with a rounding at each step, which leaves it 3 units above the nearest number to 1E-4800.
    {"PowerFarBelowOnAHugeValue", "0,1" + std::string(4900, '0') + "E-4799", 0xd.68bd3c92066a79ap-15949L},
};

void runTable(const ReadRow *begin, const ReadRow *end)
{
    for (const char sep : {',', '.'}) {
        for (const ReadRow *row = begin; row != end; ++row) {
            const std::string text = mirrored(row->text, sep);
            SCOPED_TRACE(std::string(row->name) + " with '" + sep + "': \"" + text + "\"");
            expectReading(text, sep, row->value);
        }
    }
}

TEST(NumberReading, WorkedExamples)
{
    runTable(std::begin(kWorkedExamples), std::end(kWorkedExamples));
}

TEST(NumberReading, Rules)
{
    runTable(std::begin(kRules), std::end(kRules));
}

// The separator is an argument: the same text reads under one and fails under the other.
TEST(NumberReading, SeparatorIsTheArgument)
{
    expectReading("0.5", ',', kNotANumber);
    expectReading("0,5", '.', kNotANumber);
    expectReading("0.5", '.', 0.5L);
    expectReading("0,5", ',', 0.5L);
}

// glibc's strtold rounds to nearest for every text; under the "C" locale its separator is the point.
Number nearest(const std::string &pointText)
{
    return std::strtold(pointText.c_str(), nullptr);
}

// For at most 19 digits and a power of ten from -27 to 27 the result is the extended value nearest to
// the decimal: the same as a correctly rounding reader.
TEST(NumberReading, NearestWithinExactPowers)
{
    std::setlocale(LC_ALL, "C");
    std::mt19937_64 random(20240501);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 19);
        std::string mantissa;
        for (int k = 0; k < digits; ++k)
            mantissa += static_cast<char>('0' + random() % 10);
        const int fraction = static_cast<int>(random() % (digits + 1));
        const int power = static_cast<int>(random() % 55) - 27;
        const int exponent = power + fraction;
        std::string point = mantissa;
        point.insert(point.size() - static_cast<std::size_t>(fraction), ".");
        point += "E" + std::to_string(exponent);
        std::string comma = point;
        comma[comma.find('.')] = ',';
        SCOPED_TRACE(comma);
        expectReading(comma, ',', nearest(point));
        expectReading(point, '.', nearest(point));
    }
}

// Beyond the exact powers the last bit is ours to choose: we scale through a 128-bit power of ten
// and round once, which gives the nearest extended number here too, denormals and the overflow
// threshold included.
TEST(NumberReading, NearestBeyondExactPowers)
{
    std::setlocale(LC_ALL, "C");
    std::mt19937_64 random(4933);
    for (int i = 0; i < 20000; ++i) {
        const unsigned long long mantissa = random() % 10000000000000000000ULL;
        const int exponent = static_cast<int>(random() % 9999) - 4999; // 5 digits would stop the exponent
        const std::string text = std::to_string(mantissa) + "E" + std::to_string(exponent);
        SCOPED_TRACE(text);
        const Number expected = nearest(text);
        expectReading(text, '.', std::isinf(expected) ? kNotANumber : std::optional<Number>(expected));
    }
}

} // namespace
