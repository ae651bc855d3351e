#pragma once
// The drawing of the results chart, for its window and for the lab report's chart page.
#include <QSize>
#include <QString>
#include <QtGlobal>

#include "sheets/chart_data.h"

class QChart;
class QPainter;
class QRectF;

namespace talviro {

// Fills chart (emptied first: series and axes) with the chart of data: title (saying what the band is:
// x̄ ± Δ of the analysis with x̄ ± ε inside, or the processing's random-only x̄ ± Δx), legend
// "Сухая, чистая" / "Влажная, чистая", axes "Номер опыта" (1-10) and "Коэффициент трения x" whose labels
// use the decimal separator. Series, by object name: "dryBand"/"wetBand" (QAreaSeries, upper and lower
// line from 0.5 to 10.5), "dryRandomBand"/"wetRandomBand" (x̄ ± ε, analysed blocks only),
// "dryMean"/"wetMean" (QLineSeries, two points at the mean), "dryPoints"/"wetPoints" (QScatterSeries, the
// coefficients in use), "dryExcluded"/"wetExcluded" (hollow markers, the excluded coefficients); a series
// whose data is absent is not added.
void populateResultsChart(QChart *chart, const sheets::ChartData &data, char decimalSeparator);

// Draws the chart of data, laid out at layoutSize logical pixels and scaled into target; with no results
// the chart's title says so. Needs no window. Text stays text on a vector device (PDF, SVG). Untitled,
// the chart has no title at all (a report gives it a caption of its own).
void renderResultsChart(QPainter *painter, const QRectF &target, const sheets::ChartData &data,
                        char decimalSeparator, QSize layoutSize, bool titled = true);

// The text shown (in the window, as the chart's title on paper) when the sheets hold nothing to plot:
// its source, and as the language chosen shows it.
inline constexpr const char *kNoResultsText = QT_TRANSLATE_NOOP(
    "ChartDrawing", "Результатов для графика пока нет: рассчитайте коэффициенты трения в окне измерений.");
QString noResultsText();

} // namespace talviro
