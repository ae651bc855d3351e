#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sheets/errors.h"
#include "tests/sheets/calculation_test_support.h"
#include "sheets/measurement_sheet.h"
#include "sheets/processing.h"
#include "sheets/summary_sheet.h"

using namespace sheets;
using calculation_tests::errorOf;
using calculation_tests::local;

namespace {

// A run that is to stop at an error: the error's message and what the run had written by then.
struct Stopped {
    std::string message;
    ProcessingResult written;
};

Stopped stoppedRun(const TSheet &m, const std::string &student, ProcessingResult start)
{
    try {
        runProcessing(m, student, '.', start);
    } catch (const ProcessingError &stopped) {
        return {errorOf([&] { stopped.rethrowError(); }), stopped.written()};
    }
    return {"no error", start};
}

// The texts of a result, in the order the run writes them.
std::vector<std::string> resultTexts(const ProcessingResult &r)
{
    return {r.dryMean, r.dryError, r.wetMean, r.wetError};
}

struct ExampleRow {
    const char *coefficient, *deviation, *square;
};

// The coefficients and means the friction calculation leaves for the worked example, with the
// deviations and square texts the processing writes.
const ExampleRow kExample[20] = {
    {"0.34988", "0.00149", "0.00000"},  {"0.34606", "-0.00233", "0.00001"}, {"0.35418", "0.00579", "0.00003"},
    {"0.33632", "-0.01207", "0.00015"}, {"0.36086", "0.01247", "0.00016"},  {"0.34160", "-0.00679", "0.00005"},
    {"0.35779", "0.00940", "0.00009"},  {"0.34988", "0.00149", "0.00000"},  {"0.34777", "-0.00062", "0.00000"},
    {"0.33960", "-0.00879", "0.00008"}, {"0.19927", "-0.00160", "0.00000"}, {"0.19715", "-0.00372", "0.00001"},
    {"0.20104", "0.00017", "0.00000"},  {"0.20321", "0.00234", "0.00001"},  {"0.19927", "-0.00160", "0.00000"},
    {"0.20593", "0.00506", "0.00003"},  {"0.19753", "-0.00334", "0.00001"}, {"0.19548", "-0.00539", "0.00003"},
    {"0.20254", "0.00167", "0.00000"},  {"0.20732", "0.00645", "0.00004"},
};

TSheet workedMeasurement(char sep)
{
    TSheet m = makeMeasurementSheet();
    fillMeasurementHeadings(m);
    for (int r = 1; r <= 20; ++r) {
        m.setCell(mcol::D1, r, "10"); // any input makes the row count
        m.setCell(mcol::D2, r, "40");
        m.setCell(mcol::Coefficient, r, local(kExample[r - 1].coefficient, sep));
    }
    for (int b : {1, 11}) {
        m.setCell(mcol::L1, b, local("0.5", sep));
        m.setCell(mcol::A, b, local("3.14", sep));
    }
    m.setCell(mcol::Mean, 5, local("0.34839", sep));
    m.setCell(mcol::Mean, 15, local("0.20087", sep));
    return m;
}

TSheet startUpSummary()
{
    TSheet s = makeSummarySheet();
    fillSummaryHeadings(s);
    return s;
}

// Every cell the processing may write holds "old", so a rewritten cell shows.
TSheet oldSummary()
{
    TSheet s = startUpSummary();
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c < kSummaryColumns; ++c)
            s.setCell(c, r, "old");
    return s;
}

void clearInputs(TSheet &m, int row)
{
    for (int c = mcol::D1; c <= mcol::A; ++c)
        m.setCell(c, row, "");
}

} // namespace

class ProcessingWorkedExample : public testing::TestWithParam<char> {};

