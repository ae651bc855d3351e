// The user's decimal separator from the locale the environment names, and the warning when that locale
// is not installed: it names the variable the C library looks at first (LC_ALL, LC_NUMERIC, LANG),
// skipping empty ones.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "cli/locale_separator.h"

namespace {

// Sets the three variables (nullptr: unset) for as long as it lives.
class Environment {
public:
    // An empty string sets the variable to nothing, which is another case than nullptr; the tests
    // use both.
    Environment(const char *all, const char *numeric, const char *lang)
    {
        set("LC_ALL", all);
        set("LC_NUMERIC", numeric);
        set("LANG", lang);
    }
    ~Environment()
    {
        // An empty optional means the variable was not set, so it is removed again rather than set
        // to "".
        for (const auto &[name, value] : m_saved)
            value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
        // The locale is state of the whole process; a test that leaves early would otherwise pass
        // its locale on to the next.
        std::setlocale(LC_ALL, "C");
    }
    // A copy would put the old values back a second time, perhaps in the middle of another case.
    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;

private:
    void set(const char *name, const char *value)
    {
        const char *old = std::getenv(name);
        // The old value is copied before setenv runs, since the pointer from getenv may not
        // survive a change to the environment. The name is kept as a pointer, which is enough for
        // the literals passed here.
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    std::vector<std::pair<const char *, std::optional<std::string>>> m_saved;
};

// The whole warning is compared, so a change of its wording has to be made here as well.
std::string missing(const std::string &name)
{
    return "локаль «" + name +
           "» не установлена в системе, поэтому числа читаются и пишутся с точкой; другой десятичный "
           "разделитель задаёт ключ --decimal-separator (например, --decimal-separator ,)";
}

TEST(UserDecimalSeparator, LocaleNotInstalled)
{
    const struct {
        const char *all, *numeric, *lang;
        // The locale the warning must name. In the last case LC_ALL decides although both other
        // variables name an installed locale.
        std::string named;
    } cases[] = {
        {nullptr, nullptr, "xx_YY.UTF-8", "xx_YY.UTF-8"},
        {"", "", "xx_YY.UTF-8", "xx_YY.UTF-8"},
        {nullptr, "xx_ZZ.UTF-8", "C.UTF-8", "xx_ZZ.UTF-8"},
        {"xx_AA.UTF-8", "C.UTF-8", "C.UTF-8", "xx_AA.UTF-8"},
    };
    for (const auto &c : cases) {
        const Environment environment(c.all, c.numeric, c.lang);
        const cli::LocaleSeparator separator = cli::userDecimalSeparator();
        EXPECT_EQ(separator.warning, missing(c.named)) << c.named;
        EXPECT_EQ(separator.separator, '.');
        // With nullptr setlocale only asks. The lookup must leave "C" in force, or the C library's
        // number functions would start to use the user's separator.
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    }
}

TEST(UserDecimalSeparator, InstalledLocales)
{
    {
        const Environment environment(nullptr, nullptr, "C.UTF-8");
        const cli::LocaleSeparator separator = cli::userDecimalSeparator();
        EXPECT_FALSE(separator.warning);
        EXPECT_EQ(separator.separator, '.');
    }
    {
        const Environment environment(nullptr, nullptr, nullptr);
        EXPECT_FALSE(cli::userDecimalSeparator().warning);
    }
    // A successful probe also switches the locale, hence the reset to "C" below. The checks above
    // have already run when the test is skipped here.
    if (std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") == nullptr)
        GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    std::setlocale(LC_NUMERIC, "C");
    // The empty LC_ALL is passed over and LC_NUMERIC wins over LANG, so the comma is expected.
    const Environment environment("", "ru_RU.UTF-8", "C.UTF-8");
    const cli::LocaleSeparator separator = cli::userDecimalSeparator();
    EXPECT_FALSE(separator.warning);
    EXPECT_EQ(separator.separator, ',');
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

} // namespace
