/*
 * Writes a computed analysis out as worked lines and turns those lines into coded messages and
 * Russian text. describeSeries and describeComparison round a result, read it back from its own
 * text and feed that rounded value into the next step. lineMessage, lineRole and seriesFigures
 * then depend only on a line's code and on the position of its numbers, so the order in which
 * numbers are pushed is a contract between the writers and the readers. Exclusion reasons pass
 * through the same line builder as the series remarks, which keeps their digits and wording
 * identical.
 */
#include "sheets/analysis_description.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "sheets/analysis_text.h"

namespace sheets {

namespace {

constexpr int kErrorDigits = 5; // S, S_x̄, ε, θᵢ, Θ, S_Θ, S_Σ, Δ, ∂x/∂q
constexpr int kMeanDecimals = 5;
constexpr int kStudentDecimals = 4;
constexpr int kGrubbsDecimals = 3;

// std::from_chars takes a decimal point whatever the locale, so callers must pass text formatted
// with '.'. If nothing can be parsed, the result stays 0.
double readBack(const std::string &text)
{
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

ShownNumber err(double v)
{
    return shownSignificant(v, kErrorDigits);
}

std::string name(Quantity q)
{
    return std::string(kQuantityNames[static_cast<std::size_t>(q)]);
}

// The index of the largest θ (the first of equals), or -1 when all are 0.
int largestContribution(const std::array<double, kQuantityCount> &theta)
{
    int best = -1;
    // The strict comparison leaves an earlier equal in place and skips NaN: 0, 0.02, 0.02 gives
    // index 1.
    for (int q = 0; q < kQuantityCount; ++q)
        if (theta[static_cast<std::size_t>(q)] > 0.0 &&
            (best < 0 || theta[static_cast<std::size_t>(q)] > theta[static_cast<std::size_t>(best)]))
            best = q;
    return best;
}

// θ_q as the lines show it: the shown |∂x/∂q| times the limit as typed.
ShownNumber shownTheta(const SeriesAnalysis &s, int q)
{
    // Rounding the derivative before multiplying makes the product match the printed operands:
    // 0.123456 is shown as 0.12346, and with a limit of 0.5 the result is 0.06173, not 0.061728.
    const double partial = shownSignificant(std::fabs(s.partials[static_cast<std::size_t>(q)]), kErrorDigits).value;
    return err(partial * s.limits[static_cast<std::size_t>(q)]);
}

// The remark of the gross-error procedure on one excluded row, with G against G_T at the step it was
// left out (no numbers when S = 0 there).
AnalysisLine exclusionLine(const SeriesAnalysis &s, const Exclusion &e)
{
    std::vector<ShownNumber> g;
    // G and G_T go in together or not at all; exclusionWords tells the two cases apart by the
    // count of numbers.
    if (e.g)
        g = {shownDecimals(*e.g, kGrubbsDecimals), shownDecimals(e.critical, kGrubbsDecimals)};
    return {e.reason == ExclusionReason::GrossError ? LineCode::ExcludedGross : LineCode::ExcludedWithout,
            std::move(g),
            {e.row - s.firstRow + 1},
            {},
            {}};
}

// "G = 2,837 > G_T = 2,290" from a line whose first two numbers are G and G_T.
std::string gAgainstCritical(const AnalysisLine &line, char sep)
{
    // The sign compares the rounded values, so it agrees with the digits beside it: 2.2904 against
    // 2.2901 both read 2.290 and give "≤". The line must hold at least two numbers, since the
    // indexing is unchecked.
    return "G = " + line.numbers[0].text(sep) + (line.numbers[0].value > line.numbers[1].value ? " > " : " ≤ ") +
           "G_T = " + line.numbers[1].text(sep);
}

// Why an excluded row is left out, from its remark: "исключён как промах (G = 2,837 > G_T = 2,290)".
CodedText exclusionWords(const AnalysisLine &line, char sep)
{
    // The size test has to come before gAgainstCritical, which reads the first two numbers without
    // a check.
    if (line.code == LineCode::ExcludedGross)
        return line.numbers.size() < 2 ? CodedText(TextCode::ReasonGross)
                                       : CodedText(TextCode::ReasonGrossWithG, {gAgainstCritical(line, sep)});
    return line.numbers.size() < 2 ? CodedText(TextCode::ReasonWithoutS0)
                                   : CodedText(TextCode::ReasonWithoutG, {gAgainstCritical(line, sep)});
}

} // namespace

std::string ShownNumber::text(char sep) const
{
    if (!std::isfinite(value))
        return fixedDecimals(value, 0, sep);
    if (digits < 0) {
        // As typed: the shortest text that reads back as the value.
        char buffer[64];
        // The shortest form of a double needs at most 24 characters, so the buffer cannot run out
        // and the error code is not examined.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        std::string text(buffer, result.ptr);
        std::replace(text.begin(), text.end(), '.', sep);
        return text;
    }
    return significant ? significantDigits(value, digits, sep) : fixedDecimals(value, digits, sep);
}

// Stores the value its text stands for, not the one passed in: 0.3478261 with five decimals
// becomes 0.34783. Later arithmetic on n.value therefore repeats what a reader gets from the
// printed digits. NaN and infinity are kept as they are, because there are no digits to read back.
ShownNumber shownDecimals(double value, int decimals)
{
    ShownNumber n{value, decimals, false};
    if (std::isfinite(value))
        n.value = readBack(fixedDecimals(value, decimals, '.'));
    return n;
}

ShownNumber shownSignificant(double value, int digits)
{
    ShownNumber n{value, digits, true};
    // Negative digits mark a value shown as typed, so it must keep its full precision and skip the
    // rounding.
    if (std::isfinite(value) && digits > 0)
        n.value = readBack(significantDigits(value, digits, '.'));
    return n;
}

// Numbers are positional here: the ratio comes first and the largest θ second. With no
// contributing quantity the ratio is left out, and for the random rule lineMessage then picks the
// wording without numbers.
AnalysisLine dominantErrorLine(const SeriesAnalysis &s)
{
    const LineCode code = s.bound.rule == BoundRule::Random       ? LineCode::DominantRandom
                          : s.bound.rule == BoundRule::Systematic ? LineCode::DominantSystematic
                                                                  : LineCode::DominantCombined;
    AnalysisLine line{code, {}, {}, {}, {}};
    if (s.instrument.m > 0)
        line.numbers.push_back(shownSignificant(s.bound.ratio, 2));
    if (s.bound.rule != BoundRule::Random) {
        const int q = largestContribution(s.theta);
        // When no θ is positive the name stays empty, which lineMessage takes as the sign to state
        // the ratio alone.
        if (q >= 0) {
            line.name = name(static_cast<Quantity>(q));
            line.numbers.push_back(shownTheta(s, q));
        }
    }
    return line;
}

// The steps depend on one another in this order: sum, mean, S, S_x̄, ε, then the θ values and Θ,
// then the bound Δ. Each result is rounded before the next step uses it, so moving or skipping a
// rounding changes digits further down. The sheet row minus firstRow indexes s.x, and adding 1 to
// that gives the experiment number.
std::vector<AnalysisLine> describeSeries(const SeriesAnalysis &s, double confidence, bool outlierScreen)
{
    std::vector<AnalysisLine> lines;
    const auto add = [&lines](LineCode code, std::vector<ShownNumber> numbers, std::vector<int> experiments = {},
                              std::string text = {}) {
        lines.push_back({code, std::move(numbers), std::move(experiments), std::move(text), {}});
    };
    const double n = static_cast<double>(s.n);
    const ShownNumber count = shownDecimals(n, 0);

    add(LineCode::SeriesHeading, {count}, experimentNumbers(s.excluded, s.firstRow), s.name);
    // The helper leaves the coded text empty, so the title is put on the heading afterwards, while
    // it is still the last line.
    lines.back().text = s.title;
    // Σxᵢ of the experiments in use, from the values as the sheet holds them.
    double sum = 0.0, squares = 0.0;
    for (int row : s.rows)
        sum += s.x[static_cast<std::size_t>(row - s.firstRow)];
    for (int row : s.rows) {
        // Deviations are taken from the unrounded s.mean, not from the displayed mean, so the
        // rounding of x̄ does not leak into the sum of squares.
        const double d = s.x[static_cast<std::size_t>(row - s.firstRow)] - s.mean;
        squares += d * d;
    }
    const ShownNumber shownSum = shownDecimals(sum, kMeanDecimals);
    // The displayed sum is divided, not the raw one: a sum of 1.00000 over 3 experiments gives
    // 0.33333.
    const ShownNumber mean = shownDecimals(shownSum.value / n, kMeanDecimals);
    add(LineCode::Mean, {shownSum, count, mean});
    const ShownNumber shownSquares = shownSignificant(squares, kErrorDigits);
    const ShownNumber dof = shownDecimals(n - 1.0, 0);
    // The zero branch gives S = 0 directly and avoids 0/0 when a single experiment is in use.
    // Otherwise, squares of 0.0004 with n = 5 give √(0.0004/4) = 0.01.
    const ShownNumber S = err(squares > 0.0 ? std::sqrt(shownSquares.value / (n - 1.0)) : 0.0);
    add(LineCode::Deviation, {shownSquares, dof, S});
    const ShownNumber sMean = err(S.value / std::sqrt(n));
    add(LineCode::MeanDeviation, {S, count, sMean});
    const ShownNumber t = shownDecimals(s.t, kStudentDecimals);
    // Continuing from S = 0.01 and n = 5: S_x̄ is shown as 0.0044721, and with t = 2.7764 the
    // product 0.01241634 is shown as 0.012416.
    const ShownNumber eps = err(t.value * sMean.value);
    add(LineCode::RandomError, {t, sMean, eps});

    // The gross-error procedure.
    const ShownNumber critical = shownDecimals(s.grubbsCritical, kGrubbsDecimals);
    // Sorted in a copy because s is const; the remarks then follow the order in which rows were
    // dropped, which may differ from row order.
    std::vector<Exclusion> bySteps = s.exclusions;
    std::sort(bySteps.begin(), bySteps.end(), [](const Exclusion &a, const Exclusion &b) { return a.step < b.step; });
    for (const Exclusion &e : bySteps)
        lines.push_back(exclusionLine(s, e));
    // This line depends on the two values being present, not on outlierScreen. Its fourth number
    // is q, for example 1 − 0.95 shown as 0.05.
    if (s.gMax && s.gMin)
        add(LineCode::Grubbs, {shownDecimals(*s.gMax, kGrubbsDecimals), shownDecimals(*s.gMin, kGrubbsDecimals), count,
                               shownDecimals(1.0 - confidence, 2), critical});
    // The order of tests matters: a disabled screen is reported before a screen that could not
    // run, and suspects are looked at only when G_max exists.
    if (!outlierScreen)
        add(LineCode::GrubbsOff, {});
    else if (!s.gMax)
        add(LineCode::GrubbsNotRun, {});
    else if (s.suspects.empty())
        add(LineCode::NoSuspects, {});
    else
        for (int row : s.suspects) {
            // G comes from the unrounded mean and S and is rounded once at the end, unlike the
            // worked steps above. Dividing by s.s relies on suspects being listed only when S is
            // not zero.
            const double g = std::fabs(s.x[static_cast<std::size_t>(row - s.firstRow)] - s.mean) / s.s;
            add(LineCode::SuspectKept, {shownDecimals(g, kGrubbsDecimals), critical}, {row - s.firstRow + 1});
        }

    // The instrument error.
    std::vector<ShownNumber> thetas;
    double thetaSquares = 0.0, thetaSum = 0.0;
    if (s.instrument.m > 0) {
        add(LineCode::ContributionsAt, {shownSignificant(s.point[static_cast<std::size_t>(Quantity::D1)], 6),
                                        shownSignificant(s.point[static_cast<std::size_t>(Quantity::D2)], 6)});
        std::vector<double> thetaValues;
        for (int q = 0; q < kQuantityCount; ++q) {
            const double theta = s.theta[static_cast<std::size_t>(q)];
            // Written as a negation so that NaN is skipped together with zero. Skipped quantities
            // get no line and do not enter the sums.
            if (!(theta > 0.0))
                continue;
            const ShownNumber partial = err(std::fabs(s.partials[static_cast<std::size_t>(q)]));
            // A digit count of -1 shows the limit as it was typed, without rounding it.
            const ShownNumber typed = shownSignificant(s.limits[static_cast<std::size_t>(q)], -1);
            const ShownNumber shown = shownTheta(s, q);
            add(LineCode::Contribution, {partial, typed, shown}, {}, name(static_cast<Quantity>(q)));
            thetas.push_back(shown);
            thetaValues.push_back(shown.value);
            // Both totals add up the displayed θ values, so every Θ formula below can be repeated
            // by hand from the contribution lines.
            thetaSquares += shown.value * shown.value;
            thetaSum += shown.value;
        }
    }
    ShownNumber bigTheta = err(0.0);
    switch (s.instrument.method) {
    case ThetaMethod::None:
        add(LineCode::ThetaNone, {});
        break;
    case ThetaMethod::Single:
        // This method needs at least one positive θ, because front() on an empty vector is
        // undefined.
        bigTheta = thetas.front();
        // The last line is the contribution just added, and its name says which quantity makes up
        // Θ. The name is copied into the argument before the vector grows, so the reference cannot
        // dangle.
        add(LineCode::ThetaSingle, {bigTheta}, {}, lines.back().name);
        break;
    case ThetaMethod::Factor: {
        const ShownNumber k = shownDecimals(s.instrument.factor, 2);
        // With k = 1.10 and θ of 0.03 and 0.04, the root of the squares is 0.05 and Θ is 0.055.
        // The line holds k first, Θ last and the θ values between them, as lineMessage expects.
        bigTheta = err(k.value * std::sqrt(thetaSquares));
        std::vector<ShownNumber> numbers{k};
        numbers.insert(numbers.end(), thetas.begin(), thetas.end());
        numbers.push_back(bigTheta);
        add(LineCode::ThetaFactor, numbers);
        break;
    }
    case ThetaMethod::Sum: {
        bigTheta = err(thetaSum);
        // Θ here is the plain sum, 0.07 for 0.03 and 0.04. The leading number is k·√Σθᵢ², which is
        // shown but does not enter the result.
        std::vector<ShownNumber> numbers{err(instrumentFactor(confidence) * std::sqrt(thetaSquares))};
        numbers.insert(numbers.end(), thetas.begin(), thetas.end());
        numbers.push_back(bigTheta);
        add(LineCode::ThetaSum, numbers);
        break;
    }
    case ThetaMethod::Quantile: {
        std::vector<double> values;
        for (const ShownNumber &v : thetas)
            values.push_back(v.value);
        // The quantile is capped by the arithmetic sum, which Θ cannot exceed when every error is
        // within its limit.
        bigTheta = err(std::min(uniformSumQuantile(values, confidence), thetaSum));
        // The experiments field carries the number of contributions m here, not an experiment
        // number; lineMessage passes it on as the count of the message. The third number is the
        // effective factor, so Θ = 0.07 with a root of 0.05 gives 1.4.
        add(LineCode::ThetaQuantile,
            {shownDecimals(confidence, 2), bigTheta, shownDecimals(bigTheta.value / std::sqrt(thetaSquares), 3)},
            {s.instrument.m});
        break;
    }
    }

    // The bound.
    ShownNumber delta = eps;
    // A ratio that is not finite is left out, since dividing by a zero S_x̄ gives nothing to show.
    if (std::isfinite(s.bound.ratio) && s.instrument.m > 0)
        add(LineCode::Ratio, {bigTheta, sMean, shownSignificant(bigTheta.value / sMean.value, 2)});
    // The rule comes from the analysis and is not decided again from the two-digit ratio, so a
    // ratio of 0.796 printed as 0.80 does not change the branch.
    switch (s.bound.rule) {
    case BoundRule::Random:
        add(LineCode::BoundRandom, {eps});
        break;
    case BoundRule::Systematic:
        delta = bigTheta;
        add(LineCode::BoundSystematic, {bigTheta});
        break;
    case BoundRule::Combined: {
        add(LineCode::BoundCombined, {});
        // Example with θ of 0.03 and 0.04, Θ = 0.055, ε = 0.02 and S_x̄ = 0.01: S_Θ = √(0.0025/3)
        // = 0.028868, S_Σ = 0.030551, K = 0.075/0.038868 = 1.930, and Δ = 1.930·0.030551 =
        // 0.058963.
        const ShownNumber sTheta = err(std::sqrt(thetaSquares / 3.0));
        std::vector<ShownNumber> numbers = thetas;
        numbers.push_back(sTheta);
        add(LineCode::SigmaTheta, numbers);
        const ShownNumber sSum = err(std::hypot(sTheta.value, sMean.value));
        add(LineCode::SigmaSum, {sTheta, sMean, sSum});
        const ShownNumber K = shownSignificant((eps.value + bigTheta.value) / (sMean.value + sTheta.value), 4);
        add(LineCode::CombinedFactor, {eps, bigTheta, sMean, sTheta, K});
        delta = err(K.value * sSum.value);
        add(LineCode::CombinedBound, {K, sSum, delta});
        break;
    }
    }
    // A displayed mean of zero would be a zero divisor, so the relative error is dropped then. The
    // absolute value keeps the percentage positive for a negative mean: 0.023 against 0.348 gives
    // 6.6.
    if (mean.value != 0.0)
        add(LineCode::Relative, {delta, mean, shownSignificant(delta.value / std::fabs(mean.value) * 100.0, 2)});
    // The finished sentence travels in the name field, and lineMessage returns it unchanged.
    add(LineCode::Statement, {}, {}, s.statementText);
    if (std::isfinite(s.bound.ratio) || s.instrument.m > 0)
        lines.push_back(dominantErrorLine(s));
    return lines;
}

std::vector<AnalysisLine> describeComparison(const Analysis &a)
{
    std::vector<AnalysisLine> lines;
    lines.push_back({LineCode::ComparisonHeading, {}, {}, {}, {}});
    if (const auto &c = a.comparison) {
        const SeriesAnalysis &dry = a.series[0], &wet = a.series[1];
        const ShownNumber m1 = shownDecimals(dry.mean, kMeanDecimals), m2 = shownDecimals(wet.mean, kMeanDecimals);
        // The difference is taken between the displayed means, and t and the interval below use
        // this rounded d.
        const ShownNumber d = shownDecimals(m1.value - m2.value, kMeanDecimals);
        lines.push_back({LineCode::Difference, {m1, m2, d}, {}, {}, {}});
        const ShownNumber se = err(c->se);
        lines.push_back({LineCode::Welch,
                         {se, shownSignificant(d.value / se.value, 4), shownDecimals(c->dof, 1),
                          shownDecimals(c->critical, kStudentDecimals)},
                         {},
                         {},
                         {}});
        const ShownNumber tc = shownDecimals(c->critical, kStudentDecimals);
        // Low and high come first in the line although lineMessage prints them last. With d =
        // 0.05, t_кр = 2.1 and se = 0.01 the interval runs from 0.029 to 0.071.
        lines.push_back({LineCode::Interval,
                         {shownDecimals(d.value - tc.value * se.value, kMeanDecimals),
                          shownDecimals(d.value + tc.value * se.value, kMeanDecimals), d, tc, se},
                         {},
                         {},
                         {}});
        lines.push_back({LineCode::Fisher, {shownSignificant(c->f, 4), shownSignificant(c->fCritical, 4)}, {}, {}, {}});
        // The ratio needs a significant difference and a nonzero displayed divisor.
        if (c->significant && m2.value != 0.0)
            lines.push_back({LineCode::MeansRatio, {m1, m2, shownSignificant(m1.value / m2.value, 3)}, {}, {}, {}});
    }
    // Added even when there is no comparison, so the section ends with a sentence in both cases.
    // The name holds the Russian text and the text field the coded form.
    lines.push_back({LineCode::Conclusion, {}, {}, russianText(a.comparisonSentence), a.comparisonSentence});
    return lines;
}

std::vector<AnalysisLine> describe(const Analysis &a)
{
    std::vector<AnalysisLine> lines;
    for (const SeriesAnalysis &s : a.series) {
        const auto part = describeSeries(s, a.confidence, a.outlierScreen);
        lines.insert(lines.end(), part.begin(), part.end());
    }
    const auto part = describeComparison(a);
    lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

LineRole lineRole(LineCode code)
{
    switch (code) {
    case LineCode::SeriesHeading:
    case LineCode::ComparisonHeading:
        return LineRole::Heading;
    case LineCode::Statement:
    case LineCode::Conclusion:
        return LineRole::Statement;
    case LineCode::GrubbsNotRun:
    case LineCode::GrubbsOff:
    case LineCode::SuspectKept:
    case LineCode::ExcludedGross:
    case LineCode::ExcludedWithout:
    case LineCode::DominantRandom:
    case LineCode::DominantSystematic:
    case LineCode::DominantCombined:
        return LineRole::Remark;
    // A newly added LineCode lands here as a step unless it gets its own case.
    default:
        return LineRole::Step;
    }
}

// Reads numbers by position, so a change to what describeSeries or describeComparison pushes must
// be matched here. The helpers use at(), which throws std::out_of_range when a line has too few
// numbers.
CodedText lineMessage(const AnalysisLine &line, char sep)
{
    using C = TextCode;
    // A value that is not defined is said in words, every other one is its digits.
    const auto v = [&](std::size_t i) {
        const ShownNumber &n = line.numbers.at(i);
        return std::isnan(n.value) ? CodedText(TextCode::Undefined) : CodedText(n.text(sep));
    };
    // Joins the numbers in the half-open range from..to. For a line of k, θ₁, θ₂, Θ, the range 1
    // to last yields θ₁² + θ₂² and leaves out both ends.
    const auto list = [&](std::size_t from, std::size_t to, const char *join, const char *suffix) {
        std::string text;
        for (std::size_t i = from; i < to; ++i)
            text += (i > from ? join : "") + line.numbers.at(i).text(sep) + suffix;
        return CodedText(std::move(text));
    };
    // The empty case is separate because size() − 1 would wrap round to a huge unsigned index.
    const std::size_t last = line.numbers.empty() ? 0 : line.numbers.size() - 1;
    const CodedText experiment = line.experiments.empty() ? CodedText() : CodedText(std::to_string(line.experiments.front()));
    const CodedText threshold = "0" + std::string(1, sep) + "8";
    switch (line.code) {
    case LineCode::SeriesHeading: {
        const CodedText title = line.text.empty() ? CodedText(line.name) : line.text;
        if (line.experiments.empty())
            return {C::SeriesHeading, {title, v(0)}};
        return {C::SeriesHeadingExcluded, {title, v(0), excludedExperiments(line.experiments)}};
    }
    case LineCode::Mean:
        return {C::MeanStep, {v(0), v(1), v(2)}};
    case LineCode::Deviation:
        return {C::DeviationStep, {v(0), v(1), v(2)}};
    case LineCode::MeanDeviation:
        return {C::MeanDeviationStep, {v(0), v(1), v(2)}};
    case LineCode::RandomError:
        return {C::RandomErrorStep, {v(0), v(1), v(2)}};
    case LineCode::Grubbs:
        return {C::GrubbsStep, {v(0), v(1), v(2), v(3), v(4)}};
    case LineCode::GrubbsNotRun:
        return {C::GrubbsNotRun};
    case LineCode::GrubbsOff:
        return {C::GrubbsOff};
    case LineCode::NoSuspects:
        return {C::NoSuspects};
    case LineCode::SuspectKept:
        return {C::SuspectKept, {experiment, gAgainstCritical(line, sep)}};
    case LineCode::ExcludedGross:
    case LineCode::ExcludedWithout:
        return {C::ExperimentExcluded, {experiment, exclusionWords(line, sep)}};
    case LineCode::ContributionsAt:
        return {C::ContributionsAt, {v(0), v(1)}};
    case LineCode::Contribution:
        return {C::ContributionStep, {line.name, v(0), v(1), v(2)}};
    case LineCode::ThetaNone:
        return {C::ThetaNone};
    case LineCode::ThetaSingle:
        return {C::ThetaSingle, {line.name, v(0)}};
    case LineCode::ThetaFactor:
        return {C::ThetaFactor, {v(0), list(1, last, " + ", "²"), v(last)}};
    case LineCode::ThetaSum:
        return {C::ThetaSum, {v(0), list(1, last, " + ", ""), v(last)}};
    case LineCode::ThetaQuantile:
        return {C::ThetaQuantile, line.experiments.empty() ? 0 : line.experiments.front(), {v(0), v(1), v(2)}};
    case LineCode::Ratio:
        return {C::RatioStep, {v(0), v(1), v(2)}};
    case LineCode::BoundRandom:
        return {C::BoundRandom, {threshold, v(0)}};
    case LineCode::BoundSystematic:
        return {C::BoundSystematic, {v(0)}};
    case LineCode::BoundCombined:
        return {C::BoundCombined, {threshold}};
    case LineCode::SigmaTheta:
        return {C::SigmaThetaStep, {list(0, last, " + ", "²"), v(last)}};
    case LineCode::SigmaSum:
        return {C::SigmaSumStep, {v(0), v(1), v(2)}};
    case LineCode::CombinedFactor:
        return {C::CombinedFactorStep, {v(0), v(1), v(2), v(3), v(4)}};
    case LineCode::CombinedBound:
        return {C::CombinedBoundStep, {v(0), v(1), v(2)}};
    case LineCode::Relative:
        return {C::RelativeStep, {v(0), v(1), v(2)}};
    case LineCode::Statement:
        return line.name;
    case LineCode::Conclusion:
        return line.text.empty() ? CodedText(line.name) : line.text;
    case LineCode::DominantRandom:
        if (line.numbers.empty())
            return {C::DominantRandomBare};
        return {C::DominantRandom, {v(0)}};
    case LineCode::DominantSystematic:
    case LineCode::DominantCombined: {
        if (line.name.empty())
            return {C::DominantRatio, {v(0)}};
        // D1 and D2 are worded as errors of reading, the other quantities by the general phrase.
        const bool reading = line.name == "D1" || line.name == "D2";
        const CodedText what(reading ? C::ErrorOfReading : C::ErrorOf, {line.name});
        return {line.code == LineCode::DominantSystematic ? C::DominantSystematic : C::DominantCombined,
                {v(0), what, line.name, v(1)}};
    }
    case LineCode::ComparisonHeading:
        return {C::ComparisonHeading};
    case LineCode::Difference:
        return {C::DifferenceStep, {v(0), v(1), v(2)}};
    case LineCode::Welch:
        return {C::WelchStep, {v(0), v(1), v(2), v(3)}};
    case LineCode::Interval:
        return {C::IntervalStep, {v(2), v(3), v(4), v(0), v(1)}};
    case LineCode::Fisher:
        return {C::FisherStep, {v(0), v(1)}};
    case LineCode::MeansRatio:
        return {C::MeansRatioStep, {v(0), v(1), v(2)}};
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets compilers
    // warn when a new code is not handled.
    return {};
}

CodedText excludedExperiments(const std::vector<int> &experiments)
{
    if (experiments.empty())
        return {};
    // The count goes separately from the list, so the wording can agree in number: experiments 5
    // and 8 pass 2 and their list.
    return {TextCode::ExperimentsExcluded, static_cast<long long>(experiments.size()), {listOf(experiments)}};
}

CodedText excludedExperiments(const SeriesAnalysis &series)
{
    return excludedExperiments(experimentNumbers(series.excluded, series.firstRow));
}

std::string lineText(const AnalysisLine &line, char sep)
{
    return russianText(lineMessage(line, sep));
}

CodedText exclusionReason(const SeriesAnalysis &series, int row, char sep)
{
    // Rebuilds the remark through exclusionLine, so the reason shows the same rounded G and G_T as
    // the series lines do.
    for (const Exclusion &e : series.exclusions)
        if (e.row == row)
            return exclusionWords(exclusionLine(series, e), sep);
    return {TextCode::ReasonUnknown};
}

std::vector<CodedText> exclusionSentences(const SeriesAnalysis &series, char sep)
{
    std::vector<CodedText> sentences;
    for (int row : series.excluded)
        sentences.push_back({TextCode::ExperimentExcluded,
                             {std::to_string(row - series.firstRow + 1), exclusionReason(series, row, sep)}});
    return sentences;
}

// Runs the full description again and picks figures out by line code and position, so quoted texts
// agree with the worked lines digit for digit. The indices below must follow any change in the
// order of a line's numbers.
SeriesFigures seriesFigures(const SeriesAnalysis &series, double confidence, bool outlierScreen)
{
    const ShownNumber none{std::nan(""), 0, false};
    SeriesFigures f{none, none, none, none, none, none};
    for (const AnalysisLine &line : describeSeries(series, confidence, outlierScreen)) {
        const auto &n = line.numbers;
        switch (line.code) {
        case LineCode::Mean:
            f.mean = n.at(2);
            break;
        case LineCode::RandomError:
            f.eps = n.at(2);
            break;
        case LineCode::ThetaNone:
            f.theta = shownDecimals(0.0, 0);
            break;
        case LineCode::ThetaSingle:
        case LineCode::ThetaFactor:
        case LineCode::ThetaSum:
            // Θ closes these three lines, however many θ values stand before it; the quantile line
            // ends with the factor instead and needs its own index.
            f.theta = n.back();
            break;
        case LineCode::ThetaQuantile:
            f.theta = n.at(1);
            break;
        case LineCode::Ratio:
            f.ratio = n.at(2);
            break;
        case LineCode::BoundRandom:
        case LineCode::BoundSystematic:
            f.delta = n.at(0);
            break;
        case LineCode::CombinedBound:
            f.delta = n.at(2);
            break;
        case LineCode::DominantRandom:
        case LineCode::DominantSystematic:
        case LineCode::DominantCombined:
            // The random rule gives the ratio alone, or nothing, so the largest θ stays NaN there.
            if (n.size() > 1)
                f.largestTheta = n.at(1);
            break;
        default:
            break;
        }
    }
    return f;
}

} // namespace sheets
