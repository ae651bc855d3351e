/*
 * Turns the exclusions of a series into Russian phrases and sentences. A sheet row is looked up
 * among the exclusion records to find its reason, while lists need only row numbers and the first
 * row of the series. The phrases nest: excludedPhrase builds on experimentsPhrase, and that on
 * experimentList.
 */
#include "sheets/exclusion_text.h"

#include <cstdio>

namespace sheets {

namespace {

std::string fixed3(double value, char sep)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text(buffer);
    for (char &c : text)
        if (c == '.')
            c = sep;
    return text;
}

} // namespace

const Exclusion *exclusionOf(const SeriesAnalysis &series, int row)
{
    // The pointer leads into series.exclusions, so it holds only while that vector lives
    // unchanged.
    for (const Exclusion &e : series.exclusions)
        if (e.row == row)
            return &e;
    return nullptr;
}

std::string exclusionText(const SeriesAnalysis &series, int row, char sep)
{
    const Exclusion *e = exclusionOf(series, row);
    if (!e)
        return "исключён";
    // Tested before G, so a record with this reason never shows numbers.
    if (e->reason == ExclusionReason::NoGrossError)
        return "исключён без признаков промаха";
    if (!e->g)
        return "исключён как промах";
    return "исключён как промах (G = " + fixed3(*e->g, sep) + " > G_T = " + fixed3(e->critical, sep) + ")";
}

std::string experimentList(const std::vector<int> &rows, int firstRow)
{
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With firstRow 11, rows 12, 15 and 18 give "2, 5 и 8"; the order is the caller's.
        if (i > 0)
            text += i + 1 == rows.size() ? " и " : ", ";
        text += std::to_string(rows[i] - firstRow + 1);
    }
    return text;
}

std::string experimentsPhrase(const std::vector<int> &rows, int firstRow)
{
    return (rows.size() == 1 ? "опыт " : "опыты ") + experimentList(rows, firstRow);
}

std::string excludedPhrase(const std::vector<int> &rows, int firstRow)
{
    // Without this, no rows would read as a plural with no numbers after it.
    if (rows.empty())
        return {};
    return (rows.size() == 1 ? "исключён " : "исключены ") + experimentsPhrase(rows, firstRow);
}

std::vector<std::string> exclusionSentences(const SeriesAnalysis &series, char sep)
{
    std::vector<std::string> sentences;
    // Walks the excluded rows, not the records, so a row without a record still gets its sentence.
    for (int row : series.excluded)
        sentences.push_back("Опыт " + std::to_string(row - series.firstRow + 1) + " " +
                            exclusionText(series, row, sep) + ".");
    return sentences;
}

} // namespace sheets
