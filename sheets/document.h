#pragma once
// The document file: a measurement sheet as UTF-8 CSV (';' separated, RFC 4180 quoting, a BOM and LF
// line ends when written; with or without BOM, LF or CRLF when read): 21 records of 11 fields, then
// optionally key records of two fields, a key and its text, which hold the work's details, the analysis
// choices and any keys the program does not know. What a spreadsheet writes is read too: ';' or tab
// separated (as the first record shows), records without their empty last fields, blank records at
// the end. docs/document-format.md describes it whole.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheets/analysis_choices.h"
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

// What the key records after the sheet hold.
struct DocumentExtras {
    WorkDetails details;
    AnalysisChoices choices;
    // The records whose key the program does not know, as key and text in the order they came: kept so
    // that saving gives them back, after the known ones.
    std::vector<std::pair<std::string, std::string>> otherRecords;

    bool operator==(const DocumentExtras &) const = default;
};

// The whole document text of a measurement sheet and its extras, BOM first: the sheet's 21 records, then
// a key record for each detail that is not empty, the level P if set, each limit of error set (in
// quantity order), each excluded row (ascending), and the other records. Throws std::invalid_argument
// for extras that would not read back as they are: a level P other than 0.90, 0.95 and 0.99, a limit that
// is negative or not finite, excluded rows not ascending within 1-20, one of the other records with an
// empty key or one the program knows.
std::string saveDocument(const TSheet &measurement, const DocumentExtras &extras);
// The same with no extras: the sheet's 21 records alone.
std::string saveDocument(const TSheet &measurement);

// Replaces rows 1-20 of the sheet with the document's texts (row 0 of the file is ignored) and the
// extras with what the key records hold (all unset for a document of 21 records). On any fault throws
// DocumentError and leaves both untouched.
void loadDocument(std::string_view bytes, TSheet &measurement, DocumentExtras &extras);
// The same for a caller that keeps no extras: the key records are read, so a document opens or is
// rejected alike for every caller, and what they hold is dropped.
void loadDocument(std::string_view bytes, TSheet &measurement);

// One CSV record of the document's dialect (fields quoted only where needed), without the line end.
std::string csvRecord(const TSheet &sheet, int row);

} // namespace sheets
