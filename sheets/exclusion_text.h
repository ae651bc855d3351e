#pragma once
// How the analysis's exclusions are written for a reader: the words for one excluded experiment, with
// the reason the Grubbs screen gives, and lists of experiment numbers with Russian number agreement.
// Numbers are written with the decimal separator given.
#include <string>
#include <vector>

#include "sheets/analysis.h"

namespace sheets {

// The record of an excluded sheet row, or nothing when the analysis holds none for it.
const Exclusion *exclusionOf(const SeriesAnalysis &series, int row);

// Why the row is left out: "исключён как промах (G = 2,512 > G_T = 2,290)", "исключён как промах"
// (no G: S = 0 at that step), "исключён без признаков промаха" or, with no record, "исключён".
std::string exclusionText(const SeriesAnalysis &series, int row, char decimalSeparator);

// Experiment numbers within their series (row − firstRow + 1) joined as Russian writes a list:
// "5", "5 и 8", "2, 5 и 8".
std::string experimentList(const std::vector<int> &rows, int firstRow);

// "опыт 5" / "опыты 5 и 8": the noun agreeing with the count, then the list.
std::string experimentsPhrase(const std::vector<int> &rows, int firstRow);

// "исключён опыт 5" / "исключены опыты 5 и 8"; empty for no rows.
std::string excludedPhrase(const std::vector<int> &rows, int firstRow);

// One sentence per excluded row of the series: "Опыт 5 исключён без признаков промаха." Empty when
// nothing is excluded.
std::vector<std::string> exclusionSentences(const SeriesAnalysis &series, char decimalSeparator);

} // namespace sheets
