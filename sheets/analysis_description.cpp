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
    for (int q = 0; q < kQuantityCount; ++q)
        if (theta[static_cast<std::size_t>(q)] > 0.0 &&
            (best < 0 || theta[static_cast<std::size_t>(q)] > theta[static_cast<std::size_t>(best)]))
            best = q;
    return best;
}

// θ_q as the lines show it: the shown |∂x/∂q| times the limit as typed.
ShownNumber shownTheta(const SeriesAnalysis &s, int q)
{
    const double partial = shownSignificant(std::fabs(s.partials[static_cast<std::size_t>(q)]), kErrorDigits).value;
    return err(partial * s.limits[static_cast<std::size_t>(q)]);
}

// The remark of the gross-error procedure on one excluded row, with G against G_T at the step it was
// left out (no numbers when S = 0 there).
AnalysisLine exclusionLine(const SeriesAnalysis &s, const Exclusion &e)
{
    std::vector<ShownNumber> g;
    if (e.g)
        g = {shownDecimals(*e.g, kGrubbsDecimals), shownDecimals(e.critical, kGrubbsDecimals)};
    return {e.reason == ExclusionReason::GrossError ? LineCode::ExcludedGross : LineCode::ExcludedWithout,
            std::move(g),
            {e.row - s.firstRow + 1},
            {}};
}

// "G = 2,837 > G_T = 2,290" from a line whose first two numbers are G and G_T.
std::string gAgainstCritical(const AnalysisLine &line, char sep)
{
    return "G = " + line.numbers[0].text(sep) + (line.numbers[0].value > line.numbers[1].value ? " > " : " ≤ ") +
           "G_T = " + line.numbers[1].text(sep);
}

// Why an excluded row is left out, from its remark: "исключён как промах (G = 2,837 > G_T = 2,290)".
std::string exclusionWords(const AnalysisLine &line, char sep)
{
    if (line.code == LineCode::ExcludedGross)
        return line.numbers.size() < 2 ? std::string("исключён как промах")
                                       : "исключён как промах (" + gAgainstCritical(line, sep) + ")";
    return "исключён без признаков промаха (" +
           (line.numbers.size() < 2 ? std::string("S = 0: проверка на грубые погрешности не проводилась")
                                    : gAgainstCritical(line, sep)) +
           ")";
}

} // namespace

std::string ShownNumber::text(char sep) const
{
    if (!std::isfinite(value))
        return fixedDecimals(value, 0, sep);
    if (digits < 0) {
        // As typed: the shortest text that reads back as the value.
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        std::string text(buffer, result.ptr);
        std::replace(text.begin(), text.end(), '.', sep);
        return text;
    }
    return significant ? significantDigits(value, digits, sep) : fixedDecimals(value, digits, sep);
}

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
    if (std::isfinite(value) && digits > 0)
        n.value = readBack(significantDigits(value, digits, '.'));
    return n;
}

AnalysisLine dominantErrorLine(const SeriesAnalysis &s)
{
    const LineCode code = s.bound.rule == BoundRule::Random       ? LineCode::DominantRandom
                          : s.bound.rule == BoundRule::Systematic ? LineCode::DominantSystematic
                                                                  : LineCode::DominantCombined;
    AnalysisLine line{code, {}, {}, {}};
    if (s.instrument.m > 0)
        line.numbers.push_back(shownSignificant(s.bound.ratio, 2));
    if (s.bound.rule != BoundRule::Random) {
        const int q = largestContribution(s.theta);
        if (q >= 0) {
            line.name = name(static_cast<Quantity>(q));
            line.numbers.push_back(shownTheta(s, q));
        }
    }
    return line;
}

