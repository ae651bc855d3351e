#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "sheets/document.h"
#include "sheets/measurement_sheet.h"
#include "sheets/report_fingerprint.h"
#include "sheets/utf8.h"

using namespace sheets;

namespace {

// The UTF-8 byte order mark. Saving puts it before the first record; loading takes a document with
// or without it, so most texts built here leave it out.
const std::string kBom = "\xEF\xBB\xBF";

// Loading leaves row 0 of its target as it was, so two sheets can only compare equal after a load
// if both had the same headings beforehand. Expected and actual sheets therefore both start here.
TSheet headedSheet()
{
    TSheet sheet = makeMeasurementSheet();
    fillMeasurementHeadings(sheet);
    return sheet;
}

// A sheet whose every cell of rows 1-20 says where it is, so a partial load would show.
TSheet markedSheet(const std::string &mark)
{
    // Row 0 keeps its headings, and the marks begin at row 1, the first row that a load replaces.
    // A cell left over from before reads like "old4/7" for column 4, row 7, which no test document
    // contains.
    TSheet sheet = headedSheet();
    for (int r = 1; r < 21; ++r)
        for (int c = 0; c < 11; ++c)
            sheet.setCell(c, r, mark + std::to_string(c) + "/" + std::to_string(r));
    return sheet;
}

// A document of plain records: "r<row>c<column>" in every field.
std::vector<std::string> plainRecords()
{
    // Record 0 gets texts as well, "r0c0;r0c1;...", although loading does not take them into the
    // sheet. They still have to read as a valid record, and they differ from the real headings, so
    // taking them over by mistake would show.
    std::vector<std::string> records;
    for (int r = 0; r < 21; ++r) {
        std::string record;
        for (int c = 0; c < 11; ++c)
            record += (c ? ";r" : "r") + std::to_string(r) + "c" + std::to_string(c);
        records.push_back(record);
    }
    return records;
}

// The same records with every field quoted, which reads back to the same texts.
std::vector<std::string> quotedRecords()
{
    // Only the quotes differ from plainRecords, so a sheet loaded from these records can be
    // compared with one loaded from the plain ones.
    std::vector<std::string> records;
    for (int r = 0; r < 21; ++r) {
        std::string record;
        for (int c = 0; c < 11; ++c)
            record += (c ? ";\"r" : "\"r") + std::to_string(r) + "c" + std::to_string(c) + "\"";
        records.push_back(record);
    }
    return records;
}

// The line end follows the last record too. Tests of a missing final line end rely on this and cut
// one byte after "\n" or two after "\r\n".
std::string join(const std::vector<std::string> &records, const std::string &end = "\n")
{
    std::string text;
    for (const std::string &record : records)
        text += record + end;
    return text;
}

} // namespace

TEST(DocumentSave, WritesBomLfAndQuotesOnlyWhereNeeded)
{
    // Built without headings, so row 0 is empty and free for the texts under test, and the other
    // twenty rows are written as empty fields alone.
    TSheet sheet = makeMeasurementSheet();
    // Blanks at either end and a decimal comma do not call for quotes, and the text is written
    // untrimmed. The next four cells each hold one character that does call for them: the
    // separator, a quote, a line feed or a carriage return.
    sheet.setCell(0, 0, "  12,5 ");
    sheet.setCell(1, 0, "a;b");
    sheet.setCell(2, 0, "say \"hi\"");
    sheet.setCell(3, 0, "two\nlines");
    sheet.setCell(4, 0, "cr\r");
    const std::string text = saveDocument(sheet);
    // Ten separators part eleven empty fields: a written record always has its full width, even
    // when nothing stands in it.
    const std::string empty = ";;;;;;;;;;\n";
    // After the five filled fields come six more separators, one before each remaining empty
    // column, 5 to 10. The lambda then adds the twenty empty rows.
    EXPECT_EQ(text, kBom + "  12,5 ;\"a;b\";\"say \"\"hi\"\"\";\"two\nlines\";\"cr\r\";;;;;;\n" +
                        [&] {
                            std::string rest;
                            for (int r = 1; r < 21; ++r)
                                rest += empty;
                            return rest;
                        }());
    // csvRecord gives one record by itself, with neither the byte order mark nor a line end;
    // documentWith below adds the line ends on its own.
    EXPECT_EQ(csvRecord(sheet, 0), "  12,5 ;\"a;b\";\"say \"\"hi\"\"\";\"two\nlines\";\"cr\r\";;;;;;");
}

// Saving and loading are run as a pair here, so the test holds whatever way of quoting is used, as
// long as each text returns byte for byte.
TEST(DocumentRoundTrip, GivesBackEveryTextExactly)
{
    const std::vector<std::string> tricky = {
        "", " ", "   0,5", "0.5  ", ";", ";;", "\"", "\"\"", "a\"b", "\"quoted\"", "line\nbreak", "\r\n",
        "cr\ronly", "\n", "x;\"y\"\n", "Сухая, чистая", "1E400", "\t tab", "trailing;", "=SUM()", "'",
        "end\"",
        // Each valid character at an edge of the UTF-8 ranges, so the check rejects none of them.
        "\xC2\x80",         // U+0080, the first two-byte character
        "\xDF\xBF",         // U+07FF, the last two-byte character
        "\xE0\xA0\x80",     // U+0800: E0 takes A0 and above
        "\xE2\x82\xBF",     // U+20BF: BF is still a continuation byte
        "\xED\x9F\xBF",     // U+D7FF: ED takes up to 9F, just below the surrogates
        "\xEF\xBF\xBF",     // U+FFFF, the last three-byte character
        "\xF0\x90\x80\x80", // U+10000: F0 takes 90 and above
        "\xF4\x8F\xBF\xBF", // U+10FFFF, the last character: F4 takes up to 8F
    };
    TSheet source = headedSheet();
    // The counter runs on from row to row instead of starting anew. With 30 texts and 220 cells
    // each text is used at least seven times, and since a row takes 11 of them, row 2 starts with
    // text 11 and row 3 with text 22. So a text meets different columns, among them the first and
    // the last, where field and record ends differ.
    std::size_t k = 0;
    for (int r = 1; r < 21; ++r)
        for (int c = 0; c < 11; ++c)
            source.setCell(c, r, tricky[k++ % tricky.size()]);

    // The target has the same headings but empty rows, so whatever matches the source in rows 1 to
    // 20 must have come through the text.
    TSheet target = headedSheet();
    loadDocument(saveDocument(source), target);
    EXPECT_EQ(target, source);
}

TEST(DocumentLoad, IgnoresRowZeroAndReplacesRowsOneToTwenty)
{
    // Each cell starts with an old text, so the checks below tell a replaced cell from one that
    // was passed over.
    TSheet sheet = markedSheet("old");
    loadDocument(join(plainRecords()), sheet);
    EXPECT_EQ(sheet.cell(2, 0), "      D1"); // the sheet keeps its own headings
    // cell takes the column first and the row second, while the texts name the row first: column 0
    // of row 1 is "r1c0". This and the next check look at the first and the last cell that loading
    // fills.
    EXPECT_EQ(sheet.cell(0, 1), "r1c0");
    EXPECT_EQ(sheet.cell(10, 20), "r20c10");
}

