#include "windows/session/recovery_copy_format.h"

#include <charconv>
#include <cstdint>

namespace talviro {

namespace {

constexpr std::string_view kMagic = "TALVIRO-RECOVERY 1\n";
// More digits than any count of bytes a copy can hold; a longer run of digits is damage.
constexpr std::size_t kMaxCountDigits = 18;

} // namespace

std::string encodeRecoveryCopy(std::string_view student, std::string_view document)
{
    std::string bytes(kMagic);
    bytes += std::to_string(student.size());
    bytes += '\n';
    bytes += student;
    bytes += '\n';
    bytes += document;
    return bytes;
}

std::optional<RecoveryCopyContents> parseRecoveryCopy(std::string_view bytes)
{
    if (!bytes.starts_with(kMagic))
        return std::nullopt;
    bytes.remove_prefix(kMagic.size());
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
    bytes.remove_prefix(countEnd + 1);
    // The text and its line end must both be there: compared before anything is added to the count.
    if (count >= bytes.size() || bytes[static_cast<std::size_t>(count)] != '\n')
        return std::nullopt;
    const auto studentSize = static_cast<std::size_t>(count);
    return RecoveryCopyContents{std::string(bytes.substr(0, studentSize)),
                                std::string(bytes.substr(studentSize + 1))};
}

} // namespace talviro
