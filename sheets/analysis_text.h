#pragma once
// The small pieces every text of the analysis is written with, one of each: a number with a fixed count
// of decimals, the word for an undefined value, Russian number agreement and the list of experiments.
// Qt-free; the window, the report and talviro-calc use these and no other.
#include <string>
#include <string_view>
#include <vector>

namespace sheets {

// The one word for a value that is not defined (NaN): "не определено".
inline constexpr std::string_view kUndefinedWord = "не определено";

// The value with exactly `decimals` decimals (0-17), half to even on the binary value, written with the
// separator given; "∞", "−∞" and kUndefinedWord for the values that are not finite. A negative value
// that rounds to zero is written without its sign.
std::string fixedDecimals(double value, int decimals, char decimalSeparator);
// The value to `digits` significant digits (1-17) in fixed point: 0.0012345 with 2 -> "0.0012".
std::string significantDigits(double value, int digits, char decimalSeparator);

// The form of a Russian noun after the count n: one ("опыт") for 1, 21, 31 …, few ("опыта") for 2-4,
// 22-24 …, many ("опытов") for 0, 5-20, 25-30 … and every n ending in 11-14.
std::string_view pluralForm(long long n, std::string_view one, std::string_view few, std::string_view many);

// "5", "5 и 8", "1, 5 и 8".
std::string joinedList(const std::vector<int> &numbers);

// The experiments' numbers within their series (row − firstRow + 1) from sheet rows.
std::vector<int> experimentNumbers(const std::vector<int> &rows, int firstRow);

// A predicate agreeing with one experiment or several: ("исключён", "исключены", {5}) -> "исключён опыт 5",
// ({5, 8}) -> "исключены опыты 5 и 8". Empty for no numbers.
std::string experimentsPhrase(std::string_view singular, std::string_view plural, const std::vector<int> &numbers);

} // namespace sheets