TEST_P(ProcessingWorkedExample, WritesEveryCellAndResultText)
{
    const char sep = GetParam();
    const TSheet m = workedMeasurement(sep);
    TSheet expected = startUpSummary();
    for (int r = 1; r <= 20; ++r) {
        expected.setCell(scol::Deviation, r, local(kExample[r - 1].deviation, sep));
        expected.setCell(scol::Square, r, local(kExample[r - 1].square, sep));
    }
    const struct {
        int row;
        const char *mean, *sx, *sxMean, *error, *relative;
    } middles[] = {
        {5, "0.34839", "0.00786", "0.00249", "0.00572", "1.64190"},
        {15, "0.20087", "0.00387", "0.00122", "0.00281", "1.40060"},
    };
    for (const auto &mid : middles) {
        expected.setCell(scol::Mean, mid.row, local(mid.mean, sep));
        expected.setCell(scol::Sx, mid.row, local(mid.sx, sep));
        expected.setCell(scol::SxMean, mid.row, local(mid.sxMean, sep));
        expected.setCell(scol::Error, mid.row, local(mid.error, sep));
        expected.setCell(scol::Relative, mid.row, local(mid.relative, sep));
    }
    const std::vector<std::string> expectedTexts = {local("0.34839", sep), local("0.00572", sep),
                                                    local("0.20087", sep), local("0.00281", sep)};

    ProcessingResult result;
    EXPECT_EQ(result.summary, startUpSummary()); // a fresh result: the headings, no texts
    EXPECT_EQ(resultTexts(result), std::vector<std::string>(4));
    for (int run = 0; run < 2; ++run) { // a second run writes the same texts again
        SCOPED_TRACE(run);
        result = runProcessing(m, local("2.3", sep), sep, std::move(result));
        const TSheet &summary = result.summary;
        for (int r = 1; r <= 20; ++r) {
            EXPECT_EQ(summary.cell(scol::Deviation, r), expected.cell(scol::Deviation, r)) << "row " << r;
            EXPECT_EQ(summary.cell(scol::Square, r), expected.cell(scol::Square, r)) << "row " << r;
        }
        for (const auto &mid : middles)
            for (int c = scol::Mean; c <= scol::Relative; ++c)
                EXPECT_EQ(summary.cell(c, mid.row), expected.cell(c, mid.row)) << "column " << c << " row " << mid.row;
        EXPECT_EQ(summary, expected); // nothing else written
        EXPECT_EQ(resultTexts(result), expectedTexts);
    }
    EXPECT_EQ(runProcessing(m, local("2.3", sep), sep), result); // from a fresh result by default
}

INSTANTIATE_TEST_SUITE_P(Separators, ProcessingWorkedExample, testing::Values('.', ','),
                         [](const testing::TestParamInfo<char> &p) { return p.param == '.' ? "Point" : "Comma"; });

