#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheets/document.h"
#include "sheets/measurement_sheet.h"

using namespace sheets;

namespace {

const std::string kBom = "\xEF\xBB\xBF";

TSheet headedSheet()
{
    TSheet sheet = makeMeasurementSheet();
    fillMeasurementHeadings(sheet);
    return sheet;
}

// A sheet whose every cell of rows 1-20 says where it is, so a partial load would show.
TSheet markedSheet(const std::string &mark)
{
    TSheet sheet = headedSheet();
    for (int r = 1; r < 21; ++r)
        for (int c = 0; c < 11; ++c)
            sheet.setCell(c, r, mark + std::to_string(c) + "/" + std::to_string(r));
    return sheet;
}

// A document of plain records: "r<row>c<column>" in every field.
std::vector<std::string> plainRecords()
{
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
    std::vector<std::string> records;
    for (int r = 0; r < 21; ++r) {
        std::string record;
        for (int c = 0; c < 11; ++c)
            record += (c ? ";\"r" : "\"r") + std::to_string(r) + "c" + std::to_string(c) + "\"";
        records.push_back(record);
    }
    return records;
}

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
    TSheet sheet = makeMeasurementSheet();
    sheet.setCell(0, 0, "  12,5 ");
    sheet.setCell(1, 0, "a;b");
    sheet.setCell(2, 0, "say \"hi\"");
    sheet.setCell(3, 0, "two\nlines");
    sheet.setCell(4, 0, "cr\r");
    const std::string text = saveDocument(sheet);
    const std::string empty = ";;;;;;;;;;\n";
    EXPECT_EQ(text, kBom + "  12,5 ;\"a;b\";\"say \"\"hi\"\"\";\"two\nlines\";\"cr\r\";;;;;;\n" +
                        [&] {
                            std::string rest;
                            for (int r = 1; r < 21; ++r)
                                rest += empty;
                            return rest;
                        }());
    EXPECT_EQ(csvRecord(sheet, 0), "  12,5 ;\"a;b\";\"say \"\"hi\"\"\";\"two\nlines\";\"cr\r\";;;;;;");
}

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
    std::size_t k = 0;
    for (int r = 1; r < 21; ++r)
        for (int c = 0; c < 11; ++c)
            source.setCell(c, r, tricky[k++ % tricky.size()]);

    TSheet target = headedSheet();
    loadDocument(saveDocument(source), target);
    EXPECT_EQ(target, source);
}

TEST(DocumentLoad, IgnoresRowZeroAndReplacesRowsOneToTwenty)
{
    TSheet sheet = markedSheet("old");
    loadDocument(join(plainRecords()), sheet);
    EXPECT_EQ(sheet.cell(2, 0), "      D1"); // the sheet keeps its own headings
    EXPECT_EQ(sheet.cell(0, 1), "r1c0");
    EXPECT_EQ(sheet.cell(10, 20), "r20c10");
}

TEST(DocumentLoad, AcceptsEveryWrittenVariant)
{
    const std::vector<std::string> records = plainRecords();
    TSheet expected = headedSheet();
    loadDocument(join(records), expected);

    const std::string lf = join(records);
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
    for (const auto &variant : variants) {
        SCOPED_TRACE(variant.name);
        TSheet sheet = markedSheet("old");
        loadDocument(variant.text, sheet);
        EXPECT_EQ(sheet, expected);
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
        const std::string buffer = c.view + c.beyond;
        TSheet sheet = markedSheet("old");
        if (c.accepted) {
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
    for (const auto &[columns, rows] : {std::pair{11, 20}, std::pair{10, 21}}) {
        TSheet sheet(columns, rows);
        EXPECT_THROW(loadDocument(join(plainRecords()), sheet), std::invalid_argument);
    }
}

TEST(DocumentLoad, AcceptsExactlyOneMebibyte)
{
    std::vector<std::string> records = plainRecords();
    const std::string base = kBom + join(records);
    const std::size_t others = base.size() - records[7].size();
    records[7] = std::string(kMaxDocumentBytes - others - 10, 'x') + ";;;;;;;;;;";
    const std::string text = kBom + join(records);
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
    const std::string ten = "a;b;c;d;e;f;g;h;i;j";
    // Record 4 spans lines 4 and 5, so the ten-field record 9 stands on line 10.
    std::string quotedThenTen = with(3, "\"two\nlines\";b;c;d;e;f;g;h;i;j;k");
    quotedThenTen.replace(quotedThenTen.find(good[8]), good[8].size(), ten);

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
        {"blank line after the last record", join(good) + "\n", 22,
         "Строка 22: лишняя запись, документ состоит ровно из 21 записи."},
        {"twenty-two records", join(good) + good[5] + "\n", 22,
         "Строка 22: лишняя запись, документ состоит ровно из 21 записи."},
        {"ten fields", with(2, ten), 3, "Строка 3: число полей в записи — 10, а нужно 11."},
        {"twelve fields", with(20, good[20] + ";"), 21, "Строка 21: число полей в записи — 12, а нужно 11."},
        {"blank line inside", with(9, ""), 10, "Строка 10: число полей в записи — 1, а нужно 11."},
        {"line numbers count breaks inside quotes", quotedThenTen, 10,
         "Строка 10: число полей в записи — 10, а нужно 11."},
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
        {"cut sequence at the end", join(good) + "\xD0", 22, nullptr},
        {"Latin-1 text", with(12, "Gr\xFC\xDF;b;c;d;e;f;g;h;i;j;k"), 13, nullptr},
        {"over one mebibyte", join(good) + std::string(kMaxDocumentBytes, ' '), 0, "Файл больше 1 МиБ."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSheet sheet = markedSheet("old");
        const TSheet before = sheet;
        try {
            loadDocument(c.text, sheet);
            ADD_FAILURE() << "accepted";
        } catch (const DocumentError &e) {
            EXPECT_EQ(e.line(), c.line);
            if (c.message)
                EXPECT_STREQ(e.what(), c.message);
            else
                EXPECT_EQ(std::string(e.what()).rfind("Строка " + std::to_string(c.line) + ": ", 0), 0u) << e.what();
        }
        EXPECT_EQ(sheet, before);
    }
}
