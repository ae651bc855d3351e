#pragma once
// Strict UTF-8, as the files the program reads must be: no overlong forms, no surrogates, nothing above
// U+10FFFF, no sequence cut short.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sheets {

// The offset of the first byte that does not start a valid sequence, or nothing when all of text is.
std::optional<std::size_t> firstInvalidUtf8(std::string_view text);

// How much of a text a message quotes: a cell may hold a megabyte, and a message echoing it whole
// floods a terminal and makes an error box wider than the screen.
constexpr std::size_t kQuotedCharacters = 80;

// At most kQuotedCharacters characters of text, followed by "…" when anything was left off. The text
// is cut only before the first byte of a character (a byte that is not a UTF-8 continuation byte).
std::string quotedExcerpt(std::string_view text);

// The text with its first character in upper case when that is a lower-case letter of the Russian
// alphabet (а–я, ё), as a sentence begins with a phrase that stands inside other texts in lower case.
// Any other text is as it was: a Latin letter is left, since a phrase may begin with a quantity's name
// ("l1"), written as it is.
std::string withCapitalFirst(std::string_view text);

} // namespace sheets
