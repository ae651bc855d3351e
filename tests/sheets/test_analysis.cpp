// The analysis of results: the quantiles it stands on, each quantity on the worked example, the rules
// that combine the errors, exclusions, the comparison of the series, and its errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <limits>
#include <string>
#include <vector>

#include "sheets/analysis.h"
#include "sheets/analysis_description.h"
#include "sheets/analysis_text.h"
#include "sheets/distribution_quantiles.h"
#include "sheets/friction.h"
#include "sheets/measurement_sheet.h"
#include "tests/sheets/calculation_test_support.h"

using namespace sheets;
using calculation_tests::local;

namespace {

constexpr std::size_t idx(Quantity q)
{
    return static_cast<std::size_t>(q);
}

// The program's standard example: readings D1, D2 of both series; constants l1 = 0.5, l2 = 0.4,
// H = 0.2, R = 0.15, a = 3.14 in both.
const char *const kReadings[20][2] = {
    {"12", "40"}, {"11", "37"}, {"10", "33"}, {"9", "31"}, {"12", "39"},
    {"10", "34"}, {"11", "36"}, {"9", "30"}, {"10", "33.5"}, {"12", "41"},
    {"10", "55"}, {"9", "50"}, {"11", "60"}, {"10", "54"}, {"12", "66"},
    {"9", "48"}, {"11", "61"}, {"10", "56"}, {"12", "65"}, {"10", "53"},
};

// The worked example with its coefficients computed, as the measurement window holds it.
TSheet workedExample(char sep = '.')
{
    TSheet sheet = makeMeasurementSheet();
    fillMeasurementHeadings(sheet);
    for (int b : {1, 11}) {
        sheet.setCell(mcol::L1, b, local("0.5", sep));
        sheet.setCell(mcol::L2, b, local("0.4", sep));
        sheet.setCell(mcol::H, b, local("0.2", sep));
        sheet.setCell(mcol::R, b, local("0.15", sep));
        sheet.setCell(mcol::A, b, local("3.14", sep));
    }
    for (int r = 1; r <= 20; ++r) {
        sheet.setCell(mcol::D1, r, local(kReadings[r - 1][0], sep));
        sheet.setCell(mcol::D2, r, local(kReadings[r - 1][1], sep));
    }
    computeFriction(sheet, sep);
    return sheet;
}

// A sheet holding only coefficient texts (typed in, nothing to compute from).
TSheet typedCoefficients(const std::vector<std::string> &dry, const std::vector<std::string> &wet)
{
    TSheet sheet = makeMeasurementSheet();
    for (int k = 0; k < 10; ++k) {
        sheet.setCell(mcol::Coefficient, 1 + k, dry[static_cast<std::size_t>(k)]);
        sheet.setCell(mcol::Coefficient, 11 + k, wet[static_cast<std::size_t>(k)]);
    }
    return sheet;
}

const std::vector<std::string> kWorkedWet = {"0.19927", "0.19715", "0.20104", "0.20321", "0.19927",
                                             "0.20593", "0.19753", "0.19548", "0.20254", "0.20732"};

AnalysisChoices readingErrors(double limit)
{
    AnalysisChoices choices;
    choices.instrumentError[idx(Quantity::D1)] = limit;
    choices.instrumentError[idx(Quantity::D2)] = limit;
    return choices;
}

TEST(DistributionQuantiles, ReproduceTheTables)
{
    // ГОСТ Р 8.736-2011, the critical values of the Grubbs screen. For n = 3 every G is at most
    // (n − 1)/√n = 1.1547 and the standard prints that bound for both levels; the formula gives 1.1543 at
    // q = 5 %, within the table's last digit.
    struct Row {
        const char *why;
        int n;
        double q, expected, tolerance;
    };
    const Row grubbs[] = {
        {"n = 3, q = 5 %: the bound of every G", 3, 0.05, 1.155, 1e-3},
        {"n = 3, q = 1 %", 3, 0.01, 1.155, 5e-4},
        {"n = 9, q = 5 %: a series after one exclusion", 9, 0.05, 2.215, 5e-4},
        {"n = 9, q = 1 %", 9, 0.01, 2.387, 5e-4},
        {"n = 10, q = 5 %: a whole series", 10, 0.05, 2.290, 5e-4},
        {"n = 10, q = 1 %", 10, 0.01, 2.482, 5e-4},
        {"n = 10, q = 10 %: P = 0.90", 10, 0.10, 2.176, 5e-4},
    };
    for (const Row &row : grubbs) {
        SCOPED_TRACE(row.why);
        EXPECT_NEAR(grubbsCritical(row.n, row.q), row.expected, row.tolerance);
    }

    // Student's table, two-sided; a fractional ν lies between its neighbours.
    EXPECT_NEAR(studentTwoSided(0.95, 9), 2.262, 5e-4);
    EXPECT_NEAR(studentTwoSided(0.95, 8), 2.306, 5e-4);
    EXPECT_NEAR(studentTwoSided(0.90, 9), 1.833, 5e-4);
    EXPECT_NEAR(studentTwoSided(0.99, 9), 3.250, 5e-4);
    EXPECT_LT(studentTwoSided(0.95, 13.5), studentTwoSided(0.95, 13));
    EXPECT_GT(studentTwoSided(0.95, 13.5), studentTwoSided(0.95, 14));
    // Fisher's table: F(0.975; 9, 9) and F(0.975; 4, 9).
    EXPECT_NEAR(fisherQuantile(0.975, 9, 9), 4.026, 5e-4);
    EXPECT_NEAR(fisherQuantile(0.975, 4, 9), 4.718, 5e-4);
}

// The pieces a caller may use alone, on the dry series' figures.
TEST(Analysis, RandomErrorOfTheMean)
{
    EXPECT_NEAR(meanDeviation(0.00786, 10), 0.00249, 5e-6);
    // t(0.95; n − 1 = 9) = 2.262, not t(0.95; 11) = 2.201.
    EXPECT_NEAR(randomError(0.95, 10, 0.00249), 2.262 * 0.00249, 2e-6);
}

TEST(Analysis, WorkedExample)
{
    const TSheet sheet = workedExample();
    const TSheet before = sheet;
    const Analysis a = analyseMeasurements(sheet, readingErrors(0.5), '.');
    EXPECT_EQ(sheet, before); // the sheet is only read
    EXPECT_EQ(a.confidence, 0.95);

    const SeriesAnalysis &dry = a.series[0];
    EXPECT_EQ(dry.name, "Сухая, чистая");
    EXPECT_EQ(dry.n, 10u);
    EXPECT_EQ(dry.x[4], 0.36086); // row 5, as its text reads
    EXPECT_NEAR(dry.mean, 0.34839, 5e-6);
    EXPECT_NEAR(dry.s, 0.00786, 5e-6);
    EXPECT_NEAR(dry.sMean, 0.00249, 5e-6);
    EXPECT_NEAR(dry.t, 2.262, 5e-4);
    EXPECT_NEAR(dry.eps, 0.00563, 5e-6);
    ASSERT_TRUE(dry.gMax && dry.gMin);
    EXPECT_NEAR(*dry.gMax, 1.585, 5e-4);
    EXPECT_NEAR(dry.grubbsCritical, 2.290, 5e-4);
    EXPECT_TRUE(dry.suspects.empty());
    EXPECT_NEAR(dry.theta[idx(Quantity::D1)], 0.0199, 5e-5);
    EXPECT_NEAR(dry.theta[idx(Quantity::D2)], 0.0060, 5e-5);
    EXPECT_EQ(dry.theta[idx(Quantity::A)], 0.0); // the constants are exact
    EXPECT_NEAR(dry.bigTheta, 0.0229, 5e-5);
    EXPECT_NEAR(dry.bound.ratio, 9.2, 0.05);
    EXPECT_EQ(dry.bound.rule, BoundRule::Systematic);
    EXPECT_EQ(dry.bound.delta, dry.bigTheta);
    EXPECT_EQ(dry.statementText, "x = 0.348 ± 0.023, P = 0.95");

    const SeriesAnalysis &wet = a.series[1];
    EXPECT_NEAR(wet.mean, 0.20087, 5e-6);
    EXPECT_NEAR(wet.bigTheta, 0.0115, 5e-5);
    EXPECT_EQ(wet.statementText, "x = 0.201 ± 0.012, P = 0.95");

    ASSERT_TRUE(a.comparison);
    const SeriesComparison &c = *a.comparison;
    EXPECT_NEAR(c.difference, 0.1475, 5e-5);
    EXPECT_NEAR(c.t, 53.2, 0.05);
    EXPECT_NEAR(c.dof, 13.1, 0.05);
    EXPECT_NEAR(c.ciLow, c.difference - c.critical * c.se, 1e-15);
    EXPECT_TRUE(c.significant);
    EXPECT_EQ(russianText(c.sentence).rfind("При P = 0.95 состояние ленты изменяет коэффициент трения", 0), 0u)
        << c.sentence;
    EXPECT_EQ(a.comparisonSentence, c.sentence);
}

// With every limit of error unset, or each written as 0 (an exact instrument), only the coefficients
// are read: Θ = 0 and the random error is the bound.
TEST(Analysis, ExactInstrumentsNeedOnlyTheCoefficients)
{
    const TSheet full = workedExample(',');
    TSheet sheet = makeMeasurementSheet();
    for (int r = 1; r <= 20; ++r)
        sheet.setCell(mcol::Coefficient, r, full.cell(mcol::Coefficient, r));
    AnalysisChoices zeros;
    for (std::optional<double> &limit : zeros.instrumentError)
        limit = 0.0;
    for (const auto &[name, choices] : {std::pair{"unset", AnalysisChoices{}}, std::pair{"all 0", zeros}}) {
        SCOPED_TRACE(name);
        const Analysis a = analyseMeasurements(sheet, choices, ',');
        EXPECT_EQ(a.series[0].bigTheta, 0.0);
        EXPECT_EQ(a.series[0].bound.rule, BoundRule::Random);
        EXPECT_EQ(a.series[0].bound.delta, a.series[0].eps);
        EXPECT_EQ(a.series[0].statementText, "x = 0,348 ± 0,006, P = 0,95");
        EXPECT_EQ(russianText(a.comparisonSentence).rfind("При P = 0,95", 0), 0u);
    }
}

TEST(Analysis, ConfidenceLevels)
{
    struct Row {
        double p, t, bigTheta, critical;
    };
    // √(θ_D1² + θ_D2²) = 0.020791 at every level. At 0.90 and 0.95 Θ = k·√Σθ²; at 0.99 with two components
    // Θ is the 0.99-quantile of the sum of U(−θ₁, θ₁) and U(−θ₂, θ₂): θ₁ + θ₂ − 0.2·√(θ₁θ₂) = 0.02371.
    const Row rows[] = {{0.90, 1.833, 0.95 * 0.020791, 2.176},
                        {0.95, 2.262, 1.1 * 0.020791, 2.290},
                        {0.99, 3.250, 0.023698, 2.482}};
    const TSheet sheet = workedExample();
    for (const Row &row : rows) {
        SCOPED_TRACE("P = " + std::to_string(row.p));
        AnalysisChoices choices = readingErrors(0.5);
        choices.confidence = row.p;
        const SeriesAnalysis dry = analyseMeasurements(sheet, choices, '.').series[0];
        EXPECT_NEAR(dry.t, row.t, 5e-4);
        EXPECT_NEAR(dry.eps, dry.t * dry.sMean, 1e-15);
        EXPECT_NEAR(dry.grubbsCritical, row.critical, 5e-4);
        EXPECT_NEAR(dry.bigTheta, row.bigTheta, 5e-6);
        const double d1 = dry.theta[idx(Quantity::D1)], d2 = dry.theta[idx(Quantity::D2)];
        if (row.p == 0.99) {
            EXPECT_NEAR(dry.bigTheta, d1 + d2 - 0.2 * std::sqrt(d1 * d2), 1e-15);
        }
        EXPECT_LE(dry.bigTheta, dry.theta[idx(Quantity::D1)] + dry.theta[idx(Quantity::D2)]);
        EXPECT_EQ(dry.instrument.m, 2);
    }
}

// Θ by the number m of nonzero components and P, with its edges: m = 0, m = 1 at every P, the exact
// quantile for m = 2-4 at 0.99, the factor 1.4 from m = 5, and Σθᵢ as the ceiling of k·√Σθ².
TEST(InstrumentBound, ByComponentsAndLevel)
{
    struct Row {
        const char *why;
        std::vector<double> theta;
        double p;
        ThetaMethod method;
        double expected;
    };
    const Row rows[] = {
        {"m = 0: nothing is taken into account", {}, 0.95, ThetaMethod::None, 0.0},
        {"m = 1 at 0.90: Θ = θ₁, not 0.95·θ₁", {0.02}, 0.90, ThetaMethod::Single, 0.02},
        {"m = 1 at 0.95: not 1.1·θ₁ > θ₁", {0.02}, 0.95, ThetaMethod::Single, 0.02},
        {"m = 1 at 0.99", {0.02}, 0.99, ThetaMethod::Single, 0.02},
        {"m = 2 equal at 0.99: 1.8·θ", {0.5, 0.5}, 0.99, ThetaMethod::Quantile, 0.9},
        {"m = 2 at 0.99, the tail in the triangle: a + b − 0.2·√(ab)", {1.0, 0.1}, 0.99, ThetaMethod::Quantile,
         1.1 - 0.2 * std::sqrt(0.1)},
        {"m = 2 at 0.95", {0.3, 0.4}, 0.95, ThetaMethod::Factor, 1.1 * 0.5},
        {"m = 2 at 0.90", {0.3, 0.4}, 0.90, ThetaMethod::Factor, 0.95 * 0.5},
        {"m = 2 at 0.95, k·√Σθ² above Σθ: Θ = Σθ", {1.0, 0.01}, 0.95, ThetaMethod::Sum, 1.01},
        {"m = 3 equal at 0.99: 3 − ∛0.24", {1.0, 1.0, 1.0}, 0.99, ThetaMethod::Quantile, 3.0 - std::cbrt(0.24)},
        {"m = 4 equal at 0.99: 4 − ∜1.92, not 1.4·2", {1.0, 1.0, 1.0, 1.0}, 0.99, ThetaMethod::Quantile,
         4.0 - std::pow(1.92, 0.25)},
        {"m = 4 at 0.90", {1.0, 1.0, 1.0, 1.0}, 0.90, ThetaMethod::Factor, 1.9},
        {"m = 5 at 0.99: k = 1.4", {1.0, 1.0, 1.0, 1.0, 1.0}, 0.99, ThetaMethod::Factor, 1.4 * std::sqrt(5.0)},
        {"m = 5 at 0.99, one dominant: Θ = Σθ", {1.0, 1e-3, 1e-3, 1e-3, 1e-3}, 0.99, ThetaMethod::Sum, 1.004},
        {"m = 2 at 0.99, one component far below the other", {1.0, 1e-14}, 0.99, ThetaMethod::Quantile, 0.99},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        std::array<double, kQuantityCount> theta{};
        std::copy(row.theta.begin(), row.theta.end(), theta.begin() + 1); // D2 on: the places do not matter
        const InstrumentBound b = instrumentBoundOf(theta, row.p);
        EXPECT_EQ(b.m, static_cast<int>(row.theta.size()));
        EXPECT_EQ(b.method, row.method);
        EXPECT_NEAR(b.value, row.expected, 1e-12 * std::max(1.0, row.expected));
        double sum = 0.0, squares = 0.0;
        for (double v : row.theta) {
            sum += v;
            squares += v * v;
        }
        EXPECT_LE(b.value, sum * (1 + 1e-15));
        EXPECT_NEAR(b.sTheta, std::sqrt(squares / 3.0), 1e-15);
        EXPECT_EQ(instrumentBound(theta, row.p), b.value);
    }
}

// The quantile of the sum at any level: in the flat part of the two-component density, at the corner of
// the trapezoid, and tiny and huge components without leaving the range.
TEST(InstrumentBound, UniformSumQuantile)
{
    const std::vector<double> two = {1.0, 0.1};
    EXPECT_NEAR(uniformSumQuantile(two, 0.5), 0.5, 1e-15);  // the tail 0.25 lies on the flat top
    EXPECT_NEAR(uniformSumQuantile(two, 0.90), 0.9, 1e-15); // the tail 0.05 ends at a − b
    const std::vector<double> one = {2.0};
    EXPECT_NEAR(uniformSumQuantile(one, 0.99), 1.98, 1e-15);
    for (double scale : {1e-200, 1e200}) {
        const std::vector<double> scaled = {0.5 * scale, 0.5 * scale};
        EXPECT_NEAR(uniformSumQuantile(scaled, 0.99) / scale, 0.9, 1e-15);
    }
}
// Row 5 holds the dry series' largest coefficient. Left out, the series has nine experiments: t(P, 8),
// the screen's G_T(9), the readings' means without it. The sheet keeps it.
TEST(Analysis, ExclusionRecomputesOnWhatIsLeft)
{
    const TSheet sheet = workedExample();
    AnalysisChoices choices = readingErrors(0.5);
    choices.excludedRows = {5};
    const Analysis a = analyseMeasurements(sheet, choices, '.');
    const SeriesAnalysis &dry = a.series[0];
    EXPECT_EQ(dry.n, 9u);
    EXPECT_EQ(dry.excluded, std::vector<int>{5});
    EXPECT_EQ(dry.rows, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10}));
    EXPECT_EQ(dry.x[4], 0.36086);
    EXPECT_NEAR(dry.t, 2.306, 5e-4);
    EXPECT_NEAR(dry.grubbsCritical, 2.215, 5e-4);
    EXPECT_NEAR(dry.mean, (0.34839 * 10 - 0.36086) / 9, 1e-5);
    EXPECT_NEAR(dry.sMean, dry.s / 3.0, 1e-15);
    // D1 of the nine is 94/9, D2 315.5/9: θ_D1 = 0.5·H·l1·2w/((w² − u²)·a) at that point.
    const double u = 0.2 * 0.5 * 94.0 / 9, w = 0.15 * 0.4 * 315.5 / 9;
    EXPECT_NEAR(dry.theta[idx(Quantity::D1)], 0.5 * 0.1 * 2 * w / ((w * w - u * u) * 3.14), 1e-12);
    EXPECT_EQ(a.series[1].n, 10u); // the other series is untouched
    // The comparison takes the nine too.
    EXPECT_NEAR(a.comparison->se, std::sqrt(dry.s * dry.s / 9 + a.series[1].s * a.series[1].s / 10), 1e-15);
}

