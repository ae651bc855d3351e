// The command line of talviro-calc: what each option sets, which combinations are refused and the
// exact message of each refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_line.h"

namespace {

// parseArguments on a fresh copy of the arguments (getopt_long reorders them), the program name first.
cli::Options parse(std::vector<std::string> args)
{
    // The name goes in before any pointer is taken: inserting moves the strings, and pointers
    // collected earlier would no longer be valid. It is needed because getopt_long starts reading
    // at argv[1].
    args.insert(args.begin(), "talviro-calc");
    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(arg.data());
    // An argument vector ends with a null pointer that the count does not include, so the count is
    // taken from args and not from argv.
    argv.push_back(nullptr);
    return cli::parseArguments(static_cast<int>(args.size()), argv.data());
}

std::string refusal(const std::vector<std::string> &args)
{
    // Only UsageError is turned into text. Any other exception passes through and fails the test
    // under its own name.
    try {
        parse(args);
    } catch (const cli::UsageError &e) {
        return e.message;
    }
    // This text equals no refusal, so a command line that was accepted by mistake shows as such in
    // the failure.
    return "(accepted)";
}

// Gives the index of a quantity in the array of instrument errors. The result of the lookup is
// dereferenced without a test, so only names it knows may be passed, such as "D1" or "R".
std::size_t quantity(std::string_view name) { return static_cast<std::size_t>(*sheets::quantityNamed(name)); }

// A command line without the program name, and the whole message it must be refused with.
struct Refused {
    std::vector<std::string> args;
    std::string message;
};

// GoogleTest finds this function through the type's namespace and prints the arguments with it;
// without it a failing case would be shown as raw bytes.
void PrintTo(const Refused &c, std::ostream *out)
{
    for (const std::string &arg : c.args)
        *out << arg << ' ';
}

// The fixture holds no state; it only ties the parameter type to the name that the tables below
// are attached to.
class RefusedCommandLine : public testing::TestWithParam<Refused> {};

// Runs once for each entry of every table. The message is compared in full, so a change of wording
// in the program has to be made here as well.
TEST_P(RefusedCommandLine, SaysWhy)
{
    EXPECT_EQ(refusal(GetParam().args), GetParam().message);
}

// Messages name the option as it was written if it is unknown, but by its long name if it is
// known: "-V" twice is reported as --version, and "-h" with "--help" is one option given twice. In
// "-hx" the first letter is valid and only the second is refused. Both ways of giving a value,
// after a space and after "=", count towards the same repetition.
INSTANTIATE_TEST_SUITE_P(
    OptionsAsWritten, RefusedCommandLine,
    testing::Values(
        Refused{{"--bogus", "a.csv"}, "неизвестный ключ «--bogus»"},
        Refused{{"a.csv", "--bogus=3"}, "неизвестный ключ «--bogus»"},
        Refused{{"-x", "a.csv"}, "неизвестный ключ «-x»"},
        Refused{{"-hx", "a.csv"}, "неизвестный ключ «-x»"},
        Refused{{"--sheets=1", "a.csv"}, "ключ «--sheets» не принимает значения"},
        Refused{{"--check", "--json=yes", "a"}, "ключ «--json» не принимает значения"},
        Refused{{"a.csv", "--student"}, "ключу «--student» нужно значение"},
        Refused{{"--check", "a", "--jobs"}, "ключу «--jobs» нужно значение"},
        Refused{{"--json", "--json", "a.csv"}, "ключ «--json» повторён"},
        Refused{{"-h", "--help"}, "ключ «--help» повторён"},
        Refused{{"-V", "-V"}, "ключ «--version» повторён"},
        Refused{{"--student", "2", "--student=3", "a"}, "ключ «--student» повторён"}));

// The decimal separator is measured in bytes, which is why the single letter ю, two bytes in
// UTF-8, is refused. Names of quantities are case-sensitive, and "D1" without "=" is no
// assignment. "D1=" with nothing after it is a valid one, however, so after "D1=0.1" it is refused
// for naming D1 twice and not for its empty value. Each message quotes the value exactly as typed.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedCommandLine,
    testing::Values(
        Refused{{"--decimal-separator", ",,", "a"},
                "десятичным разделителем может быть только один однобайтовый символ, а не «,,»"},
        Refused{{"--decimal-separator=", "a"},
                "десятичным разделителем может быть только один однобайтовый символ, а не «»"},
        Refused{{"--decimal-separator", "ю", "a"},
                "десятичным разделителем может быть только один однобайтовый символ, а не «ю»"},
        Refused{{"--analysis", "--confidence", "0.5", "a"},
                "доверительная вероятность может быть только 0,90, 0,95 или 0,99, а не «0.5»"},
        Refused{{"--analysis", "--confidence", "95%", "a"},
                "доверительная вероятность может быть только 0,90, 0,95 или 0,99, а не «95%»"},
        Refused{{"--analysis", "--instrument-error", "X=1", "a"},
                "ключу --instrument-error нужно ИМЯ=ЗНАЧЕНИЕ, где ИМЯ — D1, D2, l1, l2, H, R или a, а не «X=1»"},
        Refused{{"--analysis", "--instrument-error", "D1", "a"},
                "ключу --instrument-error нужно ИМЯ=ЗНАЧЕНИЕ, где ИМЯ — D1, D2, l1, l2, H, R или a, а не «D1»"},
        Refused{{"--analysis", "--instrument-error", "d1=0.1", "a"},
                "ключу --instrument-error нужно ИМЯ=ЗНАЧЕНИЕ, где ИМЯ — D1, D2, l1, l2, H, R или a, а не «d1=0.1»"},
        Refused{{"--analysis", "--instrument-error", "D1=0.1", "--instrument-error", "D1=", "a"},
                "погрешность D1 задана дважды"},
        Refused{{"--analysis", "--instrument-error", "l2=-1", "a"},
                "погрешность l2 должна быть неотрицательным числом, а не «-1»"},
        Refused{{"--analysis", "--instrument-error", "H=abc", "a"},
                "погрешность H должна быть неотрицательным числом, а не «abc»"},
        Refused{{"--analysis", "--profile=", "a"}, "ключу --profile нужен путь к файлу профиля кафедры"},
        Refused{{"--check", "--grades=", "a"}, "ключу --grades нужен путь к файлу ведомости"},
        Refused{{"--check", "--grades", "g.csv", "--grades-format", "xls", "a"},
                "ключу --grades-format нужен формат csv или moodle, а не «xls»"},
        Refused{{"--check", "--grades", "g.csv", "--grades-format", "Moodle", "a"},
                "ключу --grades-format нужен формат csv или moodle, а не «Moodle»"}));

