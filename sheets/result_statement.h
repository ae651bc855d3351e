#pragma once
// The result of a series as a lab report states it: x = x̄ ± Δx with Δx cut to one or two
// significant digits and x̄ to the same decimal place, and the confidence level P that the typed
// Student coefficient stands for.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/coded_text.h"
#include "sheets/sheet.h"

namespace sheets {

// Every series has ten experiments, so the Student distribution has nine degrees of freedom.
inline constexpr int kStudentDegreesOfFreedom = 9;

// The two-sided confidence level of the Student coefficient t: the probability that a Student
// variable with the given degrees of freedom lies within [-|t|, |t|]. The sign of t is ignored
// (the processing accepts a negative coefficient and gives a negative Δx). Returns 0 for t = 0 and 1
// for an infinite t. degreesOfFreedom must be at least 1 (std::domain_error otherwise); t must
// not be NaN (std::domain_error).
double confidenceLevel(double t, int degreesOfFreedom = kStudentDegreesOfFreedom);

// The inverse: the Student coefficient whose two-sided confidence level is `level`, 0 <= level < 1
// (std::domain_error otherwise).
double studentCoefficient(double level, int degreesOfFreedom = kStudentDegreesOfFreedom);

// "P ≈ 0.95": the level with two decimals, rounded half away from zero. A level that would round up
// to 1.00 is written "P > 0.99", which stays true. Written with the given decimal separator.
std::string writeConfidence(double level, char decimalSeparator);

// The rounded result of one series, texts written with the decimal separator given.
struct ResultStatement {
    std::string mean;  // x̄ rounded to the decimal place of the error, e.g. "0.348"
    std::string error; // |Δx| to one or two significant digits, e.g. "0.006"
    int lastPlace = 0; // the power of ten of the last digit kept: -3 for "0.348 ± 0.006"

    bool operator==(const ResultStatement &) const = default;
};

// Rounds a series' result by the rule of error reporting.
//
// Inputs are number texts as the sheets hold them (the mean and Δx cells of the summary sheet), or
// any text that number reading takes (readNumber): spaces, an optional sign, digits with an optional
// decimal separator, an optional exponent (E or e, optional sign, digits, which may be missing: "1E"
// and "1E-" are 1), spaces. The rounding works on the decimal digits of the text itself, never on a
// binary value, so "0.095" is exactly a half and goes up.
//
// The rule:
//  - Δx keeps two significant digits when its first significant digit is 1 or 2, otherwise one.
//    The first digit of the text decides, before rounding: 0.0149 -> 0.015, 0.0299 -> 0.030.
//    When rounding to one digit carries into a new leading digit, that digit is a 1 and the result
//    keeps two digits: 0.0096 -> 0.010, 0.095 -> 0.10, 0.96 -> 1.0, 9.7 -> 10.
//  - x̄ is rounded to the same decimal place as Δx, trailing zeros written (0.2 with 0.0028 -> 0.2000).
//  - Halves are rounded away from zero: a first dropped digit of 5 or more raises the last kept digit
//    in magnitude (12.5 -> 13, -0.3485 -> -0.349). A mean that rounds to zero is written without a sign.
//  - The sign of Δx is dropped (the result is stated as ± its magnitude).
//  - Δx = 0 has no significant digit: the mean then keeps the decimals its text has (none for a
//    whole number or an exponent form above 1), written in fixed point, and the error is "0".
// Returns nothing when either text is not a number as number reading takes it.
std::optional<ResultStatement> stateResult(std::string_view meanText, std::string_view errorText,
                                           char decimalSeparator);

// "x = 0.348 ± 0.006"
std::string writeResultStatement(const ResultStatement &statement);

// The results of the last processing as a lab report states them, one line each, for a summary or a
// tool tip, from the summary sheet's x̄ and Δx texts of both blocks and the Student text of that run:
//   "Сухая, чистая: x = 0.348 ± 0.006"
//   "Влажная, чистая: x = 0.2009 ± 0.0028"
//   "P ≈ 0.95 (t = 2.3, n = 10)"
// A block whose texts do not convert reads "Сухая, чистая: нет результата". The P line is left out when
// the Student text is not a number (as number reading takes it) or is beyond the range of a double.
std::vector<CodedText> resultLines(const TSheet &summary, std::string_view studentText,
                                     char decimalSeparator);

// The same lines rounded from the exact values rather than the five-decimal cell texts: Δx = |t|·S/√10
// as the processing computes it (deviations from its mean cell) before its cell rounds it, and x̄ the
// exact mean of the block's ten coefficients where the mean cell is that mean rounded (else the mean
// cell, a mean typed in). A true Δx of 0.000945 is stated 0.0009, not 0.0010 from its cell "0.00095".
// A block whose coefficients, mean or t do not read falls back to the summary sheet's texts, as above.
std::vector<CodedText> resultLines(const TSheet &measurement, const TSheet &summary, std::string_view studentText,
                                     char decimalSeparator);

} // namespace sheets
