// The pictures of the windows: every SVG resource that the windows name exists, has its drawing
// size, has a transparent background, and shows ink inside the part its button leaves visible.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

enum class Ink { Black, Green };

// Ink pixels and their colour, for the picture drawn at `scale` into `button` (in 96-dpi pixels),
// centred and clipped as a picture button shows it.
struct Rendered {
    int inkPixels = 0;
    bool inkMatches = true;
    bool bottomLeftTransparent = false;
};

Rendered render(QSvgRenderer &svg, QSize button, qreal scale, Ink ink)
{
    const QSize drawing = svg.defaultSize();
    QImage image((QSizeF(button) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        svg.render(&painter, QRectF(QPointF((button.width() - drawing.width()) / 2.0,
                                            (button.height() - drawing.height()) / 2.0),
                                    QSizeF(drawing)));
    }
    Rendered result;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() < 128)
                continue;
            ++result.inkPixels;
            const bool matches = ink == Ink::Black ? c.red() < 80 && c.green() < 80 && c.blue() < 80
                                                   : c.green() > c.red() + 40 && c.green() > c.blue() + 40;
            result.inkMatches = result.inkMatches && matches;
        }
    }
    if (button == drawing)
        result.bottomLeftTransparent = qAlpha(image.pixel(0, image.height() - 1)) == 0;
    return result;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void picture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("drawing");
        QTest::addColumn<QSize>("button"); // the part of the drawing that is seen
        QTest::addColumn<int>("ink");
        const auto row = [](const char *file, QSize drawing, QSize button, Ink ink = Ink::Black) {
            QTest::newRow(file) << QString::fromLatin1(file) << drawing << button << int(ink);
        };
        // The measurement window's column headings.
        row("Form1_BitBtn1", {15, 18}, {14, 12});
        row("Form1_BitBtn2", {8, 10}, {7, 9});
        // The processing window's formula column.
        row("Form3_BitBtn1", {94, 50}, {89, 49});
        row("Form3_BitBtn3", {98, 30}, {97, 17});
        row("Form3_BitBtn2", {44, 30}, {41, 25});
        row("Form3_BitBtn4", {167, 40}, {161, 33});
        row("Form3_BitBtn6", {91, 32}, {81, 26});
        row("Form3_BitBtn7", {94, 29}, {89, 25});
        row("Form3_BitBtn5", {121, 29}, {120, 23});
        // The summary table's headings.
        row("Form3_BitBtn11", {12, 17}, {10, 13});
        row("Form3_BitBtn12", {30, 26}, {28, 16});
        row("Form3_BitBtn17", {33, 32}, {25, 23});
        row("Form3_BitBtn13", {26, 25}, {25, 16});
        row("Form3_BitBtn14", {26, 26}, {22, 17});
        row("Form3_BitBtn15", {24, 20}, {23, 16});
        row("Form3_BitBtn16", {25, 26}, {19, 16});
        // The result form.
        row("Form3_BitBtn18", {82, 20}, {81, 17});
        row("Form3_BitBtn19", {16, 17}, {8, 16});
        row("Form3_BitBtn20", {16, 17}, {8, 16});
        // The glyphs of the button kinds, shown beside the buttons' texts.
        row("glyph_all", {16, 16}, {16, 16}, Ink::Green);
        row("glyph_ok", {16, 16}, {16, 16}, Ink::Green);
        row("glyph_ignore", {16, 16}, {16, 16}, Ink::Green);
        row("glyph_retry", {16, 16}, {16, 16}, Ink::Green);
    }
    void picture()
    {
        QFETCH(QString, file);
        QFETCH(QSize, drawing);
        QFETCH(QSize, button);
        QFETCH(int, ink);
        QSvgRenderer svg(QStringLiteral(":/pictures/%1.svg").arg(file));
        QVERIFY2(svg.isValid(), "missing or not a valid SVG");
        QCOMPARE(svg.defaultSize(), drawing);

        const Rendered whole = render(svg, drawing, 1, Ink(ink));
        QVERIFY(whole.bottomLeftTransparent);
        QVERIFY2(whole.inkMatches, "a formula is drawn in black, a glyph in green");
        // Clipped by its button the picture must still show something, at 100 % and at 150 %.
        for (qreal scale : {1.0, 1.5}) {
            const Rendered seen = render(svg, button, scale, Ink(ink));
            QVERIFY2(seen.inkPixels > 0, qPrintable(QStringLiteral("nothing visible at %1").arg(scale)));
        }
        // Nearly all of the drawing lies inside the part its button shows.
        const Rendered clipped = render(svg, button, 1, Ink(ink));
        QVERIFY2(
            clipped.inkPixels * 10 >= whole.inkPixels * 9,
            qPrintable(
                QStringLiteral("%1 of %2 ink pixels visible").arg(clipped.inkPixels).arg(whole.inkPixels)));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
