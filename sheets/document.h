#pragma once
// The document file: a measurement sheet as UTF-8 CSV (';' separated, RFC 4180 quoting, a BOM and LF
// line ends when written; with or without BOM, LF or CRLF when read): 21 records of 11 fields, then
// optionally key records of two fields, a key and its text, which hold the work's details, the analysis
// choices and any keys the program does not know. What a spreadsheet writes is read too: ';' or tab
// separated (as the first record shows), records without their empty last fields, blank records at
// the end. docs/document-format.md describes it whole.
#include <string>
#include <string_view>

#include "sheets/document_types.h"
#include "sheets/sheet.h"

namespace sheets {

inline constexpr std::size_t kMaxDocumentBytes = 1024 * 1024;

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
// DocumentError and leaves both untouched; a fault is also a separator record that is not one character
// ',' or '.', one given twice, and one that contradicts the cells (see documentNumberForm).
void loadDocument(std::string_view bytes, TSheet &measurement, DocumentExtras &extras);
// The same for a caller that keeps no extras: the key records are read, so a document opens or is
// rejected alike for every caller, and what they hold is dropped.
void loadDocument(std::string_view bytes, TSheet &measurement);

// How a document's numbers are written.
struct NumberForm {
    char separator = ','; // the separator its numbers are read with
    bool stated = false;  // the document says so in its record
    bool found = false;   // at least one cell holds a number written with a separator
    bool mixed = false;   // cells hold numbers written with a comma and others written with a point
    bool operator==(const NumberForm &) const = default;
};

// The separator of a document: the one its record states; else the one with which every cell that is a
// number written with a separator reads (rows 1-20 and the Student coefficient); where both forms occur,
// the more frequent one (a comma on a tie); where none occurs, `fallback`. A text is a number in a form
// when it holds that separator and reads as a number with it. loadDocument has refused a document
// whose record names one separator while its cells hold numbers only in the other.
NumberForm documentNumberForm(const TSheet &measurement, const DocumentExtras &extras, char fallback);

// The text with its separator `from` replaced by `to` when it is a number written with `from`; any other
// text unchanged. Nothing else of the text changes (blanks, digits, exponent).
std::string convertedNumberText(std::string_view text, char from, char to);
// The same for every cell of rows 1 to the last (row 0 holds headings); the number of cells changed.
int convertNumberTexts(TSheet &sheet, char from, char to);

// "запятая" or "точка", as messages name a separator.
const char *separatorName(char separator);
// "с запятой" or "с точкой": how numbers are written.
const char *separatorWith(char separator);

// One CSV record of the document's dialect (fields quoted only where needed), without the line end.
std::string csvRecord(const TSheet &sheet, int row);

} // namespace sheets
