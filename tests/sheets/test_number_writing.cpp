// Number writing: the 18-digit decimal form, the cut where digit N + 1 alone decides, the layouts of
// the fixed format (cells) and the general format (result labels).
#include "sheets/number_text.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sheets/errors.h"
#include "sheets/number_text_internal.h"

using sheets::Notation;
using sheets::Number;
using sheets::readNumber;
using sheets::writeFixed;
using sheets::writeGeneral;
using sheets::writeNumber;
using sheets::detail::decimalForm;

namespace {

// The rows are written with a point; the comma run reads every text with a comma instead.
std::string withSeparator(std::string text, char sep)
{
    for (char &c : text)
        if (c == '.')
            c = sep;
    return text;
}

struct FormatRow {
    const char *name;
    Number value; // the extended number nearest to the decimal written
    const char *fixed;
    const char *general;
};

void runTable(const std::vector<FormatRow> &rows)
{
    for (const char sep : {'.', ','}) {
        for (const FormatRow &row : rows) {
            SCOPED_TRACE(std::string(row.name) + " with '" + sep + "'");
            EXPECT_EQ(writeFixed(row.value, sep), withSeparator(row.fixed, sep));
            EXPECT_EQ(writeGeneral(row.value, sep), withSeparator(row.general, sep));
        }
    }
}

// Worked examples: one value of each kind, in both formats.
TEST(NumberWriting, WorkedExamples)
{
    runTable({
        {"Zero", 0.0L, "0.00000", "0"},
        {"Whole", 2.0L, "2.00000", "2"},
        {"NegativeHalf", -2.5L, "-2.50000", "-2.5"},
        {"FiveSignificantAndFiveDecimals", 0.123456L, "0.12346", "0.12346"},
        {"FiveSignificantLimitsDecimals", 1.23456L, "1.23460", "1.2346"},
        {"TwoIntegerDigits", 12.3456L, "12.34600", "12.346"},
        {"FourIntegerDigits", 1234.56L, "1234.60000", "1234.6"},
        {"HalfAtFifthDigit", 12345.5L, "12346.00000", "12346"},
        {"JustBelowSwitch", 99999.4L, "99999.00000", "99999"},
        {"RoundsToSwitch", 99999.5L, "1E5", "1E5"},
        {"Scientific", 123456.7L, "1.2346E5", "1.2346E5"},
        {"NegativeScientific", -123456.7L, "-1.2346E5", "-1.2346E5"},
        {"CarryIntoNewDigit", 9.999995L, "10.00000", "10"},
        {"GeneralLowerBound", 0.0001L, "0.00010", "0.0001"},
        {"GeneralFixedSmall", 0.00012345L, "0.00012", "0.00012345"},
        {"GeneralBelowBound", 0.00009999L, "0.00010", "9.999E-5"},
        {"FixedOneDigitLeft", 0.000012345L, "0.00001", "1.2345E-5"},
        {"HalfOfLastDecimal", 0.000005L, "0.00001", "5E-6"},
        {"NegativeHalfOfLastDecimal", -0.000005L, "-0.00001", "-5E-6"},
        {"JustBelowHalfOfLastDecimal", 0.0000049999L, "0.00000", "4.9999E-6"},
        {"NegativeRoundsToUnsignedZero", -0.000001L, "0.00000", "-1E-6"},
        {"Tiny", 1E-20L, "0.00000", "1E-20"},
        {"BinaryTieAtFifthDecimal", 0.015625L, "0.01563", "0.015625"},
        {"BinaryTieBeyondFiveDigits", 1.015625L, "1.01560", "1.0156"},
        {"BeyondDouble", 1E400L, "1E400", "1E400"},
    });
}

// Halves go away from zero, decided by digit N + 1 alone. Inputs k/64 with k odd are exact in binary,
// so each is a true tie; round-half-even (printf) would send half of them down.
TEST(NumberWriting, RoundHalfAway)
{
    runTable({
        {"OneSixtyFourth", 0.015625L, "0.01563", "0.015625"},    // printf("%.5f") gives 0.01562
        {"ThreeSixtyFourths", 0.046875L, "0.04688", "0.046875"}, // away and even agree here
        {"FiveSixtyFourths", 0.078125L, "0.07813", "0.078125"},  // printf gives 0.07812
        {"NineSixtyFourths", 0.140625L, "0.14063", "0.14063"},   // general: digit 6 is the 5
        {"NegativeTie", -0.078125L, "-0.07813", "-0.078125"},    // away from zero, not upwards
        {"TieAtFifthSignificant", 12.3455L, "12.34600", "12.346"},
        {"NearTieBelow", 0.0781249999L, "0.07812", "0.078125"}, // digit 5 is a 4: stays, whatever follows
        {"FifthDecimalHalf", 0.000015L, "0.00002", "1.5E-5"},
        {"FifthDecimalBelowHalf", 0.000054999L, "0.00005", "5.4999E-5"},
    });
}

// The cut works on the 18-digit form, not on the exact value: one step below a tie is still a tie
// once it is rounded to 18 digits.
TEST(NumberWriting, DecidedOnEighteenDigits)
{
    runTable({
        // exactly 0.0781249999999999999932..., its 18 digits are 781250000000000000
        {"OneStepBelowTie", std::nextafter(0.078125L, 0.0L), "0.07813", "0.078125"},
        {"OneStepBelowBinaryTie", std::nextafter(0.015625L, 0.0L), "0.01563", "0.015625"},
        // the 18 digits of the largest number below 1 round to 10^18: the digit 1 and E + 1
        {"OneStepBelowOne", std::nextafter(1.0L, 0.0L), "1.00000", "1"},
        // scaled by 100 its 64-bit significand rounds up to 2^64: the carry makes it 2^63, one binade up
        {"ScalingCarriesToAPowerOfTwo", 0xa.3d70a3d70a3d70ap+47L, "1.4412E15", "1.4412E15"},
    });
}

// The double-versus-extended example: the same decimal, held with 53 or with 64 bits.
TEST(NumberWriting, DoubleVersusExtended)
{
    runTable({
        {"Extended", 0.123455L, "0.12346", "0.12346"},                   // digits 123455000000000000
        {"Double", static_cast<Number>(0.123455), "0.12345", "0.12345"}, // digits 123454999999999995
    });
}

// The general format changes to scientific notation outside 0.0001 <= |rounded value| < 100000, and
// the fixed format from 100000 upwards; both decide after the rounding.
TEST(NumberWriting, ScientificSwitch)
{
    runTable({
        {"RoundsUpToLowerBound", 0.0000999995L, "0.00010", "0.0001"}, // the carry gives E = -3
        {"BelowLowerBound", 0.000099995L, "0.00010", "9.9995E-5"},
        {"UpperBoundExact", 100000.0L, "1E5", "1E5"},
        {"JustBelowUpperBound", 99999.49999L, "99999.00000", "99999"},
        {"SixIntegerDigits", 123456.0L, "1.2346E5", "1.2346E5"},
        {"FiveIntegerDigitsRoundsAway", 12345.6L, "12346.00000", "12346"}, // the last 5 decimals are zeros
        {"Large", 1E17L, "1E17", "1E17"},
        {"LargeWithDigits", 12345678901234567890.0L, "1.2346E19", "1.2346E19"},
        {"NegativeExponent", 0.000012L, "0.00001", "1.2E-5"},
    });
}

// A value that rounds to zero is written without a sign; zero of either sign has no sign at all.
TEST(NumberWriting, ZeroNeverSigned)
{
    runTable({
        {"NegativeZero", -0.0L, "0.00000", "0"},
        {"NegativeTiny", -1E-20L, "0.00000", "-1E-20"},
        {"NegativeBelowHalf", -0.0000049999L, "0.00000", "-4.9999E-6"},
        {"CarryToTenth", 0.0999995L, "0.10000", "0.1"}, // fixed: 4 digits, the fifth is a 9
    });
}

// Extreme magnitudes are scaled without overflow or underflow; every finite value gets a text.
TEST(NumberWriting, ExtremeMagnitudes)
{
    runTable({
        {"NegativeBeyondDouble", -1E400L, "-1E400", "-1E400"},
        {"LargestExtended", LDBL_MAX, "1.1897E4932", "1.1897E4932"},
        {"NegativeLargestExtended", -LDBL_MAX, "-1.1897E4932", "-1.1897E4932"},
        {"PowerNearTop", 1E4932L, "1E4932", "1E4932"},
        {"LargestDouble", static_cast<Number>(DBL_MAX), "1.7977E308", "1.7977E308"},
        {"SmallestNormal", LDBL_MIN, "0.00000", "3.3621E-4932"},
        {"Denormal", 1E-4940L, "0.00000", "1E-4940"},
        {"SmallestDenormal", LDBL_TRUE_MIN, "0.00000", "3.6452E-4951"},
        // The denormal just above 1E-4946 rounds to the power of ten, though that text reads as the
        // nearer denormal below it (see the reading table): right rounding both ways.
        {"DenormalJustAbovePowerOfTen", 0x0.000000000006b2ap-16385L, "0.00000", "1E-4946"},
        {"DenormalJustBelowPowerOfTen", 0x0.000000000006b29p-16385L, "0.00000", "9.9999E-4947"},
        {"SmallestDoubleDenormal", static_cast<Number>(4.9406564584124654E-324), "0.00000", "4.9407E-324"},
    });
}

// Infinite and not-a-number values never reach writing (the checked arithmetic stops first); should
// one arrive, it still gets a text.
TEST(NumberWriting, NonFinite)
{
    EXPECT_EQ(writeFixed(HUGE_VALL, '.'), "INF");
    EXPECT_EQ(writeGeneral(-HUGE_VALL, ','), "-INF");
    EXPECT_EQ(writeFixed(std::nanl(""), ','), "NAN");
}

// The 80 bits as they are, the integer bit included, as a bit copy can make them.
Number fromBits(std::uint64_t significand, std::uint16_t signAndExponent)
{
    unsigned char bytes[sizeof(Number)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    Number value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Patterns that no arithmetic makes. An unnormal (exponent not zero, integer bit clear) is an invalid
// operand to the x87, and to writing as well; a pseudo-denormal (exponent zero, integer bit set) is a
// valid operand with the value it encodes.
TEST(NumberWriting, NonStandardEncodings)
{
    const Number unnormals[] = {
        fromBits(0x4000000000000000, 0x3fff), // 1 with its integer bit cleared
        fromBits(0x0000000000000001, 0x0001), // the smallest exponent, nearly zero significand
        fromBits(0, 0xc000),                  // a zero significand under a nonzero exponent, negative
    };
    for (const Number v : unnormals) {
        EXPECT_THROW(writeFixed(v, '.'), sheets::EInvalidOp);
        EXPECT_THROW(writeGeneral(v, ','), sheets::EInvalidOp);
    }
    EXPECT_EQ(writeGeneral(fromBits(0x8000000000000000, 0), '.'), "3.3621E-4932"); // LDBL_MIN's value
}

// Stage 1 on its own: E is the smallest integer with |x| < 10^E, and the digits are |x| x 10^(18 - E)
// rounded to a 64-bit significand and then to a whole number, ties to even. Expected digits computed
// exactly from the binary value (rational arithmetic).
TEST(NumberWriting, DecimalForm)
{
    struct Row {
        const char *name;
        Number value;
        std::uint64_t digits;
        int exponent;
    };
    const Row rows[] = {
        {"One", 1.0L, 100000000000000000ULL, 1}, // 1 < 10^1, and 10^0 is not above 1
        {"Tenth", 0.1L, 100000000000000000ULL, 0},
        {"Extended0123455", 0.123455L, 123455000000000000ULL, 0},
        {"Double0123455", static_cast<Number>(0.123455), 123454999999999995ULL, 0},
        {"RoundingReaches1E18", std::nextafter(1.0L, 0.0L), 100000000000000000ULL, 1},
        {"WholeTieToEvenDown", 52429.0L / 524288, 100000381469726562ULL, 0}, // ...562.5 exactly
        {"WholeTieToEvenUp", 52431.0L / 524288, 100004196166992188ULL, 0},   // ...187.5 exactly
        {"Half99999", 99999.5L, 999995000000000000ULL, 5},
        // exactly ...176.502...; with a 64-bit significand ...176.5, then ties to even
        {"LargestExtended", LDBL_MAX, 118973149535723176ULL, 4933},
        {"SmallestNormal", LDBL_MIN, 336210314311209351ULL, -4931},
        {"SmallestDenormal", LDBL_TRUE_MIN, 364519953188247460ULL, -4950},
        {"LargestDouble", static_cast<Number>(DBL_MAX), 179769313486231571ULL, 309},
        {"NegativeIsMagnitude", -2.5L, 250000000000000000ULL, 1},
        // 2^-16314: the estimate of E from the binary exponent is one too high here, and is lowered
        {"EstimateOneTooHigh", 0x8p-16317L, 992317699686452278ULL, -4911},
        // Scaled by an exact power in integers: the bits below the 64 kept decide the rounding.
        // m x 5^8: the cut-off bits are just above a half, so the even significand goes up
        {"ExactPowerRoundsUp", 0x9.32c598dad4816f6p+30L, 987662904670752501ULL, 10},
        // m x 5^13: the cut-off bits are below a half, so the odd significand stays
        {"ExactPowerStays", -0x9.7f78137437ebef5p+13L, 778070094990128399ULL, 5},
        // m x 5^8 and m x 5^16 with cut-off bits of exactly a half: ties to even, as the x87 rounds
        {"ExactPowerTieStaysEven", 0x8.7b37e149982p+29L, 455337476119927978ULL, 10},
        {"ExactPowerTieGoesUpToEven", 0x9.d2c67fp+1L, 196466826200485230ULL, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto form = decimalForm(row.value);
        EXPECT_EQ(form.digits, row.digits);
        EXPECT_EQ(form.exponent, row.exponent);
    }
}

// With precision 18 every digit of stage 1 shows, so its ties to even and its 64-bit rounding are
// visible in the text.
TEST(NumberWriting, EighteenDigits)
{
    EXPECT_EQ(writeNumber(52429.0L / 524288, Notation::General, 18, 5, '.'), "0.100000381469726562");
    EXPECT_EQ(writeNumber(52431.0L / 524288, Notation::General, 18, 5, '.'), "0.100004196166992188");
    EXPECT_EQ(writeNumber(LDBL_MAX, Notation::General, 18, 5, ','), "1,18973149535723176E4932");
    EXPECT_EQ(writeNumber(0.1L, Notation::Fixed, 18, 18, ','), "0,100000000000000000");
}

// The arguments beyond the program's two settings, as writeNumber states them.
TEST(NumberWriting, OtherArguments)
{
    struct Row {
        const char *name;
        Number value;
        Notation notation;
        int precision;
        int digits;
        const char *text;
    };
    const Row rows[] = {
        {"GeneralTwoExponentDigits", 123456.7L, Notation::General, 5, 2, "1.2346E05"},
        {"GeneralThreeExponentDigits", 1E-20L, Notation::General, 5, 3, "1E-020"},
        {"GeneralFourExponentDigits", 1E400L, Notation::General, 5, 4, "1E0400"},
        {"GeneralNoExponentMinimum", 123456.7L, Notation::General, 5, 0, "1.2346E5"},
        {"GeneralPrecision3", 1234.5L, Notation::General, 3, 5, "1.23E3"}, // E > precision: scientific
        {"FixedTwoDecimals", 2.345L, Notation::Fixed, 5, 2, "2.35"},       // digit 4 is the 5
        {"FixedNoDecimals", 2.5L, Notation::Fixed, 5, 0, "3"},             // no separator without decimals
        {"FixedNoDecimalsZero", 0.4L, Notation::Fixed, 5, 0, "0"},
        // Precision and decimals are taken as 0 to 18 whatever is passed.
        {"PrecisionAbove18", 1E18L, Notation::Fixed, 19, 0, "1E18"},   // as 18: E = 19 is beyond it
        {"PrecisionBelowZero", 0.7L, Notation::General, -1, 5, "1E0"}, // as 0: the first digit decides
        {"DecimalsAbove18", 0.1L, Notation::Fixed, 18, 19, "0.100000000000000000"},
        {"DecimalsBelowZero", 2.5L, Notation::Fixed, 5, -1, "3"},
        // Integer digits and decimals together beyond 19: the whole number no longer fits 64 bits.
        {"FixedTwentyDigits", 95.1683L, Notation::Fixed, 5, 18, "95.168000000000000000"},
        {"FixedTwentySixDigits", 95168332.2449L, Notation::Fixed, 11, 18, "95168332.245000000000000000"},
        // the carry leaves the single digit 1, which stands for 10^19 units of the last decimal
        {"FixedCarryBeyond10To18", 9.999996L, Notation::Fixed, 5, 18, "10.000000000000000000"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(writeNumber(row.value, row.notation, row.precision, row.digits, '.'), row.text);
    }
}

// Values for the round trip: random magnitudes from 1e-30 to 1e30 of both signs, and halves.
std::vector<Number> roundTripValues()
{
    std::vector<Number> values;
    std::mt19937_64 random(1975);
    std::uniform_real_distribution<double> exponent(-30.0, 30.0);
    std::uniform_int_distribution<std::uint64_t> significand(0, UINT64_MAX);
    for (int i = 0; i < 30000; ++i) {
        // a random 64-bit significand scaled to a random decimal magnitude
        const Number unit = static_cast<Number>(significand(random) | (std::uint64_t{1} << 63)) * 0x1p-64L;
        Number v = unit * std::pow(10.0L, static_cast<Number>(exponent(random)));
        values.push_back(random() & 1 ? -v : v);
    }
    // Halves of the last place in both formats, exact in binary or nearest in extended.
    for (int k = 1; k < 128; k += 2) {
        values.push_back(k / 64.0L);
        values.push_back(1 + k / 64.0L);
        values.push_back(-k / 1024.0L);
    }
    for (Number v : {0.000005L, 0.000015L, 0.0000049999L, 0.015625L, 1.015625L, 12345.5L, 99999.5L, 99999.4L,
                     9.999995L, 0.123455L, 0.0999995L, 0.0000999995L, 0.5L, 2.5L})
        for (Number s : {1.0L, -1.0L})
            values.push_back(s * v);
    return values;
}

// Every text the formats write reads back to the decimal it shows (the nearest extended number, as
// glibc's correctly rounding strtold gives it), and writing that number again gives the same text.
TEST(NumberWriting, RoundTrip)
{
    std::setlocale(LC_ALL, "C");
    for (const char sep : {',', '.'}) {
        for (const Number v : roundTripValues()) {
            for (const Notation notation : {Notation::Fixed, Notation::General}) {
                const std::string text = writeNumber(v, notation, 5, 5, sep);
                SCOPED_TRACE(text + (notation == Notation::Fixed ? " (fixed)" : " (general)"));
                std::string point = text;
                for (char &c : point)
                    if (c == ',')
                        c = '.';
                const Number shown = std::strtold(point.c_str(), nullptr);
                const Number back = readNumber(text, sep);
                ASSERT_EQ(back, shown);
                ASSERT_EQ(writeNumber(back, notation, 5, 5, sep), text);
            }
        }
    }
}

} // namespace
