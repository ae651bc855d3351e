#pragma once
// The bytes of a recovery copy, without Qt, so the fuzz tree reads them as the program does:
//
//     TALVIRO-RECOVERY 1\n
//     <byte count of the Student text, decimal digits without a leading zero>\n
//     <the Student text>\n
//     <the measurement sheet as a document>
//
// Reading trusts nothing in the file: the count must be plain digits and name no more bytes than
// follow it, so a damaged copy is refused, never followed past its end.
#include <optional>
#include <string>
#include <string_view>

namespace talviro {

struct RecoveryCopyContents {
    std::string student;  // UTF-8, as the session held it
    std::string document; // the measurement sheet in the document format
};

std::string encodeRecoveryCopy(std::string_view student, std::string_view document);

// The copy's parts, or nothing when the bytes are not a copy in this layout. The document part is
// not checked here: the reader loads it into a sheet to see whether it is one.
std::optional<RecoveryCopyContents> parseRecoveryCopy(std::string_view bytes);

} // namespace talviro