// A gross error is marked; left out, the screen runs again on the other nine and finds none.
TEST(Analysis, SuspectAndItsExclusion)
{
    const std::vector<std::string> dry = {"0.350", "0.348", "0.352", "0.349", "0.351",
                                          "0.347", "0.353", "0.350", "0.349", "0.420"};
    const TSheet sheet = typedCoefficients(dry, kWorkedWet);
    const SeriesAnalysis first = analyseMeasurements(sheet, {}, '.').series[0];
    ASSERT_TRUE(first.gMax);
    EXPECT_GT(*first.gMax, first.grubbsCritical);
    EXPECT_EQ(first.suspects, std::vector<int>{10});

    AnalysisChoices choices;
    choices.excludedRows = {10};
    const SeriesAnalysis second = analyseMeasurements(sheet, choices, '.').series[0];
    EXPECT_EQ(second.n, 9u);
    EXPECT_TRUE(second.suspects.empty());
    EXPECT_LT(*second.gMax, second.grubbsCritical);
}

// How each exclusion stands against the screen, in the order the procedure leaves them out, and the
// remarks that say so.
TEST(Analysis, GrossErrorProcedure)
{
    // Rows 9 and 10 are two gross errors that mask each other: the screen of all ten finds neither.
    const std::vector<std::string> masked = {"0.350", "0.348", "0.352", "0.349", "0.351",
                                             "0.347", "0.353", "0.350", "0.380", "0.381"};
    const std::vector<std::string> outlier = {"0.350", "0.348", "0.352", "0.349", "0.351",
                                              "0.347", "0.353", "0.350", "0.349", "0.420"};
    const std::vector<std::string> flat(10, "0.25");
    struct Row {
        const char *why;
        std::vector<std::string> dry;
        std::vector<int> excluded;
        std::vector<Exclusion> expected; // g only checked for presence and the side of G_T
        std::vector<int> suspects;
        std::vector<std::string> notes;
    };
    using R = ExclusionReason;
    const Row rows[] = {
        {"a gross error left out", outlier, {10}, {{10, R::GrossError, 0.0, 2.290, 1}}, {},
         {"Опыт 10 исключён как промах (G = 2,837 > G_T = 2,290)."}},
        {"a gross error kept", outlier, {}, {}, {10},
         {"Опыт 10 подозрителен (G = 2,837 > G_T = 2,290), но оставлен в серии."}},
        {"an experiment left out without a gross error", outlier, {1, 10},
         {{1, R::NoGrossError, 0.0, 2.215, 2}, {10, R::GrossError, 0.0, 2.290, 1}}, {},
         {"Опыт 1 исключён без признаков промаха (G = 0,058 ≤ G_T = 2,215).",
          "Опыт 10 исключён как промах (G = 2,837 > G_T = 2,290)."}},
        {"masking: the farther one goes first without a gross error, then the screen finds the other",
         masked, {9, 10}, {{9, R::GrossError, 0.0, 2.215, 2}, {10, R::NoGrossError, 0.0, 2.290, 1}}, {},
         {"Опыт 9 исключён как промах (G = 2,621 > G_T = 2,215).",
          "Опыт 10 исключён без признаков промаха (G = 1,918 ≤ G_T = 2,290)."}},
        {"masking, only the farther left out: the other is a suspect kept", masked, {10},
         {{10, R::NoGrossError, 0.0, 2.290, 1}}, {9},
         {"Опыт 10 исключён без признаков промаха (G = 1,918 ≤ G_T = 2,290).",
          "Опыт 9 подозрителен (G = 2,621 > G_T = 2,215), но оставлен в серии."}},
        {"no spread: the screen cannot run", flat, {3}, {{3, R::NoGrossError, std::nullopt, 2.290, 1}}, {},
         {"Опыт 3 исключён без признаков промаха (S = 0: проверка на грубые погрешности не проводилась).",
          "Все значения серии одинаковы (S = 0): проверка на грубые погрешности не проводится."}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        AnalysisChoices choices;
        choices.excludedRows = row.excluded;
        const auto comma = [](std::vector<std::string> texts) {
            for (std::string &text : texts)
                text = local(text, ',');
            return texts;
        };
        const SeriesAnalysis a =
            analyseMeasurements(typedCoefficients(comma(row.dry), comma(kWorkedWet)), choices, ',').series[0];
        ASSERT_EQ(a.exclusions.size(), row.expected.size());
        for (std::size_t k = 0; k < row.expected.size(); ++k) {
            const Exclusion &e = a.exclusions[k], &want = row.expected[k];
            EXPECT_EQ(e.row, want.row);
            EXPECT_EQ(e.reason, want.reason);
            EXPECT_EQ(e.step, want.step);
            EXPECT_NEAR(e.critical, want.critical, 5e-4);
            ASSERT_EQ(e.g.has_value(), want.g.has_value());
            if (e.g) {
                EXPECT_EQ(*e.g > e.critical, want.reason == R::GrossError);
            }
        }
        EXPECT_EQ(a.suspects, row.suspects);
        EXPECT_EQ(russianTexts(a.notes), row.notes);
    }
}

// With the screen off the same gross error is computed but not marked, a note says why, and nothing
// else of the analysis changes; a series without spread gets that note instead of the S = 0 one.
TEST(Analysis, OutlierScreenOff)
{
    const std::vector<std::string> dry = {"0.350", "0.348", "0.352", "0.349", "0.351",
                                          "0.347", "0.353", "0.350", "0.349", "0.420"};
    const TSheet sheet = typedCoefficients(dry, kWorkedWet);
    const Analysis on = analyseMeasurements(sheet, {}, '.');
    const Analysis off = analyseMeasurements(sheet, {}, '.', AnalysisOptions{.outlierScreen = false});
    EXPECT_TRUE(on.outlierScreen);
    EXPECT_FALSE(off.outlierScreen);
    const std::string note = "Проверка на грубые погрешности отключена: подозрительные опыты не отмечаются.";
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const SeriesAnalysis &a = on.series[k], &b = off.series[k];
        EXPECT_TRUE(b.suspects.empty());
        EXPECT_EQ(russianTexts(b.notes), std::vector<std::string>{note});
        EXPECT_EQ(b.gMax, a.gMax);
        EXPECT_EQ(b.gMin, a.gMin);
        EXPECT_EQ(b.grubbsCritical, a.grubbsCritical);
        EXPECT_EQ(b.mean, a.mean);
        EXPECT_EQ(b.bound.delta, a.bound.delta);
        EXPECT_EQ(b.statementText, a.statementText);
    }
    EXPECT_EQ(on.series[0].suspects, std::vector<int>{10});
    EXPECT_EQ(off.comparisonSentence, on.comparisonSentence);

    const std::vector<std::string> flat(10, "0.25");
    const Analysis flatOff = analyseMeasurements(typedCoefficients(flat, flat), {}, '.', {.outlierScreen = false});
    EXPECT_FALSE(flatOff.series[0].gMax);
    EXPECT_EQ(russianTexts(flatOff.series[0].notes), std::vector<std::string>{note});
}

