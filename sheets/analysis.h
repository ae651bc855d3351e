#pragma once
// The analysis of the results (ГОСТ Р 8.736-2011): for each series of the measurement sheet the mean,
// its random error, the Grubbs outlier screen, the instrument error from the limits of error of the
// formula's quantities, and the bound that combines both; then dry against wet by Welch's test.
//
// It works on the coefficients as the measurement sheet holds them (the texts of column 9, read with
// the separator in use, as the processing does) and never changes the sheet. Arithmetic is in double.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "sheets/analysis_choices.h"
#include "sheets/coded_text.h"
#include "sheets/result_statement.h"
#include "sheets/sheet.h"

namespace sheets {

inline constexpr double kDefaultConfidence = 0.95;
inline constexpr int kMaxExclusionsPerSeries = 3;
// The confidence levels a student may choose.
inline constexpr std::array<double, 3> kConfidenceLevels{0.90, 0.95, 0.99};

// An error of the analysis: a message as a code (or the calculations' own message of a text that is not a
// number) and the measurement-sheet cell it concerns; row and column are -1 when it concerns no cell.
class AnalysisError : public std::runtime_error {
public:
    AnalysisError(const CodedText &text, int row = -1, int column = -1);
    // The message in Russian.
    const std::string &message() const noexcept { return m_message; }
    const CodedText &text() const noexcept { return m_text; }
    int row() const noexcept { return m_row; }
    int column() const noexcept { return m_column; }

private:
    std::string m_message;
    CodedText m_text;
    int m_row;
    int m_column;
};

// ---- One function per quantity --------------------------------------------------------------------

// The level of kConfidenceLevels a value names (within 1e-9), or nothing.
std::optional<double> confidenceLevelOf(double value);
// The confidence level as one of kConfidenceLevels; AnalysisError for any other, its message written
// with the decimal separator given.
double checkedConfidence(double confidence, char decimalSeparator);

// x̄ of n >= 1 values.
double sampleMean(std::span<const double> x);
// S = √(Σ(xᵢ − x̄)² / (n − 1)), n >= 2.
double sampleDeviation(std::span<const double> x, double mean);
// S_x̄ = S / √n.
double meanDeviation(double s, std::size_t n);
// ε = t(P, n − 1) · S_x̄.
double randomError(double confidence, std::size_t n, double sMean);

// The Grubbs screen of a sample: G_max = (x_max − x̄)/S, G_min = (x̄ − x_min)/S against G_T(n, 1 − P).
// With S = 0 there is nothing to screen: no G, no suspect, and a note says so.
struct GrubbsScreen {
    std::optional<double> gMax, gMin;
    double critical = 0.0;
    std::vector<std::size_t> suspects; // indices into the sample, ascending
};
GrubbsScreen grubbsScreen(std::span<const double> x, double mean, double s, double confidence);

// A point of the friction formula x = (1/a)·ln((R·l2·D2 + H·l1·D1)/(R·l2·D2 − H·l1·D1)), its values in
// the order of Quantity.
using FormulaPoint = std::array<double, kQuantityCount>;
// The partial derivatives ∂x/∂v at the point, in the order of Quantity. AnalysisError when the point lies
// outside the formula's domain (a = 0, R·l2·D2 <= |H·l1·D1|).
std::array<double, kQuantityCount> frictionPartials(const FormulaPoint &point);
// θᵥ = |∂x/∂v| · Δv; an unset limit of error is exact and gives 0.
std::array<double, kQuantityCount> instrumentContributions(const std::array<double, kQuantityCount> &partials,
                                                           const std::array<std::optional<double>, kQuantityCount> &limits);
// k of Θ = k·√Σθᵢ² where the standard gives a fixed factor: 0.95 at P = 0.90, 1.1 at 0.95, 1.4 at 0.99
// (at 0.99 only for more than four components; see instrumentBoundOf).
double instrumentFactor(double confidence);

// The two-sided P-quantile of the sum of independent U(−θᵢ, θᵢ): the Θ with P(|Σ| ≤ Θ) = P, from the
// exact piecewise-polynomial distribution function (inclusion–exclusion over the 2^m corners). Every θᵢ
// must be > 0, at most 16 of them; 0 < P < 1. Components below 1e-12 of the largest are left out of the
// polynomial (their share of Θ is below that) and added to Θ's upper limit only.
double uniformSumQuantile(std::span<const double> halfWidths, double confidence);

// How Θ was found from the m nonzero θᵢ.
enum class ThetaMethod {
    None,     // m = 0: no instrument error is taken into account, Θ = 0
    Single,   // m = 1: Θ = θ₁ at every P
    Factor,   // Θ = k·√Σθᵢ² (P = 0.90, 0.95; P = 0.99 with m > 4)
    Quantile, // P = 0.99, 2 <= m <= 4: the exact P-quantile of the sum of the uniform distributions
    Sum,      // k·√Σθᵢ² came out above Σθᵢ, the largest Θ the components can give: Θ = Σθᵢ
};
struct InstrumentBound {
    int m = 0;                  // the nonzero θᵢ
    ThetaMethod method = ThetaMethod::None;
    double value = 0.0;         // Θ(P)
    double factor = 0.0;        // k of Θ = k·√Σθᵢ² as used (Factor), else Θ/√Σθᵢ² (0 when m = 0)
    double rootSumSquares = 0.0; // √Σθᵢ²
    double sum = 0.0;           // Σθᵢ, the upper limit of Θ
    double sTheta = 0.0;        // S_Θ = √(Σθᵢ²/3), the deviation of the sum of the uniform distributions
};
InstrumentBound instrumentBoundOf(const std::array<double, kQuantityCount> &theta, double confidence);
// Θ(P) of instrumentBoundOf.
double instrumentBound(const std::array<double, kQuantityCount> &theta, double confidence);

// How Θ and ε make the bound Δ: r = Θ/S_x̄ < 0.8 random only, r > 8 systematic only, else both.
enum class BoundRule { Random, Systematic, Combined };
// "случайная", "систематическая", "совместная".
const char *boundRuleName(BoundRule rule);
struct ErrorBound {
    double ratio = 0.0; // r; +∞ when S_x̄ = 0 < Θ, NaN when both are 0
    BoundRule rule = BoundRule::Random;
    double delta = 0.0;
    // The combined rule's pieces (0 for the others): S_Σ = √(S_Θ² + S_x̄²), K = (ε + Θ)/(S_x̄ + S_Θ).
    double sSum = 0.0, factor = 0.0;
};
// With S_Θ = √(Σθᵢ²/3): S_Σ = √(S_Θ² + S_x̄²), K = (ε + Θ)/(S_x̄ + S_Θ), Δ = K·S_Σ for the combined rule.
// With S_x̄ = 0 the bound is Θ (systematic), or 0 when Θ is 0 too (random).
ErrorBound errorBound(double eps, double sMean, double bigTheta, double sTheta);

// The statistics of the values of a series in use: x̄, S, S_x̄, t(P, n − 1), ε and the Grubbs screen.
// AnalysisError when fewer than three values are left.
struct SampleStatistics {
    std::size_t n = 0;
    double mean = 0.0, s = 0.0, sMean = 0.0, t = 0.0, eps = 0.0;
    GrubbsScreen grubbs;
};
SampleStatistics sampleStatistics(std::span<const double> x, double confidence);

// What one series gives to the comparison.
struct SampleSummary {
    std::size_t n = 0;
    double mean = 0.0;
    double s = 0.0;
};

// Dry against wet: Welch's t test on the means and the variance ratio against Fisher's F.
struct SeriesComparison {
    double difference = 0.0; // d = x̄₁ − x̄₂
    double se = 0.0;         // √(S₁²/n₁ + S₂²/n₂)
    double t = 0.0;          // d / se
    double dof = 0.0;        // Welch–Satterthwaite ν
    double critical = 0.0;   // t((1 + P)/2; ν)
    double ciLow = 0.0, ciHigh = 0.0; // d ∓ critical·se
    bool significant = false; // |t| > critical
    double f = 0.0;           // larger variance over smaller; +∞ when only the smaller is 0
    double fCritical = 0.0;   // F((1 + P)/2; ν of the larger, ν of the smaller)
    bool variancesDiffer = false;
    CodedText sentence;       // numbers with the separator given
};
// Nothing when both series have S = 0: there is no spread to compare the difference against.
std::optional<SeriesComparison> compareSeries(const SampleSummary &first, const SampleSummary &second,
                                              double confidence, char decimalSeparator);

// ---- The whole analysis of a measurement sheet ----------------------------------------------------

// How an experiment left out of a series stands against the Grubbs screen: the screen runs on the
// full series, and again on what is left after each exclusion.
enum class ExclusionReason {
    GrossError,   // the screen found it: G > G_T at the step it was left out
    NoGrossError, // left out although the screen did not find it (or could not run)
};
struct Exclusion {
    int row = 0;                  // the sheet row
    ExclusionReason reason = ExclusionReason::NoGrossError;
    std::optional<double> g;      // its G at the step it was left out (none when S = 0 there)
    double critical = 0.0;        // G_T at that step
    int step = 0;                 // 1 for the first left out, 2 for the next …
};

// The gross-error procedure over the rows a student left out of a series. The screen runs on the full
// series; of the excluded rows still in, the one it finds (G > G_T) with the largest G is left out as a
// gross error; when it finds none of them, the excluded row farthest from the mean (largest G; the lower
// row of equals) is left out without a gross error. The screen then runs again on what is left, until every
// excluded row is out. x holds the series' values, x[i] of row firstRow + i. The exclusions come sorted by
// row, each with its step.
std::vector<Exclusion> screenExclusions(std::span<const double> x, int firstRow, const std::vector<int> &excluded,
                                        double confidence);

struct SeriesAnalysis {
    std::string name;                 // "Сухая, чистая", "Влажная, чистая"
    int firstRow = 0;                 // 1 or 11
    std::array<double, 10> x{};       // the coefficients of rows firstRow .. firstRow + 9, excluded ones too
    std::vector<int> rows;            // the sheet rows in use
    std::vector<int> excluded;        // the sheet rows left out
    std::vector<Exclusion> exclusions; // the same rows, each with how the screen saw it
    std::size_t n = 0;
    double mean = 0.0, s = 0.0, sMean = 0.0, t = 0.0, eps = 0.0;
    std::optional<double> gMax, gMin;
    double grubbsCritical = 0.0;
    std::vector<int> suspects;        // sheet rows in use that the last screen finds (kept suspects)
    std::array<double, kQuantityCount> theta{}; // θᵢ at the means of the experiments in use
    FormulaPoint point{};                       // where the partial derivatives were taken (all 0 when exact)
    std::array<double, kQuantityCount> partials{}; // ∂x/∂q there (0 when exact)
    std::array<double, kQuantityCount> limits{};   // the limits of error Δq in use (0 when unset)
    InstrumentBound instrument;                 // how Θ was found
    double bigTheta = 0.0;                      // Θ(P) = instrument.value
    ErrorBound bound;
    double relativeError = 0.0;       // δ = Δ/|x̄|·100 %, NaN when x̄ = 0
    ResultStatement statement;        // x̄ ± Δ rounded by the rule of the report
    std::string statementText;        // "x = 0.348 ± 0.023, P = 0.95"
    std::vector<CodedText> notes;     // remarks, e.g. why the screen did not run
    CodedText title;                  // the series' name, as its lines head it
};

struct Analysis {
    double confidence = kDefaultConfidence;
    bool outlierScreen = true; // whether the Grubbs screen marked suspects (AnalysisOptions)
    std::array<SeriesAnalysis, 2> series;
    std::optional<SeriesComparison> comparison;
    CodedText comparisonSentence; // the comparison's sentence, or why there is none
};

// How the analysis runs beyond the student's choices; the department sets it, not the document.
struct AnalysisOptions {
    // Off: G_max, G_min and G_T are still computed, but no experiment is marked as suspect, and each
    // series has a note saying the screen is off.
    bool outlierScreen = true;
    // Off: the series are not compared (no comparison and an empty comparisonSentence), for a caller that
    // shows no comparison: the Welch quantile of a fractional ν is the costliest step of an analysis.
    bool comparison = true;
};

// The analysis of both series with the student's choices (an unset confidence is kDefaultConfidence).
// The readings and constants are read only when some limit of error is set. Throws AnalysisError: a text
// that is not a number (the message of number reading) or an empty cell, with its cell; a confidence
// level not in kConfidenceLevels; a negative or non-finite limit of error; an excluded row outside
// 1-20 or more than kMaxExclusionsPerSeries in a series; fewer than 3 experiments left.
Analysis analyseMeasurements(const TSheet &measurement, const AnalysisChoices &choices, char decimalSeparator,
                             const AnalysisOptions &options = {});

} // namespace sheets
