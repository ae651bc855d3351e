#include "windows/widgets/bevel_panel.h"

#include <QPainter>

namespace talviro {

BevelPanel::BevelPanel(const QColor &color, int bevelWidth, QWidget *parent)
    : QWidget(parent), m_color(color), m_bevelWidth(bevelWidth)
{
    setFocusPolicy(Qt::NoFocus);
}

namespace {

// A line from one point towards another, the end point itself left out (a horizontal or vertical
// segment), the way the frame lines of a panel have always been drawn.
void segment(QPainter &painter, QPoint from, QPoint to, const QColor &color)
{
    const int dx = (to.x() > from.x()) - (to.x() < from.x());
    const int dy = (to.y() > from.y()) - (to.y() < from.y());
    for (QPoint p = from; p != to; p += QPoint(dx, dy))
        painter.fillRect(QRect(p, QSize(1, 1)), color);
}

} // namespace

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    QRect frame(QPoint(0, 0), QPoint(width() - 1, height() - 1)); // right and bottom inclusive
    for (int i = 0; i < m_bevelWidth; ++i) {
        const QPoint topLeft(frame.left(), frame.top());
        const QPoint topRight(frame.right(), frame.top());
        const QPoint bottomRight(frame.right(), frame.bottom());
        const QPoint bottomLeft(frame.left(), frame.bottom());
        segment(painter, bottomLeft, topLeft, light);
        segment(painter, topLeft, topRight, light);
        segment(painter, topRight, bottomRight, dark);
        segment(painter, bottomRight, bottomLeft - QPoint(1, 0), dark);
        frame.adjust(1, 1, -1, -1);
    }
    // The panel's colour fills what the bevel leaves inside.
    const QRect inside(m_bevelWidth, m_bevelWidth, width() - 2 * m_bevelWidth, height() - 2 * m_bevelWidth);
    if (inside.isValid())
        painter.fillRect(inside, m_color);
}

} // namespace talviro
