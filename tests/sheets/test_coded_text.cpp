// The core's texts as codes: the table, the rendering with and without a translation, the Russian
// plural forms, and the codes and arguments of the main notes and errors.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sheets/analysis.h"
#include "sheets/coded_text.h"
#include "sheets/department_profile.h"
#include "sheets/document.h"
#include "sheets/errors.h"
#include "sheets/measurement_sheet.h"
#include "tests/sheets/calculation_test_support.h"

using namespace sheets;

namespace {

// The dry series' ten coefficients as typed, the wet one's too.
TSheet coefficients(const std::vector<std::string> &dry, const std::vector<std::string> &wet)
{
    TSheet sheet = makeMeasurementSheet();
    for (int i = 0; i < 10; ++i) {
        sheet.setCell(mcol::Coefficient, 1 + i, dry[static_cast<std::size_t>(i)]);
        sheet.setCell(mcol::Coefficient, 11 + i, wet[static_cast<std::size_t>(i)]);
    }
    return sheet;
}
const std::vector<std::string> kDry = {"0.34988", "0.34606", "0.35418", "0.33632", "0.36086",
                                       "0.3416",  "0.35779", "0.34988", "0.34777", "0.3396"};
const std::vector<std::string> kWet = {"0.19927", "0.19715", "0.20104", "0.20321", "0.19927",
                                       "0.20593", "0.19753", "0.19548", "0.20254", "0.20732"};

} // namespace

// Each entry sits at its code's place, names are unique, a counted text has all three Russian forms,
// and no template asks for an argument beyond %9.
TEST(CodedText, TableCoversEveryCode)
{
    const std::vector<TextTemplate> &table = textTemplates();
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TextTemplate &entry = table[i];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(static_cast<std::size_t>(entry.code), i);
        if (entry.code == TextCode::Literal)
            continue;
        EXPECT_TRUE(names.insert(entry.name).second) << "the name is given twice";
        EXPECT_NE(std::string_view(entry.source), "");
        EXPECT_EQ(entry.few == nullptr, entry.many == nullptr);
    }
    EXPECT_EQ(&textTemplate(TextCode::NameOfUniversity), &table.back());
}

TEST(CodedText, FillsArgumentsOnce)
{
    struct Row {
        const char *name, *pattern;
        std::vector<std::string> args;
        std::optional<long long> count;
        const char *text;
    };
    const Row rows[] = {
        {"in order", "%1 и %2", {"a", "b"}, {}, "a и b"},
        {"out of order, twice", "%2·%1·%2", {"a", "b"}, {}, "b·a·b"},
        {"an argument's own %2 stays", "%1 %2", {"%2", "x"}, {}, "%2 x"},
        {"a per cent sign before a blank stays", "100 % = %1 %", {"5"}, {}, "100 % = 5 %"},
        {"a missing argument stays as written", "%1 %3", {"a"}, {}, "a %3"},
        {"the count", "больше %n опытов", {}, 21, "больше 21 опытов"},
        {"%n without a count stays", "%n", {}, {}, "%n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fillTemplate(row.pattern, row.args, row.count), row.text);
    }
}

// The Russian forms come from the table when no catalogue is there: one for 1 and 21, few for 2 and
// 22, many for 5 and 11.
TEST(CodedText, RussianPluralsWithoutCatalogue)
{
    struct Row {
        long long n;
        const char *text;
    };
    const Row rows[] = {
        {1, "В серии «Сухая, чистая» исключено больше 1 опыта."},
        {2, "В серии «Сухая, чистая» исключено больше 2 опытов."},
        {5, "В серии «Сухая, чистая» исключено больше 5 опытов."},
        {11, "В серии «Сухая, чистая» исключено больше 11 опытов."},
        {21, "В серии «Сухая, чистая» исключено больше 21 опыта."},
        {22, "В серии «Сухая, чистая» исключено больше 22 опытов."},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.n);
        EXPECT_EQ(russianText({TextCode::TooManyExcluded, row.n, {CodedText(TextCode::SeriesDry)}}), row.text);
    }
    // A list agrees with its length, the last two joined by the language's "и".
    EXPECT_EQ(russianText({TextCode::ExperimentsExcluded, 1, {listOf({5})}}), "исключён опыт 5");
    EXPECT_EQ(russianText({TextCode::ExperimentsExcluded, 3, {listOf({1, 5, 8})}}), "исключены опыты 1, 5 и 8");
    EXPECT_EQ(listOf({}), CodedText());
}

// A translation replaces the template; a text it lacks stays Russian; the arguments are rendered by the
// same lookup, the count chooses the form.
TEST(CodedText, RendersThroughTheLookup)
{
    const TemplateLookup english = [](const TextTemplate &entry,
                                      std::optional<long long> n) -> std::optional<std::string> {
        switch (entry.code) {
        case TextCode::ListLast: return "%1 and %2";
        case TextCode::ListItem: return "%1, %2";
        case TextCode::ExperimentsExcluded: return n == 1 ? "experiment %1 excluded" : "experiments %1 excluded";
        default: return std::nullopt;
        }
    };
    EXPECT_EQ(renderText({TextCode::ExperimentsExcluded, 3, {listOf({1, 5, 8})}}, english),
              "experiments 1, 5 and 8 excluded");
    EXPECT_EQ(renderText({TextCode::SeriesHeading, {CodedText(TextCode::SeriesDry), "9"}}, english),
              "Сухая, чистая: n = 9");
}

