// Outlines of text in Liberation Serif for the formula pictures, so that they need no font at run
// time and keep their spacing at every scale. Reads lines "PIXELSIZE STYLE TEXT" (STYLE 0 upright,
// 1 italic) from stdin; for each prints the unhinted advance width and then the outline as SVG
// path data with its origin at the start of the baseline ("-" for a blank text).
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QTextStream>
static QString number(qreal v) { return QString::number(qRound(v * 100) / 100.0, 'g', 6); }
int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    QTextStream in(stdin), out(stdout);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList p = line.split(' ');
        QFont f("Liberation Serif"); f.setPixelSize(p[0].toInt()); f.setItalic(p[1] == "1");
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setKerning(false);
        QString t = line.section(' ', 2);
        QPainterPath path; path.addText(0, 0, f, t);
        QString d;
        for (int i = 0; i < path.elementCount(); ++i) {
            const auto e = path.elementAt(i);
            if (e.isMoveTo()) d += "M" + number(e.x) + "," + number(e.y);
            else if (e.isLineTo()) d += "L" + number(e.x) + "," + number(e.y);
            else if (e.isCurveTo()) {
                const auto c1 = path.elementAt(i + 1), c2 = path.elementAt(i + 2);
                d += "C" + number(e.x) + "," + number(e.y) + " " + number(c1.x) + "," + number(c1.y) + " " + number(c2.x) + "," + number(c2.y);
                i += 2;
            }
        }
        out << QFontMetricsF(f).horizontalAdvance(t) << "\n" << (d.isEmpty() ? "-" : d) << "\n"; out.flush();
    }
}
