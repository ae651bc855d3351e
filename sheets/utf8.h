#pragma once
// Strict UTF-8, as the files the program reads must be: no overlong forms, no surrogates, nothing above
// U+10FFFF, no sequence cut short.
#include <cstddef>
#include <optional>
#include <string_view>

namespace sheets {

// The offset of the first byte that does not start a valid sequence, or nothing when all of text is.
std::optional<std::size_t> firstInvalidUtf8(std::string_view text);

} // namespace sheets
