#pragma once
// How the lab report is laid out: text, headings, ruled tables, the chart and the page footer, top to
// bottom on the pages of one PDF, measured in millimetres; and the cell texts as a report shows them.
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

#include "sheets/chart_data.h"
#include "sheets/sheet.h"

namespace talviro {

inline constexpr int kReportResolution = 300; // dots per inch of the PDF's coordinate system

// A cell's text on one line, blanks at either end trimmed.
QString reportCellText(const sheets::TSheet &sheet, int column, int row);

struct ReportColumn {
    QString heading;
    double widthMm;
};

class ReportLayout {
public:
    ReportLayout(QPainter &painter, const QRectF &page) : m_painter(painter), m_page(page) {}

    double mm(double value) const { return value * kReportResolution / 25.4; }

    void text(const QString &line, double points, bool bold = false, double gapAfterMm = 1.5,
              Qt::Alignment horizontal = Qt::AlignLeft);
    void heading(const QString &line) { text(line, 12.0, true, 2.5); }
    void space(double millimetres) { m_y += mm(millimetres); }

    // A table: the heading row, then the rows; a double rule after each row index in `ruleAfter`. A row
    // whose entry in `struck` is true (an experiment left out of the analysis) is shaded, its first cell
    // greyed and its cells in `struckColumns` greyed and struck through; the others (values of the whole
    // series) stay as they are.
    void table(const std::vector<ReportColumn> &columns, const std::vector<QStringList> &rows,
               std::initializer_list<int> ruleAfter, double headingMm = 10.0, double rowMm = 5.2,
               const std::vector<bool> &struck = {}, const std::vector<int> &struckColumns = {});
    // The results chart across the page.
    void picture(const sheets::ChartData &data, char sep);
    // "Страница page из pages" at the foot of the page.
    void footer(int page, int pages);
    void startPage() { m_y = m_page.top(); }

private:
    void setFont(double points, bool bold);

    QPainter &m_painter;
    QRectF m_page;
    double m_y = 0;
};

} // namespace talviro