TEST(DocumentLoad, AcceptsEveryWrittenVariant)
{
    const std::vector<std::string> records = plainRecords();
    TSheet expected = headedSheet();
    // The plain form with "\n" sets the standard; the variants below have to give the same sheet
    // as it does.
    loadDocument(join(records), expected);

    const std::string lf = join(records);
    // The variants differ only in the mark at the start, the line ends and the quoting. The two
    // with a missing end show that the end of the text closes the last record just as a line end
    // would.
    const struct {
        const char *name;
        std::string text;
    } variants[] = {
        {"bom and lf", kBom + lf},
        {"crlf", join(records, "\r\n")},
        {"bom and crlf", kBom + join(records, "\r\n")},
        {"last line end missing", lf.substr(0, lf.size() - 1)},
        {"last crlf missing", join(records, "\r\n").substr(0, join(records, "\r\n").size() - 2)},
        // A closing quote followed by CRLF ends the record like one followed by LF.
        {"quoted fields and crlf", join(quotedRecords(), "\r\n")},
    };
    // A fresh marked sheet for each variant keeps one variant's result from passing as the next
    // one's, and the trace names the variant in a failure.
    for (const auto &variant : variants) {
        SCOPED_TRACE(variant.name);
        TSheet sheet = markedSheet("old");
        loadDocument(variant.text, sheet);
        EXPECT_EQ(sheet, expected);
    }
}

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A sheet as a spreadsheet holds it: a text in every cell but the two computed columns, row 3 with its
// number and readings alone, row 7 and the last row empty, and texts that need quotes in one form or
// the other.
Rows spreadsheetRows()
{
    // Eleven columns are made but only 0 to 8 are filled below, so columns 9 and 10 stay empty and
    // may be left out of a record without losing a text.
    Rows rows(21, std::vector<std::string>(11));
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 9; ++c)
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                "r" + std::to_string(r) + "c" + std::to_string(c);
    // Row 3 keeps columns 0 to 3 only, so cut after its last text it becomes a record of four
    // fields.
    for (std::size_t c = 4; c < 9; ++c)
        rows[3][c].clear();
    // An empty row in the middle and one at the very end. Cut after the last text, both become
    // blank lines, and the reader has to count the last one as row 20 before it may treat further
    // blank lines as mere padding.
    rows[7].assign(11, "");
    rows[20].assign(11, "");
    // The ';' needs quotes only where ';' parts the fields, the tab in the next text only where a
    // tab does. The third text, with quotes and a line break, needs them in both forms.
    rows[5][1] = "Сухая; чистая";
    rows[6][1] = "tab\there";
    rows[8][2] = "\"quoted\"\nline";
    return rows;
}

// The rows as records parted by the separator, each of `width` fields, or cut after its last text when
// `width` is 0; quoted where the separator, a quote or a line break would break the field.
std::string table(const Rows &rows, char separator, std::size_t width, const std::string &end = "\n")
{
    std::string text;
    for (const std::vector<std::string> &row : rows) {
        // With a width of 0 the count grows to the last column that holds a text, so a gap before
        // it is kept as empty fields. A row without any text keeps a count of 0 and adds nothing
        // but its line end.
        std::size_t fields = width;
        if (fields == 0)
            for (std::size_t c = 0; c < row.size(); ++c)
                if (!row[c].empty())
                    fields = c + 1;
        for (std::size_t c = 0; c < fields; ++c) {
            if (c > 0)
                text += separator;
            const std::string &field = row[c];
            // The separator is part of the set searched for, so the same text can be bare in one
            // form and quoted in the other: "tab\there" is quoted only when tabs part the fields.
            if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
                text += field;
                continue;
            }
            text += '"';
            // A quote inside the field is doubled, so that the reader can tell it from the closing
            // one: a"b is written as "a""b".
            for (const char ch : field)
                text += ch == '"' ? std::string("\"\"") : std::string(1, ch);
            text += '"';
        }
        text += end;
    }
    return text;
}

} // namespace