// Rows of the sheet 1-10 are the dry series, 11-20 the wet one; at most three of each go.
INSTANTIATE_TEST_SUITE_P(
    ExcludedRows, RefusedCommandLine,
    testing::Values(
        Refused{{"--analysis", "--exclude", "0", "a"}, "ключу --exclude нужен номер строки листа от 1 до 20, а не «0»"},
        Refused{{"--analysis", "--exclude", "21", "a"}, "ключу --exclude нужен номер строки листа от 1 до 20, а не «21»"},
        Refused{{"--analysis", "--exclude", "3x", "a"}, "ключу --exclude нужен номер строки листа от 1 до 20, а не «3x»"},
        Refused{{"--analysis", "--exclude", "+3", "a"}, "ключу --exclude нужен номер строки листа от 1 до 20, а не «+3»"},
        Refused{{"--analysis", "--exclude=", "a"}, "ключу --exclude нужен номер строки листа от 1 до 20, а не «»"},
        Refused{{"--analysis", "--exclude", "4", "--exclude", "4", "a"}, "опыт в строке 4 исключён дважды"},
        Refused{{"--analysis", "--exclude", "1", "--exclude", "2", "--exclude", "3", "--exclude", "10", "a"},
                "в серии можно исключить не больше 3 опытов"},
        Refused{{"--analysis", "--exclude", "11", "--exclude", "12", "--exclude", "20", "--exclude", "13", "a"},
                "в серии можно исключить не больше 3 опытов"}));

