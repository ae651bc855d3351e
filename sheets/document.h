#pragma once
// The document file: a measurement sheet as UTF-8 CSV (';' separated, RFC 4180 quoting, a BOM and LF
// line ends when written; with or without BOM, LF or CRLF when read), exactly 21 records of 11 fields.
#include <stdexcept>
#include <string>
#include <string_view>

#include "sheets/sheet.h"

namespace sheets {

inline constexpr std::size_t kMaxDocumentBytes = 1024 * 1024;

// A file that is not a document. line() is the 1-based line where the fault was found (0 for the whole
// file); what() is a Russian sentence naming the line and the fault.
class DocumentError : public std::runtime_error {
public:
    DocumentError(int line, const std::string &message);
    int line() const noexcept { return m_line; }

private:
    int m_line;
};

// The whole document text of a measurement sheet, BOM first.
std::string saveDocument(const TSheet &measurement);

// Replaces rows 1-20 of the sheet with the document's texts; row 0 of the file is ignored. On any fault
// throws DocumentError and leaves the sheet untouched.
void loadDocument(std::string_view bytes, TSheet &measurement);

// One CSV record of the document's dialect (fields quoted only where needed), without the line end.
std::string csvRecord(const TSheet &sheet, int row);

} // namespace sheets
