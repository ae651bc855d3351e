// Draws the table of Student coefficients and writes it as an 8-bit greyscale baseline JPEG.
//
//   student_table_gen OUTPUT.jpg
//
// Before drawing it recomputes every coefficient from Student's t distribution and refuses to
// write a picture whose texts disagree with the computed values.
#include "windows/forms/student_table_texts.h"

#include <boost/math/distributions/students_t.hpp>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace st = talviro::student_table;

namespace {

// QString::number writes a point whatever the locale, so the replacement gives the comma form of
// the table: 12.706 becomes "12,7".
QString oneDecimalComma(double value)
{
    return QString::number(value, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Compares each cell as text, so a wrong separator or a missing decimal counts as a mismatch too.
// It goes on after a mismatch, so one run lists them all.
bool tableMatchesDistribution()
{
    bool ok = true;
    for (int n = st::firstN; n <= st::lastN; ++n) {
        // n measurements leave n − 1 degrees of freedom, so firstN must be at least 2.
        const boost::math::students_t distribution(n - 1);
        for (std::size_t level = 0; level < st::levels.size(); ++level) {
            // A two-sided level P leaves (1 − P)/2 in each tail, which makes the quantile (1 +
            // P)/2: P = 0.95 asks for 0.975, and n = 2 then gives 12.706.
            const double t = boost::math::quantile(distribution, (1.0 + st::levels[level]) / 2.0);
            const QString computed = oneDecimalComma(t);
            const auto stored = st::coefficientTexts[n - st::firstN][level];
            if (computed != QLatin1String(stored.data(), qsizetype(stored.size()))) {
                std::fprintf(stderr, "n = %d, level %s: table holds %s, distribution gives %s (%.4f)\n", n,
                             st::levelTexts[level].data(), stored.data(), qPrintable(computed), t);
                ok = false;
            }
        }
    }
    return ok;
}

// The inside of a cell without its lines: lines at 10 and 50 give left 11 and width 39, pixels 11
// to 49. The line after the cell is read too, so the last valid column is one less than the number
// of lines.
QRect cell(int column, int row)
{
    const int left = st::columnLines[column] + 1;
    const int top = st::rowLines[row] + 1;
    return QRect(left, top, st::columnLines[column + 1] - left, st::rowLines[row + 1] - top);
}

QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

QImage drawTable()
{
    QImage image(st::pictureWidth, st::pictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));

    const int right = st::columnLines.back();
    const int bottom = st::rowLines.back();
    // The grid is drawn before antialiasing is switched on, so its lines stay one sharp pixel
    // wide.
    for (int x : st::columnLines)
        painter.drawLine(x, st::rowLines.front(), x, bottom);
    for (int y : st::rowLines)
        painter.drawLine(st::columnLines.front(), y, right, y);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The corner cell: a diagonal from its top-left to its bottom-right corner, the name of the
    // columns above it and that of the rows below it.
    const QRect corner = cell(0, 0);
    // Half a pixel is added to aim at pixel centres, where the grid lines cross.
    painter.drawLine(QPointF(st::columnLines[0] + 0.5, st::rowLines[0] + 0.5),
                     QPointF(st::columnLines[1] + 0.5, st::rowLines[1] + 0.5));

    QFont font(QStringLiteral("Liberation Serif"));
    // A size in pixels keeps the text fitted to the fixed grid whatever the screen resolution.
    font.setPixelSize(15);
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRect(corner.right() - 30, corner.top() - 3, 18, 16), Qt::AlignCenter,
                     QStringLiteral("ε"));
    painter.drawText(QRect(corner.left() + 12, corner.top() + 4, 18, 16), Qt::AlignCenter,
                     QStringLiteral("n"));

    painter.setFont(font);
    // Column 0 and row 0 hold the headings, hence the + 1 for levels here and for rows below.
    for (std::size_t level = 0; level < st::levelTexts.size(); ++level)
        painter.drawText(cell(int(level) + 1, 0), Qt::AlignCenter, text(st::levelTexts[level]));
    for (int n = st::firstN; n <= st::lastN; ++n) {
        const int row = n - st::firstN + 1;
        painter.drawText(cell(0, row), Qt::AlignCenter, QString::number(n));
        for (std::size_t level = 0; level < st::levelTexts.size(); ++level)
            painter.drawText(cell(int(level) + 1, row), Qt::AlignCenter,
                             text(st::coefficientTexts[n - st::firstN][level]));
    }
    // The painter must let go of the image before it is converted.
    painter.end();
    return image.convertToFormat(QImage::Format_Grayscale8);
}

bool writeBaselineJpeg(const QImage &grey, const char *path)
{
    std::FILE *file = std::fopen(path, "wb");
    if (!file) {
        std::perror(path);
        return false;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // Set before jpeg_create_compress, which may already report errors through it.
    info.err = jpeg_std_error(&errors); // errors end this tool, which is what a build step wants
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(grey.width());
    info.image_height = JDIMENSION(grey.height());
    info.input_components = 1;
    // Must precede jpeg_set_defaults, which chooses the file's colour space from it.
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info); // sequential Huffman coding: a baseline picture
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // The library wants a writable row, while constScanLine gives a const one. Only the width is
    // copied, since a QImage line may end in padding.
    std::vector<JSAMPLE> row(std::size_t(grey.width()));
    // jpeg_write_scanlines advances next_scanline itself.
    while (info.next_scanline < info.image_height) {
        const uchar *line = grey.constScanLine(int(info.next_scanline));
        std::copy(line, line + grey.width(), row.begin());
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffered bytes may reach the disk only here, so a full disk shows up in this result.
    return std::fclose(file) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
        return 2;
    }
    // Checked before the output is opened, so a mismatch leaves an existing picture untouched.
    if (!tableMatchesDistribution())
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen"); // fonts only: no display needed
    QGuiApplication application(argc, argv);
    return writeBaselineJpeg(drawTable(), argv[1]) ? 0 : 1;
}