// Without the comparison the series come out the same; only the comparison and its sentence are left out.
TEST(Analysis, ComparisonLeftOut)
{
    const std::vector<std::string> dry = {"0.34988", "0.34606", "0.35418", "0.33632", "0.36086",
                                          "0.3416",  "0.35779", "0.34988", "0.34777", "0.3396"};
    const TSheet sheet = typedCoefficients(dry, kWorkedWet);
    const Analysis full = analyseMeasurements(sheet, {}, '.');
    const Analysis bare = analyseMeasurements(sheet, {}, '.', AnalysisOptions{.comparison = false});
    ASSERT_TRUE(full.comparison);
    EXPECT_FALSE(bare.comparison);
    EXPECT_TRUE(bare.comparisonSentence.empty());
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(bare.series[k].statementText, full.series[k].statementText);
        EXPECT_EQ(bare.series[k].bound.delta, full.series[k].bound.delta);
        EXPECT_EQ(bare.series[k].notes, full.series[k].notes);
    }
}

TEST(ErrorBound, EachRule)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double root3 = std::sqrt(3.0);
    struct Row {
        const char *why;
        double eps, sMean, bigTheta, sTheta;
        BoundRule rule;
        double delta, ratio;
    };
    const Row rows[] = {
        {"r = 0.5 < 0.8: random only", 0.01, 0.004, 0.002, 0.002 / (1.1 * root3), BoundRule::Random, 0.01, 0.5},
        {"r = 0.8 at the lower edge: both", 0.01, 0.004, 0.0032, 0.0032 / (1.1 * root3), BoundRule::Combined, 0.0100827620, 0.8},
        {"r = 2.5: both, S_Θ = Θ/(1.1·√3)", 0.01, 0.004, 0.01, 0.01 / (1.1 * root3), BoundRule::Combined, 0.0142704388, 2.5},
        {"r = 8 at the upper edge: both, S_Θ = Θ/(1.4·√3)", 0.02, 0.005, 0.04, 0.04 / (1.4 * root3), BoundRule::Combined, 0.0481123980, 8},
        {"r = 8.0000001: systematic only", 0.01, 0.004, 0.0320000004, 0.01, BoundRule::Systematic, 0.0320000004,
         8.0000001},
        {"r = 10 > 8: systematic only", 0.01, 0.004, 0.04, 0.01, BoundRule::Systematic, 0.04, 10},
        {"no spread, an instrument error: systematic", 0.0, 0.0, 0.01, 0.005, BoundRule::Systematic, 0.01, inf},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        const ErrorBound b = errorBound(row.eps, row.sMean, row.bigTheta, row.sTheta);
        EXPECT_EQ(b.rule, row.rule);
        EXPECT_NEAR(b.delta, row.delta, 1e-10);
        if (b.rule == BoundRule::Combined) {
            EXPECT_NEAR(b.sSum, std::sqrt(row.sTheta * row.sTheta + row.sMean * row.sMean), 1e-15);
            EXPECT_NEAR(b.factor, (row.eps + row.bigTheta) / (row.sMean + row.sTheta), 1e-12);
        }
        if (std::isinf(row.ratio))
            EXPECT_EQ(b.ratio, row.ratio);
        else
            EXPECT_NEAR(b.ratio, row.ratio, 1e-9);
    }
    // The combined bound lies between the larger of its parts and their sum.
    const ErrorBound both = errorBound(0.01, 0.004, 0.01, 0.01 / (1.1 * root3));
    EXPECT_GT(both.delta, 0.01);
    EXPECT_LT(both.delta, 0.02);
    const ErrorBound none = errorBound(0.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(none.rule, BoundRule::Random);
    EXPECT_EQ(none.delta, 0.0);
    EXPECT_TRUE(std::isnan(none.ratio));
}

