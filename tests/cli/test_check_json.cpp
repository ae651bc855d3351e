// The recheck's JSON read back: every line one valid object, each status's details, the flags a document
// raises alone and those across documents added after them, and the summary.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "cli/check_report.h"
#include "cli/check_run.h"
#include "cli_test_support.h"

namespace {

using nlohmann::json;
using sheets::CheckProblem;

// The text as JSON, or a failure naming where it does not read.
json parsed(const std::string &text)
{
    // ADD_FAILURE is not fatal, so a text that does not parse yields a null value and the calling
    // test goes on; the text is printed next to the parser's message so that the broken place can
    // be found.
    try {
        return json::parse(text);
    } catch (const json::parse_error &e) {
        ADD_FAILURE() << e.what() << "\n" << text;
        return json();
    }
}

// Series 0 is expected back as the dry series, 1 as the wet one and -1 as null, a flag that
// belongs to no series. A cluster of 0 stands for no group of copies.
cli::CheckFlag flag(CheckProblem kind, int series, std::string detail = {}, std::uint32_t cluster = 0)
{
    // The braces fill the struct by position, so the order of its fields matters here: kind,
    // series, detail, cluster.
    return {kind, series, std::move(detail), cluster};
}

TEST(CheckJson, DetailsOfEachStatus)
{
    // No status is set: a fresh DocumentCheck counts as correct.
    cli::DocumentCheck correct;
    correct.file = "a/1.csv";
    // The quotes inside the name must come out escaped, or the line would end its string early and
    // not parse.
    correct.details.student = "Петров \"Б\"";
    const json c = parsed(cli::checkJson(correct, "Кафедра"));
    EXPECT_EQ(c["file"], "a/1.csv");
    EXPECT_EQ(c["department"], "Кафедра");
    EXPECT_EQ(c["about"]["student"], "Петров \"Б\"");
    EXPECT_EQ(c["check"], "верно");
    // A correct document keeps every key: the details are null, while flags and series are empty
    // arrays rather than null, so a reader can loop over them without a test.
    EXPECT_TRUE(c["check_details"].is_null());
    EXPECT_EQ(c["flags"], json::array());
    EXPECT_EQ(c["series"], json::array());

    // An error that has a place gives the row and the column as numbers beside the message.
    cli::DocumentCheck error;
    error.status = cli::CheckStatus::CalculationError;
    error.message = "Деление на ноль.";
    error.row = 13;
    error.column = 3;
    EXPECT_EQ(parsed(cli::checkJson(error, ""))["check_details"],
              (json{{"message", "Деление на ноль."}, {"row", 13}, {"column", 3}}));
    // -1 means no cell is known. Both keys stay in the object and turn into null, so -1 must never
    // reach the reader as a number.
    error.row = error.column = -1;
    const json noCell = parsed(cli::checkJson(error, ""));
    EXPECT_EQ(noCell["check"], "ошибка");
    EXPECT_EQ(noCell["check_details"], (json{{"message", "Деление на ноль."}, {"row", nullptr}, {"column", nullptr}}));

    // The same row field comes out under the key "line" for this status, without a column. Row 0
    // is a real place here and is written as 0, not as null. Whole objects are compared, so an
    // extra key fails the test too.
    cli::DocumentCheck notADocument;
    notADocument.status = cli::CheckStatus::NotADocument;
    notADocument.message = "нет строки заголовка";
    notADocument.row = 0;
    const json n = parsed(cli::checkJson(notADocument, ""));
    EXPECT_EQ(n["check"], "не таблица измерений");
    EXPECT_EQ(n["check_details"], (json{{"message", "нет строки заголовка"}, {"line", 0}}));

    // The second saved text holds a control character and a byte that is not UTF-8. JSON allows
    // neither in raw form: the first has to be escaped and reads back as itself, the second is
    // replaced by U+FFFD, the bytes EF BF BD expected below.
    cli::DocumentCheck differ;
    differ.status = cli::CheckStatus::ResultsDiffer;
    differ.differing = {{3, 9, "0.35", "0.348"}, {14, 10, "\x01\xFF", "0.2"}};
    const json d = parsed(cli::checkJson(differ, ""));
    EXPECT_EQ(d["check"], "результаты не сходятся");
    EXPECT_EQ(d["check_details"],
              (json{{"cells",
                     {{{"row", 3}, {"column", 9}, {"saved", "0.35"}, {"computed", "0.348"}},
                      {{"row", 14}, {"column", 10}, {"saved", "\x01\xEF\xBF\xBD"}, {"computed", "0.2"}}}}}));
    // With no cells listed the details remain an object with an empty array, not null.
    differ.differing.clear();
    EXPECT_EQ(parsed(cli::checkJson(differ, ""))["check_details"], (json{{"cells", json::array()}}));
}

TEST(CheckJson, FlagsOwnAndAcross)
{
    cli::DocumentCheck check;
    // One flag has a series and a detail, the other neither a series nor a title of its own in the
    // text: the expected text of the second is its detail alone.
    const std::vector<cli::CheckFlag> own{flag(CheckProblem::UniformReadings, 1, "показания D1 все равны"),
                                          flag(CheckProblem::VariantUnknown, -1, "вариант не указан")};
    const cli::CheckFlag copy = flag(CheckProblem::CopiedReadings, 0, {}, 2);
    const cli::CheckFlag same = flag(CheckProblem::SameStudent, -1);
    const json uniform{{"kind", "uniform_readings"},
                       {"series", "влажная"},
                       {"text", "равные или равномерные показания (влажная серия: показания D1 все равны)"}};
    const json variant{{"kind", "variant_unknown"}, {"series", nullptr}, {"text", "вариант не указан"}};
    // Only the flag about copies carries a "cluster" key. The other three expected objects lack
    // it, and since the comparison is exact, a cluster of 0 written for them would fail.
    const json copied{
        {"kind", "copied_readings"}, {"series", "сухая"}, {"text", "совпадающие показания (сухая серия): группа 2"}, {"cluster", 2}};
    const json student{{"kind", "same_student"}, {"series", nullptr}, {"text", "тот же студент в нескольких работах"}};

    // When all flags are in the check already, the whole object lists them in the order they were
    // added.
    check.flags = own;
    check.flags.push_back(copy);
    EXPECT_EQ(parsed(cli::checkJson(check, ""))["flags"], (json{uniform, variant, copied}));

    // The head is cut inside the flags: the caller adds the ones across documents and closes it.
    check.flags = own;
    // The head ends with the flags array and the object both still open, which is why "]}" alone
    // makes it valid JSON.
    const std::string head = cli::checkJsonHead(check, "");
    EXPECT_EQ(parsed(head + "]}")["flags"], (json{uniform, variant}));
    // The head brings two flags and no trailing comma, so the caller puts a comma before each flag
    // it adds.
    EXPECT_EQ(parsed(head + "," + cli::flagJson(copy) + "," + cli::flagJson(same) + "]}")["flags"],
              (json{uniform, variant, copied, student}));
    // With no flags of its own the head ends right after the opening bracket; the first added flag
    // then takes no comma, since "[," would not parse. A caller has to tell the two cases apart.
    check.flags.clear();
    EXPECT_EQ(parsed(cli::checkJsonHead(check, "") + cli::flagJson(same) + "]}")["flags"], (json{student}));
}

// A batch written by runCheck as JSON lines: each line an object a document, in order, with the flags
// across documents added to its own, then the summary.
TEST(CheckJson, LinesOfABatch)
{
    cli_test::TemporaryFolder folder;
    folder.write("1.csv", cli_test::documentText(cli_test::ownReadings(0), "Андреев"));
    // Only the wet D1 and D2 are taken from the first document. The dry readings stay the
    // document's own, so the copy must be found in the wet series alone.
    cli_test::Readings wetCopy = cli_test::ownReadings(1);
    wetCopy.wetD1 = cli_test::ownReadings(0).wetD1;
    wetCopy.wetD2 = cli_test::ownReadings(0).wetD2;
    folder.write("2.csv", cli_test::documentText(wetCopy, "Борисов"));
    folder.write("3.csv", cli_test::documentText(cli_test::ownReadings(2), "Андреев"));
    folder.write("4.csv", "Количество опытов;\n");
    // Ten for each dry D1 makes the readings equal. The document lies in a subfolder, so it is
    // reached only if the folder is walked to its depth.
    cli_test::Readings uniform = cli_test::ownReadings(3);
    uniform.dryD1.fill("10");
    folder.write("sub/5.csv", cli_test::documentText(uniform, "Васильев"));

    cli::Options options;
    options.mode = cli::Mode::Check;
    options.json = true;
    // Two jobs work on the files, yet the lines below are expected in the order of the paths,
    // whichever job ends first.
    options.jobs = 2;
    options.files = {folder.path().string()};
    const sheets::DepartmentProfile profile;
    std::ostringstream out;
    EXPECT_EQ(cli::runCheck(options, profile, '.', out), 1);

    std::vector<json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(parsed(line));
    // Five documents and the summary make six. The assertion is fatal because the lines are then
    // taken by index up to 5.
    ASSERT_EQ(lines.size(), 6u);
    const auto kinds = [](const json &line) {
        std::vector<std::string> k;
        for (const json &f : line["flags"])
            k.push_back(f["kind"]);
        return k;
    };
    EXPECT_EQ(lines[0]["file"], folder / "1.csv");
    EXPECT_EQ(lines[0]["check"], "верно");
    EXPECT_EQ(kinds(lines[0]), (std::vector<std::string>{"copied_readings", "same_student"}));
    EXPECT_EQ(lines[0]["flags"][0]["cluster"], 1);
    EXPECT_EQ(lines[0]["flags"][0]["series"], "влажная");
    EXPECT_EQ(lines[0]["series"].size(), 2u);
    EXPECT_EQ(kinds(lines[1]), (std::vector<std::string>{"copied_readings"}));
    EXPECT_EQ(kinds(lines[2]), (std::vector<std::string>{"same_student"}));
    EXPECT_EQ(lines[3]["file"], folder / "4.csv");
    EXPECT_EQ(lines[3]["check"], "не таблица измерений");
    EXPECT_EQ(kinds(lines[3]), std::vector<std::string>{});
    EXPECT_EQ(lines[4]["file"], folder / "sub/5.csv");
    // Only the first kind is compared, so a further flag of the document's own would not fail
    // here.
    EXPECT_EQ(kinds(lines[4]).front(), "uniform_readings"); // its own, and no flag across documents

    const json &summary = lines[5]["summary"];
    EXPECT_EQ(summary["documents"], 5);
    // Four documents are correct, but each has a flag: 1.csv two, 2.csv the copy, 3.csv the
    // student, sub/5.csv the equal readings. None is left to count.
    EXPECT_EQ(summary["unflagged_correct"], 0);
    EXPECT_EQ(summary["checks"], (json{{"верно", 4}, {"ошибка", 0}, {"не таблица измерений", 1},
                                       {"результаты не сходятся", 0}}));
    // The counts are of documents, not of groups: one pair of copies, 1.csv and 2.csv, counts as
    // 2.
    EXPECT_EQ(summary["flags"]["copied_readings"], 2);
    EXPECT_EQ(summary["flags"]["same_student"], 2);
    EXPECT_EQ(summary["flags"]["uniform_readings"], 1);
    // Kinds that were not raised are listed too. Three of the kinds, those that stand for a
    // status, have no counter among the flags; "error" is one key that must not appear.
    EXPECT_EQ(summary["flags"].size(), static_cast<std::size_t>(sheets::kCheckProblemCount) - 3);
    EXPECT_FALSE(summary["flags"].contains("error"));
    ASSERT_TRUE(summary["warnings"].is_array());
    // Warnings about equal readings are left out, so that the rest can be compared whole, order
    // included: here the same student comes before the copies, while in the first document's flags
    // it comes after them.
    std::vector<json> across;
    for (const json &w : summary["warnings"])
        if (w["kind"] != "uniform_readings")
            across.push_back(w);
    EXPECT_EQ(across, (std::vector<json>{
                          {{"kind", "same_student"}, {"series", nullptr}, {"files", {folder / "1.csv", folder / "3.csv"}}},
                          {{"kind", "copied_readings"},
                           {"series", "влажная"},
                           {"cluster", 1},
                           {"files", {folder / "1.csv", folder / "2.csv"}}}}));
    ASSERT_EQ(summary["groups"].size(), 1u);
    EXPECT_EQ(summary["groups"][0]["group"], "");
    // The group counts 4, though five files were given and only three names occur in them.
    EXPECT_EQ(summary["groups"][0]["students"], 4);
    EXPECT_EQ(summary["groups"][0]["marks"], json::object());
}

TEST(SummaryJson, GroupsWithMarks)
{
    cli::BatchSummary s;
    s.documents = 3;
    s.unflaggedCorrect = 1;
    // The counters stand in the order correct, error, not a document, results differ, as the
    // expected "checks" show.
    s.statuses = {1, 1, 0, 1};
    // The counters of flags are indexed by the numeric value of the kind, hence the cast.
    s.flagged[static_cast<std::size_t>(CheckProblem::LowScatter)] = 1;
    // Cluster 0 in a warning means no group, and the expected warning has no "cluster" key.
    s.warnings.push_back({CheckProblem::LowScatter, 0, 0, {"x.csv"}});
    std::vector<cli::GroupSummary> groups(2);
    groups[0].group = "ТМ-21";
    groups[0].students = 2;
    groups[0].statuses = {1, 1, 0, 0};
    groups[0].meanPoints = 7.5;
    groups[0].marks = {{"5", 1}, {"4", 0}, {"3", 1}, {"2", 0}};
    // The second group gets neither a name nor marks, and must come out with an empty string and
    // an empty object instead of dropping the keys.
    groups[1].students = 1;
    groups[1].statuses = {0, 0, 0, 1};
    groups[1].meanPoints = 5;
    const json j = parsed(cli::summaryJson(s, groups));
    ASSERT_EQ(j.size(), 1u);
    const json &summary = j["summary"];
    EXPECT_EQ(summary["documents"], 3);
    EXPECT_EQ(summary["unflagged_correct"], 1);
    EXPECT_EQ(summary["checks"], (json{{"верно", 1}, {"ошибка", 1}, {"не таблица измерений", 0},
                                       {"результаты не сходятся", 1}}));
    // One raised kind and one that was not: the latter is written as 0 rather than omitted.
    EXPECT_EQ(summary["flags"]["low_scatter"], 1);
    EXPECT_EQ(summary["flags"]["no_document"], 0);
    EXPECT_EQ(summary["warnings"], (json{{{"kind", "low_scatter"}, {"series", "сухая"}, {"files", {"x.csv"}}}}));
    // Groups keep the order of the vector. The order of keys is not tested, as this json type
    // sorts them, and 5 equals 5.0 when numbers are compared.
    EXPECT_EQ(summary["groups"],
              (json{{{"group", "ТМ-21"},
                     {"students", 2},
                     {"checks", {{"верно", 1}, {"ошибка", 1}, {"не таблица измерений", 0}, {"результаты не сходятся", 0}}},
                     {"mean_points", 7.5},
                     {"marks", {{"5", 1}, {"4", 0}, {"3", 1}, {"2", 0}}}},
                    {{"group", ""},
                     {"students", 1},
                     {"checks", {{"верно", 0}, {"ошибка", 0}, {"не таблица измерений", 0}, {"результаты не сходятся", 1}}},
                     {"mean_points", 5},
                     {"marks", json::object()}}}));
}

TEST(SummaryJson, Empty)
{
    // An empty batch still gives the full shape, with empty arrays and zero counts.
    const json j = parsed(cli::summaryJson({}, {}));
    EXPECT_EQ(j["summary"]["warnings"], json::array());
    EXPECT_EQ(j["summary"]["groups"], json::array());
    EXPECT_EQ(j["summary"]["documents"], 0);
}

} // namespace
