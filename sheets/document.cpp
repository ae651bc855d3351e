#include "sheets/document.h"

#include <span>
#include <vector>

#include "sheets/document_records.h"
#include "sheets/utf8.h"
#include "sheets/measurement_sheet.h"

namespace sheets {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

using detail::DocumentRecord;

[[noreturn]] void fail(int line, const std::string &fault)
{
    // Line 0 stands for the whole file; the fault is then a sentence of its own.
    if (line > 0)
        throw DocumentError(line, "Строка " + std::to_string(line) + ": " + fault + ".");
    throw DocumentError(0, fault + ".");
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
        fail(lineAt(text, *at), "текст не в кодировке UTF-8 (недопустимый байт)");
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
        fail(1, "разделитель полей не определить: в записи вне кавычек есть и точка с запятой, и знак "
                "табуляции");
    return tab ? '\t' : ';';
}

// Splits the text into records of fields parted by the separator. A quoted field may hold the
// separator, doubled quotes, CR and LF; outside quotes a record ends at LF or CRLF. The last record's
// line end may be missing, so an empty text has no records and a text ending in an empty line has an
// empty last record.
std::vector<DocumentRecord> parseRecords(std::string_view text, char separator)
{
    std::vector<DocumentRecord> records;
    std::size_t i = 0;
    int line = 1;
    while (i < text.size()) {
        DocumentRecord record{line, {}};
        for (;;) { // one field per turn
            std::string field;
            if (i < text.size() && text[i] == '"') {
                const int quoteLine = line;
                ++i;
                for (;;) {
                    if (i >= text.size())
                        fail(quoteLine, "кавычка поля не закрыта до конца файла");
                    const char c = text[i++];
                    if (c == '"') {
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            ++i;
                            continue;
                        }
                        break;
                    }
                    if (c == '\n')
                        ++line;
                    field += c;
                }
                if (i < text.size() && text[i] != separator && text[i] != '\n' &&
                    !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
                    fail(line, "после закрывающей кавычки поля стоит текст");
            } else {
                while (i < text.size() && text[i] != separator && text[i] != '\n') {
                    const char c = text[i];
                    if (c == '"')
                        fail(line, "кавычка внутри поля без кавычек");
                    if (c == '\r') {
                        if (i + 1 < text.size() && text[i + 1] == '\n')
                            break;
                        fail(line, "символ возврата каретки вне кавычек");
                    }
                    field += c;
                    ++i;
                }
            }
            record.fields.push_back(std::move(field));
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

} // namespace

DocumentError::DocumentError(int line, const std::string &message) : std::runtime_error(message), m_line(line) {}

void detail::documentFault(int line, const std::string &fault)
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
        fail(0, "Файл больше 1 МиБ");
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
            fail(record.line, "число полей в записи — " + std::to_string(record.fields.size()) +
                                  ", а нужно не больше " + std::to_string(kMeasurementColumns));
    // Blank records after the sheet's 21 hold nothing: editors and spreadsheets leave them at the end.
    while (records.size() > sheetRecords && detail::isBlank(records.back()))
        records.pop_back();
    if (records.size() < sheetRecords)
        fail(lineAt(bytes, bytes.size()), "документ кончается, число записей — " + std::to_string(records.size()) +
                                              ", а нужно " + std::to_string(kMeasurementRows));

    DocumentExtras read = detail::readKeyRecords(std::span(records).subspan(sheetRecords));

    // Row 0 holds the headings; the sheet keeps its own. A record with fewer fields than the sheet has
    // columns is a row whose last cells are empty: a spreadsheet writes no column that is empty throughout.
    for (int r = 1; r < kMeasurementRows; ++r) {
        const std::vector<std::string> &fields = records[static_cast<std::size_t>(r)].fields;
        for (int c = 0; c < kMeasurementColumns; ++c) {
            const auto field = static_cast<std::size_t>(c);
            measurement.setCell(c, r, field < fields.size() ? fields[field] : std::string());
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