std::vector<AnalysisLine> describeSeries(const SeriesAnalysis &s, double confidence, bool outlierScreen)
{
    std::vector<AnalysisLine> lines;
    const auto add = [&lines](LineCode code, std::vector<ShownNumber> numbers, std::vector<int> experiments = {},
                              std::string text = {}) {
        lines.push_back({code, std::move(numbers), std::move(experiments), std::move(text)});
    };
    const double n = static_cast<double>(s.n);
    const ShownNumber count = shownDecimals(n, 0);

    add(LineCode::SeriesHeading, {count}, experimentNumbers(s.excluded, s.firstRow), s.name);
    // Σxᵢ of the experiments in use, from the values as the sheet holds them.
    double sum = 0.0, squares = 0.0;
    for (int row : s.rows)
        sum += s.x[static_cast<std::size_t>(row - s.firstRow)];
    for (int row : s.rows) {
        const double d = s.x[static_cast<std::size_t>(row - s.firstRow)] - s.mean;
        squares += d * d;
    }
    const ShownNumber shownSum = shownDecimals(sum, kMeanDecimals);
    const ShownNumber mean = shownDecimals(shownSum.value / n, kMeanDecimals);
    add(LineCode::Mean, {shownSum, count, mean});
    const ShownNumber shownSquares = shownSignificant(squares, kErrorDigits);
    const ShownNumber dof = shownDecimals(n - 1.0, 0);
    const ShownNumber S = err(squares > 0.0 ? std::sqrt(shownSquares.value / (n - 1.0)) : 0.0);
    add(LineCode::Deviation, {shownSquares, dof, S});
    const ShownNumber sMean = err(S.value / std::sqrt(n));
    add(LineCode::MeanDeviation, {S, count, sMean});
    const ShownNumber t = shownDecimals(s.t, kStudentDecimals);
    const ShownNumber eps = err(t.value * sMean.value);
    add(LineCode::RandomError, {t, sMean, eps});

    // The gross-error procedure.
    const ShownNumber critical = shownDecimals(s.grubbsCritical, kGrubbsDecimals);
    std::vector<Exclusion> bySteps = s.exclusions;
    std::sort(bySteps.begin(), bySteps.end(), [](const Exclusion &a, const Exclusion &b) { return a.step < b.step; });
    for (const Exclusion &e : bySteps)
        lines.push_back(exclusionLine(s, e));
    if (s.gMax && s.gMin)
        add(LineCode::Grubbs, {shownDecimals(*s.gMax, kGrubbsDecimals), shownDecimals(*s.gMin, kGrubbsDecimals), count,
                               shownDecimals(1.0 - confidence, 2), critical});
    if (!outlierScreen)
        add(LineCode::GrubbsOff, {});
    else if (!s.gMax)
        add(LineCode::GrubbsNotRun, {});
    else if (s.suspects.empty())
        add(LineCode::NoSuspects, {});
    else
        for (int row : s.suspects) {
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
            if (!(theta > 0.0))
                continue;
            const ShownNumber partial = err(std::fabs(s.partials[static_cast<std::size_t>(q)]));
            const ShownNumber typed = shownSignificant(s.limits[static_cast<std::size_t>(q)], -1);
            const ShownNumber shown = shownTheta(s, q);
            add(LineCode::Contribution, {partial, typed, shown}, {}, name(static_cast<Quantity>(q)));
            thetas.push_back(shown);
            thetaValues.push_back(shown.value);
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
        bigTheta = thetas.front();
        add(LineCode::ThetaSingle, {bigTheta}, {}, lines.back().name);
        break;
    case ThetaMethod::Factor: {
        const ShownNumber k = shownDecimals(s.instrument.factor, 2);
        bigTheta = err(k.value * std::sqrt(thetaSquares));
        std::vector<ShownNumber> numbers{k};
        numbers.insert(numbers.end(), thetas.begin(), thetas.end());
        numbers.push_back(bigTheta);
        add(LineCode::ThetaFactor, numbers);
        break;
    }
    case ThetaMethod::Sum: {
        bigTheta = err(thetaSum);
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
        bigTheta = err(std::min(uniformSumQuantile(values, confidence), thetaSum));
        add(LineCode::ThetaQuantile,
            {shownDecimals(confidence, 2), bigTheta, shownDecimals(bigTheta.value / std::sqrt(thetaSquares), 3)},
            {s.instrument.m});
        break;
    }
    }

    // The bound.
    ShownNumber delta = eps;
    if (std::isfinite(s.bound.ratio) && s.instrument.m > 0)
        add(LineCode::Ratio, {bigTheta, sMean, shownSignificant(bigTheta.value / sMean.value, 2)});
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
    if (mean.value != 0.0)
        add(LineCode::Relative, {delta, mean, shownSignificant(delta.value / std::fabs(mean.value) * 100.0, 2)});
    add(LineCode::Statement, {}, {}, s.statementText);
    if (std::isfinite(s.bound.ratio) || s.instrument.m > 0)
        lines.push_back(dominantErrorLine(s));
    return lines;
}

