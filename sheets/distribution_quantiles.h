#pragma once
// Quantiles of the distributions the analysis of results needs, from Boost.Math, and the critical
// value of the Grubbs outlier screen built on them (ГОСТ Р 8.736-2011).
//
// Every function here takes arguments that the analysis has already checked; an argument outside its
// range is a programming error and throws std::domain_error.

namespace sheets {

// The two-sided Student coefficient t((1 + P) / 2; ν): a Student variable with ν degrees of freedom
// lies within ±t with probability P. 0 < P < 1; ν > 0 and may be fractional (Welch).
double studentTwoSided(double confidence, double degreesOfFreedom);

// The quantile F(p; ν1, ν2) of the Fisher distribution: 0 < p < 1, ν1 > 0, ν2 > 0.
double fisherQuantile(double probability, double numeratorDegrees, double denominatorDegrees);

// The critical value G_T(n, q) of the two-sided Grubbs screen of a sample of n >= 3 at significance
// level q (0 < q < 1):  G_T = (n − 1)/√n · √(t² / (n − 2 + t²)),  t = t(1 − q/(2n); n − 2).
double grubbsCritical(int n, double significance);

} // namespace sheets
