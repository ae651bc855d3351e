#pragma once
// The bytes of a recovery copy, without Qt, so the fuzz tree reads them as the program does:
//
//     TALVIRO-RECOVERY 2\n
//     <byte count of the Student text, decimal digits without a leading zero>\n
//     <the Student text>\n
//     <byte count of the document's path, the same way>\n
//     <the document's path, empty for a document never saved>\n
//     <the measurement sheet as a document>
//
// Copies of the first format have no path part and are still read.
//
// Reading trusts nothing in the file: a count must be plain digits and name no more bytes than
// follow it, so a damaged copy is refused, never followed past its end.
#include <optional>
#include <string>
#include <string_view>

namespace talviro {

struct RecoveryCopyContents {
    std::string student;      // UTF-8, as the session held it
    std::string documentPath; // UTF-8; empty when the work had no file yet
    std::string document;     // the measurement sheet in the document format
};

std::string encodeRecoveryCopy(std::string_view student, std::string_view documentPath, std::string_view document);

// The copy's parts, or nothing when the bytes are not a copy in either layout. The document part is
// not checked here: the reader loads it into a sheet to see whether it is one.
std::optional<RecoveryCopyContents> parseRecoveryCopy(std::string_view bytes);

} // namespace talviro
