// The language of talviro-calc and its texts: the choice from the environment, the counted texts in
// both languages with the build's catalogues and, in Russian, without them, and the placing of arguments.
#include <gtest/gtest.h>
#include <libintl.h>

#include <cstdlib>
#include <string>

#include "cli/command_line.h"
#include "cli/translation.h"

namespace {

// The environment of one case, put back afterwards.
class Environment {
public:
    // All four variables are cleared first, so a case sees only what it names and nothing of the
    // shell that started the tests.
    Environment(std::initializer_list<std::pair<const char *, const char *>> values)
    {
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            ::unsetenv(name);
        for (const auto &[name, value] : values)
            ::setenv(name, value, 1);
    }
    // Leaves the four unset, so that nothing of one case reaches the next.
    ~Environment()
    {
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            ::unsetenv(name);
    }
};

// LANGUAGE is asked first, as a list split at colons: in "::en" the empty entries are passed over
// and "en" decides, while in "de:en" the "de" decides, and what is not English becomes Russian.
// After it come LC_ALL, LC_MESSAGES and LANG, the first that is not empty.
TEST(Language, FromTheEnvironment)
{
    using cli::Language;
    const struct {
        const char *name;
        std::initializer_list<std::pair<const char *, const char *>> values;
        Language language;
    } cases[] = {
        {"nothing set", {}, Language::Russian},
        {"C.UTF-8, as the tests run", {{"LANG", "C.UTF-8"}}, Language::Russian},
        {"POSIX", {{"LC_ALL", "POSIX"}}, Language::Russian},
        {"a Russian seat", {{"LANG", "ru_RU.UTF-8"}}, Language::Russian},
        {"LANGUAGE over the locale", {{"LANGUAGE", "en"}, {"LANG", "ru_RU.UTF-8"}}, Language::English},
        {"LANGUAGE's first entry decides", {{"LANGUAGE", "en_GB:ru"}}, Language::English},
        {"another language first: Russian", {{"LANGUAGE", "de:en"}, {"LANG", "en_US.UTF-8"}}, Language::Russian},
        {"empty entries name nothing", {{"LANGUAGE", "::en"}}, Language::English},
        {"LANGUAGE=C names no language", {{"LANGUAGE", "C"}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {"LC_ALL over LC_MESSAGES", {{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, Language::Russian},
        {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, Language::English},
        {"an empty LC_ALL is not set", {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {"a modifier", {{"LANG", "en@quot"}}, Language::English},
        {"a name that only starts like English", {{"LANG", "eng"}}, Language::Russian},
    };
    for (const auto &c : cases) {
        // Has to live until the language has been read, as its destructor clears the variables.
        const Environment environment(c.values);
        EXPECT_EQ(cli::systemLanguage(), c.language) << c.name;
    }
}

TEST(Language, NamedOnTheCommandLine)
{
    EXPECT_EQ(cli::languageNamed("ru"), cli::Language::Russian);
    EXPECT_EQ(cli::languageNamed("en"), cli::Language::English);
    // Only the exact names count: "en_US", whose like is understood in the environment, is refused
    // here, and so are capitals.
    for (const char *other : {"", "EN", "en_US", "de", "rus"})
        EXPECT_FALSE(cli::languageNamed(other)) << other;
}

TEST(Language, ArgumentBeforeTheOptionsAreRead)
{
    // Puts the program's name in front, as main receives it, so that the words start at index 1.
    // The casts only fit the type of argv; the literals behind them must not be written to.
    const auto of = [](std::initializer_list<const char *> words) {
        std::vector<char *> argv{const_cast<char *>("talviro-calc")};
        for (const char *word : words)
            argv.push_back(const_cast<char *>(word));
        return cli::languageArgument(static_cast<int>(argv.size()), argv.data());
    };
    // Both spellings are found, before a file's name or after it.
    EXPECT_EQ(of({"--lang", "en", "x.csv"}), cli::Language::English);
    EXPECT_EQ(of({"x.csv", "--lang=en"}), cli::Language::English);
    EXPECT_EQ(of({"--lang=en", "--lang", "ru"}), cli::Language::Russian); // the last one, as getopt reads it
    EXPECT_FALSE(of({"--", "--lang=en"}));                             // a file's name after "--"
    // A missing value or an unknown language gives no answer here instead of an error.
    EXPECT_FALSE(of({"--lang"}));
    EXPECT_FALSE(of({"--lang=de"}));
}

struct CountedCase {
    unsigned long long n;
    const char *russian, *english;
};
// The Russian forms for 1, 2–4 and 5–20 repeat each ten but for 11–14; English has one and many.
const CountedCase kCounted[] = {
    {0, "0 работ", "0 documents"},     {1, "1 работа", "1 document"},     {2, "2 работы", "2 documents"},
    {4, "4 работы", "4 documents"},    {5, "5 работ", "5 documents"},     {11, "11 работ", "11 documents"},
    {12, "12 работ", "12 documents"},  {14, "14 работ", "14 documents"},  {21, "21 работа", "21 documents"},
    {22, "22 работы", "22 documents"}, {25, "25 работ", "25 documents"},  {101, "101 работа", "101 documents"},
    {111, "111 работ", "111 documents"}, {112, "112 работ", "112 documents"}, {1021, "1021 работа", "1021 documents"},
};

// The three forms are those for 1, for 2 to 4 and for the rest. 22 ends in 2 and is not among 12
// to 14, so it takes the second, "22 работы"; 111 ends in 11 and takes the third, "111 работ".
std::string counted(unsigned long long n)
{
    return cli::trn("%n работа", "%n работы", "%n работ", n);
}

// The choice made by setLanguage outlasts a test, so this one stands before the first that calls
// it.
TEST(CountedText, RussianWithoutCatalogues)
{
    // A program that never chose its language (a test of another module) speaks the Russian source.
    for (const CountedCase &c : kCounted)
        EXPECT_EQ(counted(c.n), c.russian) << c.n;
}

TEST(CountedText, BothLanguagesWithTheBuildsCatalogues)
{
    // Keeps the language variables of the machine out of the test; the language then comes from
    // setLanguage alone.
    const Environment environment({{"LANG", "C.UTF-8"}});
    for (const auto language : {cli::Language::Russian, cli::Language::English}) {
        cli::setLanguage(language, TALVIRO_CATALOGUE_DIR);
        // Each number is tried in both languages, since they split differently: 21 takes the
        // singular in Russian but the plural in English.
        for (const CountedCase &c : kCounted)
            EXPECT_EQ(counted(c.n), language == cli::Language::English ? c.english : c.russian) << c.n;
        EXPECT_STREQ(_("верно"), language == cli::Language::English ? "correct" : "верно");
        // A context keeps texts apart: the command line's "верно" is not the core's.
        EXPECT_EQ(cli::trc("sheets", "верно"), "верно");
        EXPECT_EQ(cli::trnc("sheets", "%n опытов", 5), "5 опытов");
    }
    // Later tests start from Russian again. The lookup below passes only two source forms and
    // neither is "%n работы", so that answer can come only from the catalogue.
    cli::setLanguage(cli::Language::Russian, TALVIRO_CATALOGUE_DIR);
    // The Russian forms come from the Russian catalogue when it is there.
    EXPECT_STREQ(::dngettext("talviro-calc", "%n работа", "%n работ", 22), "%n работы");
}

TEST(CountedText, EnglishWithoutItsCatalogueKeepsTheSource)
{
    // A missing catalogue leaves the Russian source, in the right Russian form, rather than nothing.
    const Environment environment({{"LANG", "C.UTF-8"}});
    // The folder does not exist, so English is chosen but no text is found for it.
    cli::setLanguage(cli::Language::English, "/nonexistent");
    EXPECT_STREQ(_("верно"), "верно");
    // 1, 5 and 22 need the three different Russian forms. The English rule, one or many, would
    // treat 5 and 22 alike and give one of them the wrong ending.
    EXPECT_EQ(counted(1), "1 работа");
    EXPECT_EQ(counted(5), "5 работ");
    EXPECT_EQ(counted(22), "22 работы");
    // The language is shared by the whole process and has to be put back for the tests that
    // follow.
    cli::setLanguage(cli::Language::Russian, TALVIRO_CATALOGUE_DIR);
}

// Places are one digit, counted from 1, and the pattern is gone through once: with "группа %2" put
// in for %1, the %2 inside it is not looked at again. In "%10" the place is %1 and the 0 is plain
// text, giving "a0".
TEST(Formatted, ArgumentsInTheirPlaces)
{
    const struct {
        const char *name, *pattern;
        std::initializer_list<std::string_view> arguments;
        const char *text;
    } cases[] = {
        {"in order", "%1 из %2", {"3", "5"}, "3 из 5"},
        {"the translation's own order", "%2 of %1", {"5", "3"}, "3 of 5"},
        {"twice", "%1 и %1", {"x"}, "x и x"},
        {"an argument's own %2 stays", "%1: %2", {"группа %2", "b"}, "группа %2: b"},
        {"a place without an argument stays", "%1 %3", {"a", "b"}, "a %3"},
        {"%0 and a lone % stay", "%0 100 % %", {"a"}, "%0 100 % %"},
        {"%10 is %1 then 0", "%10", {"a"}, "a0"},
        {"empty argument", "«%1»", {""}, "«»"},
    };
    // The case's name is printed because several patterns look alike in a failure message.
    for (const auto &c : cases)
        EXPECT_EQ(cli::formatted(c.pattern, c.arguments), c.text) << c.name;
}

} // namespace