std::vector<AnalysisLine> describeComparison(const Analysis &a)
{
    std::vector<AnalysisLine> lines;
    lines.push_back({LineCode::ComparisonHeading, {}, {}, {}});
    if (const auto &c = a.comparison) {
        const SeriesAnalysis &dry = a.series[0], &wet = a.series[1];
        const ShownNumber m1 = shownDecimals(dry.mean, kMeanDecimals), m2 = shownDecimals(wet.mean, kMeanDecimals);
        const ShownNumber d = shownDecimals(m1.value - m2.value, kMeanDecimals);
        lines.push_back({LineCode::Difference, {m1, m2, d}, {}, {}});
        const ShownNumber se = err(c->se);
        lines.push_back({LineCode::Welch,
                         {se, shownSignificant(d.value / se.value, 4), shownDecimals(c->dof, 1),
                          shownDecimals(c->critical, kStudentDecimals)},
                         {},
                         {}});
        const ShownNumber tc = shownDecimals(c->critical, kStudentDecimals);
        lines.push_back({LineCode::Interval,
                         {shownDecimals(d.value - tc.value * se.value, kMeanDecimals),
                          shownDecimals(d.value + tc.value * se.value, kMeanDecimals), d, tc, se},
                         {},
                         {}});
        lines.push_back({LineCode::Fisher, {shownSignificant(c->f, 4), shownSignificant(c->fCritical, 4)}, {}, {}});
        if (c->significant && m2.value != 0.0)
            lines.push_back({LineCode::MeansRatio, {m1, m2, shownSignificant(m1.value / m2.value, 3)}, {}, {}});
    }
    lines.push_back({LineCode::Conclusion, {}, {}, a.comparisonSentence});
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
    default:
        return LineRole::Step;
    }
}