// A failure keeps what was written before it in the error; every other cell and text keeps its old text.
TEST(ProcessingFailure, StopsAtTheFailingStepAndKeepsTheRest)
{
    const struct {
        const char *name;
        const char *student;
        std::function<void(TSheet &)> edit;
        const char *message;
        bool meansCopied;
        int deviationRows;            // rows 1.. with new deviation and square cells
        int dryStatistics, wetStatistics; // new cells of columns 4 to 7 in the middle row
        std::size_t texts;                // result texts written, in the order of the run
    } cases[] = {
        {"empty Student field", "", [](TSheet &) {}, "'' is not a valid floating point value", false, 0, 0, 0, 0},
        {"Student text with a comma", "2,3", [](TSheet &) {}, "'2,3' is not a valid floating point value", false, 0,
         0, 0, 0},
        {"Student coefficient too large for a double", "1E400", [](TSheet &) {}, "Floating point overflow", false, 0,
         0, 0, 0},
        {"coefficient missing", "2.3", [](TSheet &m) { m.setCell(mcol::Coefficient, 4, ""); },
         "'' is not a valid floating point value", true, 3, 0, 0, 0},
        {"wet coefficient not a number", "2.3", [](TSheet &m) { m.setCell(mcol::Coefficient, 14, "abc"); },
         "'abc' is not a valid floating point value", true, 13, 0, 0, 0},
        {"mean not a number", "2.3", [](TSheet &m) { m.setCell(mcol::Mean, 5, "x"); },
         "'x' is not a valid floating point value", true, 0, 0, 0, 0},
        {"mean read at the first row with input",
         "2.3",
         [](TSheet &m) {
             m.setCell(mcol::Mean, 5, "x");
             for (int r = 1; r <= 3; ++r)
                 clearInputs(m, r);
         },
         "'x' is not a valid floating point value", true, 3, 0, 0, 0},
        {"empty wet block and mean",
         "2.3",
         [](TSheet &m) {
             for (int r = 11; r <= 20; ++r)
                 clearInputs(m, r);
             m.setCell(mcol::Mean, 15, "");
         },
         "'' is not a valid floating point value", true, 20, 4, 0, 2},
        {"zero mean", "2.3", [](TSheet &m) { m.setCell(mcol::Mean, 5, "0"); }, "Floating point division by zero",
         true, 20, 3, 0, 0},
        {"wet mean with a comma under a point", "2.3", [](TSheet &m) { m.setCell(mcol::Mean, 15, "0,2"); },
         "'0,2' is not a valid floating point value", true, 10, 0, 0, 0},
        // A coefficient of 0 or less would give an error of 0 or below 0, not a result: refused before
        // anything is written.
        {"Student coefficient 0", "0", [](TSheet &) {},
         "Коэффициент Стьюдента должен быть больше нуля, а введено «0»", false, 0, 0, 0, 0},
        {"Student coefficient negative", "-2.26", [](TSheet &) {},
         "Коэффициент Стьюдента должен быть больше нуля, а введено «-2.26»", false, 0, 0, 0, 0},
        {"Student coefficient minus zero", "-0", [](TSheet &) {},
         "Коэффициент Стьюдента должен быть больше нуля, а введено «-0»", false, 0, 0, 0, 0},
        {"Student coefficient below the smallest double", "1E-400", [](TSheet &) {},
         "Коэффициент Стьюдента должен быть больше нуля, а введено «1E-400»", false, 0, 0, 0, 0},
        {"smallest positive Student coefficient accepted", "5E-324", [](TSheet &m) { m.setCell(mcol::Mean, 5, "x"); },
         "'x' is not a valid floating point value", true, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSheet m = workedMeasurement('.');
        c.edit(m);
        ProcessingResult start;
        start.summary = oldSummary();
        start.dryMean = start.dryError = start.wetMean = start.wetError = "old";
        const Stopped stopped = stoppedRun(m, c.student, start);
        EXPECT_EQ(stopped.message, c.message);
        const TSheet &summary = stopped.written.summary;

        TSheet expected = oldSummary();
        for (int mid : {5, 15})
            if (c.meansCopied)
                expected.setCell(scol::Mean, mid, m.cell(mcol::Mean, mid));
        for (int r = 1; r <= c.deviationRows; ++r)
            for (int col : {scol::Deviation, scol::Square}) {
                EXPECT_NE(summary.cell(col, r), "old") << "column " << col << " row " << r;
                expected.setCell(col, r, summary.cell(col, r));
            }
        for (const auto &[mid, count] : {std::pair{5, c.dryStatistics}, std::pair{15, c.wetStatistics}})
            for (int col = scol::Sx; col < scol::Sx + count; ++col) {
                EXPECT_NE(summary.cell(col, mid), "old") << "column " << col << " row " << mid;
                expected.setCell(col, mid, summary.cell(col, mid));
            }
        EXPECT_EQ(summary, expected);
        const std::vector<std::string> texts = resultTexts(stopped.written);
        for (std::size_t k = 0; k < texts.size(); ++k)
            EXPECT_EQ(texts[k] != "old", k < c.texts) << "text " << k;
    }
}

TEST(ProcessingFailure, EmptySheetWritesZeroDeviationsThenFailsOnTheMean)
{
    TSheet m = makeMeasurementSheet();
    fillMeasurementHeadings(m);
    const Stopped stopped = stoppedRun(m, "2.3", {});
    EXPECT_EQ(stopped.message, "'' is not a valid floating point value");
    TSheet expected = startUpSummary();
    for (int r = 1; r <= 20; ++r) {
        expected.setCell(scol::Deviation, r, "0.00000");
        expected.setCell(scol::Square, r, "0.00000");
    }
    EXPECT_EQ(stopped.written.summary, expected); // both copied means are empty texts
    EXPECT_EQ(resultTexts(stopped.written), std::vector<std::string>(4));
}

// A row without input carries the deviation of the nearest row above it that has input, 0 at the top
// of the block, and its own coefficient text is not read. The square of the carried deviation counts
// towards S_x like any other. A single blank is input.
TEST(Processing, RowsWithoutInputCarryTheRunningDeviation)
{
    TSheet m = workedMeasurement('.');
    m.setCell(mcol::Mean, 5, "0.30000");
    const char *coefficients[] = {"junk", "0.31000", "junk", "0.32000", "0.30000",
                                  "0.28000", "junk", "junk", "junk", "junk"};
    for (int r = 1; r <= 10; ++r) {
        m.setCell(mcol::Coefficient, r, coefficients[r - 1]);
        if (std::string(coefficients[r - 1]) == "junk")
            clearInputs(m, r);
    }
    clearInputs(m, 6);
    m.setCell(mcol::A, 6, " "); // row 6 still counts
    m.setCell(mcol::L1, 11, "");  // the wet block's row 11 has input in D1 and D2 still

    const TSheet summary = runProcessing(m, "1", '.').summary;
    const char *deviations[] = {"0.00000", "0.01000", "0.01000",  "0.02000",  "0.00000",
                                "-0.02000", "-0.02000", "-0.02000", "-0.02000", "-0.02000"};
    const char *squares[] = {"0.00000", "0.00010", "0.00010", "0.00040", "0.00000",
                             "0.00040", "0.00040", "0.00040", "0.00040", "0.00040"};
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(summary.cell(scol::Deviation, r), deviations[r - 1]) << "row " << r;
        EXPECT_EQ(summary.cell(scol::Square, r), squares[r - 1]) << "row " << r;
    }
    // s = 0.0026, S_x = sqrt(s / 9) = 0.0169967...; without the carried squares it would be 0.01000.
    EXPECT_EQ(summary.cell(scol::Sx, 5), "0.01700");
    EXPECT_EQ(summary.cell(scol::Deviation, 11), "-0.00160");
}

