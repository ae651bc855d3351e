#include "cli/core_text.h"

#include <libintl.h>

namespace cli {

namespace {

constexpr const char *kTextDomain = "talviro-calc";

} // namespace

std::string coreText(const sheets::CodedText &text)
{
    const auto lookup = [](const sheets::TextTemplate &entry,
                           std::optional<long long> count) -> std::optional<std::string> {
        // gettext hands back the very pointer it was given when the catalogue has no translation.
        const char *translated =
            count ? dngettext(kTextDomain, entry.source, entry.source,
                              static_cast<unsigned long>(*count < 0 ? -*count : *count))
                  : dgettext(kTextDomain, entry.source);
        if (translated == entry.source)
            return std::nullopt;
        return std::string(translated);
    };
    return sheets::renderText(text, lookup);
}

std::string messageCode(const sheets::CodedText &text)
{
    using sheets::TextCode;
    switch (text.code) {
    case TextCode::Literal:
        return {};
    case TextCode::Sentence:
    case TextCode::FileFault:
    case TextCode::WhereWhy:
        return text.args.empty() ? std::string() : messageCode(text.args.back());
    case TextCode::LineFault:
        return text.args.size() < 2 ? std::string() : messageCode(text.args[1]);
    default:
        return std::string(sheets::textCodeName(text.code));
    }
}

} // namespace cli
