#include "sheets/measurement_sheet.h"
#include "sheets/result_statement.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "sheets/summary_sheet.h"

using sheets::confidenceLevel;
using sheets::ResultStatement;
using sheets::stateResult;
using sheets::studentCoefficient;
using sheets::writeConfidence;

namespace sheets {
void PrintTo(const ResultStatement &s, std::ostream *os) {
    *os << '{' << s.mean << ", " << s.error << ", " << s.lastPlace << '}';
}
} // namespace sheets

namespace {

// Two-sided quantiles of Student's t for 9 degrees of freedom (to ten digits) and the
// coefficients a student reads off the table and types in.
TEST(ConfidenceLevel, NineDegreesOfFreedom) {
    struct Row {
        const char *name;
        double t;
        double level;
        double tolerance;
    };
    const Row rows[] = {
        {"quantile 0.80", 1.3830287384, 0.80, 1e-9},
        {"quantile 0.90", 1.8331129327, 0.90, 1e-9},
        {"quantile 0.95", 2.2621571628, 0.95, 1e-9},
        {"quantile 0.99", 3.2498355416, 0.99, 1e-9},
        {"typed 2.3, the table's 0.95 entry", 2.3, 0.9530, 5e-5},
        {"typed 1.8, the table's 0.9 entry", 1.8, 0.8946, 5e-5},
        {"typed 1.4, the table's 0.8 entry", 1.4, 0.8050, 5e-5},
        {"t = 0 covers nothing", 0.0, 0.0, 0.0},
        {"a negative t counts by its magnitude", -2.2621571628, 0.95, 1e-9},
        {"a huge t keeps the tail", 1e6, 1.0, 1e-15},
        {"an infinite t covers everything", std::numeric_limits<double>::infinity(), 1.0, 0.0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(confidenceLevel(row.t), row.level, row.tolerance);
    }
    EXPECT_NEAR(studentCoefficient(0.95), 2.2621571628, 1e-9);
    EXPECT_EQ(studentCoefficient(0.0), 0.0);
}

// The Student table the program shows: every entry is the two-sided quantile for n - 1 degrees of
// freedom rounded to one decimal, so its level lies between the levels of the entry -+ 0.05.
TEST(ConfidenceLevel, AgreesWithTheStudentTable) {
    const double levels[] = {0.8, 0.9, 0.95};
    struct Row {
        int n;
        double t[3];
    };
    const Row rows[] = {
        {2, {3.1, 6.3, 12.7}}, {3, {1.9, 2.9, 4.3}}, {4, {1.6, 2.4, 3.2}},
        {5, {1.5, 2.1, 2.8}},  {6, {1.5, 2.0, 2.6}}, {7, {1.4, 1.9, 2.4}},
        {8, {1.4, 1.9, 2.4}},  {9, {1.4, 1.9, 2.3}}, {10, {1.4, 1.8, 2.3}},
    };
    for (const Row &row : rows) {
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE("n = " + std::to_string(row.n) + ", level " + std::to_string(levels[c]));
            const int dof = row.n - 1;
            EXPECT_EQ(std::round(studentCoefficient(levels[c], dof) * 10.0) / 10.0, row.t[c]);
            EXPECT_LE(confidenceLevel(row.t[c] - 0.05, dof), levels[c]);
            EXPECT_GE(confidenceLevel(row.t[c] + 0.05, dof), levels[c]);
        }
    }
}

TEST(ConfidenceLevel, RejectsWhatHasNoLevel) {
    EXPECT_THROW(confidenceLevel(std::numeric_limits<double>::quiet_NaN()), std::domain_error);
    EXPECT_THROW(confidenceLevel(2.3, 0), std::domain_error);
    // Zero degrees of freedom are refused also where no distribution is needed for the answer.
    EXPECT_THROW(confidenceLevel(std::numeric_limits<double>::infinity(), 0), std::domain_error);
    EXPECT_THROW(studentCoefficient(0.0, 0), std::domain_error);
    EXPECT_THROW(studentCoefficient(1.0), std::domain_error);
    EXPECT_THROW(studentCoefficient(-0.1), std::domain_error);
}

TEST(ConfidenceLevel, WrittenWithTwoDecimals) {
    EXPECT_EQ(writeConfidence(confidenceLevel(2.3), '.'), "P ≈ 0.95");
    EXPECT_EQ(writeConfidence(confidenceLevel(2.3), ','), "P ≈ 0,95");
    EXPECT_EQ(writeConfidence(confidenceLevel(1.8), ','), "P ≈ 0,89"); // 0.8946
    EXPECT_EQ(writeConfidence(0.0, '.'), "P ≈ 0.00");
    EXPECT_EQ(writeConfidence(0.9949, '.'), "P ≈ 0.99");
    // 0.995 and above would read 1.00, which no finite t reaches.
    EXPECT_EQ(writeConfidence(confidenceLevel(5.0), '.'), "P > 0.99");
    EXPECT_EQ(writeConfidence(1.0, ','), "P > 0,99");
}

struct RoundingRow {
    const char *name;
    const char *mean;
    const char *error;
    char sep;
    const char *roundedMean;
    const char *roundedError;
    int lastPlace;
};

void expectRows(const RoundingRow *begin, const RoundingRow *end) {
    for (const RoundingRow *row = begin; row != end; ++row) {
        SCOPED_TRACE(row->name);
        const auto statement = stateResult(row->mean, row->error, row->sep);
        ASSERT_TRUE(statement.has_value());
        EXPECT_EQ(*statement, (ResultStatement{row->roundedMean, row->roundedError, row->lastPlace}));
    }
}

TEST(ResultStatement, SignificantDigitsOfTheError) {
    const RoundingRow rows[] = {
        {"worked example, dry block", "0.34839", "0.00572", '.', "0.348", "0.006", -3},
        {"worked example, wet block", "0.20087", "0.00281", '.', "0.2009", "0.0028", -4},
        {"wet block with a comma", "0,20087", "0,00281", ',', "0,2009", "0,0028", -4},
        {"unrounded dry error: first digit 5, one digit", "0.34839", "0.0057202", '.', "0.348", "0.006", -3},
        {"first digit 1: two digits", "0.34839", "0.0012232", '.', "0.3484", "0.0012", -4},
        {"first digit 1, the third digit raises the second", "0.20087", "0.0149", '.', "0.201", "0.015", -3},
        {"first digit 2 keeps a trailing zero", "0.20087", "0.0299", '.', "0.201", "0.030", -3},
        {"first digit 3: one digit", "0.20087", "0.0349", '.', "0.20", "0.03", -2},
        {"rounding makes a first digit 1: two digits", "0.30000", "0.00960", '.', "0.300", "0.010", -3},
        {"a carry into the units keeps two digits", "12.34", "0.96", '.', "12.3", "1.0", -1},
        {"a carry above the point", "123.4", "9.7", '.', "123", "10", 0},
        {"a carry through several 9s", "0.5", "0.000996", '.', "0.5000", "0.0010", -4},
        {"two digits above the point", "347.5", "12.5", '.', "348", "13", 0},
        {"tens", "45678", "1.23E3", '.', "45700", "1200", 2},
        {"one digit in the tens", "347.5", "35", '.', "350", "40", 1},
        {"an exponent-form label text", "0.30000", "5E-5", '.', "0.30000", "0.00005", -5},
        {"spaces around the texts", " 0.34839 ", "  0.00572", '.', "0.348", "0.006", -3},
        {"a mean shorter than the error's place gets zeros", "0.2", "0.0028", '.', "0.2000", "0.0028", -4},
        {"the sign of the error is dropped", "0.34839", "-0.00572", '.', "0.348", "0.006", -3},
        {"two-digit exponents are read whole", "1,5E10", "2,5E10", ',', "15000000000", "25000000000", 9},
    };
    expectRows(std::begin(rows), std::end(rows));
}

// Every tie here is exact in decimal, though not in binary (0.095 is 0.09499999... as a double).
TEST(ResultStatement, HalvesRoundAwayFromZero) {
    const RoundingRow rows[] = {
        {"0.095 is a tie and goes up to a first digit 1, so two digits", "0.34839", "0.095", '.', "0.35",
         "0.10", -2},
        {"0.0949 is just below the tie", "0.34839", "0.0949", '.', "0.35", "0.09", -2},
        {"a mean tie goes up", "0.3485", "0.006", '.', "0.349", "0.006", -3},
        {"a negative mean tie goes down", "-0.3485", "0.006", '.', "-0.349", "0.006", -3},
        {"a negative mean that rounds to zero has no sign", "-0.0004", "0.006", '.', "0.000", "0.006", -3},
        {"a mean of 9s carries into a new digit", "0.9996", "0.006", '.', "1.000", "0.006", -3},
        {"a mean below half the place rounds to zero", "0.0004", "0.9", '.', "0.0", "0.9", -1},
        {"a mean of exactly half the place rounds up", "0.05", "0.9", '.', "0.1", "0.9", -1},
    };
    expectRows(std::begin(rows), std::end(rows));
}

// The texts read as number reading reads them, as the processing has read them: exponent digits may
// be missing, and are taken while the exponent is below 500.
TEST(ResultStatement, ExponentsAsNumberReadingTakesThem) {
    const RoundingRow rows[] = {
        {"a mean 1E", "1E", "0.006", '.', "1.000", "0.006", -3},
        {"a mean 1E-", "1E-", "0.006", '.', "1.000", "0.006", -3},
        {"a mean 1E+ with a comma", "1E+", "0,006", ',', "1,000", "0,006", -3},
        {"an error 3E", "0.34839", "3E", '.', "0", "3", 0},
        {"an error 5e-", "12.34", "5e-", '.', "12", "5", 0},
        {"a zero exponent with leading zeros", "0.34839", "0.006E000", '.', "0.348", "0.006", -3},
    };
    expectRows(std::begin(rows), std::end(rows));
}

TEST(ResultStatement, ZeroErrorKeepsTheMeanAsWritten) {
    const RoundingRow rows[] = {
        {"a zero error cell", "0.34839", "0.00000", '.', "0.34839", "0", -5},
        {"trailing zeros of the mean stay", "0.30000", "0", '.', "0.30000", "0", -5},
        {"an exponent-form mean", "5E5", "0,0", ',', "500000", "0", 0},
    };
    expectRows(std::begin(rows), std::end(rows));
}

TEST(ResultStatement, TextsThatAreNotNumbers) {
    const char *bad[] = {"",       " ",       "abc",     "0.005x", "-",     ".", "0..1",
                         "1E99999", "1E5000", "1E4933", "1E 5",   "1 E5", "\t0.005"};
    for (const char *text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(stateResult(text, "0.00572", '.').has_value());
        EXPECT_FALSE(stateResult("0.34839", text, '.').has_value());
    }
    // A point is no separator for a comma user, and the other way round.
    EXPECT_FALSE(stateResult("0.34839", "0,00572", '.').has_value());
    EXPECT_FALSE(stateResult("0.34839", "0,00572", ',').has_value());
}

// The text is the view and not one byte more: a digit or an E just beyond it is not read. (A view of a
// whole string or literal has a NUL there, which hides a look one byte too far.)
TEST(ResultStatement, ReadsNothingBeyondTheView) {
    const struct {
        const char *error;
        const char *beyond;
    } cases[] = {{"0.0014", "9"}, {"0.0014", "E"}, {"1.4E-3", "9"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.error) + " before " + c.beyond);
        const std::string buffer = std::string(c.error) + c.beyond;
        const auto statement =
            stateResult("0.20087", std::string_view(buffer.data(), buffer.size() - 1), '.');
        ASSERT_TRUE(statement.has_value());
        EXPECT_EQ(*statement, (ResultStatement{"0.2009", "0.0014", -4}));
    }
}

