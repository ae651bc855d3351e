// The document loader over arbitrary bytes. Properties:
// - only DocumentError escapes, with a non-empty UTF-8 message and a line number within the input;
// - a rejected input leaves the sheet exactly as it was, cell for cell;
// - an accepted input replaces rows 1-20 and keeps row 0; the sheet then saves to a document that
//   loads back to the identical sheet and saves to the same bytes again.
// Nothing may leak (LeakSanitizer runs at the end of every input).
#include <algorithm>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "sheets/document.h"
#include "sheets/measurement_sheet.h"

using sheets::TSheet;

namespace {

// A sheet as a student leaves it: headings, some measurements and a computed coefficient, so a loader
// that touched any cell before rejecting would show it.
TSheet startingSheet()
{
    TSheet sheet = sheets::makeMeasurementSheet();
    sheets::fillMeasurementHeadings(sheet);
    sheet.setCell(sheets::mcol::D1, 1, "12");
    sheet.setCell(sheets::mcol::D2, 1, "40");
    sheet.setCell(sheets::mcol::A, 1, "3,14");
    sheet.setCell(sheets::mcol::Coefficient, 1, "0,34988");
    sheet.setCell(sheets::mcol::D1, 20, "10");
    sheet.setCell(sheets::mcol::Mean, 15, "0,20087");
    return sheet;
}

bool validUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= s.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = cp << 6 | (d & 0x3F);
        }
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
}

void checkRowZeroKept(const TSheet &sheet, const TSheet &before)
{
    for (int c = 0; c < sheet.columnCount(); ++c)
        fuzz::require(sheet.cell(c, 0) == before.cell(c, 0), "loading keeps the sheet's own headings");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const TSheet before = startingSheet();
    TSheet sheet = before;
    try {
        sheets::loadDocument(bytes, sheet);
    } catch (const sheets::DocumentError &e) {
        fuzz::require(sheet == before, "a rejected document leaves the sheet as it was", e.what());
        const std::string_view message = e.what();
        fuzz::require(!message.empty() && validUtf8(message), "a rejection message is non-empty UTF-8",
                      fuzz::quoted(message));
        const auto lines = static_cast<long>(std::count(bytes.begin(), bytes.end(), '\n'));
        fuzz::require(e.line() >= 0 && e.line() <= lines + 2, "a rejection names a line of the input",
                      std::to_string(e.line()) + ": " + std::string(message));
        return 0;
    } catch (const std::exception &e) {
        fuzz::fail("only DocumentError escapes the loader", e.what());
    } catch (...) {
        fuzz::fail("only DocumentError escapes the loader");
    }
    checkRowZeroKept(sheet, before);

    const std::string saved = sheets::saveDocument(sheet);
    TSheet reloaded = before;
    try {
        sheets::loadDocument(saved, reloaded);
    } catch (const sheets::DocumentError &e) {
        fuzz::fail("a saved document loads again", std::string(e.what()) + " in " + fuzz::quoted(saved));
    }
    fuzz::require(reloaded == sheet, "a saved document reloads to the identical sheet", fuzz::quoted(saved));
    fuzz::require(sheets::saveDocument(reloaded) == saved, "saving is stable", fuzz::quoted(saved));
    return 0;
}
