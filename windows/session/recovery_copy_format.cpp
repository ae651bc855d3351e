#include "windows/session/recovery_copy_format.h"

#include <charconv>
#include <cstdint>

namespace talviro {

namespace {

constexpr std::string_view kMagicWithoutPath = "TALVIRO-RECOVERY 1\n";
constexpr std::string_view kMagic = "TALVIRO-RECOVERY 2\n";
// More digits than any count of bytes a copy can hold; a longer run of digits is damage.
constexpr std::size_t kMaxCountDigits = 18;

void appendCounted(std::string &bytes, std::string_view text)
{
    bytes += std::to_string(text.size());
    bytes += '\n';
    bytes += text;
    bytes += '\n';
}

// A counted text at the front of bytes (its byte count, a line end, the text, a line end), which is
// taken off bytes; nothing when the count cannot be trusted.
std::optional<std::string> takeCounted(std::string_view &bytes)
{
    const std::size_t countEnd = bytes.find('\n');
    if (countEnd == std::string_view::npos || countEnd == 0 || countEnd > kMaxCountDigits)
        return std::nullopt;
    const std::string_view digits = bytes.substr(0, countEnd);
    // Digits as the writer writes them: no sign, no blanks, no leading zero.
    if (digits.find_first_not_of("0123456789") != std::string_view::npos ||
        (digits.size() > 1 && digits.front() == '0'))
        return std::nullopt;
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    const std::string_view rest = bytes.substr(countEnd + 1);
    // The text and its line end must both be there: compared before anything is added to the count.
    if (count >= rest.size() || rest[static_cast<std::size_t>(count)] != '\n')
        return std::nullopt;
    const auto size = static_cast<std::size_t>(count);
    std::string text(rest.substr(0, size));
    bytes = rest.substr(size + 1);
    return text;
}

} // namespace

std::string encodeRecoveryCopy(std::string_view student, std::string_view documentPath, std::string_view document)
{
    std::string bytes(kMagic);
    appendCounted(bytes, student);
    appendCounted(bytes, documentPath);
    bytes += document;
    return bytes;
}

std::optional<RecoveryCopyContents> parseRecoveryCopy(std::string_view bytes)
{
    const bool withPath = bytes.starts_with(kMagic);
    if (!withPath && !bytes.starts_with(kMagicWithoutPath))
        return std::nullopt;
    bytes.remove_prefix(kMagic.size());
    RecoveryCopyContents contents;
    std::optional<std::string> student = takeCounted(bytes);
    if (!student)
        return std::nullopt;
    contents.student = std::move(*student);
    if (withPath) {
        std::optional<std::string> path = takeCounted(bytes);
        if (!path)
            return std::nullopt;
        contents.documentPath = std::move(*path);
    }
    contents.document = std::string(bytes);
    return contents;
}

} // namespace talviro
