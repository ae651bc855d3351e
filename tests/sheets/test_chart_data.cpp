#include "sheets/chart_data.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sheets/errors.h"
#include "sheets/friction.h"
#include "sheets/measurement_sheet.h"
#include "sheets/processing.h"
#include "sheets/summary_sheet.h"

using sheets::ChartBand;
using sheets::ChartData;
using sheets::chartData;
using sheets::ChartPoint;
using sheets::TSheet;

namespace {

// The coefficients of the worked example as the friction calculation writes them.
const char *const kDry[10] = {"0.34988", "0.34606", "0.35418", "0.33632", "0.36086",
                              "0.34160", "0.35779", "0.34988", "0.34777", "0.33960"};
const char *const kWet[10] = {"0.19927", "0.19715", "0.20104", "0.20321", "0.19927",
                              "0.20593", "0.19753", "0.19548", "0.20254", "0.20732"};

std::string withSeparator(std::string text, char sep) {
    for (char &c : text)
        if (c == '.')
            c = sep;
    return text;
}

// The readings of the worked example: D1 and D2 of rows 1-20, the same constants for both blocks.
const char *const kReadings[20][2] = {
    {"12", "40"}, {"11", "37"},   {"10", "33"}, {"9", "31"},  {"12", "39"}, {"10", "34"}, {"11", "36"},
    {"9", "30"},  {"10", "33.5"}, {"12", "41"}, {"10", "55"}, {"9", "50"},  {"11", "60"}, {"10", "54"},
    {"12", "66"}, {"9", "48"},    {"11", "61"}, {"10", "56"}, {"12", "65"}, {"10", "53"},
};

// The two sheets as the windows hold them, with the worked example's readings typed in.
struct Sheets {
    TSheet measurement = sheets::makeMeasurementSheet();
    TSheet summary = sheets::makeSummarySheet();
    char sep;

    explicit Sheets(char separator, int typedRows = 20) : sep(separator) {
        sheets::fillMeasurementHeadings(measurement);
        sheets::fillSummaryHeadings(summary);
        for (int r = 1; r <= typedRows; ++r) {
            measurement.setCell(2, r, withSeparator(kReadings[r - 1][0], sep));
            measurement.setCell(3, r, withSeparator(kReadings[r - 1][1], sep));
        }
        for (int first : {1, 11}) {
            if (first > typedRows)
                continue;
            const char *constants[5] = {"0.5", "0.4", "0.2", "0.15", "3.14"};
            for (int c = 0; c < 5; ++c)
                measurement.setCell(4 + c, first, withSeparator(constants[c], sep));
        }
    }

