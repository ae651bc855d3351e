/*
 * Evaluates two series of ten coefficients: mean and spread, random error by Student's t, a screen
 * for gross errors, the error carried over from the instruments, one total bound and a rounded
 * statement, then a comparison of the two means. analyseMeasurements drives the rest: it checks
 * the choices before it reads a cell, works through each series in turn and compares them last.
 * Input it must refuse leaves as an AnalysisError that carries a coded text and, where it is
 * known, the place in the sheet. The helpers share no state, but several leave their
 * preconditions, such as a least number of values, to the caller.
 */
#include "sheets/analysis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "sheets/analysis_text.h"
#include "sheets/checked_math.h"
#include "sheets/distribution_quantiles.h"
#include "sheets/errors.h"
#include "sheets/measurement_sheet.h"
#include "sheets/number_text.h"

namespace sheets {

namespace {

// The last row of a series and the range of rows that may be excluded follow from this; the first
// rows in kSeries must be kept in step with it.
constexpr int kSeriesSize = 10;

struct SeriesPlace {
    const char *name;
    TextCode title;
    int firstRow;
};
// The order matters: entry k describes analysis.series[k], and the comparison subtracts the second
// mean from the first.
constexpr SeriesPlace kSeries[] = {{"Сухая, чистая", TextCode::SeriesDry, 1}, {"Влажная, чистая", TextCode::SeriesWet, 11}};

// A number for a sentence: five significant digits, as the result labels show numbers.
CodedText shown(double value, char sep)
{
    if (std::isinf(value))
        return value > 0 ? "∞" : "−∞";
    if (std::isnan(value))
        return {TextCode::Undefined};
    return writeGeneral(value, sep);
}

// The level as the student chose it: "0,95".
std::string writeLevel(double confidence, char sep)
{
    // Rounded, not cut off, because the product can fall just below a whole number, as 0.29 · 100
    // does. The two digits below hold only for levels under 0.995; 1 would give a character past
    // '9'.
    const int hundredths = static_cast<int>(std::lround(confidence * 100.0));
    std::string text = "0";
    text += sep;
    text += static_cast<char>('0' + hundredths / 10);
    text += static_cast<char>('0' + hundredths % 10);
    return text;
}

// The shortest text that reads back as the same double, for rounding by the digits of the value itself.
std::string roundTripText(double value, char sep)
{
    // Far more than the longest shortest form of a double needs, so the result's error code is not
    // looked at. Very small and very large values come out with an exponent.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), '.', sep);
    return text;
}

// A cell's number: an empty cell and a text that is not a number are errors of that cell.
double readCell(const TSheet &m, int column, int row, const CodedText &whatIsMissing, char sep)
{
    const std::string &text = m.cell(column, row);
    if (text.empty())
        throw AnalysisError(CodedText(TextCode::CellMissing, {std::to_string(row), whatIsMissing}), row, column);
    try {
        // The text is read in the wider type and then narrowed, so a number that reading accepts
        // can still be too large for a double. The EOverflow is thrown inside the try so that the
        // handler below gives it the cell's row and column like a reading error.
        const double value = storeDouble(readNumber(text, sep));
        if (!std::isfinite(value))
            throw EOverflow();
        return value;
    } catch (const CalcError &e) {
        throw AnalysisError(e.text(), row, column);
    }
}

std::string quantityName(int q)
{
    return std::string(kQuantityNames[static_cast<std::size_t>(q)]);
}

// "G = 2,510 > G_T = 2,290": G and G_T with three decimals wherever they are written.
std::string gAgainstCritical(double g, double critical, char sep)
{
    // The sign comes from the unrounded values, by the same strict comparison as the screen uses,
    // so 2.2904 against 2.2901 reads "2,290 > 2,290". Equality counts as not exceeding.
    return "G = " + fixedDecimals(g, 3, sep) + (g > critical ? " > " : " ≤ ") + "G_T = " + fixedDecimals(critical, 3, sep);
}

// The remarks of the gross-error procedure: how each exclusion stands, a suspect kept, a screen that
// could not run or is off.
void writeScreenNotes(SeriesAnalysis &series, bool screenOn, char sep)
{
    for (const Exclusion &e : series.exclusions) {
        // Experiments are numbered from 1 within their series: row 13 of the series that starts at
        // row 11 is experiment 3.
        const std::string experiment = std::to_string(e.row - series.firstRow + 1);
        // A gross error always comes with its G, because screenExclusions sets that reason only
        // after computing one. G is absent when the values left at that step had no spread.
        const CodedText reason = e.reason == ExclusionReason::GrossError
                                     ? CodedText(TextCode::ReasonGrossWithG, {gAgainstCritical(*e.g, e.critical, sep)})
                                 : e.g ? CodedText(TextCode::ReasonWithoutG, {gAgainstCritical(*e.g, e.critical, sep)})
                                       : CodedText(TextCode::ReasonWithoutS0);
        series.notes.push_back({TextCode::ExperimentExcluded, {experiment, reason}});
    }
    // The notes on exclusions above are written even with the screen off; only the verdict on the
    // remaining rows is dropped.
    if (!screenOn) {
        series.notes.push_back({TextCode::GrubbsOff});
        return;
    }
    // No gMax means that S was 0, so leaving here also keeps the division by S below from being
    // reached.
    if (!series.gMax) {
        series.notes.push_back({TextCode::GrubbsNotRun});
        return;
    }
    for (int row : series.suspects) {
        const double g = std::fabs(series.x[static_cast<std::size_t>(row - series.firstRow)] - series.mean) / series.s;
        series.notes.push_back({TextCode::SuspectKept, {std::to_string(row - series.firstRow + 1),
                                                        gAgainstCritical(g, series.grubbsCritical, sep)}});
    }
}

} // namespace

AnalysisError::AnalysisError(const CodedText &text, int row, int column)
    : std::runtime_error(russianText(text)), m_message(russianText(text)), m_text(text), m_row(row), m_column(column)
{
}

// Returns the listed level, not the value given, so later steps work with one exact double per
// level even if the input was off by a rounding error. NaN matches none.
std::optional<double> confidenceLevelOf(double value)
{
    for (double level : kConfidenceLevels)
        if (std::fabs(value - level) < 1e-9)
            return level;
    return std::nullopt;
}

double checkedConfidence(double confidence, char decimalSeparator)
{
    if (const std::optional<double> level = confidenceLevelOf(confidence))
        return *level;
    throw AnalysisError(CodedText(TextCode::ConfidenceOnly, {writeLevel(kConfidenceLevels[0], decimalSeparator),
                                                            writeLevel(kConfidenceLevels[1], decimalSeparator),
                                                            writeLevel(kConfidenceLevels[2], decimalSeparator),
                                                            shown(confidence, decimalSeparator)}));
}

// x must not be empty: all_of holds for an empty span, and front() would then be read. Three
// values of 0.1 show the need for the shortcut: summed and divided they give 0.10000000000000002.
double sampleMean(std::span<const double> x)
{
    // Equal values are their own mean: their sum in binary may not be, and S would not come out 0.
    if (std::all_of(x.begin(), x.end(), [&x](double v) { return v == x.front(); }))
        return x.front();
    double sum = 0.0;
    for (double v : x)
        sum += v;
    return sum / static_cast<double>(x.size());
}

// Divides by n − 1, so at least two values are needed. For 1, 2, 3 with mean 2 the squares add up
// to 2, and S = √(2/2) = 1.
double sampleDeviation(std::span<const double> x, double mean)
{
    double sum = 0.0;
    for (double v : x)
        sum += (v - mean) * (v - mean);
    return std::sqrt(sum / static_cast<double>(x.size() - 1));
}

// The mean of n values scatters √n times less than one value: S = 0.02 with n = 4 gives 0.01.
double meanDeviation(double s, std::size_t n)
{
    return s / std::sqrt(static_cast<double>(n));
}

double randomError(double confidence, std::size_t n, double sMean)
{
    return studentTwoSided(confidence, static_cast<double>(n - 1)) * sMean;
}

// Tests the largest and the smallest value, each by its distance from the mean in units of S. For
// 1, 1, 1, 5 the mean is 2 and S is 2, so gMax = 1.5 and gMin = 0.5. The suspects are positions in
// x, not sheet rows; the caller has to translate them.
GrubbsScreen grubbsScreen(std::span<const double> x, double mean, double s, double confidence)
{
    GrubbsScreen screen;
    // Set before the exit below, so a caller can state the critical value even when no G exists.
    // The argument is the significance, 0.05 for P = 0.95.
    screen.critical = grubbsCritical(static_cast<int>(x.size()), 1.0 - confidence);
    // Without spread G would be a division by zero. The negated form turns away NaN as well.
    if (!(s > 0.0))
        return screen;
    const auto [minIt, maxIt] = std::minmax_element(x.begin(), x.end());
    const double xMin = *minIt, xMax = *maxIt;
    screen.gMax = (xMax - mean) / s;
    screen.gMin = (mean - xMin) / s;
    // Equal values are equally suspect.
    for (std::size_t i = 0; i < x.size(); ++i)
        if ((x[i] == xMax && *screen.gMax > screen.critical) || (x[i] == xMin && *screen.gMin > screen.critical))
            screen.suspects.push_back(i);
    return screen;
}

SampleStatistics sampleStatistics(std::span<const double> x, double confidence)
{
    // The test for gross errors needs three values at least; this also covers the n − 1 divisors
    // further down.
    if (x.size() < 3)
        throw AnalysisError(CodedText(TextCode::TooFewLeft, {std::to_string(x.size())}));
    SampleStatistics st;
    st.n = x.size();
    st.mean = sampleMean(x);
    st.s = sampleDeviation(x, st.mean);
    // Finite readings can still overflow in the sum or in the squares. Stopping here keeps
    // infinities and NaN out of the screen and the error bound.
    if (!std::isfinite(st.mean) || !std::isfinite(st.s))
        throw AnalysisError(CodedText(TextCode::SeriesOutOfRange));
    st.sMean = meanDeviation(st.s, st.n);
    st.t = studentTwoSided(confidence, static_cast<double>(st.n - 1));
    st.eps = st.t * st.sMean;
    st.grubbs = grubbsScreen(x, st.mean, st.s, confidence);
    return st;
}

// The partial derivatives of x by each reading and constant at the point p, in the order of
// Quantity. It works through the two products u and w, then applies the chain rule to each factor.
// Its errors carry no row, since it knows only numbers; analyseMeasurements adds the place.
std::array<double, kQuantityCount> frictionPartials(const FormulaPoint &p)
{
    const auto at = [&p](Quantity q) { return p[static_cast<std::size_t>(q)]; };
    const double d1 = at(Quantity::D1), d2 = at(Quantity::D2), l1 = at(Quantity::L1), l2 = at(Quantity::L2),
                 h = at(Quantity::H), r = at(Quantity::R), a = at(Quantity::A);
    if (a == 0.0)
        throw AnalysisError(CodedText(TextCode::ZeroConstantA));
    const CodedText outOfRange(TextCode::InstrumentOutOfRange);
    // x = (ln(w + u) − ln(w − u)) / a with u = H·l1·D1, w = R·l2·D2.
    const double u = h * l1 * d1;
    const double w = r * l2 * d2;
    if (!std::isfinite(u) || !std::isfinite(w))
        throw AnalysisError(outOfRange);
    // Both logarithms exist only for w > |u|. The test also makes w positive, so the division for
    // ρ below is defined.
    if (!(w > std::fabs(u)))
        throw AnalysisError(CodedText(TextCode::InstrumentUndefined));
    // With ρ = u/w (|ρ| < 1): ∂x/∂u = 2w/((w − u)(w + u)a) = 2/((w − u)(1 + ρ)a), ∂x/∂w = −ρ·∂x/∂u. No
    // product of two readings is formed, so readings near the square root of the largest double do not
    // overflow, and ln((w + u)/(w − u)) = ln(1 + ρ) − ln(1 − ρ).
    const double rho = u / w;
    const double byU = 2.0 / ((w - u) * (1.0 + rho)) / a;
    // A zero here can only be underflow, and it would turn all the partials by u into 0 without a
    // sign of trouble.
    if (!std::isfinite(byU) || byU == 0.0)
        throw AnalysisError(outOfRange);
    const double byW = -rho * byU;
    // log1p keeps its digits when ρ is small, where 1 + ρ would round them away. For ρ = 0.5 the
    // difference is ln 3, about 1.0986.
    const double x = (std::log1p(rho) - std::log1p(-rho)) / a;

    std::array<double, kQuantityCount> partials{};
    // Each partial with the factors it is the product of: one that comes out 0 or not finite although
    // none of its factors is 0 has left the range of a double, and would make θ silently 0.
    const auto set = [&](Quantity q, double derivative, double factor1, double factor2, bool nonzero) {
        // The chain rule: D1 enters through u = H·l1·D1, so its partial is ∂x/∂u · H · l1. When u
        // is 0, x and the partials by w are truly 0, which is why the calls for D2, L2, R and A
        // pass u != 0.0 as the last argument. The partial by a is −x/a and takes factors of 1 just
        // to pass the same range check.
        const double v = derivative * factor1 * factor2;
        if (!std::isfinite(v) || (v == 0.0 && nonzero && derivative != 0.0 && factor1 != 0.0 && factor2 != 0.0))
            throw AnalysisError(outOfRange);
        partials[static_cast<std::size_t>(q)] = v;
    };
    set(Quantity::D1, byU, h, l1, true);
    set(Quantity::L1, byU, h, d1, true);
    set(Quantity::H, byU, l1, d1, true);
    set(Quantity::D2, byW, r, l2, u != 0.0);
    set(Quantity::L2, byW, r, d2, u != 0.0);
    set(Quantity::R, byW, l2, d2, u != 0.0);
    set(Quantity::A, -x / a, 1.0, 1.0, u != 0.0);
    return partials;
}

std::array<double, kQuantityCount>
instrumentContributions(const std::array<double, kQuantityCount> &partials,
                        const std::array<std::optional<double>, kQuantityCount> &limits)
{
    // Each θ is |partial| · limit, the most by which that instrument can shift x: a partial of
    // −0.5 and a limit of 0.1 give 0.05. A missing limit counts as 0.
    std::array<double, kQuantityCount> theta{};
    for (std::size_t q = 0; q < theta.size(); ++q) {
        theta[q] = limits[q] ? std::fabs(partials[q]) * *limits[q] : 0.0;
        // A product of 0 from two nonzero factors is underflow, and it is refused so that an
        // instrument's share does not vanish unnoticed.
        if (!std::isfinite(theta[q]) || (theta[q] == 0.0 && limits[q] && *limits[q] > 0.0 && partials[q] != 0.0))
            throw AnalysisError(CodedText(TextCode::InstrumentOutOfRange));
    }
    return theta;
}

// The cut-offs lie between the levels, so no double has to be compared for equality: 0.95 takes
// 1.1 and 0.99 takes 1.4.
double instrumentFactor(double confidence)
{
    if (confidence < 0.925)
        return 0.95;
    if (confidence < 0.97)
        return 1.1;
    return 1.4;
}

namespace {

// F(z) = P(Σ aᵢVᵢ ≤ z) for independent Vᵢ ~ U(0, 1) and aᵢ > 0, 0 <= z <= Σaᵢ/2:
// F(z) = Σ over the subsets J of (−1)^|J| · (z − Σ_J aⱼ)₊^m / (m!·Πaᵢ).
long double uniformSumCdf(const std::vector<long double> &a, long double z)
{
    // Each bit of subset says whether the term aᵢ belongs to J, so the work doubles with each
    // term; the caller keeps m at 16 or less. For a = {1, 1} and z = 0.5 only the empty subset
    // counts: 0.5² / (2!·1·1) = 0.125.
    const std::size_t m = a.size();
    long double scale = 1.0L;
    // Builds m!·Πaᵢ in one pass, the factor i + 1 supplying the factorial.
    for (std::size_t i = 0; i < m; ++i)
        scale *= a[i] * static_cast<long double>(i + 1);
    long double sum = 0.0L;
    for (std::size_t subset = 0; subset < (std::size_t{1} << m); ++subset) {
        long double corner = 0.0L;
        int size = 0;
        for (std::size_t i = 0; i < m; ++i)
            if (subset & (std::size_t{1} << i)) {
                corner += a[i];
                ++size;
            }
        // This is the ₊ of the formula: a subset whose corner lies at or past z adds nothing.
        if (corner >= z)
            continue;
        long double power = 1.0L;
        for (std::size_t i = 0; i < m; ++i)
            power *= z - corner;
        sum += size % 2 ? -power : power;
    }
    return sum / scale;
}

// √Σθᵢ², scaled by the largest so that neither small nor large θ leave the range on squaring.
double rootSumSquares(std::span<const double> theta)
{
    // Expects values of 0 or more. For 3 and 4 the scaled squares are 0.5625 and 1, and 4·√1.5625
    // = 5. An empty or all-zero list gives 0 before the division by the largest.
    double largest = 0.0;
    for (double v : theta)
        largest = std::max(largest, v);
    if (largest == 0.0)
        return 0.0;
    double sum = 0.0;
    for (double v : theta)
        sum += (v / largest) * (v / largest);
    return largest * std::sqrt(sum);
}

} // namespace

// Finds the Θ for which a sum of independent errors, each uniform within ±θᵢ, stays within ±Θ with
// probability P. One component θ = 1 at P = 0.95 gives F(z) = z/2 = 0.025, z = 0.05 and Θ = 0.95.
double uniformSumQuantile(std::span<const double> halfWidths, double confidence)
{
    if (halfWidths.empty() || halfWidths.size() > 16 || !(confidence > 0.0 && confidence < 1.0))
        throw std::domain_error("uniformSumQuantile: 1-16 components and 0 < P < 1");
    double largest = 0.0;
    for (double v : halfWidths) {
        if (!(v > 0.0) || !std::isfinite(v))
            throw std::domain_error("uniformSumQuantile: every half-width must be positive");
        largest = std::max(largest, v);
    }
    // Σ of U(−θᵢ, θᵢ) = Σ 2θᵢVᵢ − Σθᵢ. By symmetry P(Σ > Θ) = F(Σθᵢ − Θ) with F of Σ 2θᵢVᵢ, so Θ = Σθᵢ − z
    // with F(z) = (1 − P)/2: the tail is found near the corner, where few terms cancel.
    std::vector<long double> a;
    long double half = 0.0L;
    // Widths this small would shrink the divisor m!·Πaᵢ until the terms cancel to noise. Dropping
    // them moves Θ by less than 1.5e-11 of the largest width. They are left out of half as well,
    // so that z and half describe the same sum.
    for (double v : halfWidths)
        if (v >= 1e-12 * largest) {
            a.push_back(2.0L * v / largest);
            half += v / largest;
        }
    const long double tail = (1.0L - static_cast<long double>(confidence)) / 2.0L;
    // The root lies between these ends: F is 0 at 0 and, by symmetry, 1/2 at half, while tail is
    // below 1/2.
    long double low = 0.0L, high = half;
    // Each step halves the interval. The limit on steps ends the loop even where long double is
    // too coarse to reach the tolerance.
    for (int step = 0; step < 200 && high - low > 1e-18L * half; ++step) {
        const long double mid = (low + high) / 2.0L;
        (uniformSumCdf(a, mid) < tail ? low : high) = mid;
    }
    // Undoes the scaling by the largest width.
    return static_cast<double>((half - (low + high) / 2.0L) * largest);
}

// Joins the instrument parts into one bound Θ and records by which method it was found. Parts
// equal to 0 are left out, so m counts the instruments that really contribute, and the choice of
// method depends on that count.
InstrumentBound instrumentBoundOf(const std::array<double, kQuantityCount> &theta, double confidence)
{
    InstrumentBound bound;
    std::vector<double> components;
    for (double v : theta)
        if (v > 0.0) {
            components.push_back(v);
            bound.sum += v;
        }
    bound.m = static_cast<int>(components.size());
    bound.rootSumSquares = rootSumSquares(components);
    // An error uniform within ±θ has the variance θ²/3, so the standard deviation of the sum is
    // the root of the squares over √3.
    bound.sTheta = bound.rootSumSquares / std::sqrt(3.0);
    if (bound.m == 0)
        return bound;
    if (bound.m == 1) {
        // One part is its own bound at any level; neither a factor nor a quantile applies.
        bound.method = ThetaMethod::Single;
        bound.value = components.front();
        bound.factor = 1.0;
        return bound;
    }
    // At the highest level two to four parts get the exact quantile instead of the factor 1.4.
    if (confidence > 0.97 && bound.m <= 4) {
        bound.method = ThetaMethod::Quantile;
        // The errors together cannot exceed the plain sum, so min removes what rounding might add.
        bound.value = std::min(uniformSumQuantile(components, confidence), bound.sum);
        bound.factor = bound.value / bound.rootSumSquares;
        return bound;
    }
    bound.factor = instrumentFactor(confidence);
    bound.value = bound.factor * bound.rootSumSquares;
    bound.method = ThetaMethod::Factor;
    // The factor rule can exceed the plain sum when one part dominates. For θ = 1 and 0.05 at P =
    // 0.95 it gives 1.1 · 1.00125 = 1.1014, more than 1.05, so the sum is taken and the factor is
    // recomputed to match it.
    if (bound.value > bound.sum) {
        bound.method = ThetaMethod::Sum;
        bound.value = bound.sum;
        bound.factor = bound.sum / bound.rootSumSquares;
    }
    return bound;
}

double instrumentBound(const std::array<double, kQuantityCount> &theta, double confidence)
{
    return instrumentBoundOf(theta, confidence).value;
}

const char *boundRuleName(BoundRule rule)
{
    switch (rule) {
    case BoundRule::Random:
        return "случайная";
    case BoundRule::Systematic:
        return "систематическая";
    case BoundRule::Combined:
        break;
    }
    return "совместная";
}

// Chooses between random and systematic error by the ratio Θ/S of the mean: below 0.8 only the
// random part counts, above 8 only the instrument's, and from 0.8 to 8, ends included, both are
// combined.
ErrorBound errorBound(double eps, double sMean, double bigTheta, double sTheta)
{
    ErrorBound bound;
    // Taken first because the ratio would divide by zero. If Θ is 0 too, the ratio is undefined
    // and the random error stands as the bound.
    if (sMean == 0.0) {
        // No spread: the instrument alone bounds the result.
        bound.ratio = bigTheta > 0.0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
        bound.rule = bigTheta > 0.0 ? BoundRule::Systematic : BoundRule::Random;
        bound.delta = bigTheta > 0.0 ? bigTheta : eps;
        return bound;
    }
    bound.ratio = bigTheta / sMean;
    if (bound.ratio < 0.8) {
        bound.rule = BoundRule::Random;
        bound.delta = eps;
    } else if (bound.ratio > 8.0) {
        bound.rule = BoundRule::Systematic;
        bound.delta = bigTheta;
    } else {
        bound.rule = BoundRule::Combined;
        bound.sSum = std::hypot(sTheta, sMean);
        // The factor weighs the two bounds against their deviations. With eps = 2, S = 1, Θ = 4
        // and S_Θ = 2 it is 6/3 = 2, the total deviation is √5 and the bound about 4.47.
        bound.factor = (eps + bigTheta) / (sMean + sTheta);
        bound.delta = bound.factor * bound.sSum;
    }
    return bound;
}

// Compares two means by Welch's test, which does not assume equal variances, and the variances by
// an F test. Both samples need at least two values, since n − 1 is a divisor.
std::optional<SeriesComparison> compareSeries(const SampleSummary &first, const SampleSummary &second,
                                              double confidence, char sep)
{
    const double v1 = first.s * first.s / static_cast<double>(first.n);
    const double v2 = second.s * second.s / static_cast<double>(second.n);
    SeriesComparison c;
    c.se = std::sqrt(v1 + v2);
    // With no spread in either sample t has no value, and no result is returned even if the means
    // differ.
    if (!(c.se > 0.0))
        return std::nullopt;
    c.difference = first.mean - second.mean;
    c.t = c.difference / c.se;
    // The Welch–Satterthwaite degrees of freedom, in general not a whole number. Equal deviations
    // with n = 10 each give 4v²/(2v²/9) = 18.
    c.dof = (v1 + v2) * (v1 + v2) /
            (v1 * v1 / static_cast<double>(first.n - 1) + v2 * v2 / static_cast<double>(second.n - 1));
    c.critical = studentTwoSided(confidence, c.dof);
    c.ciLow = c.difference - c.critical * c.se;
    c.ciHigh = c.difference + c.critical * c.se;
    c.significant = std::fabs(c.t) > c.critical;

    // The larger deviation goes on top, so F is at least 1 and one upper quantile serves a
    // two-sided test: P = 0.95 asks for 0.975. The degrees of freedom must follow the same swap.
    const bool firstLarger = first.s >= second.s;
    const SampleSummary &larger = firstLarger ? first : second;
    const SampleSummary &smaller = firstLarger ? second : first;
    // Only the smaller deviation can be 0 here, because the exit above has ruled out both; an
    // infinite F then exceeds any finite critical value.
    c.f = smaller.s > 0.0 ? (larger.s * larger.s) / (smaller.s * smaller.s) : std::numeric_limits<double>::infinity();
    c.fCritical = fisherQuantile((1.0 + confidence) / 2.0, static_cast<double>(larger.n - 1),
                                 static_cast<double>(smaller.n - 1));
    c.variancesDiffer = c.f > c.fCritical;

    // The numbers with the precision the analysis's lines give them: d from the means to five decimals,
    // t and F to four significant digits, t_кр to four decimals.
    const auto fiveDecimals = [](double v) {
        // Written with a point whatever sep is, because from_chars accepts nothing else.
        const std::string text = fixedDecimals(v, 5, '.');
        double shown = v;
        std::from_chars(text.data(), text.data() + text.size(), shown);
        return shown;
    };
    // The difference of the rounded means, so the sentence agrees with a subtraction of the means
    // as shown. For 0.123454 and 0.100006 it is 0.02344, while the unrounded difference would be
    // written 0.02345. The test itself uses the full values.
    const double shownDifference = fiveDecimals(first.mean) - fiveDecimals(second.mean);
    const std::string level = writeLevel(confidence, sep);
    const std::string tPart = "|t| = " + significantDigits(std::fabs(c.t), 4, sep) + (c.significant ? " > " : " ≤ ") +
                              fixedDecimals(c.critical, 4, sep);
    const std::string d = fixedDecimals(shownDifference, 5, sep);
    const std::string fPart = "F = " + significantDigits(c.f, 4, sep) + (c.variancesDiffer ? " > " : " ≤ ") +
                              significantDigits(c.fCritical, 4, sep);
    c.sentence = CodedText(
        TextCode::Sentences,
        {CodedText(c.significant ? TextCode::ComparisonSignificant : TextCode::ComparisonNotSignificant, {level, d, tPart}),
         CodedText(c.variancesDiffer ? TextCode::VariancesDiffer : TextCode::VariancesSame, {fPart})});
    return c;
}

// Replays the exclusions one at a time to learn how each stood when it was made. Each step takes
// mean, S and critical value from all rows still in, the pending ones included, so an extreme
// value no longer hides the next once it is out. The excluded rows must be distinct and lie within
// x; analyseMeasurements sees to both.
std::vector<Exclusion> screenExclusions(std::span<const double> x, int firstRow, const std::vector<int> &excluded,
                                        double confidence)
{
    std::vector<int> in; // the rows still in
    for (std::size_t i = 0; i < x.size(); ++i)
        in.push_back(firstRow + static_cast<int>(i));
    std::vector<int> pending = excluded;
    std::vector<Exclusion> exclusions;
    // With fewer than three values left there is no screen, and rows still pending get no entry.
    for (int step = 1; !pending.empty() && in.size() >= 3; ++step) {
        std::vector<double> values;
        for (int row : in)
            values.push_back(x[static_cast<std::size_t>(row - firstRow)]);
        const double mean = sampleMean(values);
        const double s = sampleDeviation(values, mean);
        const GrubbsScreen screen = grubbsScreen(values, mean, s, confidence);
        const auto gOf = [&](int row) { return std::fabs(x[static_cast<std::size_t>(row - firstRow)] - mean) / s; };
        // The suspects are positions in values, which runs parallel to in, so the row is first
        // turned into its position there.
        const auto found = [&](int row) {
            const auto at = std::find(in.begin(), in.end(), row) - in.begin();
            return std::find(screen.suspects.begin(), screen.suspects.end(), static_cast<std::size_t>(at)) !=
                   screen.suspects.end();
        };
        // The one to leave out now: a row the screen finds before any other, then the largest G, then the
        // lower row (pending is kept sorted).
        std::sort(pending.begin(), pending.end());
        auto chosen = pending.begin();
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            // Without spread G cannot be computed, and the lowest pending row stays chosen.
            if (!(s > 0.0))
                break;
            // The strict comparison keeps the earlier candidate on equal G, which is the lower
            // row.
            const bool better = found(*it) != found(*chosen) ? found(*it) : gOf(*it) > gOf(*chosen);
            if (better)
                chosen = it;
        }
        Exclusion e;
        e.row = *chosen;
        e.step = step;
        e.critical = screen.critical;
        if (s > 0.0) {
            e.g = gOf(e.row);
            e.reason = found(e.row) ? ExclusionReason::GrossError : ExclusionReason::NoGrossError;
        }
        exclusions.push_back(e);
        in.erase(std::find(in.begin(), in.end(), e.row));
        // Comes last, since chosen points into pending and the erase makes it invalid.
        pending.erase(chosen);
    }
    // Back in row order for the notes; step still tells the order in which the rows were left out.
    std::sort(exclusions.begin(), exclusions.end(),
              [](const Exclusion &a, const Exclusion &b) { return a.row < b.row; });
    return exclusions;
}

