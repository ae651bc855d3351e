#pragma once
// The key records after the measurement sheet, read and written. Not for use outside sheets/document.cpp
// and its tests: the document's public face is sheets/document.h.
#include <span>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "sheets/document_types.h"

namespace sheets::detail {

// One CSV record of the document as read, with the line it starts on.
struct DocumentRecord {
    int line;
    std::vector<std::string> fields;
};

// A record whose every field is empty: a blank line, or one of separators and empty quotes alone.
bool isBlank(const DocumentRecord &record);

// A typed text as a message quotes it: in guillemets, cut at a line break or after 40 characters ("…").
std::string shownText(std::string_view text);

// The record stating how the document's numbers are written.
bool isSeparatorRecord(const DocumentRecord &record);

// Throws DocumentError for the line (0: the whole file) with the fault as the sentence "Строка N: fault.".
[[noreturn]] void documentFault(int line, const std::string &fault);

// The extras the records after the sheet hold. A key record may have empty fields after its text (a
// spreadsheet writes every row as wide as its widest one). Throws DocumentError naming the line of the
// first record that is not a key and its text, or whose text does not read for its key.
DocumentExtras readKeyRecords(std::span<const DocumentRecord> records);

// The key records of the extras as key and text, in the order they are written. Throws
// std::invalid_argument for extras that would not read back as they are (a level P other than 0.90,
// 0.95 and 0.99, a negative or infinite limit, rows out of order, an empty or known key among the others).
std::vector<std::pair<std::string, std::string>> keyRecords(const DocumentExtras &extras);

} // namespace sheets::detail
