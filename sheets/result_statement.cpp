#include "sheets/result_statement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <boost/math/distributions/students_t.hpp>

#include "sheets/errors.h"
#include "sheets/measurement_sheet.h"
#include "sheets/number_text.h"
#include "sheets/summary_sheet.h"

namespace sheets {

namespace {

// Exponents beyond this are far outside every number a sheet can hold; refusing them keeps the
// written texts short and the place arithmetic far from int overflow.
constexpr int kMaxExponent = 5000;
// Number reading stops taking exponent digits once the exponent has reached this.
constexpr long kExponentDigitsStop = 500;

// A decimal number exactly as its text gives it: value = (negative ? -1 : 1) * digits * 10^scale,
// digits without leading zeros ("" for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;
    int lastWrittenPlace = 0; // the place of the text's last digit, trailing zeros included

    bool isZero() const { return digits.empty(); }
    // The power of ten of the first significant digit (only for a non-zero value).
    int leadingPlace() const { return scale + static_cast<int>(digits.size()) - 1; }
};

// Number reading takes spaces around a number, nothing else.
bool isBlank(char c) {
    return c == ' ';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<Decimal> parseDecimal(std::string_view text, char sep) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;

    Decimal d;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        d.negative = text[i] == '-';
        ++i;
    }

    std::string all;
    int fractionDigits = 0;
    bool anyDigit = false;
    while (i < n && isDigit(text[i])) {
        all += text[i++];
        anyDigit = true;
    }
    if (i < n && text[i] == sep) {
        ++i;
        while (i < n && isDigit(text[i])) {
            all += text[i++];
            ++fractionDigits;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return std::nullopt;

    // The exponent as number reading takes it: its digits may be missing ("1E" and "1E-" are 1), and
    // they are taken while the exponent so far is below 500; a digit left over is not a number.
    long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        while (i < n && isDigit(text[i]) && exponent < kExponentDigitsStop)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < n && isBlank(text[i]))
        ++i;
    if (i != n)
        return std::nullopt;

    d.lastWrittenPlace = static_cast<int>(exponent) - fractionDigits;

    // Strip leading zeros, and trailing zeros into the scale.
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) {
        d.negative = false;
        return d;
    }
    std::size_t last = all.find_last_not_of('0');
    d.digits = all.substr(first, last - first + 1);
    d.scale = static_cast<int>(exponent) - fractionDigits + static_cast<int>(all.size() - 1 - last);
    if (d.leadingPlace() > kMaxExponent || d.scale < -2 * kMaxExponent)
        return std::nullopt;
    return d;
}

// The value rounded to a multiple of 10^place, half away from zero: the whole digits of
// |value| / 10^place after rounding, as a digit string without leading zeros ("" for zero).
std::string roundedUnits(const Decimal &d, int place) {
    if (d.isZero())
        return {};
    // Digits of d at places >= `place`; the digit just below decides.
    const int keep = d.leadingPlace() - place + 1; // how many of d's digits stand at or above place
    std::string units;
    bool roundUp = false;
    if (keep <= 0) {
        roundUp = keep == 0 && d.digits[0] >= '5';
    } else if (keep >= static_cast<int>(d.digits.size())) {
        units = d.digits + std::string(static_cast<std::size_t>(keep) - d.digits.size(), '0');
    } else {
        units = d.digits.substr(0, static_cast<std::size_t>(keep));
        roundUp = d.digits[static_cast<std::size_t>(keep)] >= '5';
    }
    if (roundUp) {
        int k = static_cast<int>(units.size()) - 1;
        while (k >= 0 && units[static_cast<std::size_t>(k)] == '9')
            units[static_cast<std::size_t>(k--)] = '0';
        if (k >= 0)
            ++units[static_cast<std::size_t>(k)];
        else
            units.insert(units.begin(), '1');
    }
    return units;
}