// Values on both sides of the range 1 to 1024 are refused. The text must be a number from end to
// end, so a trailing space is refused as well as an empty value.
INSTANTIATE_TEST_SUITE_P(
    Jobs, RefusedCommandLine,
    testing::Values(Refused{{"--check", "--jobs", "0", "a"}, "ключу --jobs нужно целое число от 1 до 1024, а не «0»"},
                    Refused{{"--check", "--jobs", "1025", "a"}, "ключу --jobs нужно целое число от 1 до 1024, а не «1025»"},
                    Refused{{"--check", "--jobs", "-1", "a"}, "ключу --jobs нужно целое число от 1 до 1024, а не «-1»"},
                    Refused{{"--check", "--jobs", "2 ", "a"}, "ключу --jobs нужно целое число от 1 до 1024, а не «2 »"},
                    Refused{{"--check", "--jobs=", "a"}, "ключу --jobs нужно целое число от 1 до 1024, а не «»"}));

// Where several rules are broken, the expected message fixes which one is reported. With --check,
// --analysis and --json together it is the clash of the first two; --processing-only without
// --student is reported ahead of a clash with --json or --check; and --grades-format without
// --grades asks for --grades even where --check is lacking too. The order in which two clashing
// options are typed does not change the message, as the two cases of --profile and --no-profile
// show.
INSTANTIATE_TEST_SUITE_P(
    Combinations, RefusedCommandLine,
    testing::Values(
        Refused{{}, "не указан ни один файл"},
        Refused{{"--sheets", "--student", "2"}, "не указан ни один файл"},
        Refused{{"-", "a.csv", "-"}, "стандартный ввод («-») можно указать только один раз"},
        Refused{{"--processing-only", "a"}, "ключу --processing-only нужен ключ --student"},
        Refused{{"--sheets", "a", "b"}, "ключ --sheets допускает только один файл"},
        Refused{{"--analysis", "--json", "a"}, "ключ --analysis нельзя задать вместе с ключом --json"},
        Refused{{"--json", "--profile", "p.ini", "--no-profile", "a"},
                "ключ --profile нельзя задать вместе с ключом --no-profile"},
        Refused{{"--check", "--no-profile", "--profile", "p.ini", "a"},
                "ключ --profile нельзя задать вместе с ключом --no-profile"},
        Refused{{"--check", "--grades-format", "csv", "a"}, "ключу --grades-format нужен ключ --grades"},
        Refused{{"--grades-format", "csv", "a"}, "ключу --grades-format нужен ключ --grades"},
        Refused{{"--check", "--student", "2", "a"}, "ключ --student нельзя задать вместе с ключом --check"},
        Refused{{"--check", "--processing-only", "a"}, "ключу --processing-only нужен ключ --student"},
        Refused{{"--sheets", "--check", "a"}, "ключ --sheets нельзя задать вместе с ключом --check"},
        Refused{{"--check", "--analysis", "a"}, "ключ --analysis нельзя задать вместе с ключом --check"},
        Refused{{"--check", "--analysis", "--json", "a"}, "ключ --analysis нельзя задать вместе с ключом --check"},
        Refused{{"--check", "--confidence", "0.95", "a"}, "ключ --confidence нельзя задать вместе с ключом --check"},
        Refused{{"--check", "--instrument-error", "R=", "a"},
                "ключ --instrument-error нельзя задать вместе с ключом --check"},
        Refused{{"--check", "--exclude", "2", "a"}, "ключ --exclude нельзя задать вместе с ключом --check"},
        Refused{{"--grades", "g.csv", "a"}, "ключу --grades нужен ключ --check"},
        Refused{{"--json", "--jobs", "2", "a"}, "ключу --jobs нужен ключ --check"},
        Refused{{"--analysis", "--student", "2", "a"}, "ключ --student нельзя задать вместе с ключом --analysis"},
        Refused{{"--json", "--processing-only", "--student", "2", "a"},
                "ключ --student нельзя задать вместе с ключом --json"},
        Refused{{"--json", "--processing-only", "a"}, "ключу --processing-only нужен ключ --student"},
        Refused{{"--sheets", "--json", "a"}, "ключ --sheets нельзя задать вместе с ключом --json"},
        Refused{{"--confidence", "0.95", "a"}, "ключу --confidence нужен ключ --analysis или --json"},
        Refused{{"--instrument-error", "D2=0.1", "a"}, "ключу --instrument-error нужен ключ --analysis или --json"},
        Refused{{"--exclude", "3", "a"}, "ключу --exclude нужен ключ --analysis или --json"},
        Refused{{"--profile", "p.ini", "a"}, "ключу --profile нужен ключ --analysis или --json"},
        Refused{{"--student", "2", "--no-profile", "a"}, "ключу --no-profile нужен ключ --analysis или --json"}));