// What a spreadsheet or an editor makes of a document reads as the document itself: the same cells and
// key records as the file the program writes.
TEST(DocumentLoad, AcceptsWhatSpreadsheetsWrite)
{
    const Rows rows = spreadsheetRows();
    // Nine fields a record, without the two computed columns. Both this text and the tab form
    // begin with the four bytes "r0c0", which two cases below cut off with substr(4) to put a
    // quoted first field in their place.
    const std::string nine = table(rows, ';', 9);
    const std::string tabNine = table(rows, '\t', 9);
    // The first record settles which character parts the fields. The two cases with a quoted
    // separator change only row 0, whose texts never reach the sheet, so they differ from the
    // others in nothing but that choice. The padded endings show that blank records after row 20
    // leave no key record behind, whether they are bare line ends, separators or empty quotes.
    const struct {
        const char *name;
        std::string text;
        std::string keyRecords; // what the text holds after the sheet, as the program writes it
    } cases[] = {
        {"nine fields: the empty computed columns left out", nine, ""},
        // Row 7 and the last row are blank lines here: rows of empty cells, not blank records at the end.
        {"every record cut after its last text", table(rows, ';', 0), ""},
        {"cut records and blank lines at the end", table(rows, ';', 0) + "\n\n", ""},
        {"blank records of separators and empty quotes at the end, crlf",
         table(rows, ';', 9, "\r\n") + ";;;;;;;;\r\n\"\";\r\n\r\n", ""},
        {"tab separated with a bom", kBom + table(rows, '\t', 11), ""},
        {"tab separated, nine fields, crlf", table(rows, '\t', 9, "\r\n"), ""},
        {"tab separated, cut records and a blank line at the end", table(rows, '\t', 0) + "\n", ""},
        {"a quoted tab in the first record parts no fields", "\"r0\tc0\"" + nine.substr(4), ""},
        {"a quoted ';' in the first record parts no fields", "\"r0;c0\"" + tabNine.substr(4), ""},
        {"key records as wide as the rows, then blank ones",
         nine + "Студент;\"Иванов; Пётр\";;;;;;;\nИсключён опыт;3;;;;;;;;\n;;;;;;;;\n",
         "Студент;\"Иванов; Пётр\"\nИсключён опыт;3\n"},
        {"tab separated key records", tabNine + "Студент\tИванов; Пётр\t\t\nВариант\t\"7\t8\"\n\n",
         "Студент;\"Иванов; Пётр\"\nВариант;7\t8\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSheet expected = headedSheet();
        DocumentExtras expectedExtras;
        // The expected result comes from loading the full eleven-field form with its key records
        // as the program writes them. Each case is thus measured against the program's own form
        // and not against cells listed by hand.
        loadDocument(table(rows, ';', 11) + c.keyRecords, expected, expectedExtras);
        // Both sides go through the same loader, so a fault common to both could make them equal.
        // This check ties the expected sheet to a known text, one that holds a separator inside
        // quotes; without it the comparison below would prove little, so the test stops here if it
        // fails.
        ASSERT_EQ(expected.cell(1, 5), "Сухая; чистая");

        TSheet sheet = markedSheet("old");
        DocumentExtras extras;
        loadDocument(c.text, sheet, extras);
        EXPECT_EQ(sheet, expected);
        EXPECT_EQ(extras, expectedExtras);
    }
}

// The document is the bytes of the view and not one more: every look at the next byte stops at its end,
// even where the byte beyond it would change the reading. (A view of a whole std::string has a NUL
// there, which hides such a look.)
TEST(DocumentLoad, ReadsNothingBeyondTheView)
{
    TSheet expected = headedSheet();
    loadDocument(join(plainRecords()), expected);
    const std::string lf = join(plainRecords());
    const std::string crlf = join(plainRecords(), "\r\n");
    const std::string quoted = join(quotedRecords());
    const std::string quotedCrlf = join(quotedRecords(), "\r\n");
    // The first two views are complete documents that merely lack the last line end. The last two
    // stop on a carriage return whose line feed lies outside the view, so within the view it is a
    // bare one and the text must be refused.
    const struct {
        const char *name;
        std::string view;
        std::string beyond;
        bool accepted;
    } cases[] = {
        {"closing quote at the end, a quote beyond", quoted.substr(0, quoted.size() - 1), "\"", true},
        {"field at the end, a separator beyond", lf.substr(0, lf.size() - 1), ";", true},
        {"closing quote and CR at the end, LF beyond", quotedCrlf.substr(0, quotedCrlf.size() - 1), "\n",
         false},
        {"CR at the end, LF beyond", crlf.substr(0, crlf.size() - 1), "\n", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The extra byte stands directly after the view in the same buffer. A reader that looked
        // one byte too far would meet it, and take a closing quote for the first half of a doubled
        // one, for example.
        const std::string buffer = c.view + c.beyond;
        TSheet sheet = markedSheet("old");
        if (c.accepted) {
            // The length is that of the view alone, so the string's own size, one byte more, never
            // reaches the loader.
            loadDocument(std::string_view(buffer.data(), c.view.size()), sheet);
            EXPECT_EQ(sheet, expected);
        } else {
            EXPECT_THROW(loadDocument(std::string_view(buffer.data(), c.view.size()), sheet), DocumentError);
        }
    }
}

// Loading into anything but a measurement sheet is a programming error.
TEST(DocumentLoad, RefusesASheetOfAnotherShape)
{
    // Each shape falls short in one dimension only: 11 columns by 20 rows, then 10 columns by 21
    // rows. The document itself is well formed, so nothing but the sheet can be the cause of the
    // exception, which is kept apart from DocumentError, the one for faults in the text.
    for (const auto &[columns, rows] : {std::pair{11, 20}, std::pair{10, 21}}) {
        TSheet sheet(columns, rows);
        EXPECT_THROW(loadDocument(join(plainRecords()), sheet), std::invalid_argument);
    }
}

TEST(DocumentLoad, AcceptsExactlyOneMebibyte)
{
    std::vector<std::string> records = plainRecords();
    const std::string base = kBom + join(records);
    // The size of everything but record 7: the mark, the other twenty records and all 21 line
    // ends. Record 7 is then stretched to use up exactly what the limit leaves.
    const std::size_t others = base.size() - records[7].size();
    // Ten bytes are set aside for the ten separators, which keep the record at eleven fields. The
    // total is then others + (limit - others - 10) + 10, the limit itself, with the byte order
    // mark counted in it.
    records[7] = std::string(kMaxDocumentBytes - others - 10, 'x') + ";;;;;;;;;;";
    const std::string text = kBom + join(records);
    // If the sum above were off, the load could succeed on a shorter text and say nothing about
    // the limit, so the test goes no further unless the size is exact.
    ASSERT_EQ(text.size(), kMaxDocumentBytes);
    TSheet sheet = headedSheet();
    EXPECT_NO_THROW(loadDocument(text, sheet));
}

TEST(DocumentLoad, RejectsMalformedFilesAndLeavesTheSheetAlone)
{
    const std::vector<std::string> good = plainRecords();
    auto with = [&](int index, const std::string &record) {
        std::vector<std::string> records = good;
        records[static_cast<std::size_t>(index)] = record;
        return join(records);
    };
    const std::string twelve = "a;b;c;d;e;f;g;h;i;j;k;l";
    // Record 4 spans lines 4 and 5, so the twelve-field record 9 stands on line 10.
    std::string quotedThenTwelve = with(3, "\"two\nlines\";b;c;d;e;f;g;h;i;j;k");
    // Index 8 is the ninth record. It is looked up by its text and not by its position, because
    // the record put in before it has another length than the one it replaced.
    quotedThenTwelve.replace(quotedThenTwelve.find(good[8]), good[8].size(), twelve);
    std::string tabs = join(good);
    // No text of the plain records holds a ';', so swapping each one gives the same sheet with
    // tabs between the fields.
    std::replace(tabs.begin(), tabs.end(), ';', '\t');

    const struct {
        const char *name;
        std::string text;
        int line;
        const char *message;
    } cases[] = {
        {"empty file", "", 1, "Строка 1: документ кончается, число записей — 0, а нужно 21."},
        {"bom only", kBom, 1, "Строка 1: документ кончается, число записей — 0, а нужно 21."},
        {"twenty records", join({good.begin(), good.end() - 1}), 21,
         "Строка 21: документ кончается, число записей — 20, а нужно 21."},
        {"twenty records and a record of too many fields", join({good.begin(), good.end() - 2}) + twelve, 20,
         "Строка 20: число полей в записи — 12, а нужно не больше 11."},
        {"twenty-two records", join(good) + good[5] + "\n", 22,
         "Строка 22: число полей в записи — 11, а после 21 записи листа нужно 2: ключ и его текст."},
        // A row more, as a spreadsheet writes it, is no key record: the empty cells do not hide it.
        {"a twenty-second row with empty cells", join(good) + "           21;;12;40;;;;;;;\n", 22,
         "Строка 22: число полей в записи — 4, а после 21 записи листа нужно 2: ключ и его текст."},
        {"twelve fields", with(20, good[20] + ";"), 21,
         "Строка 21: число полей в записи — 12, а нужно не больше 11."},
        {"twelve empty fields at the end", join(good) + ";;;;;;;;;;;\n", 22,
         "Строка 22: число полей в записи — 12, а нужно не больше 11."},
        {"line numbers count breaks inside quotes", quotedThenTwelve, 10,
         "Строка 10: число полей в записи — 12, а нужно не больше 11."},
        {"tab separated, twelve fields", tabs + "a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\n", 22,
         "Строка 22: число полей в записи — 12, а нужно не больше 11."},
        {"tab separated, a quote inside an unquoted field", tabs + "Студент\tИ\"ванов\n", 22,
         "Строка 22: кавычка внутри поля без кавычек."},
        // Either could part the fields of the first record: the file is not guessed at.
        {"a first record with both separators", "a;b\tc\n" + join({good.begin() + 1, good.end()}), 1,
         "Строка 1: разделитель полей не определить: в записи вне кавычек есть и точка с запятой, и знак "
         "табуляции."},
        {"unclosed quote", with(5, "\"open;b;c;d;e;f;g;h;i;j;k"), 6,
         "Строка 6: кавычка поля не закрыта до конца файла."},
        {"text after closing quote", with(7, "\"ab\"c;b;c;d;e;f;g;h;i;j;k"), 8,
         "Строка 8: после закрывающей кавычки поля стоит текст."},
        {"quote inside unquoted field", with(7, "ab\"c;b;c;d;e;f;g;h;i;j;k"), 8,
         "Строка 8: кавычка внутри поля без кавычек."},
        {"bare carriage return", with(1, "a\rb;b;c;d;e;f;g;h;i;j;k"), 2,
         "Строка 2: символ возврата каретки вне кавычек."},
        {"invalid byte", with(6, "\xFF;b;c;d;e;f;g;h;i;j;k"), 7,
         "Строка 7: текст не в кодировке UTF-8 (недопустимый байт)."},
        {"overlong slash", with(6, "\xC0\xAF;b;c;d;e;f;g;h;i;j;k"), 7, nullptr},
        {"lone continuation byte", with(6, "\x80;b;c;d;e;f;g;h;i;j;k"), 7, nullptr}, // 80 is no character
        {"overlong four bytes", with(6, "\xF0\x8F\xBF\xBF;b;c;d;e;f;g;h;i;j;k"), 7, nullptr}, // U+FFFF
        {"surrogate", with(6, "\xED\xA0\x80;b;c;d;e;f;g;h;i;j;k"), 7, nullptr},
        {"above U+10FFFF", with(6, "\xF4\x90\x80\x80;b;c;d;e;f;g;h;i;j;k"), 7, nullptr},
        // F5 to FF lead no character, even before three continuation bytes.
        {"lead byte F5", with(6, "\xF5\x80\x80\x80;b;c;d;e;f;g;h;i;j;k"), 7, nullptr},
        {"lead byte F8", with(6, "\xF8\x88\x80\x80;b;c;d;e;f;g;h;i;j;k"), 7, nullptr},
        {"lead byte FF", with(6, "\xFF\xBF\xBF\xBF;b;c;d;e;f;g;h;i;j;k"), 7, nullptr},
        {"cut sequence at the end", join(good) + "\xD0", 22, nullptr},
        {"Latin-1 text", with(12, "Gr\xFC\xDF;b;c;d;e;f;g;h;i;j;k"), 13, nullptr},
        {"over one mebibyte", join(good) + std::string(kMaxDocumentBytes, ' '), 0, "Файл больше 1 МиБ."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSheet sheet = markedSheet("old");
        // A copy taken before the load, with its old marks, shows afterwards that rows read ahead
        // of the fault were not written to the sheet.
        const TSheet before = sheet;
        try {
            loadDocument(c.text, sheet);
            // Reached only if nothing was thrown. It records a failure without ending the test, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const DocumentError &e) {
            EXPECT_EQ(e.line(), c.line);
            // Searching backwards from position 0 can match only at the very start, so the second
            // form tests for the prefix "Строка N: " and leaves the rest of the message free.
            if (c.message)
                EXPECT_STREQ(e.what(), c.message);
            else
                EXPECT_EQ(std::string(e.what()).rfind("Строка " + std::to_string(c.line) + ": ", 0), 0u) << e.what();
        }
        EXPECT_EQ(sheet, before);
    }
}

// ---- The key records after the sheet -------------------------------------------------------------------

namespace {

// The plain sheet's document followed by the given key records.
std::string withKeyRecords(const std::string &keyRecords)
{
    return join(plainRecords()) + keyRecords;
}

// The sheet that plain records load into, headings included. Tests use it as the expected sheet
// whenever only the key records vary.
TSheet plainSheet()
{
    TSheet sheet = headedSheet();
    loadDocument(join(plainRecords()), sheet);
    return sheet;
}

// Extras that a load must replace whole or, on a fault, leave alone.
DocumentExtras earlierExtras()
{
    // One value of each sort is set: a detail, a level, an excluded row and an unknown record.
    // Whichever part a load forgot to clear, or changed before failing, would show up in the
    // comparison.
    DocumentExtras extras;
    extras.details.student = "Прежний";
    extras.choices.confidence = 0.99;
    extras.choices.excludedRows = {4};
    extras.otherRecords = {{"Прежний ключ", "текст"}};
    return extras;
}

// Starts from default extras and lets the caller change them, so an expected value names only what
// the document sets and leaves the rest at its default. Callers pass lambdas with an auto &
// parameter, since the change must reach this object and not a copy.
template <typename Change>
DocumentExtras extrasWith(Change change)
{
    DocumentExtras extras;
    change(extras);
    return extras;
}

// The position of a quantity's limit in instrumentError. The enumerators serve directly as
// indexes, so reordering them would move the limits to other places.
constexpr std::size_t limitOf(Quantity quantity)
{
    return static_cast<std::size_t>(quantity);
}

} // namespace

TEST(DocumentKeyRecords, EveryKeyIsWrittenInItsOrderAndReadBack)
{
    DocumentExtras extras;
    extras.decimalSeparator = '.';
    // The values follow the order in which WorkDetails declares its fields. Each of the eight is
    // different, so two details swapped in writing or reading would be noticed.
    extras.details = {"Иванов И. И.", "МТ-21", "Петрова А. С.", "12.03.2027", "7", "21-0457", "ivanov@example.org",
                      "2027-03-12 10:15:00"};
    // The coefficient travels as text and not as a number: its leading blank and its point appear
    // unchanged in the written record.
    extras.studentCoefficient = " 2.262";
    extras.choices.confidence = 0.90;
    // The values cover the ways a limit may be written: with a decimal comma whatever separator
    // the document states, in exponent form for 1e-5, without a fraction for 12345678.0, and as
    // "0" for negative zero.
    extras.choices.instrumentError = {0.5, 0.05, 0.1, -0.0, 1e-5, 0.123456789, 12345678.0};
    extras.choices.excludedRows = {1, 10, 20};
    // Records with unknown keys may repeat a key and may have an empty text, and both must survive
    // in the order given. A known detail or limit key, by contrast, is refused the second time.
    extras.otherRecords = {{"Комментарий", "первый"}, {"Стенд", "№ 2"}, {"Комментарий", ""}};

    const TSheet sheet = plainSheet();
    const std::string text = saveDocument(sheet, extras);
    // Writing the expected text as the sheet's own document plus the key records also pins down
    // that extras only add lines after the sheet and change nothing before them.
    EXPECT_EQ(text, saveDocument(sheet) + "Десятичный разделитель;.\n"
                                          "Студент;Иванов И. И.\n"
                                          "Группа;МТ-21\n"
                                          "Преподаватель;Петрова А. С.\n"
                                          "Дата опыта;12.03.2027\n"
                                          "Вариант;7\n"
                                          "Номер зачётной книжки;21-0457\n"
                                          "Электронная почта;ivanov@example.org\n"
                                          "Дата отчёта;2027-03-12 10:15:00\n"
                                          "Коэффициент Стьюдента; 2.262\n"
                                          "Доверительная вероятность;0,90\n"
                                          "Погрешность D1;0,5\n"
                                          "Погрешность D2;0,05\n"
                                          "Погрешность l1;0,1\n"
                                          "Погрешность l2;0\n"
                                          "Погрешность H;1E-5\n"
                                          "Погрешность R;0,123456789\n"
                                          "Погрешность a;12345678\n"
                                          "Исключён опыт;1\n"
                                          "Исключён опыт;10\n"
                                          "Исключён опыт;20\n"
                                          "Комментарий;первый\n"
                                          "Стенд;№ 2\n"
                                          "Комментарий;\n");

    TSheet loadedSheet = markedSheet("old");
    // The target starts with other extras, so equality below means that they were replaced and not
    // merged.
    DocumentExtras loaded = earlierExtras();
    loadDocument(text, loadedSheet, loaded);
    EXPECT_EQ(loadedSheet, sheet);
    EXPECT_EQ(loaded, extras);
    // The comparison above cannot see this, because -0.0 == 0.0 holds for doubles; only the sign
    // bit tells the two apart.
    EXPECT_FALSE(std::signbit(*loaded.choices.instrumentError[limitOf(Quantity::L2)])); // "-0" is a plain 0
}

// A limit comes back as the very double it was; the text is the shortest that does so.
TEST(DocumentKeyRecords, LimitsComeBackExactly)
{
    // Values on which a fixed number of digits would fail: 0.1 + 0.2 is not the double nearest to
    // 0.3, 1.0 / 3.0 has no finite decimal form, and the list also holds the smallest positive
    // double and the largest finite one.
    for (const double limit : {0.1 + 0.2, 1.0 / 3.0, 2.5e-300, 4.9e-324, 1.7976931348623157e308, 0.95}) {
        SCOPED_TRACE(limit);
        DocumentExtras extras;
        extras.choices.instrumentError[limitOf(Quantity::A)] = limit;
        TSheet sheet = plainSheet();
        DocumentExtras loaded;
        // The sheet may be both source and target here: the text is complete before the load
        // begins, and lives until the call ends.
        loadDocument(saveDocument(sheet, extras), sheet, loaded);
        // An exact comparison on purpose; a tolerance would hide the loss of the last digit.
        EXPECT_EQ(loaded.choices.instrumentError[limitOf(Quantity::A)], limit);
    }
}

TEST(DocumentKeyRecords, ReadsWhatAStudentTypes)
{
    // A level is compared by its value and not by its spelling, so "0.95", " 0,9 " and "99E-2" all
    // name one of the three that are allowed. Excluded rows are gathered from their records and
    // put in ascending order: 15 and then 3 reads as {3, 15}. Keys differ even by the case of one
    // letter, which is why "Погрешность L1" stays an unknown record beside the known "Погрешность
    // l1".
    const struct {
        const char *name;
        std::string keyRecords;
        DocumentExtras expected;
    } cases[] = {
        {"level with a point", "Доверительная вероятность;0.95\n",
         extrasWith([](auto &e) { e.choices.confidence = 0.95; })},
        {"level with blanks and one digit", "Доверительная вероятность; 0,9 \n",
         extrasWith([](auto &e) { e.choices.confidence = 0.90; })},
        {"level in exponent form", "Доверительная вероятность;99E-2\n",
         extrasWith([](auto &e) { e.choices.confidence = 0.99; })},
        {"limit with a point", "Погрешность R;0.25\n",
         extrasWith([](auto &e) { e.choices.instrumentError[limitOf(Quantity::R)] = 0.25; })},
        {"row with blanks and a leading zero", "Исключён опыт; 07 \n",
         extrasWith([](auto &e) { e.choices.excludedRows = {7}; })},
        {"rows in any order read ascending", "Исключён опыт;15\nСтудент;С\nИсключён опыт;3\n",
         extrasWith([](auto &e) {
             e.choices.excludedRows = {3, 15};
             e.details.student = "С";
         })},
        {"an empty detail is not set", "Группа;\n", DocumentExtras{}},
        // Keys are matched exactly; anything else is some other record and comes back as it was.
        {"unknown keys in order among known ones",
         "Zeta;1\nСтудент;С\nстудент;2\nПогрешность L1;3\nAlpha;4\n", extrasWith([](auto &e) {
             e.details.student = "С";
             e.otherRecords = {{"Zeta", "1"}, {"студент", "2"}, {"Погрешность L1", "3"}, {"Alpha", "4"}};
         })},
        {"quoted key and text holding ';', quotes and line breaks",
         "\"Замечание; 1\";\"сухо;\r\n\"\"чисто\"\"\nконец\"\nВариант;\"3;\n4\"\n", extrasWith([](auto &e) {
             e.details.variant = "3;\n4";
             e.otherRecords = {{"Замечание; 1", "сухо;\r\n\"чисто\"\nконец"}};
         })},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSheet sheet = markedSheet("old");
        // Starting from filled extras makes even the case with nothing set meaningful: the earlier
        // values have to be gone.
        DocumentExtras extras = earlierExtras();
        loadDocument(withKeyRecords(c.keyRecords), sheet, extras);
        EXPECT_EQ(sheet, plainSheet());
        EXPECT_EQ(extras, c.expected);
        // Two equal extras must also give the same text, so the typed spelling leaves no trace in
        // what is saved: a level typed as "99E-2" is written like any other 0.99.
        EXPECT_EQ(saveDocument(sheet, extras), saveDocument(sheet, c.expected)); // and they are written back
    }
}

TEST(DocumentKeyRecords, AcceptsEveryLineEndAroundThem)
{
    // The second record holds "\r\n" inside its quotes. That break belongs to the text and has to
    // come back as it is, also in the documents whose records end in "\n" alone.
    const std::vector<std::string> keyRecords = {"Студент;Иванов", "\"Комментарий\";\"a;b\r\nc\"",
                                                 "Исключён опыт;2"};
    const DocumentExtras expected = extrasWith([](auto &e) {
        e.details.student = "Иванов";
        e.choices.excludedRows = {2};
        e.otherRecords = {{"Комментарий", "a;b\r\nc"}};
    });
    std::vector<std::string> records = plainRecords();
    // The key records join the sheet's records before the line ends are added, so that each
    // variant uses one kind of line end from top to bottom. The last one is then a key record, and
    // it is the one that loses its end in the final two variants.
    records.insert(records.end(), keyRecords.begin(), keyRecords.end());
    const std::string lf = join(records);
    const std::string crlf = join(records, "\r\n");
    const struct {
        const char *name;
        std::string text;
    } variants[] = {
        {"lf", lf},
        {"bom and crlf", kBom + crlf},
        {"last line end missing", lf.substr(0, lf.size() - 1)},
        {"last crlf missing", crlf.substr(0, crlf.size() - 2)},
    };
    for (const auto &variant : variants) {
        SCOPED_TRACE(variant.name);
        TSheet sheet = markedSheet("old");
        DocumentExtras extras;
        loadDocument(variant.text, sheet, extras);
        EXPECT_EQ(sheet, plainSheet());
        EXPECT_EQ(extras, expected);
    }
}

// A document of the sheet alone is what it always was, and the forms without extras keep their meaning.
TEST(DocumentKeyRecords, SheetAloneAndTheFormsWithoutExtras)
{
    const TSheet sheet = plainSheet();
    // Default extras add no records at all; the program does not write keys with empty texts for
    // what is not set.
    EXPECT_EQ(saveDocument(sheet, DocumentExtras{}), saveDocument(sheet));

    TSheet loaded = markedSheet("old");
    DocumentExtras extras = earlierExtras();
    loadDocument(join(plainRecords()), loaded, extras);
    EXPECT_EQ(loaded, sheet);
    EXPECT_EQ(extras, DocumentExtras{}); // nothing in the document, nothing kept from before

    // Without extras, the key records are read and dropped: a document opens alike for every caller.
    const std::string withRecords = withKeyRecords("Студент;Иванов\nИсключён опыт;3\nСвой ключ;x\n");
    TSheet plain = markedSheet("old");
    loadDocument(withRecords, plain);
    EXPECT_EQ(plain, sheet);
    // Dropping the key records does not mean skipping them: a faulty one is refused even when the
    // caller has no place for its value.
    EXPECT_THROW(loadDocument(withKeyRecords("Исключён опыт;21\n"), plain), DocumentError);
}

TEST(DocumentKeyRecords, RejectsARecordThatDoesNotReadAndChangesNothing)
{
    // 63 characters, well over the 40 that a message quotes. The expected message shows "0,9" with
    // 37 fives and then the sign for a cut text.
    const std::string longText = "0,9" + std::string(60, '5');
    // Two counts of fields are at work. The full width is checked first, so twelve fields are too
    // many even if the last ten are empty; after that, empty fields at the end are dropped, and
    // "Студент;Иванов;И.;;;;" counts as three. A repeated key is reported on its second line
    // together with the first one, even if the first text was empty or both are the same. Repeated
    // rows are matched by number, so " 5" repeats "5".
    const struct {
        const char *name;
        std::string keyRecords;
        int line;
        std::string message;
    } cases[] = {
        {"one field", "Студент\n", 22,
         "Строка 22: число полей в записи — 1, а после 21 записи листа нужно 2: ключ и его текст."},
        {"three fields", "Студент;Иванов;И.\n", 22,
         "Строка 22: число полей в записи — 3, а после 21 записи листа нужно 2: ключ и его текст."},
        {"blank line between key records", "Студент;Иванов\n\nГруппа;1\n", 23,
         "Строка 23: пустая строка, а после 21 записи листа идут только записи из двух полей: ключ и его "
         "текст; пустые строки допускаются лишь в конце файла."},
        {"blank line between the sheet and the key records", "\nСтудент;Иванов\n", 22,
         "Строка 22: пустая строка, а после 21 записи листа идут только записи из двух полей: ключ и его "
         "текст; пустые строки допускаются лишь в конце файла."},
        {"row of empty cells between key records", "Студент;Иванов\n;;;;;;;;\nГруппа;1\n", 23,
         "Строка 23: пустая строка, а после 21 записи листа идут только записи из двух полей: ключ и его "
         "текст; пустые строки допускаются лишь в конце файла."},
        {"three fields, then empty ones", "Студент;Иванов;И.;;;;\n", 22,
         "Строка 22: число полей в записи — 3, а после 21 записи листа нужно 2: ключ и его текст."},
        {"a text beyond empty fields", "Студент;Иванов;;;;;;;;;x\n", 22,
         "Строка 22: число полей в записи — 11, а после 21 записи листа нужно 2: ключ и его текст."},
        {"a key record of too many fields", "Студент;Иванов;;;;;;;;;;\n", 22,
         "Строка 22: число полей в записи — 12, а нужно не больше 11."},
        {"empty key", ";текст\n", 22, "Строка 22: у записи пустой ключ."},
        {"level not one of three", "Доверительная вероятность;0,93\n", 22,
         "Строка 22: доверительная вероятность должна быть 0,90, 0,95 или 0,99, а не «0,93»."},
        {"level in per cent", "Доверительная вероятность;95\n", 22,
         "Строка 22: доверительная вероятность должна быть 0,90, 0,95 или 0,99, а не «95»."},
        {"level empty", "Доверительная вероятность;\n", 22,
         "Строка 22: доверительная вероятность должна быть 0,90, 0,95 или 0,99, а не «»."},
        {"long text shown cut", "Доверительная вероятность;" + longText + "\n", 22,
         "Строка 22: доверительная вероятность должна быть 0,90, 0,95 или 0,99, а не «" +
             longText.substr(0, 40) + "…»."},
        {"text shown up to its line break", "Погрешность D2;\"1\n2\"\n", 22,
         "Строка 22: погрешность D2 должна быть неотрицательным числом, а не «1…»."},
        {"negative limit", "Погрешность D1;-0,1\n", 22,
         "Строка 22: погрешность D1 должна быть неотрицательным числом, а не «-0,1»."},
        {"limit not a number", "Погрешность l2;0,1 мм\n", 22,
         "Строка 22: погрешность l2 должна быть неотрицательным числом, а не «0,1 мм»."},
        {"limit beyond a double", "Погрешность a;1E400\n", 22,
         "Строка 22: погрешность a должна быть неотрицательным числом, а не «1E400»."},
        {"row zero", "Исключён опыт;0\n", 22,
         "Строка 22: исключённый опыт должен быть номером строки листа от 1 до 20, а не «0»."},
        {"row 21", "Исключён опыт;21\n", 22,
         "Строка 22: исключённый опыт должен быть номером строки листа от 1 до 20, а не «21»."},
        {"row with a fraction", "Исключён опыт;5,0\n", 22,
         "Строка 22: исключённый опыт должен быть номером строки листа от 1 до 20, а не «5,0»."},
        {"row with a sign", "Исключён опыт;-3\n", 22,
         "Строка 22: исключённый опыт должен быть номером строки листа от 1 до 20, а не «-3»."},
        {"row too long for an int", "Исключён опыт;99999999999999999999\n", 22,
         "Строка 22: исключённый опыт должен быть номером строки листа от 1 до 20, а не "
         "«99999999999999999999»."},
        {"row given twice", "Исключён опыт;5\nИсключён опыт;6\nИсключён опыт; 5\n", 24,
         "Строка 24: опыт 5 уже исключён в строке 22."},
        {"detail given twice, the first empty", "Студент;\nГруппа;1\nСтудент;Иванов\n", 24,
         "Строка 24: ключ «Студент» повторяется, он уже был в строке 22."},
        {"limit given twice", "Погрешность H;0,1\nПогрешность H;0,1\n", 23,
         "Строка 23: ключ «Погрешность H» повторяется, он уже был в строке 22."},
        {"separator of two characters", "Десятичный разделитель;,,\n", 22,
         "Строка 22: десятичный разделитель должен быть одним знаком: «,» или «.», а не «,,»."},
        {"separator with a blank", "Десятичный разделитель; ,\n", 22,
         "Строка 22: десятичный разделитель должен быть одним знаком: «,» или «.», а не « ,»."},
        {"separator empty", "Десятичный разделитель;\n", 22,
         "Строка 22: десятичный разделитель должен быть одним знаком: «,» или «.», а не «»."},
        {"separator another character", "Десятичный разделитель;\";\"\n", 22,
         "Строка 22: десятичный разделитель должен быть одним знаком: «,» или «.», а не «;»."},
        {"separator a letter", "Десятичный разделитель;запятая\n", 22,
         "Строка 22: десятичный разделитель должен быть одним знаком: «,» или «.», а не «запятая»."},
        {"separator given twice", "Десятичный разделитель;,\nДесятичный разделитель;,\n", 23,
         "Строка 23: ключ «Десятичный разделитель» повторяется, он уже был в строке 22."},
        {"Student coefficient given twice", "Коэффициент Стьюдента;2,262\nКоэффициент Стьюдента;2\n", 23,
         "Строка 23: ключ «Коэффициент Стьюдента» повторяется, он уже был в строке 22."},
        {"lines counted through a quoted text", "Студент;\"Иванов\nИван\"\nДоверительная вероятность;1\n", 24,
         "Строка 24: доверительная вероятность должна быть 0,90, 0,95 или 0,99, а не «1»."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSheet sheet = markedSheet("old");
        const TSheet sheetBefore = sheet;
        // Sheet and extras both start filled, because a bad key record comes after 21 good ones:
        // by then the whole sheet has been read, and still none of it may show.
        DocumentExtras extras = earlierExtras();
        try {
            loadDocument(withKeyRecords(c.keyRecords), sheet, extras);
            ADD_FAILURE() << "accepted";
        } catch (const DocumentError &e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(sheet, sheetBefore);
        // Compared with a freshly built value, which needs no copy because earlierExtras gives the
        // same extras at each call.
        EXPECT_EQ(extras, earlierExtras());
    }
}

// Extras that would not read back as they are never reach a file: the program would lose the document.
TEST(DocumentKeyRecords, SavingRefusesExtrasThatWouldNotReadBack)
{
    // Each entry changes default extras in a single respect, so the refusal can be put down to
    // that alone. The descending rows {3, 2} show the rule: loading would return them as {2, 3},
    // another value than the one saved. An unknown record under a known key would likewise come
    // back as a limit and not as the record it was.
    const struct {
        const char *name;
        DocumentExtras extras;
    } cases[] = {
        {"level not one of three", extrasWith([](auto &e) { e.choices.confidence = 0.93; })},
        {"negative limit", extrasWith([](auto &e) { e.choices.instrumentError[0] = -1.0; })},
        {"infinite limit", extrasWith([](auto &e) { e.choices.instrumentError[1] = HUGE_VAL; })},
        {"limit not a number", extrasWith([](auto &e) { e.choices.instrumentError[6] = std::nan(""); })},
        {"row twice", extrasWith([](auto &e) {
             e.choices.excludedRows = {5, 5};
         })},
        {"rows descending", extrasWith([](auto &e) {
             e.choices.excludedRows = {3, 2};
         })},
        {"row zero", extrasWith([](auto &e) { e.choices.excludedRows = {0}; })},
        {"row 21", extrasWith([](auto &e) { e.choices.excludedRows = {21}; })},
        {"separator neither comma nor point", extrasWith([](auto &e) { e.decimalSeparator = ';'; })},
        {"other record with an empty key", extrasWith([](auto &e) {
             e.otherRecords = {{"", "x"}};
         })},
        {"other record with a known key", extrasWith([](auto &e) {
             e.otherRecords = {{"Погрешность a", "1"}};
         })},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(saveDocument(plainSheet(), c.extras), std::invalid_argument);
    }
}

namespace {

// A sheet of empty cells but the given ones, as (row, column, text), then the key records.
std::string documentWith(const std::vector<std::tuple<int, int, std::string>> &cells,
                         const std::string &keyRecords = "")
{
    // The tuples give the row first, setCell takes the column first; the binding below puts them
    // in order.
    TSheet sheet = makeMeasurementSheet();
    for (const auto &[row, column, text] : cells)
        sheet.setCell(column, row, text);
    // Put together from csvRecord and not by saveDocument, so that the key records can be any
    // text, including ones that contradict the cells and that loading has to refuse.
    std::string text;
    for (int r = 0; r < 21; ++r)
        text += csvRecord(sheet, r) + "\n";
    return text + keyRecords;
}

// Passes the document through a real load first, so the number form is judged from the cells and
// extras as a user would have them. A document that does not load ends in an exception here.
NumberForm formOf(const std::string &document, char fallback)
{
    TSheet sheet = headedSheet();
    DocumentExtras extras;
    loadDocument(document, sheet, extras);
    return documentNumberForm(sheet, extras, fallback);
}

} // namespace

// The separator comes from the record, else from the cells that are numbers in one of the two forms;
// texts that are not numbers (a heading, "1.2.3", a date) and whole numbers say nothing.
TEST(DocumentNumberForm, RecordElseCellsElseTheFallback)
{
    // Stated means that a separator record is present, found that at least one decimal number was
    // seen, and mixed that both forms occur. Without a record the more frequent form wins: two
    // points against one comma give a point, one against one gives a comma. A record overrides the
    // count, as in the last case, where two points stand against one comma and the stated comma
    // still holds.
    const struct {
        const char *name;
        std::string document;
        char fallback;
        NumberForm form; // separator, stated, found, mixed
    } cases[] = {
        {"no decimals: the fallback", documentWith({{1, 2, "12"}, {1, 3, "40"}}), '.', {'.', false, false, false}},
        {"no decimals, comma fallback", documentWith({{1, 2, "12"}}), ',', {',', false, false, false}},
        {"comma cells", documentWith({{1, 4, "0,5"}, {1, 8, "3,14"}}), '.', {',', false, true, false}},
        {"point cells", documentWith({{1, 4, "0.5"}, {1, 8, " 3.14 "}}), ',', {'.', false, true, false}},
        {"texts that are no numbers say nothing",
         documentWith({{1, 4, "0.5"}, {2, 1, "1,2,3"}, {3, 1, "12.03.2027"}, {4, 2, "3,x"}}), ',',
         {'.', false, true, false}},
        {"mixed, more points", documentWith({{1, 4, "0.5"}, {1, 5, "0.4"}, {1, 8, "3,14"}}), ',',
         {'.', false, true, true}},
        {"mixed, a tie reads with a comma", documentWith({{1, 4, "0.5"}, {1, 8, "3,14"}}), '.',
         {',', false, true, true}},
        {"the Student coefficient counts", documentWith({}, "Коэффициент Стьюдента;2.262\n"), ',',
         {'.', false, true, false}},
        {"the record decides", documentWith({{1, 4, "0,5"}}, "Десятичный разделитель;,\n"), '.',
         {',', true, true, false}},
        {"the record of a sheet without decimals", documentWith({{1, 2, "12"}}, "Десятичный разделитель;.\n"),
         ',', {'.', true, false, false}},
        {"the record over a mixed sheet", documentWith({{1, 4, "0.5"}, {1, 5, "0.4"}, {1, 8, "3,14"}},
                                                       "Десятичный разделитель;,\n"),
         '.', {',', true, true, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formOf(c.document, c.fallback), c.form);
    }
}

TEST(DocumentNumberForm, RefusesARecordThatItsCellsContradict)
{
    // Only a record that no decimal number agrees with is refused; a mixed sheet loads, as the
    // test before shows. The message names the line of the record and not of a cell: 23 in the
    // first case, where a detail comes before it, and 22 in the second.
    const struct {
        const char *name;
        std::string document;
        std::string message;
    } cases[] = {
        {"comma stated, points written", documentWith({{1, 4, "0.5"}}, "Студент;И.\nДесятичный разделитель;,\n"),
         "Строка 23: десятичный разделитель документа — запятая, а все числа в нём записаны с точкой; исправьте "
         "запись «Десятичный разделитель» или числа."},
        {"point stated, commas written", documentWith({{1, 4, "0,5"}, {2, 2, "1,5"}}, "Десятичный разделитель;.\n"),
         "Строка 22: десятичный разделитель документа — точка, а все числа в нём записаны с запятой; исправьте "
         "запись «Десятичный разделитель» или числа."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSheet sheet = markedSheet("old");
        DocumentExtras extras = earlierExtras();
        try {
            loadDocument(c.document, sheet, extras);
            ADD_FAILURE() << "accepted";
        } catch (const DocumentError &e) {
            EXPECT_EQ(e.what(), c.message);
        }
        // The contradiction can be seen only once cells and key records have both been read, so
        // this checks that neither was handed over before that.
        EXPECT_EQ(sheet, markedSheet("old"));
        EXPECT_EQ(extras, earlierExtras());
    }
}

// Only the separator of a number in the given form changes; everything else stays as typed.
TEST(DocumentNumberForm, ConvertsOnlyNumbersOfTheForm)
{
    // A text must be a number as a whole, blanks around it allowed, before its separator is
    // touched: "3.14 мм" and "12.03.2027" contain points but stay. Blanks and the exponent are
    // kept, and ".5" and "5." count as numbers.
    const struct {
        const char *text;
        char from, to;
        const char *converted;
    } cases[] = {
        {"3.14", '.', ',', "3,14"},
        {" -0.5E-3 ", '.', ',', " -0,5E-3 "},
        {".5", '.', ',', ",5"},
        {"5.", '.', ',', "5,"},
        {"3,14", ',', '.', "3.14"},
        {"3,14", '.', ',', "3,14"},           // already the other form
        {"3.14", ',', '.', "3.14"},           // not a number with a comma
        {"12", '.', ',', "12"},               // no separator to change
        {"12.03.2027", '.', ',', "12.03.2027"}, // no number
        {"3.14 мм", '.', ',', "3.14 мм"},
        {"", '.', ',', ""},
        {"3.14", '.', '.', "3.14"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(convertedNumberText(c.text, c.from, c.to), c.converted);
    }

    TSheet sheet = headedSheet();
    sheet.setCell(4, 1, "0.5");
    sheet.setCell(8, 1, "3,14");
    sheet.setCell(1, 2, "a.b");
    const TSheet before = sheet;
    // The result is the number of cells changed: 1, since "3,14" already has a comma and "a.b" is
    // no number.
    EXPECT_EQ(convertNumberTexts(sheet, '.', ','), 1);
    EXPECT_EQ(sheet.cell(4, 1), "0,5");
    EXPECT_EQ(sheet.cell(8, 1), "3,14");
    EXPECT_EQ(sheet.cell(1, 2), "a.b");
    // Undoing the one expected change and comparing the whole sheet shows that no other cell,
    // headings included, was altered.
    sheet.setCell(4, 1, "0.5");
    EXPECT_EQ(sheet, before);
}

// The fingerprint a report prints of its document: the same for the same texts, another for any change
// of a reading, a result or who handed the work in.
TEST(ReportFingerprint, FollowsTheTextsItIsTakenOver)
{
    sheets::TSheet sheet = sheets::makeMeasurementSheet();
    sheets::fillMeasurementHeadings(sheet);
    sheet.setCell(sheets::mcol::D1, 1, "12");
    sheet.setCell(sheets::mcol::Coefficient, 1, "0,34988");
    // Only the first five details are given; the remaining ones are left at their defaults.
    const sheets::WorkDetails details{"И. И. Иванов", "ТМ-21", "", "", "3"};
    const std::string print = sheets::reportFingerprint(sheet, details);
    EXPECT_TRUE(sheets::isReportFingerprint(print)) << print;
    // Taken twice over the same texts the fingerprint must not vary, so nothing like the time of
    // the call may enter into it.
    EXPECT_EQ(sheets::reportFingerprint(sheet, details), print);

    sheets::TSheet changed = sheet;
    changed.setCell(sheets::mcol::Coefficient, 1, "0,34989");
    EXPECT_NE(sheets::reportFingerprint(changed, details), print);
    // Goes back to the original first, so that the next difference comes from the new change
    // alone. The pairs "12", "" and "1", "2" give the same characters when run together, so the
    // fingerprint has to depend on where one cell ends and the next begins.
    changed = sheet;
    changed.setCell(sheets::mcol::D1, 1, "1");
    changed.setCell(sheets::mcol::D2, 1, "2"); // "12" "" and "1" "2" are not one text
    EXPECT_NE(sheets::reportFingerprint(changed, details), print);
    sheets::WorkDetails other = details;
    other.student = "П. П. Петров";
    EXPECT_NE(sheets::reportFingerprint(sheet, other), print);
    // Row 0, the headings, is the program's own and not part of it.
    changed = sheet;
    changed.setCell(sheets::mcol::D1, 0, "D1, дел.");
    EXPECT_EQ(sheets::reportFingerprint(changed, details), print);

    // The accepted form is two groups of four hexadecimal digits in capitals with a hyphen between
    // them. The refused texts each miss it in one way: small letters, no hyphen, a digit too few,
    // a blank at the end, or nothing at all.
    for (const char *text : {"7F3A-09C2", "0000-0000"})
        EXPECT_TRUE(sheets::isReportFingerprint(text)) << text;
    for (const char *text : {"7f3a-09c2", "7F3A09C2", "7F3A-09C", "7F3A-09C2 ", ""})
        EXPECT_FALSE(sheets::isReportFingerprint(text)) << text;
}

// ASCII is checked a word at a time: a fault is found at its own offset wherever it falls in a word,
// and a character across the end of a word is read whole.
TEST(Utf8Check, FaultAtEveryOffsetAroundTheWords)
{
    // The lengths run from an empty text to 20 bytes, so that a text ends both on and between word
    // boundaries, and the inner loop puts a fault at each offset of each length.
    for (std::size_t length = 0; length <= 20; ++length) {
        SCOPED_TRACE(length);
        const std::string ascii(length, 'a');
        EXPECT_EQ(sheets::firstInvalidUtf8(ascii), std::nullopt);
        for (std::size_t at = 0; at < length; ++at) {
            std::string text = ascii;
            text[at] = '\xFF';
            // The result is the offset of the first bad byte, so a check that only knew which word
            // held the fault would fail here.
            EXPECT_EQ(sheets::firstInvalidUtf8(text), at) << "at " << at;
            // The two-byte character needs room for both of its bytes; at the last offset only the
            // single bad byte is tried.
            if (at + 1 < length) {
                // Two bytes replace two, the bad one and its neighbour, so the length and the word
                // boundaries stay put. At some offset the character falls across a boundary and
                // must still be read as one.
                text.replace(at, 2, "\xD0\xB0"); // а
                EXPECT_EQ(sheets::firstInvalidUtf8(text), std::nullopt) << "а at " << at;
                text[at + 1] = 'b'; // a lead byte without its continuation
                // The fault belongs to the lead byte at this offset and not to the 'b' after it,
                // which by itself is valid ASCII.
                EXPECT_EQ(sheets::firstInvalidUtf8(text), at) << "cut at " << at;
            }
        }
        // A character cut off by the end of the text is a fault at its lead byte, here the byte
        // just after the ASCII, and for a length of 0 the very first one.
        EXPECT_EQ(sheets::firstInvalidUtf8(ascii + "\xD0"), length);
    }
}
