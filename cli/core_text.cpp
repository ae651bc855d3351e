#include "cli/core_text.h"

#include <libintl.h>

#include "cli/translation.h"

namespace cli {

namespace {

constexpr const char *kTextDomain = "talviro-calc";

} // namespace

std::string coreText(const sheets::CodedText &text)
{
    // Russian is the source: the core's own table gives it, plural forms included.
    if (currentLanguage() == Language::Russian)
        return sheets::russianText(text);
    const auto lookup = [](const sheets::TextTemplate &entry,
                           std::optional<long long> count) -> std::optional<std::string> {
        // The core's texts carry the context "sheets": gettext keys them "sheets\4<text>", and hands
        // back the very key it was given when the catalogue has no translation.
        const std::string key = std::string("sheets\4") + entry.source;
        const char *translated =
            count ? dngettext(kTextDomain, key.c_str(), key.c_str(),
                              static_cast<unsigned long>(*count < 0 ? -*count : *count))
                  : dgettext(kTextDomain, key.c_str());
        if (translated == key.c_str())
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
