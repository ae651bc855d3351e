#pragma once
// The analysis written out once: each step as a line with a code, its formula and its numbers, each
// number with the digits to show. The window, the report and talviro-calc only format these lines
// (lineText writes them in Russian); nothing else writes the analysis out.
//
// Worked lines check by hand: a line's result is computed from its operands as they are shown, and
// that shown result is the quantity's one text in every later line. Each quantity has one precision:
// x̄ and d five decimals, t and t_кр four, G and G_T three, the errors (S, S_x̄, ε, θᵢ, Θ, S_Θ, S_Σ, Δ)
// and the partial derivatives five significant digits, K four, Θ/S_x̄ two, δ two.
#include <string>
#include <vector>

#include "sheets/analysis.h"
#include "sheets/coded_text.h"

namespace sheets {

// A number as a line shows it: rounded to `digits` decimals or significant digits; significant with
// digits < 0 is a value shown as typed (the shortest text that reads back as it).
struct ShownNumber {
    double value = 0.0; // the rounded value, as its text reads back
    int digits = 0;
    bool significant = false;
    std::string text(char decimalSeparator) const;
};
ShownNumber shownDecimals(double value, int decimals);
ShownNumber shownSignificant(double value, int digits);

enum class LineCode {
    SeriesHeading,   // name; numbers: n; experiments: the excluded ones
    Mean,            // x̄ = Σxᵢ/n: Σxᵢ, n, x̄
    Deviation,       // S = √(Σ(xᵢ − x̄)²/(n − 1)): Σ(xᵢ − x̄)², n − 1, S
    MeanDeviation,   // S_x̄ = S/√n: S, n, S_x̄
    RandomError,     // ε = t(P; n − 1)·S_x̄: t, S_x̄, ε
    Grubbs,          // G_max, G_min, n, q, G_T
    GrubbsNotRun,    // S = 0: the screen does not run
    GrubbsOff,       // the department turned the screen off
    NoSuspects,      // the screen finds nothing among the experiments in use
    SuspectKept,     // experiments: {k}; numbers: G, G_T
    ExcludedGross,   // experiments: {k}; numbers: G, G_T
    ExcludedWithout, // experiments: {k}; numbers: G, G_T (none when S = 0 at that step)
    ContributionsAt, // numbers: the mean D1, D2 the partial derivatives are taken at
    Contribution,    // name: the quantity; numbers: |∂x/∂q|, Δq, θ_q
    ThetaNone,       // no limit of error: Θ = 0
    ThetaSingle,     // name; numbers: Θ
    ThetaFactor,     // numbers: k, θ₁ … θ_m, Θ
    ThetaSum,        // numbers: k·√Σθᵢ², θ₁ … θ_m, Θ = Σθᵢ
    ThetaQuantile,   // numbers: P, Θ, k = Θ/√Σθᵢ²; experiments: {m}
    Ratio,           // Θ/S_x̄: Θ, S_x̄, r
    BoundRandom,     // numbers: Δ = ε
    BoundSystematic, // numbers: Δ = Θ
    BoundCombined,   // heading of the combined rule
    SigmaTheta,      // S_Θ = √(Σθᵢ²/3): θ₁ … θ_m, S_Θ
    SigmaSum,        // S_Σ = √(S_Θ² + S_x̄²): S_Θ, S_x̄, S_Σ
    CombinedFactor,  // K = (ε + Θ)/(S_x̄ + S_Θ): ε, Θ, S_x̄, S_Θ, K
    CombinedBound,   // Δ = K·S_Σ: K, S_Σ, Δ
    Relative,        // δ = Δ/x̄·100 %: Δ, x̄, δ
    Statement,       // name: "x = 0,348 ± 0,023, P = 0,95"
    // What bounds the result and what would reduce it; name: the quantity of the largest θ; numbers: r, its θ
    DominantRandom,     // Θ/S_x̄ < 0.8
    DominantSystematic, // Θ/S_x̄ > 8
    DominantCombined,   // both
    ComparisonHeading,
    Difference,      // d = x̄₁ − x̄₂: x̄₁, x̄₂, d
    Welch,           // se, t, ν, t_кр
    Interval,        // d ± t_кр·se: low, high
    Fisher,          // F, F_кр
    MeansRatio,      // x̄₁/x̄₂ (only when the difference is significant)
    Conclusion,      // name: the comparison's sentence, or why there is none
};

struct AnalysisLine {
    LineCode code;
    std::vector<ShownNumber> numbers;
    std::vector<int> experiments; // experiment numbers within the series
    std::string name;
    CodedText text; // the series' title of a heading, the sentence of the conclusion
};

// The lines of one series at the level P, with the remarks of the gross-error procedure.
std::vector<AnalysisLine> describeSeries(const SeriesAnalysis &series, double confidence, bool outlierScreen);
// The lines of the comparison of the two series.
std::vector<AnalysisLine> describeComparison(const Analysis &analysis);
// Both series, then the comparison.
std::vector<AnalysisLine> describe(const Analysis &analysis);

// What a line is for a reader: a heading, a worked step, the stated result, or a remark.
enum class LineRole { Heading, Step, Statement, Remark };
LineRole lineRole(LineCode code);

// The line as a code with its arguments, numbers with the separator given.
CodedText lineMessage(const AnalysisLine &line, char decimalSeparator);
// The same in Russian (russianText of lineMessage).
std::string lineText(const AnalysisLine &line, char decimalSeparator);

// Why the sheet row is left out, in the words of the analysis's own remark, every text's one wording:
// "исключён как промах (G = 2,837 > G_T = 2,290)", "исключён без признаков промаха (G = 0,800 ≤ G_T =
// 2,290)", "… (S = 0: проверка на грубые погрешности не проводилась)"; "исключён" with no record of it.
CodedText exclusionReason(const SeriesAnalysis &series, int row, char decimalSeparator);
// One sentence per excluded row of the series, in row order: "Опыт 10 исключён как промах (…)." Empty
// when nothing is excluded.
std::vector<CodedText> exclusionSentences(const SeriesAnalysis &series, char decimalSeparator);

// "исключён опыт 5", "исключены опыты 5 и 8": the series' excluded experiments; empty for none.
CodedText excludedExperiments(const SeriesAnalysis &series);
CodedText excludedExperiments(const std::vector<int> &experiments);

// A series' figures as its lines show them, for the texts that quote them: x̄, ε, Θ, Δ, Θ/S_x̄ and the
// largest θᵢ. A figure the lines do not show is left undefined (NaN).
struct SeriesFigures {
    ShownNumber mean, eps, theta, delta, ratio, largestTheta;
};
SeriesFigures seriesFigures(const SeriesAnalysis &series, double confidence, bool outlierScreen);

// The line naming the dominant error and what would reduce it, e.g. "Θ/S_x̄ = 9,2: результат ограничен
// погрешностью отсчёта D1 (θ_D1 = 0,019920); новые опыты Δ не уменьшат".
AnalysisLine dominantErrorLine(const SeriesAnalysis &series);

} // namespace sheets
