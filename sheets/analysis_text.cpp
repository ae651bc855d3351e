/*
 * Builds the text pieces of the analysis: numbers, Russian noun forms and lists of experiments.
 * significantDigits works out how many decimals are needed and leaves the writing to
 * fixedDecimals, while experimentsPhrase puts the output of joinedList behind a predicate. The
 * functions share no state, and their number formatting does not depend on the locale.
 */
#include "sheets/analysis_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sheets {

std::string fixedDecimals(double value, int decimals, char sep)
{
    if (std::isnan(value))
        return std::string(kUndefinedWord);
    if (std::isinf(value))
        return value > 0 ? "∞" : "−∞";
    decimals = std::clamp(decimals, 0, 17);
    char buffer[400];
    // The result needs no error check: the largest double has 309 digits before the point, and
    // with sign, point and 17 decimals it still fits in 400 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // Must run before the separator is replaced, as the test knows only the point: -0.004 with 2
    // decimals is "-0.00" and becomes "0.00".
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    std::replace(text.begin(), text.end(), '.', sep);
    return text;
}

std::string significantDigits(double value, int digits, char sep)
{
    if (!std::isfinite(value) || value == 0.0)
        return fixedDecimals(value, std::max(digits - 1, 0), sep);
    digits = std::clamp(digits, 1, 17);
    // The decimal place of the first significant digit after rounding to `digits` digits.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    const std::string text(buffer, result.ptr);
    // Read after rounding, since rounding can raise it: 9.96 with 2 digits is "1.0e+01", so the
    // exponent is 1 and the result "10".
    const int exponent = std::stoi(text.substr(text.find('e') + 1));
    if (digits - 1 - exponent >= 0)
        return fixedDecimals(value, digits - 1 - exponent, sep);
    // Above the units: the digits the scientific text kept, then zeros.
    std::string mantissa = text.substr(0, text.find('e'));
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    // 12345 with 2 digits: mantissa "12", exponent 4, so 4 - 1 = 3 zeros give "12000".
    return mantissa + std::string(static_cast<std::size_t>(exponent - (digits - 1)), '0');
}

std::string_view pluralForm(long long n, std::string_view one, std::string_view few, std::string_view many)
{
    const long long last2 = (n < 0 ? -n : n) % 100, last = last2 % 10;
    // Tested before the last digit: 111 ends in 1 but takes the many form.
    if (last2 >= 11 && last2 <= 14)
        return many;
    if (last == 1)
        return one;
    if (last >= 2 && last <= 4)
        return few;
    return many;
}

std::string joinedList(const std::vector<int> &numbers)
{
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += i + 1 == numbers.size() ? " и " : ", ";
        text += std::to_string(numbers[i]);
    }
    return text;
}

std::vector<int> experimentNumbers(const std::vector<int> &rows, int firstRow)
{
    std::vector<int> numbers;
    for (int row : rows)
        numbers.push_back(row - firstRow + 1);
    return numbers;
}

std::string experimentsPhrase(std::string_view singular, std::string_view plural, const std::vector<int> &numbers)
{
    if (numbers.empty())
        return {};
    const bool one = numbers.size() == 1;
    return std::string(one ? singular : plural) + (one ? " опыт " : " опыты ") + joinedList(numbers);
}

} // namespace sheets