// d is a double and d * d is extended: these are the texts of exactly that combination.
TEST(Processing, SquareOfTheDoubleDeviationInExtendedPrecision)
{
    TSheet m = workedMeasurement('.');
    m.setCell(mcol::Mean, 5, "0.3");
    m.setCell(mcol::Coefficient, 1, "0.355");
    m.setCell(mcol::Coefficient, 2, "0.455");
    const TSheet summary = runProcessing(m, "2.3", '.').summary;
    EXPECT_EQ(summary.cell(scol::Deviation, 1), "0.05500");
    EXPECT_EQ(summary.cell(scol::Square, 1), "0.00303");
    EXPECT_EQ(summary.cell(scol::Deviation, 2), "0.15500");
    EXPECT_EQ(summary.cell(scol::Square, 2), "0.02402");
}

// The squares are summed unrounded: deviations of at most 0.00223 all have the square text 0.00000,
// yet S_x is not zero.
TEST(Processing, SmallDeviationsStillGiveAStandardDeviation)
{
    TSheet m = workedMeasurement('.');
    m.setCell(mcol::Mean, 5, "0.30000");
    for (int r = 1; r <= 10; ++r)
        m.setCell(mcol::Coefficient, r, r % 2 ? "0.30200" : "0.29800");
    const TSheet summary = runProcessing(m, "2.3", '.').summary;
    EXPECT_EQ(summary.cell(scol::Square, 1), "0.00000");
    EXPECT_EQ(summary.cell(scol::Sx, 5), "0.00211"); // sqrt(10 * 0.000004 / 9)
    EXPECT_EQ(summary.cell(scol::SxMean, 5), "0.00067");
    EXPECT_EQ(summary.cell(scol::Error, 5), "0.00153");
    EXPECT_EQ(summary.cell(scol::Deviation, 3), "0.00200");
}

// A mean below 0.0001 is labelled in exponent form; a relative error of 100 000 or more is written in
// the exponent form even in its cell.
TEST(Processing, TinyMeanSwitchesToExponentForm)
{
    TSheet m = workedMeasurement('.');
    m.setCell(mcol::Mean, 5, "0.00005");
    for (int r = 1; r <= 10; ++r)
        m.setCell(mcol::Coefficient, r, r == 1 ? "1.00005" : "0.00005");
    const ProcessingResult result = runProcessing(m, "1", '.');
    const TSheet &summary = result.summary;
    EXPECT_EQ(summary.cell(scol::Sx, 5), "0.33333");
    EXPECT_EQ(summary.cell(scol::Error, 5), "0.10541");
    EXPECT_EQ(summary.cell(scol::Relative, 5), "2.1082E5"); // 0.105409... / 0.00005 * 100
    EXPECT_EQ(result.dryMean, "5E-5");
    EXPECT_EQ(result.dryError, "0.10541");
}

// The error a run stops at is the calculation's own, kind and all, so callers handle it as any other.
TEST(ProcessingFailure, CarriesTheCalculationsOwnError)
{
    const TSheet m = workedMeasurement('.');
    try {
        runProcessing(m, "0", '.');
        FAIL() << "no error";
    } catch (const ProcessingError &stopped) {
        EXPECT_STREQ(stopped.what(), "Коэффициент Стьюдента должен быть больше нуля, а введено «0»");
        EXPECT_THROW(stopped.rethrowError(), EStudentCoefficient);
    }
    try {
        runProcessing(m, "x", '.');
        FAIL() << "no error";
    } catch (const ProcessingError &stopped) {
        try {
            stopped.rethrowError();
        } catch (const CalcError &e) {
            EXPECT_EQ(e.kind(), ErrorKind::ConvertError);
        }
    }
}
