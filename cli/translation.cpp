/*
 * Picks the interface language, binds the gettext catalogues and turns source texts into the text
 * shown. setLanguage fills the two globals that the lookup functions read without a lock, so it
 * has to finish before another thread asks for a text. Each lookup falls back to the text passed
 * in when no catalogue is bound or an entry is absent. Counted forms then get their number through
 * withCount.
 */
#include "cli/translation.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "sheets/analysis_text.h"
#include "sheets/department_profile.h"

namespace cli {

namespace {

constexpr const char *kDomain = "talviro-calc";

// Written once by setLanguage before any thread starts, read by all of them afterwards.
Language g_language = Language::Russian;
// True only when both the folder and the UTF-8 codeset were accepted; while false no lookup calls
// gettext.
bool g_bound = false;

// The form with each "%n" replaced by n.
std::string withCount(std::string form, unsigned long long n)
{
    const std::string number = std::to_string(n);
    // The search resumes after the inserted digits: "%n из %n" with 12 becomes "12 из %n", then
    // goes on from position 2.
    for (std::size_t at = form.find("%n"); at != std::string::npos; at = form.find("%n", at + number.size()))
        form.replace(at, 2, number);
    return form;
}

std::filesystem::path catalogueFolder()
{
    std::error_code error;
    // For <build>/cli/talviro-calc the two parent_path() steps give <build>. If the link cannot be
    // read, the system folder is used.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path prefix = program.parent_path().parent_path();
        // The English catalogue decides for both languages.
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
    std::optional<sheets::InterfaceLanguage> named;
    if (const char *list = std::getenv("LANGUAGE"); list != nullptr) {
        std::string_view rest(list);
        // "fr:en" is tried as "fr", then "en"; the loop ends at the first entry that names a
        // language.
        while (!named && !rest.empty()) {
            const std::size_t colon = rest.find(':');
            named = sheets::interfaceLanguageOf(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (named)
            break;
        // An unset or empty variable, or one that names no language, leaves the choice to the
        // next.
        if (const char *value = std::getenv(variable); value != nullptr && *value != '\0')
            named = sheets::interfaceLanguageOf(value);
    }
    return named == sheets::InterfaceLanguage::English ? Language::English : Language::Russian;
}

void setLanguage(Language language, const std::string &catalogues)
{
    g_language = language;
    // gettext reads LANGUAGE before the locale, but not in the "C" locale: there the messages' locale
    // becomes C.UTF-8, which changes nothing else.
    ::setenv("LANGUAGE", language == Language::English ? "en" : "ru", 1);
    const char *messages = std::setlocale(LC_MESSAGES, "");
    // A null result means the environment names a locale the system lacks, and the category has
    // kept its former one.
    if (messages == nullptr || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    const std::string folder = catalogues.empty() ? catalogueFolder().string() : catalogues;
    // Without the codeset call gettext would convert messages to the character set of LC_CTYPE,
    // losing Cyrillic in a "C" locale.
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
    const char *form = sheets::pluralForm(static_cast<long long>(n), one, few, many).data();
    if (g_bound) {
        // A catalogue's form; gettext gives back the source's own when it has none, and then the
        // Russian form stands.
        const char *found = ::dngettext(kDomain, one, many, static_cast<unsigned long>(n));
        // Compares pointers, not contents: gettext returns the very argument when it finds
        // nothing. Its own fallback knows only one and many, so 3 would give "3 работ" instead of
        // "3 работы".
        if (found != one && found != many)
            form = found;
    }
    return withCount(form, n);
}

std::string trc(const char *context, const char *text)
{
    if (!g_bound)
        return text;
    // gettext keeps a text's context before it, joined by EOT, and gives back the key it has no entry for.
    const std::string key = std::string(context) + '\004' + text;
    const char *found = ::dgettext(kDomain, key.c_str());
    // Copied into a string because found may point into the local key; on a miss the context is
    // dropped.
    return found == key.c_str() ? std::string(text) : std::string(found);
}

std::string trnc(const char *context, const char *text, unsigned long long n)
{
    std::string form = text;
    if (g_bound) {
        const std::string key = std::string(context) + '\004' + text;
        // The same key serves as singular and plural, so one pointer test detects a miss, and text
        // then stands for every n.
        const char *found = ::dngettext(kDomain, key.c_str(), key.c_str(), static_cast<unsigned long>(n));
        if (found != key.c_str())
            form = found;
    }
    return withCount(std::move(form), n);
}

std::string formatted(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        // With two arguments "%2" takes index 1, while "%3", "%0" and a final "%" are copied as
        // written.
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
