/*
 * Checks and edits UTF-8 at the byte level: a strict validator, a cut at a character limit and a
 * capital for a leading Russian letter. The functions share no state and don't call one another.
 * Only the validator judges well-formedness; the other two match byte patterns, so ill-formed text
 * passes through them unreported.
 */
#include "sheets/utf8.h"

#include <cstdint>
#include <cstring>

namespace sheets {

std::optional<std::size_t> firstInvalidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of ASCII, most of a document, eight bytes at a time.
        for (std::uint64_t word = 0; i + sizeof word <= text.size(); i += sizeof word) {
            std::memcpy(&word, text.data() + i, sizeof word);
            // A set top bit in any of the eight bytes means non-ASCII; the mask is symmetric, so
            // byte order doesn't matter.
            if ((word & 0x8080808080808080ULL) != 0)
                break;
        }
        if (i >= text.size())
            break;
        const auto b = static_cast<unsigned char>(text[i]);
        int length = 0;
        unsigned char low = 0x80, high = 0xBF; // range of the second byte
        if (b < 0x80)
            length = 1;
        else if (b >= 0xC2 && b <= 0xDF)
            length = 2;
        else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            // E0 A0 starts at U+0800, so overlong forms fail; ED 9F ends at U+D7FF, just below the
            // surrogates.
            if (b == 0xE0)
                low = 0xA0;
            else if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0)
                low = 0x90;
            else if (b == 0xF4)
                high = 0x8F;
        }
        // Length is still 0 for leads 80–C1 and F5–FF. The size test must precede the loop, which
        // reads the following bytes.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = k == 1 ? (c >= low && c <= high) : (c >= 0x80 && c <= 0xBF);
        }
        if (!valid)
            return i;
        i += static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

std::string quotedExcerpt(std::string_view text)
{
    std::size_t end = 0, characters = 0;
    while (end < text.size()) {
        // Only first bytes are counted, so exactly 80 characters return whole and the 81st
        // triggers the cut before it.
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && characters++ == kQuotedCharacters)
            return std::string(text.substr(0, end)) + "…";
        ++end;
    }
    return std::string(text);
}

std::string withCapitalFirst(std::string_view text)
{
    std::string result(text);
    if (result.size() < 2)
        return result;
    const auto lead = static_cast<unsigned char>(result[0]);
    const auto next = static_cast<unsigned char>(result[1]);
    // а–п are D0 B0–BF, р–я D1 80–8F, ё D1 91; А–П are D0 90–9F, Р–Я D0 A0–AF, Ё D0 81.
    char32_t letter = 0;
    if (lead == 0xD0 && next >= 0xB0 && next <= 0xBF)
        letter = 0x0430 + (next - 0xB0);
    else if (lead == 0xD1 && next >= 0x80 && next <= 0x8F)
        letter = 0x0440 + (next - 0x80);
    else if (lead == 0xD1 && next == 0x91)
        letter = 0x0451;
    if (letter == 0)
        return result;
    // ё lies 0x50 above Ё, the others 0x20 above their capitals. The lead byte may change too: р
    // (D1 80) becomes Р (D0 A0).
    const char32_t capital = letter == 0x0451 ? 0x0401 : letter - 0x20;
    result[0] = static_cast<char>(0xC0 | (capital >> 6));
    result[1] = static_cast<char>(0x80 | (capital & 0x3F));
    return result;
}

} // namespace sheets
