// The words for excluded experiments: the reason each one is left out, and lists of experiment numbers
// with Russian number agreement.
#include "sheets/exclusion_text.h"

#include <gtest/gtest.h>

using sheets::Exclusion;
using sheets::ExclusionReason;
using sheets::SeriesAnalysis;

namespace {

// Builds a series that starts at sheet row 11, so row r is experiment r - 11 + 1 and row 13 is
// experiment 3. The two lists are independent: a row can be excluded without having a record that
// gives the reason.
SeriesAnalysis wetSeries(std::vector<int> excluded, std::vector<Exclusion> exclusions)
{
    SeriesAnalysis s;
    s.firstRow = 11;
    s.excluded = std::move(excluded);
    s.exclusions = std::move(exclusions);
    return s;
}

} // namespace

TEST(ExclusionText, ReasonOfEachExclusion)
{
    // Row 18 is excluded but has no record, so it gets the bare word. Row 15 has a record without
    // G, which drops the whole bracket, even though the limit 2.215 is present.
    const SeriesAnalysis s = wetSeries({13, 15, 17, 18},
                                       {{13, ExclusionReason::GrossError, 2.5123, 2.29},
                                        {15, ExclusionReason::GrossError, std::nullopt, 2.215},
                                        {17, ExclusionReason::NoGrossError, 0.8, 2.29}});
    // Both numbers are written with three decimals: 2.5123 becomes 2,512 and 2.29 is padded to
    // 2,290. Row 17 carries numbers too, but its reason leaves them out of the text.
    const struct {
        const char *name;
        int row;
        char sep;
        const char *text;
    } rows[] = {
        {"a gross error, G against G_T", 13, ',', "исключён как промах (G = 2,512 > G_T = 2,290)"},
        {"the point separator", 13, '.', "исключён как промах (G = 2.512 > G_T = 2.290)"},
        {"a gross error where S = 0 gave no G", 15, ',', "исключён как промах"},
        {"left out without a suspect", 17, ',', "исключён без признаков промаха"},
        {"no record of the screen", 18, ',', "исключён"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sheets::exclusionText(s, row.row, row.sep), row.text);
    }
    // The sentences follow the order of the excluded rows, including the one without a record.
    EXPECT_EQ(sheets::exclusionSentences(s, ','),
              (std::vector<std::string>{"Опыт 3 исключён как промах (G = 2,512 > G_T = 2,290).",
                                        "Опыт 5 исключён как промах.",
                                        "Опыт 7 исключён без признаков промаха.", "Опыт 8 исключён."}));
    EXPECT_TRUE(sheets::exclusionSentences(wetSeries({}, {}), ',').empty());
}

// One experiment takes the singular noun and verb, two or more the plural, and "и" replaces the
// last comma. An empty list gives an empty excluded phrase, with no verb left standing. With first
// row 11, rows 15 and 18 read as 5 and 8.
TEST(ExclusionText, NumberAgreement)
{
    const struct {
        const char *name;
        std::vector<int> rows;
        const char *list, *phrase, *excluded;
    } rows[] = {
        {"none", {}, "", "опыты ", ""},
        {"one", {5}, "5", "опыт 5", "исключён опыт 5"},
        {"two", {5, 8}, "5 и 8", "опыты 5 и 8", "исключены опыты 5 и 8"},
        {"three", {2, 5, 8}, "2, 5 и 8", "опыты 2, 5 и 8", "исключены опыты 2, 5 и 8"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sheets::experimentList(row.rows, 1), row.list);
        if (!row.rows.empty()) {
            EXPECT_EQ(sheets::experimentsPhrase(row.rows, 1), row.phrase);
        }
        EXPECT_EQ(sheets::excludedPhrase(row.rows, 1), row.excluded);
    }
    // Numbers count within the series.
    EXPECT_EQ(sheets::excludedPhrase({15, 18}, 11), "исключены опыты 5 и 8");
}