TEST(ResultStatement, Written) {
    EXPECT_EQ(sheets::writeResultStatement({"0,2009", "0,0028", -4}), "x = 0,2009 ± 0,0028");
}

// The summary lines from the cells of the last processing: only x̄ (column 1) and Δx (column 6) of the
// middle rows matter.
sheets::TSheet summaryOf(const char *dryMean, const char *dryError, const char *wetMean,
                         const char *wetError) {
    sheets::TSheet summary = sheets::makeSummarySheet();
    sheets::fillSummaryHeadings(summary);
    summary.setCell(1, 5, dryMean);
    summary.setCell(6, 5, dryError);
    summary.setCell(1, 15, wetMean);
    summary.setCell(6, 15, wetError);
    return summary;
}

TEST(ResultLines, WorkedExampleWithEitherSeparator) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(sheets::russianTexts(sheets::resultLines(summaryOf("0.34839", "0.00572", "0.20087", "0.00281"), "2.3", '.')),
              (Lines{"Сухая, чистая: x = 0.348 ± 0.006", "Влажная, чистая: x = 0.2009 ± 0.0028",
                     "P ≈ 0.95 (t = 2.3, n = 10)"}));
    EXPECT_EQ(sheets::russianTexts(sheets::resultLines(summaryOf("0,34839", "0,00572", "0,20087", "0,00281"), " 2,3 ", ',')),
              (Lines{"Сухая, чистая: x = 0,348 ± 0,006", "Влажная, чистая: x = 0,2009 ± 0,0028",
                     "P ≈ 0,95 (t = 2,3, n = 10)"}));
}