// The main notes and errors: the code, and the arguments with their digits as shown.
TEST(CodedText, CodesAndArgumentsOfNotesAndErrors)
{
    const auto args = [](const CodedText &t) {
        std::vector<std::string> list;
        for (const CodedText &a : t.args)
            list.push_back(russianText(a));
        return list;
    };

    // A suspect kept, an exclusion by the screen, the comparison's two sentences.
    std::vector<std::string> dry = kDry;
    dry[4] = "0.40086";
    AnalysisChoices choices;
    choices.excludedRows = {3};
    const Analysis a = analyseMeasurements(coefficients(dry, kWet), choices, '.');
    ASSERT_FALSE(a.series[0].notes.empty());
    EXPECT_EQ(a.series[0].notes[0].code, TextCode::ExperimentExcluded);
    EXPECT_EQ(a.series[0].notes[0].args.at(0), CodedText("3"));
    EXPECT_EQ(a.series[0].notes[0].args.at(1).code, TextCode::ReasonWithoutG);
    EXPECT_EQ(a.series[0].title.code, TextCode::SeriesDry);
    ASSERT_TRUE(a.comparison);
    EXPECT_EQ(a.comparisonSentence.code, TextCode::Sentences);
    ASSERT_EQ(a.comparisonSentence.args.size(), 2u);
    EXPECT_EQ(a.comparisonSentence.args[0].code, TextCode::ComparisonSignificant);
    EXPECT_EQ(args(a.comparisonSentence.args[0]).at(0), "0.95");

    struct Row {
        const char *name;
        std::function<void()> run;
        TextCode code;
        std::vector<std::string> args;
    };
    const TSheet sheet = coefficients(kDry, kWet);
    const Row rows[] = {
        {"a level that is none of the three",
         [&] {
             AnalysisChoices c;
             c.confidence = 0.5;
             analyseMeasurements(sheet, c, '.');
         },
         TextCode::ConfidenceOnly, {"0.90", "0.95", "0.99", "0.5"}},
        {"four exclusions in a series",
         [&] {
             AnalysisChoices c;
             c.excludedRows = {1, 2, 3, 4};
             analyseMeasurements(sheet, c, '.');
         },
         TextCode::TooManyExcluded, {"Сухая, чистая"}},
        {"a row beyond the sheet",
         [&] {
             AnalysisChoices c;
             c.excludedRows = {21};
             analyseMeasurements(sheet, c, '.');
         },
         TextCode::ExcludedRowOutside, {"21"}},
        {"an empty coefficient",
         [&] {
             TSheet s = sheet;
             s.setCell(mcol::Coefficient, 7, "");
             analyseMeasurements(s, {}, '.');
         },
         TextCode::CellMissing, {"7", "нет коэффициента трения"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        try {
            row.run();
            ADD_FAILURE() << "no error";
        } catch (const AnalysisError &e) {
            EXPECT_EQ(e.text().code, row.code);
            EXPECT_EQ(args(e.text()), row.args);
            EXPECT_EQ(e.message(), russianText(e.text()));
        }
    }
    try {
        AnalysisChoices c;
        c.excludedRows = {1, 2, 3, 4};
        analyseMeasurements(sheet, c, '.');
    } catch (const AnalysisError &e) {
        EXPECT_EQ(e.text().count, kMaxExclusionsPerSeries);
    }

    // A document's fault names its line and the fault, each a code.
    try {
        TSheet m = makeMeasurementSheet();
        loadDocument("a;b\n", m);
        ADD_FAILURE() << "no error";
    } catch (const DocumentError &e) {
        EXPECT_EQ(e.text().code, TextCode::LineFault);
        ASSERT_EQ(e.text().args.size(), 2u);
        EXPECT_EQ(e.text().args[1].code, TextCode::DocumentEnds);
        EXPECT_EQ(args(e.text().args[1]), (std::vector<std::string>{"1", "21"}));
        EXPECT_EQ(std::string(e.what()), russianText(e.text()));
    }
    // A profile's fault and a profile's note.
    try {
        readDepartmentProfile("[analysis]\nconfidence = 0.5\n");
        ADD_FAILURE() << "no error";
    } catch (const ProfileError &e) {
        EXPECT_EQ(e.text().code, TextCode::LineFault);
        ASSERT_EQ(e.text().args.size(), 2u);
        EXPECT_EQ(e.text().args[1].code, TextCode::ConfidenceInvalid);
        EXPECT_EQ(args(e.text().args[1]), std::vector<std::string>{"«0.5»"});
    }
    const DepartmentProfile p = readDepartmentProfile("[report]\nmargin_left = wide\n");
    ASSERT_EQ(p.notes.size(), 1u);
    EXPECT_EQ(p.notes[0].code, TextCode::ProfileReportNumber);
    EXPECT_EQ(args(p.notes[0]).at(4), "50 мм");
    // The calculation's own texts are data: a literal, the same in every language.
    EXPECT_EQ(EInvalidOp().text(), CodedText("Invalid floating point operation"));
    EXPECT_EQ(EStudentCoefficient("-1").text().code, TextCode::StudentNotPositive);
}
