#include "sheets/document.h"

#include <algorithm>
#include <span>
#include <vector>

#include "sheets/document_records.h"
#include "sheets/errors.h"
#include "sheets/number_text.h"
#include "sheets/utf8.h"
#include "sheets/measurement_sheet.h"

namespace sheets {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

using detail::DocumentRecord;

[[noreturn]] void fail(int line, const CodedText &fault)
{
    // Line 0 stands for the whole file; the fault is then a sentence of its own.
    if (line > 0)
        throw DocumentError(line, CodedText(TextCode::LineFault, {std::to_string(line), fault}));
    throw DocumentError(0, CodedText(TextCode::FileFault, {fault}));
}

int lineAt(std::string_view text, std::size_t offset)
{
    int line = 1;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n')
            ++line;
    return line;
}

// The whole text must be UTF-8; the fault is named with its line.
void checkUtf8(std::string_view text)
{
    if (const std::optional<std::size_t> at = firstInvalidUtf8(text))
        fail(lineAt(text, *at), CodedText(TextCode::NotUtf8));
}

// The field separator, taken from the first record: a tab where that record has a tab and no ';'
// outside quotes (a spreadsheet's tab-separated export), otherwise ';'. A first record with both
// outside quotes could be read either way, so the file is refused rather than guessed at.
char detectSeparator(std::string_view text)
{
    bool quoted = false;
    bool semicolon = false;
    bool tab = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted; // a doubled quote turns it back at once
        else if (!quoted && c == '\n')
            break;
        else if (!quoted && c == ';')
            semicolon = true;
        else if (!quoted && c == '\t')
            tab = true;
    }
    if (semicolon && tab)
        fail(1, CodedText(TextCode::FieldSeparatorAmbiguous));
    return tab ? '\t' : ';';
}