// A mean text the processing has read (it takes 1E and 1E- as 1) is stated, not reported missing.
TEST(ResultLines, MeanTextsAsTheProcessingReadsThem) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(sheets::russianTexts(sheets::resultLines(summaryOf("1E", "0.00572", "1E-", "0.0028"), "2.3", '.')),
              (Lines{"Сухая, чистая: x = 1.000 ± 0.006", "Влажная, чистая: x = 1.0000 ± 0.0028",
                     "P ≈ 0.95 (t = 2.3, n = 10)"}));
}

TEST(ResultLines, MissingParts) {
    using Lines = std::vector<std::string>;
    // Before any processing, with the Student field still empty.
    EXPECT_EQ(sheets::russianTexts(sheets::resultLines(summaryOf("", "", "", ""), "", '.')),
              (Lines{"Сухая, чистая: нет результата", "Влажная, чистая: нет результата"}));
    // A failed wet block, and Student texts that are no number or too large for a double.
    for (const char *student : {"abc", "2,3", "1E400"}) {
        SCOPED_TRACE(student);
        EXPECT_EQ(sheets::russianTexts(sheets::resultLines(summaryOf("0.34839", "0.00572", "", "0.00281"), student, '.')),
                  (Lines{"Сухая, чистая: x = 0.348 ± 0.006", "Влажная, чистая: нет результата"}));
    }
}