// Every partial derivative against a central difference of the formula itself: a wrong factor or sign
// in any of the seven shows.
TEST(InstrumentError, PartialsMatchTheFormula)
{
    const auto formula = [](const FormulaPoint &p) {
        const double u = p[idx(Quantity::H)] * p[idx(Quantity::L1)] * p[idx(Quantity::D1)];
        const double w = p[idx(Quantity::R)] * p[idx(Quantity::L2)] * p[idx(Quantity::D2)];
        return std::log((w + u) / (w - u)) / p[idx(Quantity::A)];
    };
    const FormulaPoint point{10.6, 35.45, 0.5, 0.4, 0.2, 0.15, 3.14};
    const auto partials = frictionPartials(point);
    for (std::size_t q = 0; q < point.size(); ++q) {
        SCOPED_TRACE(std::string(kQuantityNames[q]));
        const double h = point[q] * 1e-6;
        FormulaPoint up = point, down = point;
        up[q] += h;
        down[q] -= h;
        const double numeric = (formula(up) - formula(down)) / (2 * h);
        EXPECT_NEAR(partials[q], numeric, 1e-7 * std::fabs(numeric));
    }
    EXPECT_LT(partials[idx(Quantity::D2)], 0.0); // a larger D2 gives a smaller coefficient

    std::array<std::optional<double>, kQuantityCount> limits{};
    limits[idx(Quantity::D2)] = 0.5;
    const auto theta = instrumentContributions(partials, limits);
    EXPECT_EQ(theta[idx(Quantity::D2)], -partials[idx(Quantity::D2)] * 0.5); // θ is a magnitude
    EXPECT_EQ(theta[idx(Quantity::D1)], 0.0);
}

