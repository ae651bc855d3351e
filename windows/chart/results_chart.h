#pragma once
// The results chart: a modeless window plotting, for each block, the friction coefficients against the
// experiment number, the block mean as a line and a band. With the session's analysis of the results
// the band is the result x̄ ± Δ with x̄ ± ε inside it and excluded experiments are hollow; without one,
// the band x̄ ± Δx of the last statistical processing (the random error only). It shows what the sheets
// and the analysis hold when it is refreshed; it never runs a calculation.
#include <QSize>
#include <QWidget>

#include "sheets/chart_data.h"
#include "sheets/sheet.h"
#include "windows/chart/chart_drawing.h"

class QChart;
class QChartView;
class QLabel;
class QPainter;
class QPushButton;
class QRectF;
class QShowEvent;
class QStackedLayout;

namespace talviro {

class LabSession;

class ResultsChart : public QWidget {
    Q_OBJECT
public:
    // A top-level window "График", hidden until shown; with no results until refreshed.
    explicit ResultsChart(QWidget *parent = nullptr);
    ~ResultsChart() override;

    // Reads the chart afresh from the measurement sheet and the summary sheet with the decimal separator
    // of the moment. Call it after each run of either calculation (also a failed one: the sheets may hold
    // new texts) and whenever the window is shown. Never throws.
    void refresh(const sheets::TSheet &measurement, const sheets::TSheet &summary, char decimalSeparator);
    // The same with the analysis laid over the chart (none: as above).
    void refresh(const sheets::TSheet &measurement, const sheets::TSheet &summary,
                 const sheets::Analysis *analysis, char decimalSeparator);

    // The session the window follows (it must outlive the window): its sheets and its analysis are read
    // afresh after each calculation, after a document is opened, when the analysis changes and whenever
    // the window is shown.
    void follow(const LabSession *session);
    // Re-reads the followed session's sheets; without one it does nothing. Never throws.
    void refresh();

    const sheets::ChartData &data() const { return m_data; }
    bool hasResults() const { return m_data.hasResults(); }
    QChart *chart() const;
    QChartView *chartView() const { return m_view; }
    QLabel *noResultsLabel() const { return m_noResults; }
    QPushButton *saveButton() const { return m_save; }

    // Draws the chart as it stands, laid out at `layoutSize` logical pixels (default: the size the window
    // shows it at, or kImageSize while it is hidden), scaled into target. Text stays text on a vector
    // device (PDF, SVG).
    void renderChart(QPainter *painter, const QRectF &target, QSize layoutSize = {}) const;

    // Saves the chart: SVG when path ends in ".svg", PNG when it ends in ".png" (any case), at `size`
    // (default as renderChart). The picture is made in memory, then written with writeFileAtomically: the
    // file is complete, or an existing file is left byte for byte as it was. Throws UserError
    // "Не удалось сохранить изображение в файл «path»: <reason>." on an unknown suffix, a picture that
    // could not be made, or a failed write (a folder in the way, a full disk, ...).
    void saveImage(const QString &path, QSize size = {}) const;

    // The picture size used while the window is hidden, and the smallest the window gives.
    static constexpr QSize kImageSize{960, 600};

    // "Сохранить изображение...": the save dialog, then saveImage. Errors go to the error box.
    void saveImageClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QSize layoutSizeFor(QSize requested) const;

    const LabSession *m_session = nullptr;

    sheets::ChartData m_data;
    char m_separator = '.';
    QStackedLayout *m_pages = nullptr;
    QChartView *m_view = nullptr;
    QLabel *m_noResults = nullptr;
    QPushButton *m_save = nullptr;
};

} // namespace talviro