TEST(CommandLine, SummaryByDefault)
{
    const cli::Options o = parse({"a.csv"});
    EXPECT_EQ(o.mode, cli::Mode::Summary);
    EXPECT_EQ(o.files, std::vector<std::string>{"a.csv"});
    // The separator and the student are tested for being present, the others for being true; one
    // that was set by default would make the whole condition true.
    EXPECT_FALSE(o.separator || o.student || o.processingOnly || o.sheets || o.json || o.help || o.version);
    // Zero means that no number of jobs was asked for. It cannot come from the command line, where
    // the smallest value taken is 1.
    EXPECT_EQ(o.jobs, 0u);
}

TEST(CommandLine, OptionsStandBeforeOrAfterTheFilesUntilDoubleDash)
{
    // The file stands first and the options after it are still read as options. The value "2,3" is
    // kept as text, not split or converted, even though the comma is also the decimal separator
    // here.
    const cli::Options o = parse({"a.csv", "--decimal-separator=,", "--student", "2,3", "--sheets"});
    EXPECT_EQ(o.files, std::vector<std::string>{"a.csv"});
    EXPECT_EQ(o.separator, ',');
    EXPECT_EQ(o.student, "2,3");
    EXPECT_TRUE(o.sheets);

    // After "--" nothing is an option any more: "--sheets" becomes the name of a file, and the
    // flag of that name stays off.
    const cli::Options dashed = parse({"--processing-only", "--student", "2", "--", "--sheets", "-"});
    EXPECT_EQ(dashed.files, (std::vector<std::string>{"--sheets", "-"}));
    EXPECT_TRUE(dashed.processingOnly);
    EXPECT_FALSE(dashed.sheets);
}

TEST(CommandLine, AnalysisChoices)
{
    // In "--instrument-error=R=" the first "=" ends the option's name, and the rest, "R=", is its
    // value: the quantity R with an empty error. The confidence is written with a comma and is
    // read as 0.99.
    const cli::Options o = parse({"--analysis", "--confidence", "0,99", "--instrument-error", "D1=0.05",
                                  "--instrument-error=R=", "--exclude", "12", "--exclude=2", "--exclude", "20",
                                  "--exclude", "10", "--exclude", "3", "--profile", "p.ini", "a", "b"});
    EXPECT_EQ(o.mode, cli::Mode::Analysis);
    EXPECT_EQ(o.confidence, 0.99);
    // The entry is an optional inside an optional. The outer one tells whether the option was
    // given for the quantity, the inner one whether it held a number: 0.05 for D1, given but empty
    // for R, not given for D2.
    EXPECT_EQ(o.instrumentError[quantity("D1")], std::optional<double>(0.05));
    // Fatal, because the next line dereferences the outer optional.
    ASSERT_TRUE(o.instrumentError[quantity("R")].has_value());
    EXPECT_FALSE(o.instrumentError[quantity("R")]->has_value()); // exact, whatever the document says
    EXPECT_FALSE(o.instrumentError[quantity("D2")].has_value()); // the document's own
    // The rows come back sorted, though they were given as 12, 2, 20, 10, 3. Five are accepted
    // because the limit of three holds for each series: 2, 3 and 10 are dry, 12 and 20 wet.
    EXPECT_EQ(o.excluded, (std::vector<int>{2, 3, 10, 12, 20}));
    EXPECT_EQ(o.profile, "p.ini");
    EXPECT_FALSE(o.json);
    EXPECT_EQ(o.files, (std::vector<std::string>{"a", "b"}));
}

