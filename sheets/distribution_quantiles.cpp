#include "sheets/distribution_quantiles.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>

namespace sheets {

namespace {

void require(bool condition, const char *what)
{
    if (!condition)
        throw std::domain_error(what);
}

// The quantiles a batch of documents asks for are few (the same n and P again and again) and each costs
// microseconds of Boost's root finding, so each thread keeps the ones it has computed. Keys compare bit
// for bit; a fractional Welch ν rarely repeats, so the memo holds a bounded number and then starts over.
class QuantileMemo {
public:
    template <typename Compute>
    double get(int function, double a, double b, double c, Compute compute)
    {
        const Key key{function, a, b, c};
        for (const auto &[known, value] : m_entries)
            if (known == key)
                return value;
        const double value = compute();
        if (m_entries.size() == kMostEntries)
            m_entries.clear();
        m_entries.emplace_back(key, value);
        return value;
    }

private:
    struct Key {
        int function;
        double a, b, c;
        bool operator==(const Key &other) const
        {
            return function == other.function && std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(other.a) &&
                   std::bit_cast<std::uint64_t>(b) == std::bit_cast<std::uint64_t>(other.b) &&
                   std::bit_cast<std::uint64_t>(c) == std::bit_cast<std::uint64_t>(other.c);
        }
    };
    static constexpr std::size_t kMostEntries = 64;
    std::vector<std::pair<Key, double>> m_entries;
};

QuantileMemo &memo()
{
    thread_local QuantileMemo quantiles;
    return quantiles;
}

enum MemoFunction { kStudent, kFisher, kGrubbs };

} // namespace

double studentTwoSided(double confidence, double degreesOfFreedom)
{
    require(confidence > 0.0 && confidence < 1.0, "confidence level outside (0, 1)");
    require(degreesOfFreedom > 0.0 && std::isfinite(degreesOfFreedom), "Student degrees of freedom not positive");
    return memo().get(kStudent, confidence, degreesOfFreedom, 0.0, [&] {
        const boost::math::students_t distribution(degreesOfFreedom);
        // The upper tail (1 − P)/2 taken directly keeps its precision for P near 1.
        return boost::math::quantile(boost::math::complement(distribution, (1.0 - confidence) / 2.0));
    });
}

double fisherQuantile(double probability, double numeratorDegrees, double denominatorDegrees)
{
    require(probability > 0.0 && probability < 1.0, "probability outside (0, 1)");
    require(numeratorDegrees > 0.0 && denominatorDegrees > 0.0, "Fisher degrees of freedom not positive");
    return memo().get(kFisher, probability, numeratorDegrees, denominatorDegrees, [&] {
        const boost::math::fisher_f distribution(numeratorDegrees, denominatorDegrees);
        return boost::math::quantile(distribution, probability);
    });
}

double grubbsCritical(int n, double significance)
{
    require(n >= 3, "the Grubbs screen needs at least three values");
    require(significance > 0.0 && significance < 1.0, "significance level outside (0, 1)");
    return memo().get(kGrubbs, static_cast<double>(n), significance, 0.0, [&] {
        const double nu = n - 2;
        const boost::math::students_t distribution(nu);
        const double t = boost::math::quantile(boost::math::complement(distribution, significance / (2.0 * n)));
        const double t2 = t * t;
        return (n - 1) / std::sqrt(static_cast<double>(n)) * std::sqrt(t2 / (nu + t2));
    });
}

} // namespace sheets
