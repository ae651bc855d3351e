#include "windows/report/report_layout.h"

#include <QFont>
#include <QPen>

#include <algorithm>

#include "windows/chart/chart_drawing.h"

namespace talviro {

namespace {

constexpr const char *kFontFamily = "DejaVu Sans"; // has every symbol of the formulas
constexpr QSize kChartLayout{640, 500}; // chart pixels: its texts come out at about 8 pt on the page

} // namespace

QString reportCellText(const sheets::TSheet &sheet, int column, int row)
{
    QString text = QString::fromStdString(sheet.cell(column, row));
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.trimmed();
}

void ReportLayout::text(const QString &line, double points, bool bold, double gapAfterMm, Qt::Alignment horizontal)
{
    setFont(points, bold);
    QRectF used;
    m_painter.drawText(QRectF(m_page.left(), m_y, m_page.width(), m_page.bottom() - m_y),
                       horizontal | Qt::AlignTop | Qt::TextWordWrap, line, &used);
    m_y += used.height() + mm(gapAfterMm);
}

void ReportLayout::table(const std::vector<ReportColumn> &columns, const std::vector<QStringList> &rows,
                         std::initializer_list<int> ruleAfter, double headingMm, double rowMm,
                         const std::vector<bool> &struck, const std::vector<int> &struckColumns)
{
    double width = 0;
    for (const ReportColumn &c : columns)
        width += mm(c.widthMm);
    const double left = m_page.left() + (m_page.width() - width) / 2.0;

    const QPen rule(Qt::black, mm(0.15));
    const QColor grey(0x80, 0x80, 0x80);
    auto drawRow = [&](const QStringList &cells, double height, bool bold, bool leftOut) {
        setFont(8.0, bold);
        double x = left;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const QRectF cell(x, m_y, mm(columns[c].widthMm), height);
            if (leftOut)
                m_painter.fillRect(cell, QColor(0xee, 0xee, 0xee));
            m_painter.setPen(rule);
            m_painter.drawRect(cell);
            const QString content =
                c < static_cast<std::size_t>(cells.size()) ? cells[static_cast<int>(c)] : QString();
            const bool strike =
                leftOut && std::find(struckColumns.begin(), struckColumns.end(), int(c)) != struckColumns.end();
            if (leftOut && (c == 0 || strike))
                m_painter.setPen(QPen(grey, mm(0.15)));
            QRectF used;
            m_painter.drawText(cell.adjusted(mm(0.8), 0, -mm(0.8), 0), Qt::AlignCenter | Qt::TextWordWrap,
                               content, &used);
            if (strike && !content.isEmpty())
                m_painter.drawLine(QPointF(used.left(), used.center().y()), QPointF(used.right(), used.center().y()));
            x += cell.width();
        }
        m_painter.setPen(rule);
        m_y += height;
    };

    m_painter.save();
    m_painter.setPen(rule);
    QStringList headings;
    for (const ReportColumn &c : columns)
        headings.append(c.heading);
    drawRow(headings, mm(headingMm), true, false);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        drawRow(rows[r], mm(rowMm), false, r < struck.size() && struck[r]);
        for (int after : ruleAfter)
            if (static_cast<int>(r) == after)
                m_painter.drawLine(QPointF(left, m_y - mm(0.5)), QPointF(left + width, m_y - mm(0.5)));
    }
    m_painter.restore();
    m_y += mm(3.0);
}

void ReportLayout::picture(const sheets::ChartData &data, char sep)
{
    const double height = m_page.width() * kChartLayout.height() / kChartLayout.width();
    renderResultsChart(&m_painter, QRectF(m_page.left(), m_y, m_page.width(), height), data, sep, kChartLayout);
    m_y += height + mm(3.0);
}

void ReportLayout::footer(int page, int pages)
{
    setFont(8.0, false);
    m_painter.drawText(QRectF(m_page.left(), m_page.bottom() - mm(5.0), m_page.width(), mm(5.0)),
                       Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Страница %1 из %2").arg(page).arg(pages));
}

void ReportLayout::setFont(double points, bool bold)
{
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPointSizeF(points);
    font.setBold(bold);
    m_painter.setFont(font);
}

} // namespace talviro