// A fixed-point text of units * 10^place, with max(0, -place) decimals.
std::string writeUnits(bool negative, std::string units, int place, char sep) {
    const bool zero = units.empty();
    if (place > 0 && !zero)
        units.append(static_cast<std::size_t>(place), '0');
    if (place < 0) {
        const auto decimals = static_cast<std::size_t>(-place);
        if (units.size() <= decimals)
            units.insert(units.begin(), decimals + 1 - units.size(), '0');
        units.insert(units.end() - static_cast<std::ptrdiff_t>(decimals), sep);
    } else if (zero) {
        units = "0";
    }
    return (negative && !zero ? "-" : "") + units;
}

void requireDegrees(int degreesOfFreedom) {
    if (degreesOfFreedom < 1)
        throw std::domain_error("Student distribution needs at least one degree of freedom");
}

} // namespace

double confidenceLevel(double t, int degreesOfFreedom) {
    requireDegrees(degreesOfFreedom);
    if (std::isnan(t))
        throw std::domain_error("Student coefficient is not a number");
    t = std::fabs(t);
    if (std::isinf(t))
        return 1.0;
    const boost::math::students_t distribution(degreesOfFreedom);
    // 1 - 2 Q(t) with the upper tail Q taken directly, so a large t keeps its precision.
    return 1.0 - 2.0 * boost::math::cdf(boost::math::complement(distribution, t));
}

double studentCoefficient(double level, int degreesOfFreedom) {
    requireDegrees(degreesOfFreedom);
    if (!(level >= 0.0 && level < 1.0))
        throw std::domain_error("confidence level outside [0, 1)");
    if (level == 0.0)
        return 0.0;
    const boost::math::students_t distribution(degreesOfFreedom);
    return boost::math::quantile(boost::math::complement(distribution, (1.0 - level) / 2.0));
}

std::string writeConfidence(double level, char decimalSeparator) {
    // Hundredths, half away from zero; the level lies in [0, 1].
    const double hundredths = std::floor(std::clamp(level, 0.0, 1.0) * 100.0 + 0.5);
    if (hundredths >= 100.0)
        return std::string("P > 0") + decimalSeparator + "99";
    const int h = static_cast<int>(hundredths);
    std::string text = "P ≈ 0";
    text += decimalSeparator;
    text += static_cast<char>('0' + h / 10);
    text += static_cast<char>('0' + h % 10);
    return text;
}

std::optional<ResultStatement> stateResult(std::string_view meanText, std::string_view errorText,
                                           char decimalSeparator) {
    // What number reading refuses (beyond the extended range among it) has no statement either, so
    // that a text the processing accepts is stated and one it refuses is not.
    for (const std::string_view text : {meanText, errorText}) {
        try {
            (void)readNumber(text, decimalSeparator);
        } catch (const CalcError &) {
            return std::nullopt;
        }
    }
    const std::optional<Decimal> mean = parseDecimal(meanText, decimalSeparator);
    const std::optional<Decimal> error = parseDecimal(errorText, decimalSeparator);
    if (!mean || !error)
        return std::nullopt;

    ResultStatement statement;
    if (error->isZero()) {
        // No significant digit to go by: the mean keeps every digit its text has.
        statement.lastPlace = std::min(mean->lastWrittenPlace, 0);
        statement.error = "0";
    } else {
        const char lead = error->digits[0];
        const int significant = (lead == '1' || lead == '2') ? 2 : 1;
        statement.lastPlace = error->leadingPlace() - significant + 1;
        // A carry into a new leading digit (0.0096 -> 0.01) can only come from a single 9, and makes
        // the first digit a 1, for which the rule keeps two digits: the two the carry wrote, at the
        // same place (0.0096 -> 0.010, 9.7 -> 10).
        const std::string units = roundedUnits(*error, statement.lastPlace);
        statement.error = writeUnits(false, units, statement.lastPlace, decimalSeparator);
    }
    statement.mean = writeUnits(mean->negative, roundedUnits(*mean, statement.lastPlace), statement.lastPlace,
                                decimalSeparator);
    return statement;
}

std::string writeResultStatement(const ResultStatement &statement) {
    return "x = " + statement.mean + " ± " + statement.error;
}

namespace {

// The shortest text that reads back as the same double, for rounding by the value's own digits.
std::string exactText(double value, char sep) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), '.', sep);
    return text;
}

