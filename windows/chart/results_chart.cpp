/*
 * Turns the measurement and summary sheets into chart data, shows it in a window and writes it out
 * as a PNG or SVG picture. Every update ends in the refresh() that takes an analysis: it rebuilds
 * m_data, redraws the view and switches between the chart and the no-results label. A followed
 * session's signals and the show event reach it through refresh() without arguments. Saving draws
 * from m_data and m_separator, not from the widget, so a picture holds what the last refresh read.
 */
#include "windows/chart/results_chart.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include "windows/chart/chart_drawing.h"
#include "windows/platform/atomic_file.h"
#include "windows/platform/error_box.h"
#include "windows/platform/user_error.h"
#include "windows/session/lab_session.h"

namespace talviro {

ResultsChart::ResultsChart(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ResultsChart"));
    setWindowTitle(tr("График"));
    resize(760, 520);

    m_view = new QChartView(new QChart, this);
    m_view->setObjectName(QStringLiteral("chartView"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_noResults = new QLabel(noResultsText(), this);
    m_noResults->setObjectName(QStringLiteral("noResults"));
    m_noResults->setAlignment(Qt::AlignCenter);
    m_noResults->setWordWrap(true);
    m_save = new QPushButton(tr("Сохранить изображение..."), this);
    m_save->setObjectName(QStringLiteral("saveImage"));

    m_pages = new QStackedLayout;
    m_pages->addWidget(m_view);
    m_pages->addWidget(m_noResults);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_pages, 1);
    layout->addLayout(buttons);

    connectHandler(m_save, &QPushButton::clicked, this, &ResultsChart::saveImageClick);
    // Blank sheets go through the normal refresh, so the page shown and the Save button agree with
    // m_data from the start.
    refresh(sheets::TSheet(11, 21), sheets::TSheet(8, 21), '.');
}

ResultsChart::~ResultsChart() = default;

QChart *ResultsChart::chart() const
{
    return m_view->chart();
}

void ResultsChart::refresh(const sheets::TSheet &measurement, const sheets::TSheet &summary,
                           char decimalSeparator)
{
    refresh(measurement, summary, nullptr, decimalSeparator);
}

void ResultsChart::refresh(const sheets::TSheet &measurement, const sheets::TSheet &summary,
                           const sheets::Analysis *analysis, char decimalSeparator)
{
    m_data = sheets::chartData(measurement, summary, decimalSeparator);
    if (analysis)
        sheets::applyAnalysis(m_data, *analysis);
    // Kept because renderChart() draws later, when the caller's separator is no longer at hand.
    m_separator = decimalSeparator;
    populateResultsChart(chart(), m_data, decimalSeparator);
    // The cast gives both branches one type: QChartView* and QLabel* do not convert to each other.
    m_pages->setCurrentWidget(hasResults() ? static_cast<QWidget *>(m_view) : m_noResults);
    m_save->setEnabled(hasResults());
}

void ResultsChart::follow(const LabSession *session)
{
    // Without this, a window moved to another session would still refresh on the old one's
    // signals, and following the same session twice would refresh twice per signal. The old
    // session must still be alive here.
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_session = session;
    if (m_session) {
        for (auto signal : {&LabSession::measurementsComputed, &LabSession::measurementsReplaced,
                            &LabSession::summaryChanged, &LabSession::analysisChanged})
            connect(m_session, signal, this, qOverload<>(&ResultsChart::refresh));
    }
    // With a null session this does nothing, so the last chart stays on view.
    refresh();
}

void ResultsChart::refresh()
{
    if (m_session)
        refresh(m_session->measurements(), m_session->summary(),
                m_session->analysis() ? &*m_session->analysis() : nullptr, m_session->decimalSeparator());
}

void ResultsChart::showEvent(QShowEvent *event)
{
    // Picks up whatever changed without one of the connected signals.
    refresh();
    QWidget::showEvent(event);
}

QSize ResultsChart::layoutSizeFor(QSize requested) const
{
    // The default QSize is -1 x -1 and so falls through, as does a size with a zero side.
    if (requested.isValid() && !requested.isEmpty())
        return requested;
    // The view is also invisible while the no-results page is in front. A view 190 wide and 400
    // high is too narrow, so the picture gets 960 x 600.
    if (m_view->isVisible() && m_view->width() >= 200 && m_view->height() >= 150)
        return m_view->size();
    return kImageSize;
}

void ResultsChart::renderChart(QPainter *painter, const QRectF &target, QSize layoutSize) const
{
    // The window's own chart keeps its size on screen: the picture is laid out afresh.
    renderResultsChart(painter, target, m_data, m_separator, layoutSizeFor(layoutSize));
}

void ResultsChart::saveImage(const QString &path, QSize size) const
{
    const QString failure = tr("Не удалось сохранить изображение в файл «%1»").arg(path);
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
        throwUserError(failure,
                       tr("изображение сохраняется только в формате PNG (.png) или SVG (.svg)"));
    // Settled once, so that the canvas and the chart layout inside it cannot differ; renderChart()
    // gets it as an explicit size and keeps it.
    const QSize pictureSize = layoutSizeFor(size);

    // The picture is made in memory and written whole, so that a failed write never leaves part of it.
    QByteArray bytes;
    if (suffix == QLatin1String("svg")) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(pictureSize);
        svg.setViewBox(QRect(QPoint(0, 0), pictureSize));
        svg.setTitle(tr("Коэффициент трения ленты о барабан"));
        QPainter painter;
        if (!painter.begin(&svg))
            throwUserError(failure, tr("не удалось построить рисунок SVG"));
        renderChart(&painter, QRectF(QPointF(0, 0), QSizeF(pictureSize)), pictureSize);
        // QSvgGenerator writes its output to the device when painting ends, so this must come
        // before bytes is used and while the buffer is still open.
        painter.end();
    } else {
        QImage image(pictureSize, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels.
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is encoded.
            QPainter painter(&image);
            renderChart(&painter, QRectF(image.rect()), pictureSize);
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Also false for a null image, which is what QImage becomes when a huge size cannot be
        // allocated.
        if (!image.save(&buffer, "PNG"))
            throwUserError(failure, tr("не удалось построить рисунок PNG"));
    }
    writeFileAtomically(path, bytes, failure);
}

void ResultsChart::saveImageClick()
{
    QFileDialog dialog(this, tr("Сохранить изображение"));
    dialog.setObjectName(QStringLiteral("saveImageDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString png = tr("Изображение PNG (*.png)");
    const QString svg = tr("Рисунок SVG (*.svg)");
    dialog.setNameFilters({png, svg});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // Makes a bare name follow the chosen type: "график" under the SVG filter becomes
    // "график.svg". The format itself still comes from the suffix in saveImage(), so a name that
    // keeps .png is written as PNG.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, svg](const QString &filter) {
        dialog.setDefaultSuffix(filter == svg ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    dialog.selectFile(tr("график.png"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().value(0);
    if (!path.isEmpty())
        saveImage(path);
}

} // namespace talviro