// Rounded from the exact values, not the cells: five coefficients at x̄ − c and five at x̄ + c give
// S/√10 = c/3, so with t = 3 the exact Δx is c.
TEST(ResultLines, RoundedFromTheExactValues) {
    using Lines = std::vector<std::string>;
    struct Row {
        const char *why, *low, *high, *meanCell, *errorCell, *stated;
    };
    const Row rows[] = {
        {"Δx 0.0009451: its cell 0.00095 would state 0.0010", "0.2990549", "0.3009451", "0.30000", "0.00095",
         "x = 0.3000 ± 0.0009"},
        {"Δx 0.294995: its cell 0.29500 would state 0.30", "0.705005", "1.294995", "1.00000", "0.29500",
         "x = 1.00 ± 0.29"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        sheets::TSheet measurement = sheets::makeMeasurementSheet();
        for (int k = 0; k < 10; ++k) {
            measurement.setCell(sheets::mcol::Coefficient, 1 + k, k % 2 ? row.high : row.low);
            measurement.setCell(sheets::mcol::Coefficient, 11 + k, k % 2 ? row.high : row.low);
        }
        measurement.setCell(sheets::mcol::Mean, 5, row.meanCell);
        measurement.setCell(sheets::mcol::Mean, 15, row.meanCell);
        const sheets::TSheet summary = summaryOf(row.meanCell, row.errorCell, row.meanCell, row.errorCell);
        EXPECT_EQ(sheets::russianTexts(sheets::resultLines(measurement, summary, "3", '.')),
                  (Lines{std::string("Сухая, чистая: ") + row.stated, std::string("Влажная, чистая: ") + row.stated,
                         "P ≈ 0.99 (t = 3, n = 10)"}));
        EXPECT_NE(sheets::russianTexts(sheets::resultLines(summary, "3", '.'))[0], std::string("Сухая, чистая: ") + row.stated);
    }
    // Coefficients that do not read: the cells' texts, as without the measurement sheet.
    const sheets::TSheet empty = sheets::makeMeasurementSheet();
    const sheets::TSheet summary = summaryOf("0.34839", "0.00572", "0.20087", "0.00281");
    EXPECT_EQ(sheets::resultLines(empty, summary, "2.3", '.'), sheets::resultLines(summary, "2.3", '.'));
}

} // namespace
