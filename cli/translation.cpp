#include "cli/translation.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace cli {

namespace {

constexpr const char *kDomain = "talviro-calc";

// Written once by setLanguage before any thread starts, read by all of them afterwards.
Language g_language = Language::Russian;
bool g_bound = false;

// The language a locale or LANGUAGE entry names ("en_GB.UTF-8" names "en"); none for "C", "POSIX" and
// their variants, or an empty entry.
std::optional<std::string> namedLanguage(std::string_view name)
{
    const std::size_t end = name.find_first_of("_.@");
    const std::string_view code = name.substr(0, end);
    if (code.empty() || code == "C" || code == "POSIX")
        return std::nullopt;
    return std::string(code);
}

// The plural form of n in Russian: for 1, 21, 101 …, for 2–4, 22–24 …, else the many form.
unsigned long russianForm(unsigned long long n)
{
    return n % 10 == 1 && n % 100 != 11 ? 0 : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2;
}

std::filesystem::path catalogueFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path prefix = program.parent_path().parent_path();
        for (const std::filesystem::path &folder : {prefix / "locale", prefix / "share" / "locale"})
            if (std::filesystem::exists(folder / "en" / "LC_MESSAGES" / "talviro-calc.mo", error))
                return folder;
    }
    return "/usr/share/locale";
}

} // namespace

std::optional<Language> languageNamed(std::string_view code)
{
    if (code == "ru")
        return Language::Russian;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

Language systemLanguage()
{
    std::optional<std::string> named;
    if (const char *list = std::getenv("LANGUAGE"); list != nullptr) {
        std::string_view rest(list);
        while (!named && !rest.empty()) {
            const std::size_t colon = rest.find(':');
            named = namedLanguage(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (named)
            break;
        if (const char *value = std::getenv(variable); value != nullptr && *value != '\0')
            named = namedLanguage(value);
    }
    return named == "en" ? Language::English : Language::Russian;
}

void setLanguage(Language language)
{
    g_language = language;
    // gettext reads LANGUAGE before the locale, but not in the "C" locale: there the messages' locale
    // becomes C.UTF-8, which changes nothing else.
    ::setenv("LANGUAGE", language == Language::English ? "en" : "ru", 1);
    const char *messages = std::setlocale(LC_MESSAGES, "");
    if (messages == nullptr || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    const std::string folder = catalogueFolder().string();
    g_bound = ::bindtextdomain(kDomain, folder.c_str()) != nullptr &&
              ::bind_textdomain_codeset(kDomain, "UTF-8") != nullptr;
}

Language currentLanguage()
{
    return g_language;
}

const char *tr(const char *text)
{
    if (!g_bound || g_language == Language::Russian)
        return text;
    return ::dgettext(kDomain, text);
}

std::string trn(const char *one, const char *few, const char *many, unsigned long long n)
{
    const char *forms[] = {one, few, many};
    const char *form = forms[russianForm(n)];
    if (g_bound) {
        // A catalogue's form; gettext gives back the source's own when it has none.
        const char *found = ::dngettext(kDomain, one, many, static_cast<unsigned long>(n));
        if (found != one && found != many)
            form = found;
        else if (g_language == Language::English)
            form = n == 1 ? one : many;
    }
    std::string text = form;
    const std::string number = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

std::string formatted(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        if (pattern[k] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < arguments.size()) {
            text += *(arguments.begin() + (next - '1'));
            ++k;
        } else {
            text += pattern[k];
        }
    }
    return text;
}

} // namespace cli