    // The two "Рассчитать" buttons; a failure is what a user would see in the error box.
    void friction() { sheets::computeFriction(measurement, sep); }
    void processing(const char *student = "2.3") {
        sheets::ProcessingResult start;
        start.summary = summary;
        try {
            summary = sheets::runProcessing(measurement, withSeparator(student, sep), sep, start).summary;
        } catch (const sheets::ProcessingError &stopped) {
            summary = stopped.written().summary;
            stopped.rethrowError();
        }
    }
    ChartData chart() const { return chartData(measurement, summary, sep); }
};

std::vector<ChartPoint> allPoints(const char *const (&texts)[10]) {
    std::vector<ChartPoint> points;
    for (int i = 0; i < 10; ++i)
        points.push_back({i + 1, std::stod(texts[i])});
    return points;
}

TEST(ChartData, WorkedExampleWithEitherSeparator) {
    for (char sep : {'.', ','}) {
        SCOPED_TRACE(std::string("separator ") + sep);
        Sheets sheets(sep);
        sheets.friction();
        sheets.processing();
        const ChartData data = sheets.chart();
        ASSERT_TRUE(data.hasResults());
        EXPECT_EQ(data.dry().points, allPoints(kDry));
        EXPECT_EQ(data.wet().points, allPoints(kWet));
        EXPECT_EQ(data.dry().mean, 0.34839);
        EXPECT_EQ(data.wet().mean, 0.20087);
        EXPECT_EQ(data.dry().band, (ChartBand{0.34839, 0.00572}));
        EXPECT_EQ(data.wet().band, (ChartBand{0.20087, 0.00281}));
        EXPECT_DOUBLE_EQ(data.dry().band->low(), 0.34267);
        EXPECT_DOUBLE_EQ(data.wet().band->high(), 0.20368);
    }
}

TEST(ChartData, FreshSheetsHaveNoResults) {
    const Sheets sheets('.', 0);
    EXPECT_FALSE(sheets.chart().hasResults());
    // Typed readings alone are nothing to plot either.
    EXPECT_FALSE(Sheets('.').chart().hasResults());
}

// Texts that do not convert are left out of the chart, never drawn as zero; the numbers around them stay
// at their own experiment numbers.
TEST(ChartData, CellsThatDoNotConvertAreLeftOut) {
    Sheets sheets('.');
    sheets.friction();
    sheets.processing();
    sheets.measurement.setCell(9, 3, "");        // experiment 3 cleared
    sheets.measurement.setCell(9, 4, "abc");     // typed over
    sheets.measurement.setCell(9, 6, "0,34160"); // the other separator
    sheets.measurement.setCell(9, 7, "1E400");   // beyond a double
    sheets.measurement.setCell(9, 20, " 0.5 ");  // blanks are fine for number reading
    sheets.measurement.setCell(10, 15, "x");     // a wet mean that is not a number
    sheets.summary.setCell(6, 5, "");            // a dry band without its error

    const ChartData data = sheets.chart();
    std::vector<ChartPoint> dry;
    for (int e : {1, 2, 5, 8, 9, 10})
        dry.push_back({e, std::stod(kDry[e - 1])});
    EXPECT_EQ(data.dry().points, dry);
    EXPECT_EQ(data.wet().points.back(), (ChartPoint{10, 0.5}));
    EXPECT_EQ(data.dry().mean, 0.34839);
    EXPECT_FALSE(data.wet().mean.has_value());
    EXPECT_FALSE(data.dry().band.has_value());
    EXPECT_EQ(data.wet().band, (ChartBand{0.20087, 0.00281}));
}

// Only the dry block typed in: the friction calculation writes its ten coefficients and then fails on
// the empty constants of row 11, so neither mean is written; the processing then fails on the empty
// dry mean, after copying both empty means into the summary sheet.
TEST(ChartData, HalfFilledSheetAfterFailedRuns) {
    Sheets sheets('.', 10);
    EXPECT_THROW(sheets.friction(), sheets::EConvertError);
    EXPECT_THROW(sheets.processing(), sheets::EConvertError);

    const ChartData data = sheets.chart();
    ASSERT_TRUE(data.hasResults());
    EXPECT_EQ(data.dry().points, allPoints(kDry));
    EXPECT_FALSE(data.dry().mean.has_value());
    EXPECT_FALSE(data.dry().band.has_value());
    EXPECT_FALSE(data.wet().hasResults());
}

// After a good run, the wet mean is cleared by hand and the processing run again: it copies both
// means and fails at the first wet row. The dry band is the new run's; the wet block keeps its points
// but has neither mean nor band, although its Δx cell still holds the earlier run's text.
TEST(ChartData, ProcessingFailedInTheWetBlock) {
    Sheets sheets('.');
    sheets.friction();
    sheets.processing();
    sheets.measurement.setCell(10, 15, "");
    EXPECT_THROW(sheets.processing(), sheets::EConvertError);

    const ChartData data = sheets.chart();
    EXPECT_EQ(data.dry().band, (ChartBand{0.34839, 0.00572}));
    EXPECT_EQ(data.wet().points, allPoints(kWet));
    EXPECT_FALSE(data.wet().mean.has_value());
    EXPECT_FALSE(data.wet().band.has_value());
}

// The processing refuses a Student coefficient of 0 or less, but the chart reads whatever the summary
// holds: a negative Δx there draws the same band.
TEST(ChartData, NegativeErrorInTheSummary) {
    Sheets sheets('.');
    sheets.friction();
    sheets.processing("2.3");
    sheets.summary.setCell(6, 5, "-0.00572");
    EXPECT_EQ(sheets.chart().dry().band, (ChartBand{0.34839, 0.00572}));
}

// Laid over the chart, the analysis gives each block the mean of the experiments in use, the band
// x̄ ± Δ with x̄ ± ε inside it, and marks the excluded points; a block with nothing plotted is left.
TEST(ChartData, AnalysisLaidOver) {
    Sheets sheets('.');
    sheets.friction();
    sheets.processing();
    sheets::AnalysisChoices choices;
    choices.excludedRows = {5};
    choices.instrumentError[0] = 0.5;
    const sheets::Analysis analysis = sheets::analyseMeasurements(sheets.measurement, choices, '.');
    ChartData data = sheets.chart();
    sheets::applyAnalysis(data, analysis);
    const sheets::SeriesAnalysis &dry = analysis.series[0];
    EXPECT_TRUE(data.dry().analysed);
    EXPECT_EQ(data.dry().mean, dry.mean);
    EXPECT_EQ(data.dry().band, (ChartBand{dry.mean, dry.bound.delta}));
    EXPECT_EQ(data.dry().randomBand, (ChartBand{dry.mean, dry.eps}));
    EXPECT_LT(data.dry().randomBand->halfWidth, data.dry().band->halfWidth);
    ASSERT_EQ(data.dry().points.size(), 10u); // the excluded point stays on the chart, marked
    for (const ChartPoint &p : data.dry().points)
        EXPECT_EQ(p.excluded, p.experiment == 5) << p.experiment;
    for (const ChartPoint &p : data.wet().points)
        EXPECT_FALSE(p.excluded);

    ChartData empty;
    sheets::applyAnalysis(empty, analysis);
    EXPECT_FALSE(empty.dry().analysed);
    EXPECT_FALSE(empty.hasResults());
}

} // namespace
