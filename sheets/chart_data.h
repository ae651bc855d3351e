#pragma once
// What the results chart plots, read from the texts of the two sheets as they stand: for each block
// its coefficients against the experiment number, its mean, and the band x̄ ± Δx of the last
// statistical processing (the random error at the typed t). With the analysis of the results laid over
// it, a block shows instead the result of the analysis: the mean of the experiments in use, the band
// x̄ ± Δ and inside it x̄ ± ε, and its excluded experiments marked. A text that does not convert is left
// out of the chart (never drawn as 0).
#include <array>
#include <optional>
#include <vector>

#include "sheets/analysis.h"
#include "sheets/sheet.h"

namespace sheets {

struct ChartPoint {
    int experiment = 0;       // 1 to 10 within the block
    double coefficient = 0.0; // measurement column 9
    bool excluded = false;    // left out of the analysis

    bool operator==(const ChartPoint &) const = default;
};

// The band of the processing: centre x̄ (summary column 1) and half-width |Δx| (summary column 6).
struct ChartBand {
    double centre = 0.0;
    double halfWidth = 0.0;

    double low() const { return centre - halfWidth; }
    double high() const { return centre + halfWidth; }
    bool operator==(const ChartBand &) const = default;
};

struct ChartBlock {
    std::vector<ChartPoint> points; // in experiment order, only the coefficients that convert
    std::optional<double> mean;     // measurement column 10 of the middle row, when it converts
    std::optional<ChartBand> band;  // x̄ ± Δx of the processing (both summary texts convert), or x̄ ± Δ
    std::optional<ChartBand> randomBand; // x̄ ± ε of the analysis, inside the band; only when analysed
    bool analysed = false;          // mean and bands are those of the analysis

    bool hasResults() const { return !points.empty() || mean || band; }
    bool operator==(const ChartBlock &) const = default;
};

struct ChartData {
    std::array<ChartBlock, 2> blocks; // [0] the dry block (rows 1-10), [1] the wet block (rows 11-20)

    const ChartBlock &dry() const { return blocks[0]; }
    const ChartBlock &wet() const { return blocks[1]; }
    bool hasResults() const { return dry().hasResults() || wet().hasResults(); }
};

// Reads the chart's values from the measurement sheet (11 x 21) and the summary sheet (8 x 21) with the
// number reading of the sheets. A text converts when number reading accepts it and its value is finite
// as a double; anything else (empty, a word, a value beyond the double range) is left out.
// Never throws for sheets of those sizes.
ChartData chartData(const TSheet &measurement, const TSheet &summary, char decimalSeparator);

// Lays the analysis over the chart: each block takes the mean of the experiments in use, the band
// x̄ ± Δ and the random band x̄ ± ε, and its excluded points are marked. A block with no coefficient
// that reads is left as it is.
void applyAnalysis(ChartData &data, const Analysis &analysis);

} // namespace sheets