// Fills one Analysis from the sheet and the choices, or throws at the first input it must refuse.
// Within a series the order is fixed: the rows left in decide the statistics, these and the
// instrument part decide the bound, and the bound decides how the result is rounded.
Analysis analyseMeasurements(const TSheet &measurement, const AnalysisChoices &choices, char sep,
                             const AnalysisOptions &options)
{
    Analysis analysis;
    analysis.outlierScreen = options.outlierScreen;
    analysis.confidence = checkedConfidence(choices.confidence.value_or(kDefaultConfidence), sep);
    const double P = analysis.confidence;

    // Stays false when each limit is missing or 0. The instrument columns are then not read at
    // all, so empty cells there are no error.
    bool anyLimit = false;
    for (int q = 0; q < kQuantityCount; ++q) {
        const std::optional<double> &limit = choices.instrumentError[static_cast<std::size_t>(q)];
        if (!limit)
            continue;
        if (!std::isfinite(*limit) || *limit < 0.0)
            throw AnalysisError(CodedText(TextCode::LimitNotNonNegative, {quantityName(q), shown(*limit, sep)}));
        anyLimit = anyLimit || *limit > 0.0;
    }
    for (int row : choices.excludedRows)
        if (row < 1 || row > 2 * kSeriesSize)
            throw AnalysisError(CodedText(TextCode::ExcludedRowOutside, {std::to_string(row)}));

    for (std::size_t k = 0; k < analysis.series.size(); ++k) {
        SeriesAnalysis &series = analysis.series[k];
        series.name = kSeries[k].name;
        series.title = CodedText(kSeries[k].title);
        series.firstRow = kSeries[k].firstRow;
        const int first = series.firstRow, last = first + kSeriesSize - 1;

        // A row named twice is taken once, which keeps the limit fair and gives screenExclusions
        // the distinct rows it needs. The error names the row that went over the limit.
        for (int row : choices.excludedRows)
            if (row >= first && row <= last &&
                std::find(series.excluded.begin(), series.excluded.end(), row) == series.excluded.end()) {
                series.excluded.push_back(row);
                if (static_cast<int>(series.excluded.size()) > kMaxExclusionsPerSeries)
                    throw AnalysisError(CodedText(TextCode::TooManyExcluded, kMaxExclusionsPerSeries, {series.title}),
                                        row, -1);
            }
        std::sort(series.excluded.begin(), series.excluded.end());

        std::vector<double> values;
        for (int row = first; row <= last; ++row) {
            // Excluded rows are read too and must hold a number, because screenExclusions needs
            // the whole series.
            const double x = readCell(measurement, mcol::Coefficient, row, CodedText(TextCode::MissingCoefficient), sep);
            series.x[static_cast<std::size_t>(row - first)] = x;
            if (std::find(series.excluded.begin(), series.excluded.end(), row) != series.excluded.end())
                continue;
            // rows and values grow together, so a suspect's position in values is also its place
            // in rows.
            series.rows.push_back(row);
            values.push_back(x);
        }

        const SampleStatistics st = sampleStatistics(values, P);
        series.n = st.n;
        series.mean = st.mean;
        series.s = st.s;
        series.sMean = st.sMean;
        series.t = st.t;
        series.eps = st.eps;
        series.gMax = st.grubbs.gMax;
        series.gMin = st.grubbs.gMin;
        series.grubbsCritical = st.grubbs.critical;
        if (options.outlierScreen)
            for (std::size_t i : st.grubbs.suspects)
                series.suspects.push_back(series.rows[i]);
        series.exclusions = screenExclusions(series.x, first, series.excluded, P);
        // Must follow the exclusions, suspects, mean and S set above, all of which the notes read.
        writeScreenNotes(series, options.outlierScreen, sep);

        if (anyLimit) {
            FormulaPoint point{};
            double d1 = 0.0, d2 = 0.0;
            // D1 and D2 enter as means over the rows left in, the same rows the mean coefficient
            // comes from.
            for (int row : series.rows) {
                d1 += readCell(measurement, mcol::D1, row, CodedText(TextCode::MissingReading, {"D1"}), sep);
                d2 += readCell(measurement, mcol::D2, row, CodedText(TextCode::MissingReading, {"D2"}), sep);
            }
            point[static_cast<std::size_t>(Quantity::D1)] = d1 / static_cast<double>(series.n);
            point[static_cast<std::size_t>(Quantity::D2)] = d2 / static_cast<double>(series.n);
            // The constants are taken from the first row of the series, even if that row is
            // excluded. The columns from D1 on must stand in the order of Quantity.
            for (int q = static_cast<int>(Quantity::L1); q < kQuantityCount; ++q)
                point[static_cast<std::size_t>(q)] =
                    readCell(measurement, mcol::D1 + q, first, CodedText(TextCode::MissingConstant, {quantityName(q)}), sep);
            series.point = point;
            try {
                series.partials = frictionPartials(point);
                series.theta = instrumentContributions(series.partials, choices.instrumentError);
                for (std::size_t q = 0; q < series.limits.size(); ++q)
                    series.limits[q] = choices.instrumentError[q].value_or(0.0);
            } catch (const AnalysisError &e) {
                // The formula's errors know no place, so the first row of the series is added;
                // column −1 marks an error of no single cell.
                throw AnalysisError(e.text(), first, -1);
            }
        }
        series.instrument = instrumentBoundOf(series.theta, P);
        series.bigTheta = series.instrument.value;
        series.bound = errorBound(series.eps, series.sMean, series.bigTheta, series.instrument.sTheta);
        // Stops an overflowed bound before it is turned into text and used for rounding.
        if (!std::isfinite(series.bound.delta))
            throw AnalysisError(CodedText(TextCode::SeriesBoundOutOfRange), first, -1);

        // In per cent of the mean; a mean of 0 has no relative error, which NaN records.
        series.relativeError = series.mean != 0.0 ? series.bound.delta / std::fabs(series.mean) * 100.0
                                                  : std::numeric_limits<double>::quiet_NaN();
        series.statement = *stateResult(roundTripText(series.mean, sep), roundTripText(series.bound.delta, sep), sep);
        series.statementText = writeResultStatement(series.statement) + ", P = " + writeLevel(P, sep);
    }

    if (!options.comparison)
        return analysis;
    // The comparison sees only the rows left in, since n, mean and S were computed from those.
    const auto summary = [](const SeriesAnalysis &s) { return SampleSummary{s.n, s.mean, s.s}; };
    analysis.comparison = compareSeries(summary(analysis.series[0]), summary(analysis.series[1]), P, sep);
    analysis.comparisonSentence = analysis.comparison
                                      ? analysis.comparison->sentence
                                      : CodedText(TextCode::ComparisonImpossible);
    return analysis;
}

} // namespace sheets