// x̄ and Δx of a block as the processing computes them before its cells round them: the deviations are
// taken from the mean the processing used (the mean cell), Δx = |t|·√(Σd²/9)/√10; x̄ is the exact mean of
// the ten coefficients where the mean cell is that mean rounded, else the mean cell itself (a mean typed
// in). Nothing when a text does not read.
std::optional<std::pair<double, double>> exactResult(const TSheet &measurement, int firstRow, double t, char sep) {
    std::vector<long double> x;
    long double used = 0.0L;
    try {
        for (int r = firstRow; r < firstRow + 10; ++r)
            x.push_back(readNumber(measurement.cell(mcol::Coefficient, r), sep));
        used = readNumber(measurement.cell(mcol::Mean, firstRow + 4), sep);
    } catch (const CalcError &) {
        return std::nullopt;
    }
    long double sum = 0.0L;
    for (long double v : x)
        sum += v;
    const long double mean = sum / 10.0L;
    long double squares = 0.0L;
    for (long double v : x)
        squares += (v - used) * (v - used);
    const double delta = static_cast<double>(std::fabs(static_cast<long double>(t)) * std::sqrt(squares / 9.0L) /
                                             std::sqrt(10.0L));
    const bool fromCoefficients = writeFixed(mean, sep) == writeFixed(used, sep);
    const double stated = static_cast<double>(fromCoefficients ? mean : used);
    if (!std::isfinite(stated) || !std::isfinite(delta))
        return std::nullopt;
    return std::pair{stated, delta};
}

// The Student coefficient as typed, or nothing when it is not a number or is beyond a double.
std::optional<double> typedCoefficient(std::string_view studentText, char decimalSeparator)
{
    try {
        const double t = static_cast<double>(readNumber(studentText, decimalSeparator));
        return std::isfinite(t) ? std::optional<double>(t) : std::nullopt;
    } catch (const CalcError &) {
        return std::nullopt;
    }
}

} // namespace

std::vector<CodedText> resultLines(const TSheet &measurement, const TSheet &summary, std::string_view studentText,
                                   char decimalSeparator) {
    std::vector<CodedText> lines = resultLines(summary, studentText, decimalSeparator);
    const std::optional<double> t = typedCoefficient(studentText, decimalSeparator);
    if (!t)
        return lines;
    static constexpr std::pair<TextCode, int> kBlocks[] = {{TextCode::SeriesDry, 1}, {TextCode::SeriesWet, 11}};
    for (std::size_t k = 0; k < 2; ++k) {
        const auto exact = exactResult(measurement, kBlocks[k].second, *t, decimalSeparator);
        if (!exact)
            continue;
        const auto statement = stateResult(exactText(exact->first, decimalSeparator),
                                           exactText(exact->second, decimalSeparator), decimalSeparator);
        if (statement)
            lines[k] = CodedText(TextCode::TitledResult, {CodedText(kBlocks[k].first), writeResultStatement(*statement)});
    }
    return lines;
}

std::vector<CodedText> resultLines(const TSheet &summary, std::string_view studentText,
                                   char decimalSeparator) {
    struct Block {
        TextCode name;
        int middleRow;
    };
    static constexpr Block kBlocks[] = {{TextCode::SeriesDry, 5}, {TextCode::SeriesWet, 15}};

    std::vector<CodedText> lines;
    for (const Block &block : kBlocks) {
        const auto statement = stateResult(summary.cell(scol::Mean, block.middleRow),
                                           summary.cell(scol::Error, block.middleRow), decimalSeparator);
        lines.push_back({TextCode::TitledResult, {CodedText(block.name), statement ? CodedText(writeResultStatement(*statement))
                                                                                   : CodedText(TextCode::NoResult)}});
    }

    const std::optional<double> t = typedCoefficient(studentText, decimalSeparator);
    if (!t)
        return lines;
    const std::size_t first = studentText.find_first_not_of(' ');
    const std::size_t last = studentText.find_last_not_of(' ');
    const std::string_view typed = studentText.substr(first, last - first + 1);
    lines.push_back(writeConfidence(confidenceLevel(*t), decimalSeparator) + " (t = " + std::string(typed) +
                    ", n = " + std::to_string(kStudentDegreesOfFreedom + 1) + ")");
    return lines;
}

} // namespace sheets