// Splits the text into records of fields parted by the separator. A quoted field may hold the
// separator, doubled quotes, CR and LF; outside quotes a record ends at LF or CRLF. The last record's
// line end may be missing, so an empty text has no records and a text ending in an empty line has an
// empty last record.
std::vector<DocumentRecord> parseRecords(std::string_view text, char separator)
{
    std::vector<DocumentRecord> records;
    records.reserve(kMeasurementRows + 16); // the sheet's records and the keys a document has
    std::size_t i = 0;
    int line = 1;
    while (i < text.size()) {
        DocumentRecord record{line, {}};
        if (records.size() < static_cast<std::size_t>(kMeasurementRows))
            record.fields.reserve(kMeasurementColumns); // the sheet's rows; the key records have two
        for (;;) { // one field per turn
            if (i < text.size() && text[i] == '"') {
                std::string field;
                const int quoteLine = line;
                ++i;
                for (;;) { // a run up to the next quote at a time
                    const std::size_t quote = text.find('"', i);
                    if (quote == std::string_view::npos)
                        fail(quoteLine, CodedText(TextCode::QuoteNotClosed));
                    const std::string_view run = text.substr(i, quote - i);
                    line += static_cast<int>(std::count(run.begin(), run.end(), '\n'));
                    field += run;
                    i = quote + 1;
                    if (i < text.size() && text[i] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    break;
                }
                if (i < text.size() && text[i] != separator && text[i] != '\n' &&
                    !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
                    fail(line, CodedText(TextCode::TextAfterQuote));
                record.fields.push_back(std::move(field));
            } else {
                const std::size_t start = i;
                while (i < text.size() && text[i] != separator && text[i] != '\n') {
                    const char c = text[i];
                    if (c == '"')
                        fail(line, CodedText(TextCode::QuoteInField));
                    if (c == '\r') {
                        if (i + 1 < text.size() && text[i + 1] == '\n')
                            break;
                        fail(line, CodedText(TextCode::CarriageReturn));
                    }
                    ++i;
                }
                record.fields.emplace_back(text.substr(start, i - start));
            }
            if (i < text.size() && text[i] == separator) {
                ++i;
                continue;
            }
            break;
        }
        // The record ends at the end of the text, at LF or at CRLF.
        if (i < text.size() && text[i] == '\r')
            ++i;
        if (i < text.size() && text[i] == '\n') {
            ++i;
            ++line;
        }
        records.push_back(std::move(record));
    }
    return records;
}

bool needsQuotes(const std::string &field)
{
    return field.find_first_of(";\"\r\n") != std::string::npos;
}

void appendField(std::string &out, const std::string &field)
{
    if (!needsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (char ch : field) {
        if (ch == '"')
            out += '"';
        out += ch;
    }
    out += '"';
}

// Whether a text that holds the separator and nothing but digits, blanks, signs and an exponent's
// letter besides reads as a number with it.
bool readsWith(std::string_view text, char separator)
{
    // The common form, blanks around digits, the separator and digits, is a number for certain when its
    // whole part is short (no magnitude beyond the range): told without forming the value.
    std::size_t k = text.find_first_not_of(' ');
    if (k != std::string_view::npos && (text[k] == '-' || text[k] == '+'))
        ++k;
    const auto digitsFrom = [&](std::size_t from) {
        std::size_t end = from;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        return end;
    };
    if (k != std::string_view::npos) {
        const std::size_t wholeEnd = digitsFrom(k);
        if (wholeEnd - k <= 100 && wholeEnd < text.size() && text[wholeEnd] == separator) {
            const std::size_t end = digitsFrom(wholeEnd + 1);
            if ((wholeEnd > k || end > wholeEnd + 1) && text.find_first_not_of(' ', end) == std::string_view::npos)
                return true;
        }
    }
    try {
        readNumber(text, separator);
        return true;
    } catch (const CalcError &) {
        return false;
    }
}

// Whether the text is a number written with the separator (it holds one and reads with it).
bool isNumberIn(std::string_view text, char separator)
{
    if (text.find(separator) == std::string_view::npos)
        return false;
    // A character no number has (a letter, a second kind of punctuation) tells at once, without the
    // exception number reading would throw: the sheet's labels ("Сухая, чистая") hold commas.
    for (const char c : text)
        if (!(c >= '0' && c <= '9') && c != separator && c != ' ' && c != '+' && c != '-' && c != 'e' && c != 'E')
            return false;
    return readsWith(text, separator);
}

// How many of the document's texts are numbers in each form, and the first one in each.
struct FormCount {
    int comma = 0;
    int point = 0;
};

void countForm(FormCount &count, std::string_view text)
{
    // One look at the text first: a number holds one of the two separators and nothing but blanks, signs,
    // digits and an exponent's letter besides.
    bool comma = false;
    bool point = false;
    for (const char c : text) {
        if (c == ',')
            comma = true;
        else if (c == '.')
            point = true;
        else if (!(c >= '0' && c <= '9') && c != ' ' && c != '+' && c != '-' && c != 'e' && c != 'E')
            return;
    }
    if (comma == point)
        return;
    if (readsWith(text, comma ? ',' : '.'))
        ++(comma ? count.comma : count.point);
}

FormCount countForms(const TSheet &measurement, const DocumentExtras &extras)
{
    FormCount count;
    for (int r = 1; r < measurement.rowCount(); ++r)
        for (int c = 0; c < measurement.columnCount(); ++c)
            countForm(count, measurement.cell(c, r));
    countForm(count, extras.studentCoefficient);
    return count;
}

// A document that states one separator while its numbers are all written with the other is refused: one
// of the two is wrong, and reading either way would change the work.
void checkStatedSeparator(std::span<const DocumentRecord> sheetRecords, std::span<const DocumentRecord> keyRecords,
                          const DocumentExtras &extras)
{
    if (!extras.decimalSeparator)
        return;
    FormCount count;
    for (const DocumentRecord &record : sheetRecords.subspan(1)) // record 0 holds the headings
        for (const std::string &field : record.fields)
            countForm(count, field);
    countForm(count, extras.studentCoefficient);
    const char stated = *extras.decimalSeparator;
    const int statedCount = stated == ',' ? count.comma : count.point;
    const int otherCount = stated == ',' ? count.point : count.comma;
    if (statedCount > 0 || otherCount == 0)
        return;
    int line = 0;
    for (const DocumentRecord &record : keyRecords)
        if (detail::isSeparatorRecord(record))
            line = record.line;
    const char other = stated == ',' ? '.' : ',';
    fail(line, CodedText(TextCode::SeparatorContradicts, {separatorName(stated), separatorWith(other)}));
}

} // namespace

CodedText separatorWith(char separator)
{
    return {separator == ',' ? TextCode::WrittenWithComma : TextCode::WrittenWithPoint};
}

CodedText separatorName(char separator)
{
    return {separator == ',' ? TextCode::SeparatorComma : separator == '.' ? TextCode::SeparatorPoint
                                                                           : TextCode::SeparatorUnknown};
}

NumberForm documentNumberForm(const TSheet &measurement, const DocumentExtras &extras, char fallback)
{
    const FormCount count = countForms(measurement, extras);
    NumberForm form;
    form.found = count.comma > 0 || count.point > 0;
    form.mixed = count.comma > 0 && count.point > 0;
    if (extras.decimalSeparator) {
        form.separator = *extras.decimalSeparator;
        form.stated = true;
    } else if (form.found) {
        form.separator = count.point > count.comma ? '.' : ',';
    } else {
        form.separator = fallback;
    }
    return form;
}

std::string convertedNumberText(std::string_view text, char from, char to)
{
    std::string converted(text);
    if (from != to && isNumberIn(text, from))
        converted[converted.find(from)] = to;
    return converted;
}

int convertNumberTexts(TSheet &sheet, char from, char to)
{
    int changed = 0;
    if (from == to)
        return changed;
    for (int r = 1; r < sheet.rowCount(); ++r)
        for (int c = 0; c < sheet.columnCount(); ++c)
            if (const std::string &text = sheet.cell(c, r); isNumberIn(text, from)) {
                sheet.setCell(c, r, convertedNumberText(text, from, to));
                ++changed;
            }
    return changed;
}

DocumentError::DocumentError(int line, const CodedText &text)
    : std::runtime_error(russianText(text)), m_line(line), m_text(text)
{
}

void detail::documentFault(int line, const CodedText &fault)
{
    fail(line, fault);
}

std::string csvRecord(const TSheet &sheet, int row)
{
    std::string out;
    for (int c = 0; c < sheet.columnCount(); ++c) {
        if (c > 0)
            out += ';';
        appendField(out, sheet.cell(c, row));
    }
    return out;
}

std::string saveDocument(const TSheet &measurement, const DocumentExtras &extras)
{
    const auto records = detail::keyRecords(extras); // may throw, before anything is written
    std::string out(kBom);
    for (int r = 0; r < measurement.rowCount(); ++r) {
        out += csvRecord(measurement, r);
        out += '\n';
    }
    for (const auto &[key, text] : records) {
        appendField(out, key);
        out += ';';
        appendField(out, text);
        out += '\n';
    }
    return out;
}

std::string saveDocument(const TSheet &measurement)
{
    return saveDocument(measurement, DocumentExtras{});
}

void loadDocument(std::string_view bytes, TSheet &measurement, DocumentExtras &extras)
{
    if (measurement.columnCount() != kMeasurementColumns || measurement.rowCount() != kMeasurementRows)
        throw std::invalid_argument("loadDocument: not a measurement sheet");
    if (bytes.size() > kMaxDocumentBytes)
        fail(0, CodedText(TextCode::DocumentTooLarge));
    if (bytes.starts_with(kBom))
        bytes.remove_prefix(kBom.size());
    checkUtf8(bytes);

    std::vector<DocumentRecord> records = parseRecords(bytes, detectSeparator(bytes));
    constexpr auto sheetRecords = static_cast<std::size_t>(kMeasurementRows);
    constexpr auto sheetFields = static_cast<std::size_t>(kMeasurementColumns);
    static_assert(kMeasurementRows == 21); // the key records' messages name the number
    // No record is wider than the sheet: a field beyond it would have nowhere to go.
    for (const DocumentRecord &record : records)
        if (record.fields.size() > sheetFields)
            fail(record.line, CodedText(TextCode::TooManyFields,
                                        {std::to_string(record.fields.size()), std::to_string(kMeasurementColumns)}));
    // Blank records after the sheet's 21 hold nothing: editors and spreadsheets leave them at the end.
    while (records.size() > sheetRecords && detail::isBlank(records.back()))
        records.pop_back();
    if (records.size() < sheetRecords)
        fail(lineAt(bytes, bytes.size()), CodedText(TextCode::DocumentEnds, {std::to_string(records.size()),
                                                                             std::to_string(kMeasurementRows)}));

    const auto keyRecords = std::span(records).subspan(sheetRecords);
    DocumentExtras read = detail::readKeyRecords(keyRecords);

    // Row 0 holds the headings; the sheet keeps its own. A record with fewer fields than the sheet has
    // columns is a row whose last cells are empty: a spreadsheet writes no column that is empty throughout.
    checkStatedSeparator(std::span(records).first(sheetRecords), keyRecords, read);
    for (int r = 1; r < kMeasurementRows; ++r) {
        std::vector<std::string> &fields = records[static_cast<std::size_t>(r)].fields;
        for (int c = 0; c < kMeasurementColumns; ++c) {
            const auto field = static_cast<std::size_t>(c);
            measurement.setCell(c, r, field < fields.size() ? std::move(fields[field]) : std::string());
        }
    }
    extras = std::move(read);
}

void loadDocument(std::string_view bytes, TSheet &measurement)
{
    DocumentExtras dropped;
    loadDocument(bytes, measurement, dropped);
}

} // namespace sheets
