// Checked arithmetic: each fault raises its error, with its message, at the failing operation;
// underflow and inexact results are never errors.
#include "sheets/checked_math.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "sheets/errors.h"

using namespace sheets;

namespace {

constexpr const char *kInvalid = "Invalid floating point operation";
constexpr const char *kZeroDivide = "Floating point division by zero";
constexpr const char *kOverflow = "Floating point overflow";
constexpr Number kLn2 = 0.693147180559945309417232121458176568L; // the x87 constant fldln2
constexpr Number kDoubleThreshold = 0x1.fffffffffffff8p1023L;    // 2^1024 - 2^970: DBL_MAX + half a unit

std::string hex(Number v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%La", v);
    return buf;
}

struct FaultRow {
    const char *name;
    std::function<Number()> operation;
    ErrorKind kind;
    const char *message;
};

void expectFault(const FaultRow &row)
{
    SCOPED_TRACE(row.name);
    try {
        const Number r = row.operation();
        ADD_FAILURE() << "gave " << hex(r) << " instead of an error";
    } catch (const CalcError &e) {
        EXPECT_EQ(e.kind(), row.kind);
        EXPECT_EQ(std::string(e.what()), row.message);
    }
}

// The fault table, one row per input; a symmetric operation runs both ways round in one row.
TEST(CheckedMath, Faults)
{
    const FaultRow rows[] = {
        {"DivideByZero", [] { return checkedDivide(1, 0); }, ErrorKind::ZeroDivide, kZeroDivide},
        {"NegativeDivideByZero", [] { return checkedDivide(-2.5L, 0); }, ErrorKind::ZeroDivide, kZeroDivide},
        {"DivideByNegativeZero", [] { return checkedDivide(1, -0.0L); }, ErrorKind::ZeroDivide, kZeroDivide},
        {"DenormalDivideByZero", [] { return checkedDivide(LDBL_TRUE_MIN, 0); }, ErrorKind::ZeroDivide,
         kZeroDivide},
        {"ZeroDivideByZero", [] { return checkedDivide(0, 0); }, ErrorKind::InvalidOp, kInvalid},
        {"NegativeZeroDivideByZero", [] { return checkedDivide(-0.0L, 0); }, ErrorKind::InvalidOp, kInvalid},
        {"LnZero", [] { return checkedLn(0); }, ErrorKind::ZeroDivide, kZeroDivide},
        {"LnNegativeZero", [] { return checkedLn(-0.0L); }, ErrorKind::ZeroDivide, kZeroDivide},
        {"LnNegative", [] { return checkedLn(-1); }, ErrorKind::InvalidOp, kInvalid},
        {"LnNegativeDenormal", [] { return checkedLn(-LDBL_TRUE_MIN); }, ErrorKind::InvalidOp, kInvalid},
        {"SqrtNegative", [] { return checkedSqrt(-1); }, ErrorKind::InvalidOp, kInvalid},
        {"SqrtNegativeDenormal", [] { return checkedSqrt(-LDBL_TRUE_MIN); }, ErrorKind::InvalidOp, kInvalid},
        // infinite operands: their sum is no overflow, but it is not a number
        {"AddOppositeInfinities", [] { return checkedAdd(HUGE_VALL, -HUGE_VALL); }, ErrorKind::InvalidOp,
         kInvalid},
        // Overflow: results beyond the extended range, both operand orders.
        {"AddOverflow", [] { return checkedAdd(LDBL_MAX, LDBL_MAX / 2); }, ErrorKind::Overflow, kOverflow},
        {"AddOverflowSwapped", [] { return checkedAdd(LDBL_MAX / 2, LDBL_MAX); }, ErrorKind::Overflow,
         kOverflow},
        {"AddNegativeOverflow", [] { return checkedAdd(-LDBL_MAX, -LDBL_MAX); }, ErrorKind::Overflow,
         kOverflow},
        {"SubtractOverflow", [] { return checkedSubtract(LDBL_MAX, -LDBL_MAX); }, ErrorKind::Overflow,
         kOverflow},
        {"SubtractOverflowSwapped", [] { return checkedSubtract(-LDBL_MAX, LDBL_MAX); }, ErrorKind::Overflow,
         kOverflow},
        {"MultiplyOverflow", [] { return checkedMultiply(1E4000L, 1E1000L); }, ErrorKind::Overflow,
         kOverflow},
        {"MultiplyOverflowSwapped", [] { return checkedMultiply(1E1000L, 1E4000L); }, ErrorKind::Overflow,
         kOverflow},
        {"MultiplyNegativeOverflow", [] { return checkedMultiply(-LDBL_MAX, 2); }, ErrorKind::Overflow,
         kOverflow},
        {"DivideOverflow", [] { return checkedDivide(LDBL_MAX, 0.5L); }, ErrorKind::Overflow, kOverflow},
        {"DivideByTinyOverflow", [] { return checkedDivide(1, LDBL_TRUE_MIN); }, ErrorKind::Overflow,
         kOverflow},
        // Storing into a double: only a value whose rounded double is infinite overflows.
        {"StoreBeyondDouble", [] { return static_cast<Number>(storeDouble(1E400L)); }, ErrorKind::Overflow,
         kOverflow},
        {"StoreReadBeyondDouble", // the edge case: 1E400 reads without error, storing it overflows
         [] { return static_cast<Number>(storeDouble(readNumber("1E400", ','))); }, ErrorKind::Overflow,
         kOverflow},
        {"StoreNegativeBeyondDouble", [] { return static_cast<Number>(storeDouble(-1E400L)); },
         ErrorKind::Overflow, kOverflow},
        {"StoreRoundsToInfinity", [] { return static_cast<Number>(storeDouble(1.7976931348623159E308L)); },
         ErrorKind::Overflow, kOverflow},
        {"StoreOverflowThreshold", // 2^1024 - 2^970, the tie between DBL_MAX and 2^1024: ties to even go up
         [] { return static_cast<Number>(storeDouble(kDoubleThreshold)); }, ErrorKind::Overflow, kOverflow},
    };
    for (const FaultRow &row : rows)
        expectFault(row);
}

// Near the limits without a fault: the result is rounded, or becomes a denormal number or zero.
TEST(CheckedMath, NoFault)
{
    struct Row {
        const char *name;
        std::function<Number()> operation;
        Number expected;
    };
    const Row rows[] = {
        {"AddRoundsToLargest", [] { return checkedAdd(LDBL_MAX, 1); }, LDBL_MAX}, // inexact, no overflow
        {"AddRoundsToLargestSwapped", [] { return checkedAdd(1, LDBL_MAX); }, LDBL_MAX},
        {"AddLargestOpposite", [] { return checkedAdd(LDBL_MAX, -LDBL_MAX); }, 0.0L},
        // an infinite operand gives an infinite result, which is no overflow
        {"AddToInfinity", [] { return checkedAdd(HUGE_VALL, 1); }, HUGE_VALL},
        {"MultiplyUnderflowToZero", [] { return checkedMultiply(LDBL_MIN, LDBL_MIN); }, 0.0L},
        {"MultiplyUnderflowToNegativeZero", [] { return checkedMultiply(-LDBL_MIN, LDBL_MIN); }, -0.0L},
        {"MultiplyToDenormal", [] { return checkedMultiply(LDBL_MIN, 0.5L); }, LDBL_MIN / 2},
        {"DivideToDenormal", [] { return checkedDivide(LDBL_MIN, 1E10L); }, LDBL_MIN / 1E10L},
        {"DivideInexact", [] { return checkedDivide(1, 3); }, 1.0L / 3},
        {"DivideZeroByNonZero", [] { return checkedDivide(0, 5); }, 0.0L},
        {"SubtractDenormals", [] { return checkedSubtract(2 * LDBL_TRUE_MIN, LDBL_TRUE_MIN); },
         LDBL_TRUE_MIN},
        {"SqrtNegativeZero", [] { return checkedSqrt(-0.0L); }, -0.0L}, // -0 is not below zero
        {"SqrtTwo", [] { return checkedSqrt(2); }, 1.4142135623730950488016887242097L},
        {"SqrtDenormal", [] { return checkedSqrt(LDBL_TRUE_MIN); }, // 2^-8222.5
         0x1p-8223L * 1.4142135623730950488016887242097L},
        {"LnOne", [] { return checkedLn(1); }, 0.0L},
        // ln x = ln 2 x log2 x with the x87 constant ln 2: exact for powers of two up to the rounding
        {"LnTwo", [] { return checkedLn(2); }, kLn2},
        {"LnHalf", [] { return checkedLn(0.5L); }, -kLn2},
        {"LnFour", [] { return checkedLn(4); }, 2 * kLn2},
        {"LnDenormal", [] { return checkedLn(LDBL_TRUE_MIN); }, -16445 * kLn2},
        {"StoreLargestDouble", [] { return static_cast<Number>(storeDouble(1.7976931348623158E308L)); },
         static_cast<Number>(DBL_MAX)},
        {"StoreJustBelowThreshold",
         [] { return static_cast<Number>(storeDouble(std::nextafter(kDoubleThreshold, 0.0L))); },
         static_cast<Number>(DBL_MAX)},
        {"StoreUnderflowToZero", [] { return static_cast<Number>(storeDouble(1E-400L)); }, 0.0L},
        {"StoreDenormal", [] { return static_cast<Number>(storeDouble(5E-324L)); },
         static_cast<Number>(4.9406564584124654E-324)},
        {"StoreRounds", [] { return static_cast<Number>(storeDouble(0.123455L)); },
         static_cast<Number>(0.123455)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        try {
            const Number r = row.operation();
            EXPECT_TRUE(r == row.expected && std::signbit(r) == std::signbit(row.expected))
                << "got " << hex(r) << ", expected " << hex(row.expected);
        } catch (const CalcError &e) {
            ADD_FAILURE() << "unexpected error: " << e.what();
        }
    }
}

// The error leaves at the failing operation: what was computed before it stands.
TEST(CheckedMath, StopsAtTheFailingOperation)
{
    Number before = 0;
    Number after = 0;
    EXPECT_THROW(
        {
            before = checkedAdd(1, 2);
            const Number q = checkedDivide(before, 0);
            after = checkedAdd(q, 1);
        },
        EZeroDivide);
    EXPECT_EQ(before, 3.0L);
    EXPECT_EQ(after, 0.0L);
}

// Each kind is its own exception type as well, for the one catch of the frame.
TEST(CheckedMath, ErrorTypes)
{
    EXPECT_THROW(checkedDivide(1, 0), EZeroDivide);
    EXPECT_THROW(checkedDivide(0, 0), EInvalidOp);
    EXPECT_THROW(checkedMultiply(LDBL_MAX, LDBL_MAX), EOverflow);
    EXPECT_THROW(storeDouble(1E400L), EOverflow);
}

} // namespace
