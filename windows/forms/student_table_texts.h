#pragma once
// The table of Student coefficients that the Student-table window shows: for each number of
// measurements n and confidence level, the two-sided quantile of Student's t distribution with
// n - 1 degrees of freedom, rounded to one decimal and written with a decimal comma.
// The picture generator draws exactly these texts; the window reads them for its accessible
// description. No calculation ever reads them.
#include <array>
#include <string_view>

namespace talviro::student_table {

inline constexpr std::array<double, 3> levels{0.8, 0.9, 0.95};
inline constexpr std::array<std::string_view, 3> levelTexts{"0,8", "0,9", "0,95"};

inline constexpr int firstN = 2;
inline constexpr int lastN = 10;

// coefficientTexts[n - firstN][level index]
inline constexpr std::array<std::array<std::string_view, 3>, lastN - firstN + 1> coefficientTexts{{
    {"3,1", "6,3", "12,7"},
    {"1,9", "2,9", "4,3"},
    {"1,6", "2,4", "3,2"},
    {"1,5", "2,1", "2,8"},
    {"1,5", "2,0", "2,6"},
    {"1,4", "1,9", "2,4"},
    {"1,4", "1,9", "2,4"},
    {"1,4", "1,9", "2,3"},
    {"1,4", "1,8", "2,3"},
}};

// The picture: its size and the pixel positions of its grid lines.
inline constexpr int pictureWidth = 559;
inline constexpr int pictureHeight = 213;
inline constexpr std::array<int, 5> columnLines{4, 141, 278, 415, 552};
inline constexpr std::array<int, 11> rowLines{11, 31, 50, 69, 89, 108, 128, 147, 167, 186, 205};

} // namespace talviro::student_table
