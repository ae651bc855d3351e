#include "sheets/chart_data.h"

#include <string>

#include <gtest/gtest.h>

#include "sheets/measurement_sheet.h"
#include "sheets/summary_sheet.h"

using sheets::ChartBand;
using sheets::ChartData;
using sheets::ChartPoint;
using sheets::chartData;
using sheets::TSheet;

namespace {

// The coefficients of the worked example as the friction calculation writes them.
const char *const kDry[10] = {"0.34988", "0.34606", "0.35418", "0.33632", "0.36086",
                              "0.34160", "0.35779", "0.34988", "0.34777", "0.33960"};
const char *const kWet[10] = {"0.19927", "0.19715", "0.20104", "0.20321", "0.19927",
                              "0.20593", "0.19753", "0.19548", "0.20254", "0.20732"};

std::string withSeparator(std::string text, char sep)
{
    for (char &c : text)
        if (c == '.')
            c = sep;
    return text;
}

// The two sheets after both calculations of the worked example (Student coefficient 2.3).
struct WorkedExample {
    TSheet measurement = sheets::makeMeasurementSheet();
    TSheet summary = sheets::makeSummarySheet();

    explicit WorkedExample(char sep)
    {
        sheets::fillMeasurementHeadings(measurement);
        sheets::fillSummaryHeadings(summary);
        for (int i = 0; i < 10; ++i) {
            measurement.setCell(9, 1 + i, withSeparator(kDry[i], sep));
            measurement.setCell(9, 11 + i, withSeparator(kWet[i], sep));
        }
        measurement.setCell(10, 5, withSeparator("0.34839", sep));
        measurement.setCell(10, 15, withSeparator("0.20087", sep));
        summary.setCell(1, 5, withSeparator("0.34839", sep));
        summary.setCell(6, 5, withSeparator("0.00572", sep));
        summary.setCell(1, 15, withSeparator("0.20087", sep));
        summary.setCell(6, 15, withSeparator("0.00281", sep));
    }
};

std::vector<ChartPoint> allPoints(const char *const (&texts)[10])
{
    std::vector<ChartPoint> points;
    for (int i = 0; i < 10; ++i)
        points.push_back({i + 1, std::stod(texts[i])});
    return points;
}

TEST(ChartData, WorkedExampleWithEitherSeparator)
{
    for (char sep : {'.', ','}) {
        SCOPED_TRACE(std::string("separator ") + sep);
        const WorkedExample sheets(sep);
        const ChartData data = chartData(sheets.measurement, sheets.summary, sep);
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

TEST(ChartData, FreshSheetsHaveNoResults)
{
    TSheet measurement = sheets::makeMeasurementSheet();
    TSheet summary = sheets::makeSummarySheet();
    sheets::fillMeasurementHeadings(measurement);
    sheets::fillSummaryHeadings(summary);
    EXPECT_FALSE(chartData(measurement, summary, '.').hasResults());
}

// Texts that do not convert are left out of the chart, never drawn as zero; the numbers around them stay
// at their own experiment numbers.
TEST(ChartData, CellsThatDoNotConvertAreLeftOut)
{
    WorkedExample sheets('.');
    sheets.measurement.setCell(9, 3, "");          // experiment 3, never computed
    sheets.measurement.setCell(9, 4, "abc");       // typed over
    sheets.measurement.setCell(9, 6, "0,34160");   // the other separator
    sheets.measurement.setCell(9, 7, "1E400");     // beyond a double
    sheets.measurement.setCell(9, 20, " 0.5 ");    // blanks are fine for number reading
    sheets.measurement.setCell(10, 15, "x");       // a wet mean that is not a number
    sheets.summary.setCell(6, 5, "");              // dry band without its error

    const ChartData data = chartData(sheets.measurement, sheets.summary, '.');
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

// Only the dry block typed in: the friction calculation writes its ten coefficients and then fails on the
// empty constants of row 11, so neither mean is written; the processing then fails on the empty mean
// after copying the two empty means into the summary sheet.
TEST(ChartData, HalfFilledSheetAfterFailedRuns)
{
    TSheet measurement = sheets::makeMeasurementSheet();
    TSheet summary = sheets::makeSummarySheet();
    sheets::fillMeasurementHeadings(measurement);
    sheets::fillSummaryHeadings(summary);
    for (int i = 0; i < 10; ++i)
        measurement.setCell(9, 1 + i, kDry[i]);
    for (int r = 1; r <= 20; ++r) {
        summary.setCell(2, r, "0.00000");
        summary.setCell(3, r, "0.00000");
    }

    const ChartData data = chartData(measurement, summary, '.');
    ASSERT_TRUE(data.hasResults());
    EXPECT_EQ(data.dry().points, allPoints(kDry));
    EXPECT_FALSE(data.dry().mean.has_value());
    EXPECT_FALSE(data.dry().band.has_value());
    EXPECT_FALSE(data.wet().hasResults());
}

// A processing run that fails in the wet block (its mean cleared in the measurement sheet) copies both
// means and stops: the dry band stands, the wet block keeps its points but loses mean and band.
TEST(ChartData, ProcessingFailedInTheWetBlock)
{
    WorkedExample sheets('.');
    sheets.measurement.setCell(10, 15, "");
    sheets.summary.setCell(1, 15, "");

    const ChartData data = chartData(sheets.measurement, sheets.summary, '.');
    EXPECT_EQ(data.dry().band, (ChartBand{0.34839, 0.00572}));
    EXPECT_EQ(data.wet().points, allPoints(kWet));
    EXPECT_FALSE(data.wet().mean.has_value());
    EXPECT_FALSE(data.wet().band.has_value());
}

TEST(ChartData, NegativeErrorGivesTheSameBand)
{
    WorkedExample sheets('.');
    sheets.summary.setCell(6, 5, "-0.00572"); // a negative Student coefficient
    EXPECT_EQ(chartData(sheets.measurement, sheets.summary, '.').dry().band, (ChartBand{0.34839, 0.00572}));
}

} // namespace