// Readings near 1e154 square beyond the range of a double: the partials keep their size (they scale as
// 1/D) instead of coming out 0 and making θ silently 0; what cannot be represented is refused.
TEST(InstrumentError, ReadingsNearTheEndOfTheRange)
{
    const FormulaPoint point{10.6, 35.45, 0.5, 0.4, 0.2, 0.15, 3.14};
    const auto partials = frictionPartials(point);
    for (double scale : {1e154, 1e200, 1e-154}) {
        SCOPED_TRACE(scale);
        FormulaPoint big = point;
        big[idx(Quantity::D1)] *= scale;
        big[idx(Quantity::D2)] *= scale;
        const auto scaled = frictionPartials(big);
        for (Quantity q : {Quantity::D1, Quantity::D2})
            EXPECT_NEAR(scaled[idx(q)] * scale, partials[idx(q)], 1e-12 * std::fabs(partials[idx(q)]));
        for (Quantity q : {Quantity::L1, Quantity::L2, Quantity::H, Quantity::R, Quantity::A})
            EXPECT_NEAR(scaled[idx(q)], partials[idx(q)], 1e-12 * std::fabs(partials[idx(q)]));
    }

    // The whole analysis on the worked example's readings times 1e154: θ is the worked one / 1e154.
    TSheet sheet = workedExample();
    for (int r = 1; r <= 20; ++r)
        for (int c : {mcol::D1, mcol::D2})
            sheet.setCell(c, r, sheet.cell(c, r) + "E154");
    computeFriction(sheet, '.');
    const SeriesAnalysis worked = analyseMeasurements(workedExample(), readingErrors(0.5), '.').series[0];
    const SeriesAnalysis huge = analyseMeasurements(sheet, readingErrors(0.5e154), '.').series[0];
    EXPECT_NEAR(huge.theta[idx(Quantity::D1)], worked.theta[idx(Quantity::D1)], 1e-12);
    EXPECT_NEAR(huge.bigTheta, worked.bigTheta, 1e-12);

    // Limits of 1e-300 on readings of 1e154: θ would be below the smallest double; refused, never 0.
    try {
        analyseMeasurements(sheet, readingErrors(1e-300), '.');
        ADD_FAILURE() << "no error";
    } catch (const AnalysisError &e) {
        EXPECT_EQ(e.message(), "Погрешность средств измерений выходит за пределы диапазона чисел.");
    }
    FormulaPoint overflow = point;
    overflow[idx(Quantity::D1)] = 1e308;
    overflow[idx(Quantity::D2)] = 1e308;
    overflow[idx(Quantity::H)] = 10.0;
    EXPECT_THROW(frictionPartials(overflow), AnalysisError);
}

