// One document of the recheck: when it was handed in, the student's name as compared, and the checks
// against the department's variants: constants of another variant, an unknown one.
#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>

#include "cli/check_report.h"
#include "cli/document_check.h"
#include "cli_test_support.h"

namespace {

// Seconds since 1970 of a local time, as mktime gives them.
std::int64_t local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so December 2026 is stored as 126 and 11.
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving time holds on that date; 0
    // would claim it does not and could shift a summer time by an hour.
    when.tm_isdst = -1;
    // mktime carries fields past their range: second 60 of 23:59 on 31 December gives midnight of
    // 1 January, the value the leap second case compares with.
    return static_cast<std::int64_t>(std::mktime(&when));
}

// The expected seconds go through local(), so the cases hold in whatever time zone the tests run.
// A time may stop at the minutes or at the day, and what is left out counts as zero. Widths and
// ranges are strict: hour 9 without its zero, minute 60 and a trailing blank are refused, while
// second 60 is taken and 61 is not.
TEST(ReportTime, Forms)
{
    const struct {
        const char *text;
        std::optional<std::int64_t> seconds;
    } cases[] = {
        {"2026-12-26 09:30:15", local(2026, 12, 26, 9, 30, 15)},
        {"2026-12-26 09:30", local(2026, 12, 26, 9, 30)},
        {"2026-12-26", local(2026, 12, 26)},
        {"2026-01-01 00:00:00", local(2026, 1, 1)},
        {"2026-12-31 23:59:60", local(2026, 12, 31, 23, 59, 60)},
        {"1999-02-28 12:07", local(1999, 2, 28, 12, 7)},
        {"2026-12-26 9:30", std::nullopt},
        {"2026-12-26T09:30", std::nullopt},
        {"2026-12-26 09-30", std::nullopt},
        {"2026-12-26 24:00", std::nullopt},
        {"2026-12-26 09:60", std::nullopt},
        {"2026-12-26 09:30:61", std::nullopt},
        {"2026-12-26 09:30:1", std::nullopt},
        {"2026-12-26 09:30:15 ", std::nullopt},
        {"2026-12-26 09:3", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-00-01", std::nullopt},
        {"2026-12-00", std::nullopt},
        {"2026-12-32", std::nullopt},
        {"2026/12/26", std::nullopt},
        {"26.12.2026", std::nullopt},
        {"2026-1-26", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cli::reportTime(c.text), c.seconds) << c.text;
}

// The capitals take two rows because UTF-8 splits them: А–П keep the lead byte D0 in lowercase,
// while Р–Я move from D0 to D1. Ё becomes е, blanks go and dots stay. A lone D0, half a letter,
// comes back as it was.
TEST(FoldedName, CaseYoAndBlanks)
{
    const struct {
        const char *name;
        const char *folded;
    } cases[] = {
        {"Алексеев А. А.", "алексеева.а."},
        {"ЁЛКИН Ё.", "елкине."},
        {"ёлкин", "елкин"},
        {"ПРСТУФХЦЧШЩЪЫЬЭЮЯ", "прстуфхцчшщъыьэюя"},
        {"АБВГДЕЖЗИЙКЛМНОП", "абвгдежзийклмноп"},
        {"Smith J.\t\r\n", "smithj."},
        {" ", ""},
        {"", ""},
        {"\xD0", "\xD0"},
        {"\xD1\x80\xD1\x91", "\xD1\x80\xD0\xB5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cli::foldedName(c.name), c.folded) << c.name;
}

cli::DocumentCheck checked(const std::string &text, const sheets::DepartmentProfile &profile)
{
    return cli::checkDocument("x.csv", cli::DocumentText{text, {}, 0, {}}, profile, cli::NumberSeparators{std::nullopt, '.'});
}

// Keeps the two variant kinds alone, in the order raised, so that flags about the readings
// themselves do not disturb the comparison.
std::vector<std::string> ownFlagTexts(const cli::DocumentCheck &check)
{
    std::vector<std::string> texts;
    for (const cli::CheckFlag &flag : check.flags)
        if (flag.kind == sheets::CheckProblem::VariantConstants || flag.kind == sheets::CheckProblem::VariantUnknown)
            texts.push_back(cli::flagText(flag));
    return texts;
}

TEST(Variants, ConstantsOfTheDocumentsVariant)
{
    // The variants differ in a alone, so one row of constants fits variant 2 and breaks variant 3
    // by that constant only.
    const sheets::DepartmentProfile profile = sheets::readDepartmentProfile(
        "[variant 2]\nl1 = 0.5\nl2 = 0.4\nH = 0.2\nR = 0.15\na = 3.14\n"
        "[variant 3]\nl1 = 0.5\nl2 = 0.4\nH = 0.2\nR = 0.15\na = 2.09\n");
    // Against l1 = 0.5, the value 0.5000000004 is off by 8 parts in 10¹⁰ and passes; 0.500000002
    // is off by 4 parts in 10⁹ and is flagged.
    const struct {
        const char *constants, *variant;
        std::vector<std::string> flags;
    } cases[] = {
        {"0.5;0.4;0.2;0.15;3.14", "2", {}},
        {"0.5;0.4;0.2;0.15;3.14", "3", {"константы не соответствуют варианту 3: a = 3.14, а не 2.09"}},
        {"0.5000000004;0.4;0.2;0.15;3.14", "2", {}}, // within a part in 10⁹
        // Beyond it, and said with as many digits as the table shows.
        {"0.500000002;0.4;0.2;0.15;3.14", "2", {"константы не соответствуют варианту 2: l1 = 0.5, а не 0.5"}},
        {"0.6;0.4;0.2;0.16;3.14", "2", {"константы не соответствуют варианту 2: l1 = 0.6, а не 0.5; R = 0.16, а не 0.15"}},
        {"0.5;0.4;0.2;0.15;3.14", "", {"вариант не указан"}},
        {"0.5;0.4;0.2;0.15;3.14", "7", {"варианта «7» нет в профиле кафедры"}},
    };
    for (const auto &c : cases) {
        cli_test::Readings r = cli_test::ownReadings(0);
        r.dryConstants = c.constants;
        std::string text = cli_test::documentText(r, "Петров");
        // An empty variant leaves the row out altogether, which is the case flagged as not given.
        if (*c.variant)
            text += std::string("Вариант;") + c.variant + "\n";
        EXPECT_EQ(ownFlagTexts(checked(text, profile)), c.flags) << c.constants << " " << c.variant;
    }
    // A constant of the wet series' first row counts as much as the dry one's, and is named once.
    cli_test::Readings r = cli_test::ownReadings(0);
    r.wetConstants = "0.5;0.4;0.25;0.15;3.14";
    EXPECT_EQ(ownFlagTexts(checked(cli_test::documentText(r, "П") + "Вариант;2\n", profile)),
              std::vector<std::string>{"константы не соответствуют варианту 2: H = 0.25, а не 0.2"});
    // The wet row still holds H = 0.25, so both series are off here, and the dry 0.3 is the one
    // quoted.
    r.dryConstants = "0.5;0.4;0.3;0.15;3.14";
    EXPECT_EQ(ownFlagTexts(checked(cli_test::documentText(r, "П") + "Вариант;2\n", profile)),
              std::vector<std::string>{"константы не соответствуют варианту 2: H = 0.3, а не 0.2"});
    // Without variants in the profile nothing is said of them.
    EXPECT_TRUE(ownFlagTexts(checked(cli_test::documentText(cli_test::ownReadings(0), "П"), {})).empty());
}

} // namespace
