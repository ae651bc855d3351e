#include "sheets/distribution_quantiles.h"

#include <cmath>
#include <stdexcept>

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>

namespace sheets {

namespace {

void require(bool condition, const char *what)
{
    if (!condition)
        throw std::domain_error(what);
}

} // namespace

double studentTwoSided(double confidence, double degreesOfFreedom)
{
    require(confidence > 0.0 && confidence < 1.0, "confidence level outside (0, 1)");
    require(degreesOfFreedom > 0.0 && std::isfinite(degreesOfFreedom), "Student degrees of freedom not positive");
    const boost::math::students_t distribution(degreesOfFreedom);
    // The upper tail (1 − P)/2 taken directly keeps its precision for P near 1.
    return boost::math::quantile(boost::math::complement(distribution, (1.0 - confidence) / 2.0));
}

double fisherQuantile(double probability, double numeratorDegrees, double denominatorDegrees)
{
    require(probability > 0.0 && probability < 1.0, "probability outside (0, 1)");
    require(numeratorDegrees > 0.0 && denominatorDegrees > 0.0, "Fisher degrees of freedom not positive");
    const boost::math::fisher_f distribution(numeratorDegrees, denominatorDegrees);
    return boost::math::quantile(distribution, probability);
}

double grubbsCritical(int n, double significance)
{
    require(n >= 3, "the Grubbs screen needs at least three values");
    require(significance > 0.0 && significance < 1.0, "significance level outside (0, 1)");
    const double nu = n - 2;
    const boost::math::students_t distribution(nu);
    const double t = boost::math::quantile(boost::math::complement(distribution, significance / (2.0 * n)));
    const double t2 = t * t;
    return (n - 1) / std::sqrt(static_cast<double>(n)) * std::sqrt(t2 / (nu + t2));
}

} // namespace sheets
