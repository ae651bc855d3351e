// Both calculations over arbitrary sheets and Student texts. Properties:
// - nothing but the four error kinds escapes, each with its exact message; a conversion error names a
//   text that the calculation could read (a cell of its sheets or the Student text);
// - the friction calculation writes only column 9 of rows 1-20 and the two mean cells, and the
//   processing only columns 1-7 of rows 1-20 of the summary sheet: row 0 of both sheets never changes;
// - every number text they write is a fixed text that reads back to itself (a label: a general text),
//   a copied mean is the measurement sheet's text unchanged;
// - the friction calculation run again on its own result gives the same sheet and the same outcome.
//
// Input: a flags byte (bit 0: ',' or '.'; bit 1: start from the worked example's measurements; bit 2:
// run the friction calculation before the processing), the Student text up to a newline, then records
// of one address byte and a text up to a newline. An address below 220 is a measurement cell of rows
// 1-20 (column = address % 11), above it a cell of row 0.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "sheets/friction.h"
#include "sheets/measurement_sheet.h"
#include "sheets/processing.h"
#include "sheets/summary_sheet.h"

using sheets::TSheet;

namespace {

struct ExampleRow {
    const char *d1;
    const char *d2;
};

constexpr ExampleRow kExample[20] = {
    {"12", "40"}, {"11", "37"},   {"10", "33"}, {"9", "31"},  {"12", "39"}, {"10", "34"}, {"11", "36"},
    {"9", "30"},  {"10", "33,5"}, {"12", "41"}, {"10", "55"}, {"9", "50"},  {"11", "60"}, {"10", "54"},
    {"12", "66"}, {"9", "48"},    {"11", "61"}, {"10", "56"}, {"12", "65"}, {"10", "53"},
};

std::string withSeparator(std::string text, char sep)
{
    for (char &c : text)
        if (c == ',')
            c = sep;
    return text;
}

void fillExample(TSheet &m, char sep)
{
    for (int r = 1; r <= 20; ++r) {
        m.setCell(sheets::mcol::D1, r, kExample[r - 1].d1);
        m.setCell(sheets::mcol::D2, r, withSeparator(kExample[r - 1].d2, sep));
    }
    for (int b : {1, 11}) {
        m.setCell(sheets::mcol::L1, b, withSeparator("0,5", sep));
        m.setCell(sheets::mcol::L2, b, withSeparator("0,4", sep));
        m.setCell(sheets::mcol::H, b, withSeparator("0,2", sep));
        m.setCell(sheets::mcol::R, b, withSeparator("0,15", sep));
        m.setCell(sheets::mcol::A, b, withSeparator("3,14", sep));
    }
}

std::vector<std::string> allTexts(const TSheet &a, const TSheet *b, const std::string *extra)
{
    std::vector<std::string> texts;
    for (const TSheet *s : {&a, b})
        if (s)
            for (int r = 0; r < s->rowCount(); ++r)
                for (int c = 0; c < s->columnCount(); ++c)
                    texts.push_back(s->cell(c, r));
    if (extra)
        texts.push_back(*extra);
    return texts;
}

std::string cellName(const char *sheet, int c, int r)
{
    return std::string(sheet) + " (" + std::to_string(c) + ", " + std::to_string(r) + ")";
}

// Runs the friction calculation; gives the message of the error it raised, if any.
std::optional<std::string> runFriction(TSheet &m, char sep)
{
    try {
        sheets::computeFriction(m, sep);
    } catch (const sheets::CalcError &e) {
        fuzz::checkCalcError(e, allTexts(m, nullptr, nullptr));
        return std::string(e.what());
    } catch (const std::exception &e) {
        fuzz::fail("only the four error kinds escape the friction calculation", e.what());
    } catch (...) {
        fuzz::fail("only the four error kinds escape the friction calculation");
    }
    return std::nullopt;
}

void checkFrictionWrites(const TSheet &before, const TSheet &after, char sep)
{
    for (int r = 0; r < after.rowCount(); ++r)
        for (int c = 0; c < after.columnCount(); ++c) {
            if (after.cell(c, r) == before.cell(c, r))
                continue;
            const bool result = r >= 1 && (c == sheets::mcol::Coefficient ||
                                           (c == sheets::mcol::Mean && (r == 5 || r == 15)));
            fuzz::require(result, "the friction calculation writes only its result cells",
                          cellName("measurement", c, r));
            fuzz::checkFixedText(after.cell(c, r), sep, cellName("measurement", c, r));
        }
}

void checkProcessingWrites(const TSheet &m, const TSheet &before, const sheets::ProcessingResult &result,
                           char sep)
{
    const TSheet &after = result.summary;
    for (int r = 0; r < after.rowCount(); ++r)
        for (int c = 0; c < after.columnCount(); ++c) {
            if (after.cell(c, r) == before.cell(c, r))
                continue;
            const std::string where = cellName("summary", c, r);
            fuzz::require(r >= 1 && c >= sheets::scol::Mean, "the processing writes only its result cells",
                          where);
            if (c == sheets::scol::Mean)
                fuzz::require(after.cell(c, r) == m.cell(sheets::mcol::Mean, r),
                              "a copied mean is the measurement text", where);
            else
                fuzz::checkFixedText(after.cell(c, r), sep, where);
        }
    const std::pair<const char *, const std::string *> texts[] = {{"dry mean", &result.dryMean},
                                                                  {"dry error", &result.dryError},
                                                                  {"wet mean", &result.wetMean},
                                                                  {"wet error", &result.wetError}};
    for (const auto &[name, text] : texts)
        if (!text->empty()) // a text the run did not come to stays empty
            fuzz::checkGeneralText(*text, sep, name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input in(data, size);
    const std::uint8_t flags = in.byte();
    const char sep = (flags & 1) ? '.' : ',';

    TSheet measurement = sheets::makeMeasurementSheet();
    sheets::fillMeasurementHeadings(measurement);
    if (flags & 2)
        fillExample(measurement, sep);

    const std::string student = in.textUntil('\n');
    while (!in.atEnd()) {
        const std::uint8_t address = in.byte();
        std::string text = in.textUntil('\n');
        if (address < 220)
            measurement.setCell(address % 11, 1 + address / 11, std::move(text));
        else
            measurement.setCell((address - 220) % 11, 0, std::move(text));
    }

    if (flags & 4) {
        const TSheet before = measurement;
        const std::optional<std::string> outcome = runFriction(measurement, sep);
        checkFrictionWrites(before, measurement, sep);

        TSheet again = measurement;
        const std::optional<std::string> second = runFriction(again, sep);
        fuzz::require(again == measurement && second == outcome,
                      "the friction calculation run again changes nothing",
                      outcome.value_or("success") + " then " + second.value_or("success"));
    }

    const sheets::ProcessingResult start;
    sheets::ProcessingResult result;
    try {
        result = sheets::runProcessing(measurement, student, sep, start);
    } catch (const sheets::ProcessingError &stopped) {
        result = stopped.written();
        try {
            stopped.rethrowError();
        } catch (const sheets::CalcError &e) {
            fuzz::checkCalcError(e, allTexts(measurement, &result.summary, &student));
        } catch (...) {
            fuzz::fail("a stopped processing carries one of the four error kinds", stopped.what());
        }
    } catch (const std::exception &e) {
        fuzz::fail("only the four error kinds escape the processing", e.what());
    } catch (...) {
        fuzz::fail("only the four error kinds escape the processing");
    }
    checkProcessingWrites(measurement, start.summary, result, sep);
    return 0;
}