TEST(Comparison, WelchOnUnequalVariances)
{
    // n₁ = 10, S₁ = 1; n₂ = 5, S₂ = 3: se = √1.9, ν = 1.9² / (0.1²/9 + 1.8²/4) = 4.4507.
    const auto c = compareSeries({10, 1.0, 1.0}, {5, 0.0, 3.0}, 0.95, ',');
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->se, 1.3784048752, 1e-9);
    EXPECT_NEAR(c->t, 0.7254762501, 1e-9);
    EXPECT_NEAR(c->dof, 4.4506849315, 1e-9);
    EXPECT_NEAR(c->critical, studentTwoSided(0.95, 4.4506849315), 1e-9);
    EXPECT_GT(c->critical, 2.571); // between ν = 5 and ν = 4 of the table
    EXPECT_LT(c->critical, 2.776);
    EXPECT_FALSE(c->significant);
    EXPECT_NEAR(c->ciHigh - c->ciLow, 2 * c->critical * c->se, 1e-12);
    // The larger variance is on top, with its own degrees of freedom: F(0.975; 4, 9).
    EXPECT_NEAR(c->f, 9.0, 1e-12);
    EXPECT_NEAR(c->fCritical, 4.718, 5e-4);
    EXPECT_TRUE(c->variancesDiffer);
    EXPECT_EQ(russianText(c->sentence), "При P = 0,95 нельзя утверждать, что состояние ленты изменяет коэффициент трения: "
                           "разность средних 1,00000 незначима (|t| = 0,7255 ≤ 2,6690). Разброс в сериях "
                           "различается значимо (F = 9,000 > 4,718).");
    // The same means, ten times the experiments: now significant.
    EXPECT_TRUE(compareSeries({1000, 1.0, 1.0}, {500, 0.0, 3.0}, 0.95, '.')->significant);
}

// A series of equal values has no spread: no screen (and a note why), the bound is the instrument's; two
// such series cannot be compared.
TEST(Analysis, SeriesWithoutSpread)
{
    // Ten equal values have no spread, also where their sum is not exact in binary (0.19927 · 10).
    for (const auto &[value, statement] : {std::pair{"0.25000", "x = 0.25 ± 0, P = 0.95"},
                                           std::pair{"0.19927", "x = 0.19927 ± 0, P = 0.95"}}) {
        SCOPED_TRACE(value);
        const std::vector<std::string> flatValues(10, value);
        const Analysis one = analyseMeasurements(typedCoefficients(flatValues, kWorkedWet), {}, '.');
        const SeriesAnalysis &flat = one.series[0];
        EXPECT_EQ(flat.s, 0.0);
        EXPECT_FALSE(flat.gMax);
        EXPECT_TRUE(flat.suspects.empty());
        ASSERT_EQ(flat.notes.size(), 1u);
        EXPECT_EQ(flat.notes[0].code, TextCode::GrubbsNotRun);
        EXPECT_NE(russianText(flat.notes[0]).find("проверка на грубые погрешности не проводится"), std::string::npos);
        EXPECT_EQ(flat.bound.delta, 0.0);
        EXPECT_EQ(flat.statementText, statement);
        ASSERT_TRUE(one.comparison); // the wet series has spread
        EXPECT_TRUE(std::isinf(one.comparison->f));
    }

    const std::vector<std::string> same(10, "0.25000");
    const Analysis both = analyseMeasurements(typedCoefficients(same, same), {}, '.');
    EXPECT_FALSE(both.comparison);
    EXPECT_EQ(russianText(both.comparisonSentence), "Сравнение серий невозможно: в обеих сериях все значения одинаковы (S = 0).");
}

TEST(Analysis, FewerThanThreeValuesAreRefused)
{
    const std::vector<double> two = {0.3, 0.31};
    try {
        sampleStatistics(two, 0.95);
        FAIL() << "no error";
    } catch (const AnalysisError &e) {
        EXPECT_EQ(e.message(), "В серии осталось опытов: 2, а для обработки нужно не меньше трёх.");
    }
    const std::vector<double> three = {0.3, 0.31, 0.33};
    EXPECT_EQ(sampleStatistics(three, 0.95).n, 3u);
}

