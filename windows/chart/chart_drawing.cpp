/*
 * Turns the coefficients, means and bands of both blocks into a Qt chart, on screen or on any
 * painter. Populating clears the chart, adds both axes, then layers bands, mean lines and points,
 * since a series can only be attached to axes the chart already has. Rendering populates a
 * temporary chart in a scene of its own, adjusts the title, forces the layout and paints the
 * result scaled. Both blocks take their names and colours from one style table, indexed like the
 * data's blocks.
 */
#include "windows/chart/chart_drawing.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "windows/platform/decimal_separator.h"

namespace talviro {

namespace {

// Exists only for its tr(): the struct's name is the translation context, so it must match the
// context string given to QT_TRANSLATE_NOOP, or those texts stay untranslated.
struct ChartDrawing {
    Q_DECLARE_TR_FUNCTIONS(ChartDrawing)
};

constexpr double kFirstX = 0.5; // the mean and the band run across the whole plot, past 1 and 10
constexpr double kLastX = 10.5;

struct BlockStyle {
    const char *key;
    const char *legend;
    QColor color;
};

// The order must be that of data.blocks, which is read with the same index. The legends are only
// marked here and translated while the chart is filled, so they follow the language in force then.
const BlockStyle kStyles[2] = {
    {"dry", QT_TRANSLATE_NOOP("ChartDrawing", "Сухая, чистая"), QColor(0xc0, 0x50, 0x0a)},
    {"wet", QT_TRANSLATE_NOOP("ChartDrawing", "Влажная, чистая"), QColor(0x1f, 0x6f, 0xb4)},
};

// Gives untranslated object names such as "dry" + "Band" = "dryBand", so a series can be found
// whatever the language.
QString seriesName(const BlockStyle &style, const char *part)
{
    return QString::fromLatin1(style.key) + QString::fromLatin1(part);
}

// The legend has markers only for series already in the chart, so this must come after addSeries;
// earlier it would find nothing to hide.
void hideFromLegend(QChart *chart, QAbstractSeries *series)
{
    for (QLegendMarker *marker : chart->legend()->markers(series))
        marker->setVisible(false);
}

// A step of 1, 2 or 5 times a power of ten that cuts span into about five parts.
double niceStep(double span)
{
    // Rounds up to the next 1-2-5 value. A span of 0.116 gives raw 0.0232 and power 0.01; 0.01 and
    // 0.02 are too small, so the step is 0.05. A span of 0.3 gives raw 0.06, above 0.05, and falls
    // through to 0.1.
    const double raw = span / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= raw)
            return factor * power;
    return 10.0 * power;
}

QString tickText(double value, double step, int decimals, char separator)
{
    if (std::fabs(value) < step * 1e-6)
        value = 0.0; // never "-0.000"
    return fixedText(value, decimals, separator);
}

// The y axis: labelled ticks of a 1-2-5 step covering every value plotted, each label written with the
// user's decimal separator (a value axis would write a point, whatever the user's separator). Values so
// far apart or so large that no such ticks fit get an axis with a label at either end.
QCategoryAxis *valueAxis(const sheets::ChartData &data, char separator)
{
    // The bounds start inverted, so the first finite value sets both; if none comes, low stays
    // above high and the 0 to 1 default applies.
    double low = INFINITY;
    double high = -INFINITY;
    auto cover = [&](double v) {
        if (std::isfinite(v)) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    };
    for (const sheets::ChartBlock &block : data.blocks) {
        for (const sheets::ChartPoint &p : block.points)
            cover(p.coefficient);
        if (block.mean)
            cover(*block.mean);
        if (block.band) {
            cover(block.band->low());
            cover(block.band->high());
        }
    }
    if (!(low <= high)) { // nothing to plot
        low = 0.0;
        high = 1.0;
    }
    // Without padding a single value would leave a span of zero and no usable step. One value of
    // 0.3 is widened to 0.285 and 0.315; the floor of 0.01 serves values at or near zero.
    if (!(high - low > std::max(std::fabs(low), std::fabs(high)) * 1e-9)) { // one value, or nearly
        const double pad = std::max(std::fabs(low) * 0.05, 0.01);
        low -= pad;
        high += pad;
    }
    // The margin keeps the extreme values off the plot's edges. For huge values of opposite sign
    // the span may overflow to infinity, which the tick test below catches.
    const double span = high - low;
    low -= span * 0.08;
    high += span * 0.08;

    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setTitleText(ChartDrawing::tr("Коэффициент трения x"));

    const double step = niceStep(high - low);
    const double first = std::floor(low / step);
    const double last = std::ceil(high / step);
    // Must hold before the casts to int below: it rejects infinite, NaN and zero steps and caps
    // the loop at 51 labels. The limit on the tick indices keeps neighbouring ticks distinct in a
    // double.
    const bool ticked = std::isfinite(low) && std::isfinite(high) && std::isfinite(step) && step > 0.0 &&
                        std::isfinite(first * step) && std::isfinite(last * step) && last - first >= 1.0 &&
                        last - first <= 50.0 && std::max(std::fabs(first), std::fabs(last)) <= 1e12;
    if (ticked) {
        // Just enough decimals to show the step: 0.05 has a logarithm of about -1.3, floored to
        // -2, so two decimals; 20 gives none. The 1e-9 stops a power of ten whose logarithm lands
        // just under a whole number from gaining a decimal.
        const int decimals = std::clamp(-static_cast<int>(std::floor(std::log10(step) + 1e-9)), 0, 17);
        const int count = static_cast<int>(last - first);
        axis->setStartValue(first * step);
        for (int i = 0; i <= count; ++i) {
            // Multiplying by the index, not adding up steps, keeps rounding errors from
            // accumulating and puts the last tick exactly on the range's end.
            const double value = (first + i) * step;
            axis->append(tickText(value, step, decimals, separator), value);
        }
        axis->setRange(first * step, last * step);
        return axis;
    }
    // An end that overflowed is replaced by the largest finite double, since the axis needs finite
    // bounds.
    low = std::isfinite(low) ? low : -std::numeric_limits<double>::max();
    high = std::isfinite(high) ? high : std::numeric_limits<double>::max();
    auto label = [separator](double v) {
        return QString::number(v, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(separator));
    };
    axis->setStartValue(low);
    axis->append(label(low), low);
    // A category axis takes each label only once, so ends that look alike at six digits share one
    // label.
    if (label(high) != label(low))
        axis->append(label(high), high);
    axis->setRange(low, high);
    return axis;
}

// Ticks anchored at 1 with interval 1 fall on the whole numbers 1 to 10. Ticks dividing the range
// evenly would start at 0.5, which "%d" cannot show.
QValueAxis *experimentAxis()
{
    auto *axis = new QValueAxis;
    axis->setRange(kFirstX, kLastX);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(1.0);
    axis->setTickInterval(1.0);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTitleText(ChartDrawing::tr("Номер опыта"));
    return axis;
}

void addSeries(QChart *chart, QAbstractSeries *series, QAbstractAxis *x, QAbstractAxis *y)
{
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

// The line comes back without an owner: the caller hands it to the chart or makes it a child of
// its band.
QLineSeries *levelLine(double y)
{
    auto *line = new QLineSeries;
    line->append(kFirstX, y);
    line->append(kLastX, y);
    return line;
}

// The title writes xᵢ and x̄: the window font has neither the subscript i nor the combining macron,
// DejaVu Sans has both (and the report writes its formulas with it). Other families may still fill in.
QFont symbolFont(QFont font)
{
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

} // namespace

QString noResultsText()
{
    return ChartDrawing::tr(kNoResultsText);
}

void populateResultsChart(QChart *chart, const sheets::ChartData &data, char decimalSeparator)
{
    // The chart deletes the series it removes, but removeAxis hands the axis back to the caller,
    // hence the delete; without it each refill would leak two axes.
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    // One title serves both blocks, so a single analysed block selects the analysed wording; the
    // bands' own names are chosen per block.
    const bool analysed = data.dry().analysed || data.wet().analysed;
    chart->setTitle(analysed ? ChartDrawing::tr("Коэффициент трения ленты о барабан по опытам<br>"
                                              "<small>точки — xᵢ (полые — исключённые опыты), линия — x̄ "
                                              "опытов в обработке,<br>полоса — x̄ ± Δ, тёмная полоса "
                                              "внутри — x̄ ± ε (случайная погрешность)</small>")
                             : ChartDrawing::tr("Коэффициент трения ленты о барабан по опытам<br>"
                                              "<small>точки — xᵢ, линия — среднее x̄, полоса — x̄ ± Δx "
                                              "(только случайная погрешность при t окна обработки)</small>"));
    chart->setTitleFont(symbolFont(chart->titleFont()));
    chart->legend()->setAlignment(Qt::AlignBottom);

    QValueAxis *x = experimentAxis();
    QCategoryAxis *y = valueAxis(data, decimalSeparator);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    // The fills are translucent so that overlapping bands stay visible. The random band, alpha 70
    // over 40, covers about 39 % where the outer band alone covers 16 %, which makes it the dark
    // band the title mentions.
    auto addBand = [&](const BlockStyle &style, const sheets::ChartBand &level, const char *part,
                       const QString &name, int fillAlpha, Qt::PenStyle edgeStyle) {
        auto *band = new QAreaSeries(levelLine(level.high()), levelLine(level.low()));
        band->upperSeries()->setParent(band); // an area series does not own its edge lines
        band->lowerSeries()->setParent(band);
        band->setObjectName(seriesName(style, part));
        band->setName(ChartDrawing::tr(style.legend) + name);
        QColor fill = style.color;
        fill.setAlpha(fillAlpha);
        band->setBrush(fill);
        QColor edge = style.color;
        edge.setAlpha(110);
        band->setPen(QPen(edge, 1.0, edgeStyle));
        addSeries(chart, band, x, y);
        hideFromLegend(chart, band);
    };
    // The bands first, so that lines and points are drawn over them; the random band inside the whole.
    for (int b = 0; b < 2; ++b) {
        const sheets::ChartBlock &block = data.blocks[static_cast<std::size_t>(b)];
        const BlockStyle &style = kStyles[b];
        if (block.band)
            addBand(style, *block.band, "Band",
                    block.analysed ? QStringLiteral(": x̄ ± Δ") : ChartDrawing::tr(": x̄ ± Δx (случайная)"), 40,
                    Qt::DashLine);
        if (block.randomBand)
            addBand(style, *block.randomBand, "RandomBand", QStringLiteral(": x̄ ± ε"), 70, Qt::DotLine);
    }
    // A second pass over the blocks, so that the wet block's bands cannot cover the dry block's
    // mean and points.
    for (int b = 0; b < 2; ++b) {
        const sheets::ChartBlock &block = data.blocks[static_cast<std::size_t>(b)];
        const BlockStyle &style = kStyles[b];
        if (block.mean) {
            QLineSeries *mean = levelLine(*block.mean);
            mean->setObjectName(seriesName(style, "Mean"));
            mean->setName(ChartDrawing::tr(style.legend) + QStringLiteral(": x̄"));
            mean->setPen(QPen(style.color, 2.0));
            addSeries(chart, mean, x, y);
            hideFromLegend(chart, mean);
        }
        // Decides which point series exist: of ten points with two excluded, eight are in use and
        // both series appear; with all excluded only the hollow one does, and with no points
        // neither.
        const auto inUse = std::count_if(block.points.begin(), block.points.end(),
                                         [](const sheets::ChartPoint &p) { return !p.excluded; });
        if (inUse > 0) {
            auto *points = new QScatterSeries;
            points->setObjectName(seriesName(style, "Points"));
            points->setName(ChartDrawing::tr(style.legend));
            points->setColor(style.color);
            points->setBorderColor(style.color.darker(130));
            points->setMarkerSize(9.0);
            for (const sheets::ChartPoint &p : block.points)
                if (!p.excluded)
                    points->append(p.experiment, p.coefficient);
            addSeries(chart, points, x, y);
        }
        if (inUse < static_cast<long>(block.points.size())) {
            // An excluded experiment stays on the chart, as a hollow marker.
            auto *left = new QScatterSeries;
            left->setObjectName(seriesName(style, "Excluded"));
            left->setName(ChartDrawing::tr(style.legend) + ChartDrawing::tr(": исключённые"));
            left->setColor(Qt::white);
            left->setBorderColor(style.color);
            // Replaces the whole pen, border colour included, with a wider one so that the ring
            // around the white fill stands out.
            left->setPen(QPen(style.color, 2.0));
            left->setMarkerSize(10.0);
            for (const sheets::ChartPoint &p : block.points)
                if (p.excluded)
                    left->append(p.experiment, p.coefficient);
            addSeries(chart, left, x, y);
        }
    }
}

void renderResultsChart(QPainter *painter, const QRectF &target, const sheets::ChartData &data,
                        char decimalSeparator, QSize layoutSize, bool titled)
{
    const QRectF area(QPointF(0, 0), QSizeF(layoutSize));
    QGraphicsScene scene;
    auto *chart = new QChart; // owned by the scene
    chart->setAnimationOptions(QChart::NoAnimation);
    scene.addItem(chart);
    populateResultsChart(chart, data, decimalSeparator);
    // Must follow populateResultsChart, which sets a title of its own every time. Untitled takes
    // precedence, so an untitled chart without results carries no message.
    if (!titled)
        chart->setTitle(QString());
    else if (!data.hasResults())
        chart->setTitle(noResultsText());
    chart->setGeometry(area);
    // The scene is painted before any event loop runs, so a layout left pending would not be
    // applied in time.
    chart->layout()->activate();
    scene.setSceneRect(area);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The scene keeps its proportions by default: a layout of 800 x 600 drawn into 1600 x 1600
    // fills 1600 x 1200, unstretched.
    scene.render(painter, target, area);
    painter->restore();
}

} // namespace talviro
