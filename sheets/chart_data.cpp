/*
 * Collects what the chart draws for two blocks of ten rows. chartData parses the cell texts into
 * points, means and bands; applyAnalysis, called afterwards on the same data, replaces means and
 * bands by the analysed ones and marks the excluded points. Blocks and series are matched by
 * index, so both must stand in the same order.
 */
#include "sheets/chart_data.h"

#include <algorithm>
#include <cmath>

#include "sheets/errors.h"
#include "sheets/measurement_sheet.h"
#include "sheets/number_text.h"
#include "sheets/summary_sheet.h"

namespace sheets {

namespace {

constexpr int kBlockSize = 10;

std::optional<double> plotValue(const std::string &text, char sep) {
    try {
        const auto value = static_cast<double>(readNumber(text, sep));
        // A value can be finite in extended precision and still become infinite as a double.
        if (std::isfinite(value))
            return value;
    } catch (const CalcError &) {
    }
    return std::nullopt;
}

ChartBlock readBlock(const TSheet &measurement, const TSheet &summary, int firstRow, char sep) {
    ChartBlock block;
    for (int i = 0; i < kBlockSize; ++i) {
        // The number i + 1 belongs to the row, so a skipped row leaves a gap: if row 3 is empty,
        // row 4 is still experiment 4.
        if (const auto x = plotValue(measurement.cell(mcol::Coefficient, firstRow + i), sep))
            block.points.push_back({i + 1, *x});
    }
    // Row 5 or row 15, where the block's mean and error are read.
    const int middleRow = firstRow + 4;
    block.mean = plotValue(measurement.cell(mcol::Mean, middleRow), sep);

    const auto centre = plotValue(summary.cell(scol::Mean, middleRow), sep);
    const auto error = plotValue(summary.cell(scol::Error, middleRow), sep);
    // A negative Student coefficient gives a negative Δx; the band is the same either way.
    if (centre && error)
        block.band = ChartBand{*centre, std::fabs(*error)};
    return block;
}

} // namespace

ChartData chartData(const TSheet &measurement, const TSheet &summary, char decimalSeparator) {
    ChartData data;
    data.blocks[0] = readBlock(measurement, summary, 1, decimalSeparator);
    data.blocks[1] = readBlock(measurement, summary, 11, decimalSeparator);
    return data;
}

void applyAnalysis(ChartData &data, const Analysis &analysis) {
    for (std::size_t b = 0; b < data.blocks.size(); ++b) {
        ChartBlock &block = data.blocks[b];
        const SeriesAnalysis &series = analysis.series[b];
        if (block.points.empty())
            continue; // the sheet no longer reads as the analysis read it
        block.analysed = true;
        block.mean = series.mean;
        block.band = ChartBand{series.mean, std::fabs(series.bound.delta)};
        block.randomBand = ChartBand{series.mean, std::fabs(series.eps)};
        for (ChartPoint &p : block.points) {
            // Turns the number back into a sheet row, as the excluded list holds rows: experiment
            // 3 of a series starting at row 11 is row 13.
            const int row = series.firstRow + p.experiment - 1;
            p.excluded = std::find(series.excluded.begin(), series.excluded.end(), row) != series.excluded.end();
        }
    }
}

} // namespace sheets