std::string lineText(const AnalysisLine &line, char sep)
{
    const auto v = [&](std::size_t i) { return line.numbers.at(i).text(sep); };
    const auto list = [&](std::size_t from, std::size_t to, const char *join, const char *suffix) {
        std::string text;
        for (std::size_t i = from; i < to; ++i)
            text += (i > from ? join : "") + v(i) + suffix;
        return text;
    };
    const std::size_t last = line.numbers.empty() ? 0 : line.numbers.size() - 1;
    const std::string experiment = line.experiments.empty() ? "" : std::to_string(line.experiments.front());
    switch (line.code) {
    case LineCode::SeriesHeading:
        return line.name + ": n = " + v(0) +
               (line.experiments.empty() ? "" : " (" + experimentsPhrase("исключён", "исключены", line.experiments) + ")");
    case LineCode::Mean:
        return "x̄ = Σxᵢ/n = " + v(0) + "/" + v(1) + " = " + v(2);
    case LineCode::Deviation:
        return "S = √(Σ(xᵢ − x̄)²/(n − 1)) = √(" + v(0) + "/" + v(1) + ") = " + v(2);
    case LineCode::MeanDeviation:
        return "S_x̄ = S/√n = " + v(0) + "/√" + v(1) + " = " + v(2);
    case LineCode::RandomError:
        return "доверительная граница случайной погрешности ε = t(P; n − 1)·S_x̄ = " + v(0) + " · " + v(1) + " = " + v(2);
    case LineCode::Grubbs:
        return "Грубые погрешности (критерий Граббса): G_max = (x_max − x̄)/S = " + v(0) +
               ", G_min = (x̄ − x_min)/S = " + v(1) + ", G_T(" + v(2) + "; " + v(3) + ") = " + v(4);
    case LineCode::GrubbsNotRun:
        return "Все значения серии одинаковы (S = 0): проверка на грубые погрешности не проводится.";
    case LineCode::GrubbsOff:
        return "Проверка на грубые погрешности отключена: подозрительные опыты не отмечаются.";
    case LineCode::NoSuspects:
        return "подозрительных опытов нет";
    case LineCode::SuspectKept:
        return "Опыт " + experiment + " подозрителен (" + gAgainstCritical(line, sep) + "), но оставлен в серии.";
    case LineCode::ExcludedGross:
    case LineCode::ExcludedWithout:
        return "Опыт " + experiment + " " + exclusionWords(line, sep) + ".";
    case LineCode::ContributionsAt:
        return "Границы неисключённой систематической погрешности θᵢ = |∂x/∂qᵢ|·Δqᵢ, производные при средних "
               "опытов серии D1 = " + v(0) + ", D2 = " + v(1) + ":";
    case LineCode::Contribution:
        return "θ_" + line.name + " = |∂x/∂" + line.name + "|·Δ" + line.name + " = " + v(0) + " · " + v(1) + " = " + v(2);
    case LineCode::ThetaNone:
        return "Погрешность средств измерений не учтена: Θ = 0";
    case LineCode::ThetaSingle:
        return "Доверительные границы НСП: одна составляющая, Θ(P) = θ_" + line.name + " = " + v(0);
    case LineCode::ThetaFactor:
        return "Доверительные границы НСП Θ(P) = k·√Σθᵢ² = " + v(0) + "·√(" + list(1, last, " + ", "²") + ") = " + v(last);
    case LineCode::ThetaSum:
        return "Доверительные границы НСП: k·√Σθᵢ² = " + v(0) + " больше Σθᵢ, Θ(P) = Σθᵢ = " +
               list(1, last, " + ", "") + " = " + v(last);
    case LineCode::ThetaQuantile:
        return "Доверительные границы НСП Θ(P): квантиль P = " + v(0) + " суммы " + experiment +
               " равномерных распределений в границах ±θᵢ, Θ(P) = " + v(1) + " (k = Θ/√Σθᵢ² = " + v(2) + ")";
    case LineCode::Ratio:
        return "Θ/S_x̄ = " + v(0) + "/" + v(1) + " = " + v(2);
    case LineCode::BoundRandom:
        return "Θ/S_x̄ < 0" + std::string(1, sep) + "8: НСП пренебрегают, Δ = ε = " + v(0);
    case LineCode::BoundSystematic:
        return "Θ/S_x̄ > 8: случайной погрешностью пренебрегают, Δ = Θ(P) = " + v(0);
    case LineCode::BoundCombined:
        return "0" + std::string(1, sep) + "8 ≤ Θ/S_x̄ ≤ 8: Δ составляется из ε и Θ(P)";
    case LineCode::SigmaTheta:
        return "S_Θ = √(Σθᵢ²/3) = √((" + list(0, last, " + ", "²") + ")/3) = " + v(last);
    case LineCode::SigmaSum:
        return "S_Σ = √(S_Θ² + S_x̄²) = √(" + v(0) + "² + " + v(1) + "²) = " + v(2);
    case LineCode::CombinedFactor:
        return "K = (ε + Θ)/(S_x̄ + S_Θ) = (" + v(0) + " + " + v(1) + ")/(" + v(2) + " + " + v(3) + ") = " + v(4);
    case LineCode::CombinedBound:
        return "Δ = K·S_Σ = " + v(0) + " · " + v(1) + " = " + v(2);
    case LineCode::Relative:
        return "δ = Δ/x̄·100 % = " + v(0) + "/" + v(1) + "·100 % = " + v(2) + " %";
    case LineCode::Statement:
    case LineCode::Conclusion:
        return line.name;
    case LineCode::DominantRandom:
        if (line.numbers.empty())
            return "Результат ограничен случайной погрешностью (погрешность средств измерений не учтена); больше "
                   "опытов уменьшат Δ";
        return "Θ/S_x̄ = " + v(0) + ": результат ограничен случайной погрешностью; больше опытов уменьшат Δ";
    case LineCode::DominantSystematic:
    case LineCode::DominantCombined: {
        if (line.name.empty())
            return "Θ/S_x̄ = " + v(0);
        const bool reading = line.name == "D1" || line.name == "D2";
        const std::string what = (reading ? "погрешностью отсчёта " : "погрешностью ") + line.name;
        const std::string theta = " (θ_" + line.name + " = " + v(1) + ")";
        if (line.code == LineCode::DominantSystematic)
            return "Θ/S_x̄ = " + v(0) + ": результат ограничен " + what + theta + "; новые опыты Δ не уменьшат";
        return "Θ/S_x̄ = " + v(0) + ": существенны обе погрешности, наибольшая составляющая НСП — " + what.substr(0) +
               theta + "; новые опыты уменьшат только ε";
    }
    case LineCode::ComparisonHeading:
        return "Сухая лента против влажной (критерий Уэлча)";
    case LineCode::Difference:
        return "d = x̄₁ − x̄₂ = " + v(0) + " − " + v(1) + " = " + v(2);
    case LineCode::Welch:
        return "se = √(S₁²/n₁ + S₂²/n₂) = " + v(0) + "; t = d/se = " + v(1) + "; ν = " + v(2) + "; t_кр = " + v(3);
    case LineCode::Interval:
        return "d ± t_кр·se = " + v(2) + " ± " + v(3) + " · " + v(4) + " = [" + v(0) + "; " + v(1) + "]";
    case LineCode::Fisher:
        return "F = S_бол²/S_мен² = " + v(0) + "; F_кр = " + v(1);
    case LineCode::MeansRatio:
        return "x̄₁/x̄₂ = " + v(0) + "/" + v(1) + " = " + v(2);
    }
    return {};
}

std::string exclusionReason(const SeriesAnalysis &series, int row, char sep)
{
    for (const Exclusion &e : series.exclusions)
        if (e.row == row)
            return exclusionWords(exclusionLine(series, e), sep);
    return "исключён";
}

std::vector<std::string> exclusionSentences(const SeriesAnalysis &series, char sep)
{
    std::vector<std::string> sentences;
    for (int row : series.excluded)
        sentences.push_back("Опыт " + std::to_string(row - series.firstRow + 1) + " " +
                            exclusionReason(series, row, sep) + ".");
    return sentences;
}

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