TEST(CommandLine, ConfidenceLevels)
{
    // A point and a comma are both understood, and "0.9" is the same level as "0.90". The level is
    // compared exactly, so it has to be the very double of the literal. Only the first entry
    // spells out the pair; the others take their type from it.
    for (const auto &[text, level] : {std::pair{"0.90", 0.90}, {"0,95", 0.95}, {"0.99", 0.99}, {"0.9", 0.90}})
        EXPECT_EQ(parse({"--json", "--confidence", text, "a"}).confidence, level) << text;
}

TEST(CommandLine, JsonAloneIsTheAnalysisAsJson)
{
    const cli::Options o = parse({"--json", "--no-profile", "a"});
    // Without --check the option decides the mode and also sets the flag; the two have to agree.
    EXPECT_EQ(o.mode, cli::Mode::Json);
    EXPECT_TRUE(o.json);
    EXPECT_TRUE(o.noProfile);
}

TEST(CommandLine, Check)
{
    // The plain table: a profile and a separator are allowed with the recheck, and neither JSON
    // nor a grades file is switched on by them.
    const cli::Options table = parse({"--check", "dir", "--profile", "p.ini", "--decimal-separator", "."});
    EXPECT_EQ(table.mode, cli::Mode::Check);
    EXPECT_FALSE(table.json);
    EXPECT_FALSE(table.grades);
    EXPECT_EQ(table.profile, "p.ini");
    EXPECT_EQ(table.separator, '.');

    // Together with --check the option --json changes only the form of the output: the mode stays
    // Check and not Json. 1024 is the largest number of jobs taken, and "-" may stand beside a
    // folder.
    const cli::Options lines = parse({"--check", "--json", "--grades", "g.csv", "--grades-format", "moodle",
                                      "--jobs", "1024", "--no-profile", "dir", "-"});
    EXPECT_EQ(lines.mode, cli::Mode::Check);
    EXPECT_TRUE(lines.json);
    EXPECT_EQ(lines.grades, "g.csv");
    EXPECT_TRUE(lines.moodle);
    EXPECT_EQ(lines.jobs, 1024u);
    EXPECT_TRUE(lines.noProfile);
    EXPECT_EQ(lines.files, (std::vector<std::string>{"dir", "-"}));

    // Naming the csv format is the same as leaving the format out: only "moodle" sets the flag.
    EXPECT_FALSE(parse({"--check", "--grades", "g.csv", "--grades-format", "csv", "--jobs", "1", "d"}).moodle);
    // The lower end of the range, given with "=".
    EXPECT_EQ(parse({"--check", "--jobs=1", "d"}).jobs, 1u);
}

// --help and --version need no file and refuse no combination, but an unknown option still stops them.
TEST(CommandLine, HelpAndVersion)
{
    EXPECT_TRUE(parse({"--help"}).help);
    // Two files with --sheets would be refused without the -h in front, so the request for help
    // has to be looked at before the combinations are.
    EXPECT_TRUE(parse({"-h", "--sheets", "a", "b"}).help);
    EXPECT_TRUE(parse({"-V"}).version);
    // Here a file is lacking and --student clashes with --check, yet the version is still given.
    EXPECT_TRUE(parse({"--version", "--check", "--student", "2"}).version);
    EXPECT_FALSE(parse({"--version"}).help);
    // An unknown option is refused while the options are being read, so a --help before it does
    // not rescue the command line.
    EXPECT_EQ(refusal({"--help", "--bogus"}), "неизвестный ключ «--bogus»");
}

} // namespace
