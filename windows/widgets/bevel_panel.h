#pragma once
// A flat panel with a raised bevel, used as a thin separator line: framed bevel-width times from the
// outside in, each frame light on the top and left edges and dark on the
// bottom and right edges, every inner frame drawn over the outer one. At a height of two pixels and a
// bevel of two the inner frame covers the outer one (a dark line over a light one); at three pixels
// and a bevel of one the panel shows light, its colour, dark.
#include <QColor>
#include <QWidget>

namespace talviro {

class BevelPanel : public QWidget {
    Q_OBJECT
public:
    BevelPanel(const QColor &color, int bevelWidth, QWidget *parent);

    QColor color() const { return m_color; }
    int bevelWidth() const { return m_bevelWidth; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    int m_bevelWidth;
};

} // namespace talviro