TEST(Analysis, Errors)
{
    struct Row {
        const char *why;
        std::function<void(TSheet &, AnalysisChoices &)> change;
        std::string message;
        int row, column;
    };
    const Row rows[] = {
        {"a coefficient text that is not a number keeps number reading's message",
         [](TSheet &s, AnalysisChoices &) { s.setCell(mcol::Coefficient, 13, "0.2x"); },
         "'0.2x' is not a valid floating point value", 13, mcol::Coefficient},
        {"a coefficient with the other separator",
         [](TSheet &s, AnalysisChoices &) { s.setCell(mcol::Coefficient, 2, "0,34606"); },
         "'0,34606' is not a valid floating point value", 2, mcol::Coefficient},
        {"a coefficient not computed",
         [](TSheet &s, AnalysisChoices &) { s.setCell(mcol::Coefficient, 7, ""); },
         "В строке 7 нет коэффициента трения.", 7, mcol::Coefficient},
        {"a missing constant, needed for the instrument error",
         [](TSheet &s, AnalysisChoices &) { s.setCell(mcol::A, 11, ""); },
         "В строке 11 не задана постоянная a.", 11, mcol::A},
        {"a reading that is not a number, in a row in use",
         [](TSheet &s, AnalysisChoices &) { s.setCell(mcol::D2, 4, "31 мм"); },
         "'31 мм' is not a valid floating point value", 4, mcol::D2},
        {"a = 0: no derivative",
         [](TSheet &s, AnalysisChoices &) { s.setCell(mcol::A, 1, "0"); },
         "Постоянная a равна нулю: погрешность средств измерений не определена.", 1, -1},
        {"a confidence level not offered",
         [](TSheet &, AnalysisChoices &c) { c.confidence = 0.5; },
         "Доверительная вероятность может быть только 0.90, 0.95 или 0.99, а не 0.5.", -1, -1},
        {"a negative limit of error",
         [](TSheet &, AnalysisChoices &c) { c.instrumentError[idx(Quantity::L2)] = -0.001; },
         "Предел погрешности l2 должен быть неотрицательным числом, а не -0.001.", -1, -1},
        {"a fourth exclusion in one series",
         [](TSheet &, AnalysisChoices &c) { c.excludedRows = {11, 12, 13, 20}; },
         "В серии «Влажная, чистая» исключено больше 3 опытов.", 20, -1},
        {"an excluded row beyond the sheet",
         [](TSheet &, AnalysisChoices &c) { c.excludedRows = {21}; },
         "Исключить можно только опыт в строках 1–20, а не в строке 21.", -1, -1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        TSheet sheet = workedExample();
        AnalysisChoices choices = readingErrors(0.5);
        row.change(sheet, choices);
        try {
            analyseMeasurements(sheet, choices, '.');
            ADD_FAILURE() << "no error";
        } catch (const AnalysisError &e) {
            EXPECT_EQ(e.message(), row.message);
            EXPECT_EQ(e.row(), row.row);
            EXPECT_EQ(e.column(), row.column);
        }
    }

    // What is not read cannot fail: a broken reading in an excluded row, a missing constant with exact
    // instruments, three exclusions in each series.
    TSheet sheet = workedExample();
    sheet.setCell(mcol::D1, 3, "?");
    AnalysisChoices choices = readingErrors(0.5);
    choices.excludedRows = {1, 3, 10, 11, 15, 19};
    EXPECT_EQ(analyseMeasurements(sheet, choices, '.').series[1].n, 7u);
    sheet.setCell(mcol::H, 1, "");
    EXPECT_NO_THROW(analyseMeasurements(sheet, AnalysisChoices{}, '.'));
}


// Russian agreement of a count and the list of experiments a remark names.
TEST(AnalysisText, AgreementAndLists)
{
    struct Row {
        long long n;
        const char *form;
    };
    const Row rows[] = {{0, "опытов"},  {1, "опыт"},   {2, "опыта"},   {4, "опыта"},   {5, "опытов"},
                        {11, "опытов"}, {12, "опытов"}, {14, "опытов"}, {21, "опыт"},  {22, "опыта"},
                        {25, "опытов"}, {101, "опыт"}, {111, "опытов"}, {112, "опытов"}};
    for (const Row &row : rows)
        EXPECT_EQ(pluralForm(row.n, "опыт", "опыта", "опытов"), row.form) << row.n;
    EXPECT_EQ(experimentsPhrase("исключён", "исключены", {5}), "исключён опыт 5");
    EXPECT_EQ(experimentsPhrase("исключён", "исключены", {5, 8}), "исключены опыты 5 и 8");
    EXPECT_EQ(experimentsPhrase("подозрителен", "подозрительны", {1, 5, 8}), "подозрительны опыты 1, 5 и 8");
    EXPECT_EQ(experimentsPhrase("исключён", "исключены", {}), "");
    EXPECT_EQ(experimentNumbers({11, 15}, 11), (std::vector<int>{1, 5}));
    const struct {
        std::vector<int> numbers;
        const char *list;
    } lists[] = {{{}, ""}, {{5}, "5"}, {{5, 8}, "5 и 8"}, {{2, 5, 8}, "2, 5 и 8"}};
    for (const auto &row : lists)
        EXPECT_EQ(joinedList(row.numbers), row.list);
    // Numbers count within the series.
    EXPECT_EQ(experimentsPhrase("исключён", "исключены", experimentNumbers({15, 18}, 11)), "исключены опыты 5 и 8");

    EXPECT_EQ(fixedDecimals(2.2621571, 4, ','), "2,2622");
    EXPECT_EQ(fixedDecimals(-0.00001, 3, '.'), "0.000");
    EXPECT_EQ(fixedDecimals(std::nan(""), 3, '.'), kUndefinedWord);
    EXPECT_EQ(significantDigits(0.0012345, 2, ','), "0,0012");
    EXPECT_EQ(significantDigits(0.0099996, 3, '.'), "0.0100"); // the carry makes a new leading digit
    EXPECT_EQ(significantDigits(9.196, 2, '.'), "9.2");
    EXPECT_EQ(significantDigits(123456.0, 2, '.'), "120000");
}

namespace {

// One unit of the last digit a number is shown with.
double lastUnit(const ShownNumber &n)
{
    if (!n.significant)
        return std::pow(10.0, -n.digits);
    const double magnitude = std::floor(std::log10(std::fabs(n.value)));
    return std::pow(10.0, magnitude - n.digits + 1);
}

// A worked line's result computed again from its shown operands, or nothing for a line without one.
std::optional<double> recomputed(const AnalysisLine &line)
{
    const auto v = [&](std::size_t i) { return line.numbers.at(i).value; };
    const std::size_t last = line.numbers.empty() ? 0 : line.numbers.size() - 1;
    const auto squares = [&](std::size_t from, std::size_t to) {
        double sum = 0.0;
        for (std::size_t i = from; i < to; ++i)
            sum += v(i) * v(i);
        return sum;
    };
    switch (line.code) {
    case LineCode::Mean: return v(0) / v(1);
    case LineCode::Deviation: return std::sqrt(v(0) / v(1));
    case LineCode::MeanDeviation: return v(0) / std::sqrt(v(1));
    case LineCode::RandomError:
    case LineCode::Contribution:
    case LineCode::CombinedBound: return v(0) * v(1);
    case LineCode::ThetaFactor: return v(0) * std::sqrt(squares(1, last));
    case LineCode::ThetaSum: {
        double sum = 0.0;
        for (std::size_t i = 1; i < last; ++i)
            sum += v(i);
        return sum;
    }
    case LineCode::Ratio:
    case LineCode::MeansRatio: return v(0) / v(1);
    case LineCode::SigmaTheta: return std::sqrt(squares(0, last) / 3.0);
    case LineCode::SigmaSum: return std::sqrt(squares(0, 2));
    case LineCode::CombinedFactor: return (v(0) + v(1)) / (v(2) + v(3));
    case LineCode::Relative: return v(0) / v(1) * 100.0;
    case LineCode::Difference: return v(0) - v(1);
    default: return std::nullopt;
    }
}

} // namespace

// Every worked line of the description checks by hand: its printed operands, read back from the text,
// give its printed result within one unit of the result's last digit. Over the rules (random, combined,
// systematic, Θ = Σθ, the exact quantile), all three levels, an exclusion and a real gross error.
TEST(AnalysisDescription, WorkedLinesCheckByHand)
{
    struct Case {
        const char *why;
        std::vector<std::pair<Quantity, double>> limits;
        std::vector<int> excluded;
        bool outlier;
    };
    const Case cases[] = {
        {"the worked example, ΔD1 = ΔD2 = 0.5", {{Quantity::D1, 0.5}, {Quantity::D2, 0.5}}, {}, false},
        {"an exclusion, with l1 too", {{Quantity::D1, 0.5}, {Quantity::L1, 0.001}}, {5, 15}, false},
        {"both errors count", {{Quantity::D1, 0.05}, {Quantity::D2, 0.05}}, {}, false},
        {"one component dominating", {{Quantity::D1, 0.5}, {Quantity::A, 1e-5}}, {}, false},
        {"exact instruments", {}, {3}, false},
        {"a real gross error kept, one excluded", {{Quantity::D2, 0.1}}, {10}, true},
    };
    for (const Case &c : cases)
        for (double p : kConfidenceLevels)
            for (char sep : {'.', ','}) {
                SCOPED_TRACE(std::string(c.why) + ", P = " + std::to_string(p) + ", " + sep);
                TSheet sheet = workedExample(sep);
                if (c.outlier) {
                    sheet.setCell(mcol::D1, 17, "15");
                    sheet.setCell(mcol::D1, 20, sep == ',' ? "13,5" : "13.5");
                    computeFriction(sheet, sep);
                }
                AnalysisChoices choices;
                choices.confidence = p;
                choices.excludedRows = c.excluded;
                for (const auto &[q, limit] : c.limits)
                    choices.instrumentError[idx(q)] = limit;
                const Analysis a = analyseMeasurements(sheet, choices, sep);
                int checked = 0;
                for (const AnalysisLine &line : describe(a)) {
                    const std::string text = lineText(line, sep);
                    SCOPED_TRACE(text);
                    for (const ShownNumber &n : line.numbers) {
                        const std::string shown = n.text(sep);
                        EXPECT_NE(text.find(shown), std::string::npos) << shown;
                        std::string point = shown;
                        std::replace(point.begin(), point.end(), ',', '.');
                        EXPECT_EQ(std::stod(point), n.value) << shown; // the value is its text
                    }
                    if (const auto value = recomputed(line)) {
                        ++checked;
                        EXPECT_LE(std::fabs(*value - line.numbers.back().value), lastUnit(line.numbers.back()));
                    }
                    if (line.code == LineCode::Interval) {
                        EXPECT_LE(std::fabs(line.numbers[2].value - line.numbers[3].value * line.numbers[4].value -
                                            line.numbers[0].value),
                                  lastUnit(line.numbers[0]));
                    }
                }
                EXPECT_GE(checked, 10);
            }
}

// What each rule says: the terms, the statement of the analysis as the one result, the remark on the
// dominant error, the ratio of the means only for a significant difference.
TEST(AnalysisDescription, Texts)
{
    const Analysis a = analyseMeasurements(workedExample(','), readingErrors(0.5), ',');
    std::vector<std::string> texts;
    for (const AnalysisLine &line : describe(a))
        texts.push_back(lineText(line, ','));
    const auto has = [&texts](const std::string &wanted) {
        return std::find(texts.begin(), texts.end(), wanted) != texts.end();
    };
    EXPECT_TRUE(has("Сухая, чистая: n = 10"));
    EXPECT_TRUE(has("Θ/S_x̄ > 8: случайной погрешностью пренебрегают, Δ = Θ(P) = 0,022871"));
    EXPECT_TRUE(has("x = 0,348 ± 0,023, P = 0,95"));
    EXPECT_TRUE(has("Θ/S_x̄ = 9,2: результат ограничен погрешностью отсчёта D1 (θ_D1 = 0,019920); новые опыты Δ не "
                    "уменьшат"));
    EXPECT_TRUE(has("δ = Δ/x̄·100 % = 0,022871/0,34839·100 % = 6,6 %"));
    EXPECT_TRUE(has("x̄₁/x̄₂ = 0,34839/0,20087 = 1,73"));
    EXPECT_EQ(lineText(dominantErrorLine(a.series[0]), ','),
              "Θ/S_x̄ = 9,2: результат ограничен погрешностью отсчёта D1 (θ_D1 = 0,019920); новые опыты Δ не уменьшат");

    // Exact instruments: Θ = 0 said in words, the random bound is Δ.
    const Analysis exact = analyseMeasurements(workedExample(','), {}, ',');
    const auto lines = describeSeries(exact.series[0], exact.confidence, true);
    const auto text = [&](LineCode code) {
        for (const AnalysisLine &line : lines)
            if (line.code == code)
                return lineText(line, ',');
        return std::string("none");
    };
    EXPECT_EQ(text(LineCode::ThetaNone), "Погрешность средств измерений не учтена: Θ = 0");
    EXPECT_EQ(text(LineCode::BoundRandom), "Θ/S_x̄ < 0,8: НСП пренебрегают, Δ = ε = 0,0056263");
    EXPECT_EQ(text(LineCode::DominantRandom),
              "Результат ограничен случайной погрешностью (погрешность средств измерений не учтена); больше опытов "
              "уменьшат Δ");

    // Two series that do not differ: no ratio of the means.
    const Analysis same = analyseMeasurements(typedCoefficients(kWorkedWet, kWorkedWet), {}, '.');
    ASSERT_TRUE(same.comparison);
    EXPECT_FALSE(same.comparison->significant);
    for (const AnalysisLine &line : describeComparison(same))
        EXPECT_NE(line.code, LineCode::MeansRatio);
}

} // namespace

