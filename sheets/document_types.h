#pragma once
// What the document's reading and writing share with its key records (sheets/document_records.h): the
// error a file that is not a document raises and what the key records hold. Callers include
// sheets/document.h, which includes this.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "sheets/analysis_choices.h"

namespace sheets {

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
    // How the document says its numbers are written (the `Десятичный разделитель` record): ',' or '.';
    // unset for a document without the record (older files, spreadsheet exports).
    std::optional<char> decimalSeparator;
    WorkDetails details;
    // The Student coefficient as typed into its field; empty when none.
    std::string studentCoefficient;
    AnalysisChoices choices;
    // The records whose key the program does not know, as key and text in the order they came: kept so
    // that saving gives them back, after the known ones.
    std::vector<std::pair<std::string, std::string>> otherRecords;

    bool operator==(const DocumentExtras &) const = default;
};

} // namespace sheets