// Why each excluded row is left out: the window's tool tips, the report's notes and talviro-calc's lines
// all take these words, which are the analysis's own remarks.
TEST(AnalysisText, ReasonOfEachExclusion)
{
    SeriesAnalysis s;
    s.firstRow = 11;
    s.excluded = {13, 15, 17, 18, 19};
    s.exclusions = {{13, ExclusionReason::GrossError, 2.5123, 2.29},
                    {15, ExclusionReason::GrossError, std::nullopt, 2.215},
                    {17, ExclusionReason::NoGrossError, 0.8, 2.29},
                    {19, ExclusionReason::NoGrossError, std::nullopt, 2.29}};
    const struct {
        const char *name;
        int row;
        char sep;
        const char *text;
    } rows[] = {
        {"a gross error, G against G_T", 13, ',', "исключён как промах (G = 2,512 > G_T = 2,290)"},
        {"the point separator", 13, '.', "исключён как промах (G = 2.512 > G_T = 2.290)"},
        {"a gross error where S = 0 gave no G", 15, ',', "исключён как промах"},
        {"left out without a suspect", 17, ',', "исключён без признаков промаха (G = 0,800 ≤ G_T = 2,290)"},
        {"left out where S = 0", 19, ',',
         "исключён без признаков промаха (S = 0: проверка на грубые погрешности не проводилась)"},
        {"no record of the screen", 18, ',', "исключён"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(russianText(exclusionReason(s, row.row, row.sep)), row.text);
    }
    EXPECT_EQ(russianTexts(exclusionSentences(s, ',')),
              (std::vector<std::string>{
                  "Опыт 3 исключён как промах (G = 2,512 > G_T = 2,290).", "Опыт 5 исключён как промах.",
                  "Опыт 7 исключён без признаков промаха (G = 0,800 ≤ G_T = 2,290).", "Опыт 8 исключён.",
                  "Опыт 9 исключён без признаков промаха (S = 0: проверка на грубые погрешности не проводилась)."}));
    SeriesAnalysis none;
    EXPECT_TRUE(exclusionSentences(none, ',').empty());
    // The remark of the procedure says the same words as the sentence.
    for (const AnalysisLine &line : describeSeries(s, 0.95, true))
        if (line.code == LineCode::ExcludedGross || line.code == LineCode::ExcludedWithout) {
            const std::vector<std::string> sentences = russianTexts(exclusionSentences(s, ','));
            EXPECT_NE(std::find(sentences.begin(), sentences.end(), lineText(line, ',')), sentences.end())
                << lineText(line, ',');
        }
}
