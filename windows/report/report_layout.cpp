/*
 * Puts the parts of a report either straight onto PDF pages or into a QTextDocument; the
 * constructor used decides which, and the calls that place content branch on m_document. On the
 * PDF side m_y is the shared position in device units: a part measures itself, asks for room,
 * draws at m_y and moves it down, while newPage() closes the old page with its footer. On the
 * document side breaks and gaps are only remembered, for the next block documentText() writes.
 * Parts appear in the order of the calls, and finish() comes last.
 */
#include "windows/report/report_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPen>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <algorithm>

#include "windows/chart/chart_drawing.h"

namespace talviro {

namespace {

// The chart is laid out at so many logical pixels per millimetre of its width: its smallest text (the
// title's second line) then comes out at 10 pt on the page, whatever the margins.
constexpr double kChartPixelsPerMm = 2.5;
// 500 / 640 = 0.78125, so a chart 165 mm wide is about 129 mm high.
constexpr double kChartAspect = 500.0 / 640.0; // height over width

} // namespace

// Line breaks become blanks before the trimming, so one at either end of the text goes too; a CR
// LF pair inside it leaves two blanks.
QString reportCellText(const sheets::TSheet &sheet, int column, int row)
{
    QString text = QString::fromStdString(sheet.cell(column, row));
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.trimmed();
}

// Works out the text area once, in units of 300 per inch, so the device must be set to that
// resolution. With the default margins the area is 210 - 30 - 15 = 165 mm wide and 297 - 20 - 20 =
// 257 mm high, about 1949 by 3035 units.
ReportLayout::ReportLayout(QPainter &painter, QPagedPaintDevice &device, const ReportPageStyle &style)
    : m_painter(&painter), m_device(&device), m_style(style)
{
    const double width = mm(kA4WidthMm), height = mm(kA4HeightMm);
    m_text = QRectF(QPointF(mm(style.leftMm), mm(style.topMm)),
                    QPointF(width - mm(style.rightMm), height - mm(style.bottomMm)));
    m_y = m_text.top();
}

// With a 12 pt body, 12 gives 14.4, 10 gives 12 and 8 gives 10.5; with a 10 pt body, 8 would give
// 8.5 and is held at 10.
double ReportLayout::printedPoints(double points) const
{
    // Headings and titles grow with the body; the text is the body size; notes and table cells a little
    // smaller, never below the smallest size.
    if (points >= 12.0)
        return points * m_style.bodyPoints / 10.0;
    if (points >= 9.5)
        return m_style.bodyPoints;
    return std::max(kSmallestReportPoints, m_style.bodyPoints - 1.5);
}

QFont ReportLayout::font(double points, bool bold) const
{
    // The body face first; the DejaVu faces give the symbols it may lack (xᵢ, x̄, T₁, √).
    QFont font(m_style.family);
    font.setFamilies({m_style.family, QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans")});
    font.setStyleStrategy(QFont::PreferDefault); // merged, whatever the application's font asks
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void ReportLayout::setFont(double points, bool bold)
{
    m_painter->setFont(font(points, bold));
}

// At the top of a page no new one is begun, even when the height does not fit: a part taller than
// the page is drawn there instead of leaving an empty page behind it.
void ReportLayout::ensureRoom(double height)
{
    if (m_y > m_text.top() && m_y + height > m_text.bottom())
        newPage();
}

void ReportLayout::text(const QString &line, double points, bool bold, double gapAfterMm, Qt::Alignment horizontal)
{
    if (m_document)
        return documentText(line, points, bold, gapAfterMm, horizontal);
    setFont(printedPoints(points), bold);
    const QFontMetricsF metrics(m_painter->font(), m_painter->device());
    const double step = metrics.lineSpacing() * m_style.lineSpacing;
    // Built on the painter's device, so that wrapping and line heights are measured in the units
    // the page is drawn in, not those of the screen.
    QTextLayout paragraph(line, m_painter->font(), m_painter->device());
    QTextOption option(horizontal);
    option.setWrapMode(QTextOption::WordWrap);
    paragraph.setTextOption(option);
    paragraph.beginLayout();
    for (QTextLine row = paragraph.createLine(); row.isValid(); row = paragraph.createLine()) {
        row.setLineWidth(m_text.width());
        // All rows lie at the layout's origin; the loop below gives each its place only when it is
        // drawn, so a page break can fall between any two of them.
        row.setPosition(QPointF(0, 0));
    }
    paragraph.endLayout();
    for (int k = 0; k < paragraph.lineCount(); ++k) {
        // Only the height of the letters must fit, not the whole step, so the spacing under the
        // last row may reach into the bottom margin. A new page changes the painter's font through
        // footer(), but the layout keeps the font it was made with.
        ensureRoom(metrics.height());
        paragraph.lineAt(k).draw(m_painter, QPointF(m_text.left(), m_y));
        m_y += step;
    }
    m_y += mm(gapAfterMm);
}

void ReportLayout::heading(const QString &line)
{
    if (m_document)
        return documentText(line, 12.0, true, 2.5, Qt::AlignLeft);
    // Kept with the first lines of what follows it.
    setFont(m_style.bodyPoints, false);
    const QFontMetricsF body(m_painter->font(), m_painter->device());
    // Room for four body lines, the heading's own included. The check comes before text(), whose
    // row-by-row check would leave a heading alone at the foot of a page.
    ensureRoom(body.lineSpacing() * m_style.lineSpacing * 4.0);
    text(line, 12.0, true, 2.5);
}

// Call it before the first line of the group: it only looks at the room left and draws nothing.
// The text document has no position on a page to compare with, so there it does nothing.
void ReportLayout::keepTogether(int lines)
{
    if (m_document)
        return;
    setFont(m_style.bodyPoints, false);
    const QFontMetricsF body(m_painter->font(), m_painter->device());
    ensureRoom(body.lineSpacing() * m_style.lineSpacing * lines);
}

void ReportLayout::spaceToBottom(double millimetres)
{
    if (m_document) {
        m_pendingSpaceMm += 40.0; // the foot of the page is the office suite's to find
        return;
    }
    // The larger of the two positions is taken, so text that already reaches further down is never
    // overprinted.
    m_y = std::max(m_y, m_text.bottom() - mm(millimetres));
}

void ReportLayout::table(const std::vector<ReportColumn> &columns, const std::vector<QStringList> &rows,
                         std::initializer_list<int> ruleAfter, double headingMm, double rowMm,
                         const std::vector<bool> &struck, const std::vector<int> &struckColumns)
{
    if (m_document)
        return documentTable(columns, rows, struck, struckColumns);
    const double padding = mm(0.8);
    // A row may have fewer cells than there are columns; the rest count as empty.
    auto cellText = [](const QStringList &cells, std::size_t c) {
        return c < static_cast<std::size_t>(cells.size()) ? cells[static_cast<int>(c)] : QString();
    };
    // The columns' widths: as given where every word of their texts fits them (texts wrap at blanks, so a
    // number is never broken); else each column as wide as its widest word and the rest of the text width
    // shared out as the given widths are, at a smaller size down to the smallest when even that is too wide.
    double cellPoints = printedPoints(8.0);
    std::vector<double> widths(columns.size());
    // Each pass measures at one size and ends the loop when the widths are settled, else tries
    // half a point less. A 12 pt body starts at 10.5 and can go down once, to 10; the test on the
    // next size below ends the loop at the smallest.
    for (;; cellPoints -= 0.5) {
        double given = 0, needed = 0;
        std::vector<double> least(columns.size());
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // Headings are measured in bold and the rows in the plain face, as drawRow() will set
            // them.
            setFont(cellPoints, true);
            double widest = 0;
            for (const QString &word : columns[c].heading.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                widest = std::max(widest, QFontMetricsF(m_painter->font(), m_painter->device()).horizontalAdvance(word));
            setFont(cellPoints, false);
            const QFontMetricsF metrics(m_painter->font(), m_painter->device());
            for (const QStringList &row : rows)
                for (const QString &word : cellText(row, c).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    widest = std::max(widest, metrics.horizontalAdvance(word));
            least[c] = widest + 2 * padding + mm(0.4);
            given += mm(columns[c].widthMm);
            needed += least[c];
        }
        bool fits = given <= m_text.width();
        for (std::size_t c = 0; c < columns.size() && fits; ++c)
            fits = mm(columns[c].widthMm) >= least[c];
        if (fits) {
            for (std::size_t c = 0; c < columns.size(); ++c)
                widths[c] = mm(columns[c].widthMm);
            break;
        }
        // Reached when the given widths do not do. Columns given 100 and 100 mm with widest words
        // needing 60 and 50 mm, on 165 mm of text: 55 mm are spare, each gets half, and the widths
        // are 87.5 and 77.5 mm. If the words needed 220 mm at the smallest size, nothing would be
        // spare and each column would be scaled by 165 / 220 = 0.75.
        if (needed <= m_text.width() || cellPoints - 0.5 < kSmallestReportPoints) {
            const double spare = std::max(0.0, m_text.width() - needed);
            const double shrink = needed > m_text.width() ? m_text.width() / needed : 1.0;
            for (std::size_t c = 0; c < columns.size(); ++c)
                widths[c] = least[c] * shrink + spare * mm(columns[c].widthMm) / given;
            break;
        }
    }
    double width = 0;
    for (double w : widths)
        width += w;
    // A table narrower than the text area stands in its middle.
    const double left = m_text.left() + (m_text.width() - width) / 2.0;

    // The height of the tallest cell when wrapped, but at least the given one. It uses the widths
    // and the size settled above, so it can only be called after that loop; the room of 1e6 units
    // sets no limit to the wrapping.
    auto heightOf = [&](const QStringList &cells, double least, bool bold) {
        setFont(cellPoints, bold);
        double height = least;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const QRectF room(0, 0, widths[c] - 2 * padding, 1e6);
            const QRectF used = m_painter->boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, cellText(cells, c));
            height = std::max(height, used.height() + 2 * padding);
        }
        return height;
    };
    const QPen rule(Qt::black, mm(0.15));
    const QColor grey(0x80, 0x80, 0x80);
    // Draws one row at m_y and moves m_y below it. It does not look for room: the caller must have
    // checked the height before.
    auto drawRow = [&](const QStringList &cells, double height, bool bold, bool leftOut) {
        setFont(cellPoints, bold);
        double x = left;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const QRectF cell(x, m_y, widths[c], height);
            if (leftOut)
                m_painter->fillRect(cell, QColor(0xee, 0xee, 0xee));
            m_painter->setPen(rule);
            m_painter->drawRect(cell);
            const QString content = cellText(cells, c);
            const bool strike =
                leftOut && std::find(struckColumns.begin(), struckColumns.end(), int(c)) != struckColumns.end();
            // The pen is set again for each cell, since the grey of this one would otherwise
            // colour the next cell's frame. In a row left out, cells that are neither first nor
            // struck keep black text on the shaded ground.
            if (leftOut && (c == 0 || strike))
                m_painter->setPen(QPen(grey, mm(0.15)));
            QRectF used;
            m_painter->drawText(cell.adjusted(padding, 0, -padding, 0), Qt::AlignCenter | Qt::TextWordWrap, content,
                                &used);
            // The rectangle drawText() reported, not the cell, sets the length of the line, so it
            // covers just the text.
            if (strike && !content.isEmpty())
                m_painter->drawLine(QPointF(used.left(), used.center().y()), QPointF(used.right(), used.center().y()));
            x += cell.width();
        }
        m_painter->setPen(rule);
        m_y += height;
    };

    QStringList headings;
    for (const ReportColumn &c : columns)
        headings.append(c.heading);
    const double headingHeight = heightOf(headings, mm(headingMm), true);
    m_painter->save();
    m_painter->setPen(rule);
    // The heading row is placed only where the first row fits under it, so that it does not end a
    // page alone. A table without rows reserves the height of an empty one.
    ensureRoom(headingHeight + heightOf(rows.empty() ? QStringList() : rows.front(), mm(rowMm), false));
    drawRow(headings, headingHeight, true, false);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double height = heightOf(rows[r], mm(rowMm), false);
        // Checked here and not through ensureRoom(), because a page begun inside the table must
        // first get the heading row again.
        if (m_y + height > m_text.bottom()) {
            newPage();
            drawRow(headings, headingHeight, true, false);
        }
        drawRow(rows[r], height, false, r < struck.size() && struck[r]);
        // The second line lies 0.5 mm above the row's lower border, which together make the double
        // rule; the indexes count from 0, without the heading row.
        for (int after : ruleAfter)
            if (static_cast<int>(r) == after)
                m_painter->drawLine(QPointF(left, m_y - mm(0.5)), QPointF(left + width, m_y - mm(0.5)));
    }
    // Gives the painter back the pen and the font it had before the table.
    m_painter->restore();
    m_y += mm(3.0);
}

void ReportLayout::caption(const sheets::ChartData &data, const QString &caption)
{
    if (!data.hasResults())
        text(noResultsText(), 10.0, false, 3.0, Qt::AlignHCenter);
    else if (!caption.isEmpty())
        text(caption, 10.0, false, 3.0, Qt::AlignHCenter);
}

// The chart and its caption are kept on one page by asking for 10 mm more than the chart's height.
// The layout size is in logical pixels and depends on the width in millimetres alone, so the
// proportions of text to chart stay the same whatever the device's resolution.
void ReportLayout::picture(const sheets::ChartData &data, char sep, const QString &caption)
{
    if (m_document) {
        documentPicture(data, sep);
        return this->caption(data, caption);
    }
    const double height = m_text.width() * kChartAspect;
    ensureRoom(height + mm(10.0)); // the caption with it
    const double widthMm = m_text.width() * 25.4 / kReportResolution;
    const QSize layout(qRound(widthMm * kChartPixelsPerMm), qRound(widthMm * kChartPixelsPerMm * kChartAspect));
    renderResultsChart(m_painter, QRectF(m_text.left(), m_y, m_text.width(), height), data, sep, layout, false);
    m_y += height + mm(1.5);
    this->caption(data, caption);
}

void ReportLayout::footer()
{
    // In the bottom margin: the page number in the middle, the note at the right.
    setFont(kSmallestReportPoints, false);
    const double lineHeight = QFontMetricsF(m_painter->font(), m_painter->device()).height();
    const double pageHeight = mm(kA4HeightMm);
    // Centres the line in the bottom margin; if the margin is lower than the line, the second
    // value holds it at the very edge of the page.
    const double top = std::min(m_text.bottom() + (pageHeight - m_text.bottom() - lineHeight) / 2.0,
                                pageHeight - lineHeight);
    const QRectF band(m_text.left(), top, m_text.width(), lineHeight);
    if (!m_style.footerNote.isEmpty())
        m_painter->drawText(band, Qt::AlignRight | Qt::AlignTop, m_style.footerNote);
    // The number is set in the body size, which may be larger than the note's, so its box is two
    // of the note's lines high. With firstNumberedPage = 2 the first page gets its note but no
    // number.
    if (m_page >= m_style.firstNumberedPage) {
        setFont(m_style.bodyPoints, false);
        m_painter->drawText(QRectF(m_text.left(), top, m_text.width(), lineHeight * 2), Qt::AlignHCenter | Qt::AlignTop,
                           QString::number(m_page));
    }
}

// The footer must come first: once the device has moved on, the old page can no longer be painted,
// and m_page still has to hold its number. In the text document the break waits for the next
// documentText(), so two calls in a row make one break there.
void ReportLayout::newPage()
{
    if (m_document) {
        m_pendingPageBreak = true;
        ++m_page;
        return;
    }
    footer();
    m_device->newPage();
    ++m_page;
    m_y = m_text.top();
}

// The last page is not followed by newPage(), so its footer is drawn here; a second call would
// draw it again.
void ReportLayout::finish()
{
    if (m_document) {
        if (!m_style.footerNote.isEmpty())
            documentText(m_style.footerNote, kSmallestReportPoints, false, 0.0, Qt::AlignRight);
        return;
    }
    footer();
}

// The document is measured in points, not in the 300 per inch of the PDF: 210 mm become about 595
// and 297 mm about 842. The margins belong to the root frame.
ReportLayout::ReportLayout(QTextDocument &document, const ReportPageStyle &style)
    : m_document(&document), m_cursor(&document), m_style(style)
{
    document.setDefaultFont(font(style.bodyPoints, false));
    // The page: A4 in points, the margins of the style.
    constexpr double kPointsPerMm = 72.0 / 25.4;
    document.setPageSize(QSizeF(kA4WidthMm * kPointsPerMm, kA4HeightMm * kPointsPerMm));
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setLeftMargin(style.leftMm * kPointsPerMm);
    root.setRightMargin(style.rightMm * kPointsPerMm);
    root.setTopMargin(style.topMm * kPointsPerMm);
    root.setBottomMargin(style.bottomMm * kPointsPerMm);
    document.rootFrame()->setFrameFormat(root);
}

// Writes one paragraph and uses up what was waiting for it: the pending space becomes its top
// margin, the pending break its page break, and both are cleared at the end so that the following
// paragraph does not repeat them.
void ReportLayout::documentText(const QString &line, double points, bool bold, double gapAfterMm,
                                Qt::Alignment horizontal)
{
    constexpr double kPointsPerMm = 72.0 / 25.4;
    QTextBlockFormat block;
    block.setAlignment(horizontal);
    block.setLineHeight(m_style.lineSpacing * 100.0, QTextBlockFormat::ProportionalHeight);
    block.setTopMargin(m_pendingSpaceMm * kPointsPerMm);
    block.setBottomMargin(gapAfterMm * kPointsPerMm);
    if (m_pendingPageBreak)
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // Judged by the size asked for, not the printed one: bold above 12 is level 1, bold at 12, as
    // heading() uses, level 2. Bold text below 12 stays an ordinary paragraph.
    if (bold && points >= 12.0)
        block.setHeadingLevel(points > 12.0 ? 1 : 2);
    QTextCharFormat characters;
    characters.setFont(font(printedPoints(points), bold));
    characters.setFontFamilies(QStringList{m_style.family}); // the face an office suite is to use
    // A new document already holds one empty block. The first paragraph formats that one;
    // inserting another would leave a blank line at the top.
    if (m_firstBlock)
        m_cursor.setBlockFormat(block), m_cursor.setBlockCharFormat(characters);
    else
        m_cursor.insertBlock(block, characters);
    m_cursor.insertText(line, characters);
    m_firstBlock = false;
    m_pendingSpaceMm = 0;
    m_pendingPageBreak = false;
}

void ReportLayout::documentTable(const std::vector<ReportColumn> &columns, const std::vector<QStringList> &rows,
                                 const std::vector<bool> &struck, const std::vector<int> &struckColumns)
{
    // Uses up the document's ready first block, so that later text is not taken for the first
    // paragraph and does not reformat the block at the cursor.
    if (m_firstBlock)
        documentText(QString(), 10.0, false, 0.0, Qt::AlignLeft);
    QTextTableFormat format;
    format.setBorder(0.5);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(2.0);
    format.setHeaderRowCount(1);
    format.setAlignment(Qt::AlignHCenter);
    // The columns' widths in points, narrowed in proportion to the text width as on the PDF's pages.
    double total = 0;
    for (const ReportColumn &c : columns)
        total += c.widthMm;
    // Only ever narrows: columns of 200 mm in all on 165 mm of text are scaled by 0.825, while 120
    // mm stay 120 mm.
    const double scale = std::min(1.0, (kA4WidthMm - m_style.leftMm - m_style.rightMm) / total);
    QList<QTextLength> widths;
    for (const ReportColumn &c : columns)
        widths << QTextLength(QTextLength::FixedLength, c.widthMm * scale * 72.0 / 25.4);
    format.setColumnWidthConstraints(widths);
    // One row more than the data, for the heading; the rows below are therefore filled at r + 1.
    QTextTable *table = m_cursor.insertTable(static_cast<int>(rows.size()) + 1, static_cast<int>(columns.size()), format);
    QTextCharFormat heading, plain;
    heading.setFont(font(printedPoints(8.0), true));
    plain.setFont(font(printedPoints(8.0), false));
    heading.setFontFamilies(QStringList{m_style.family});
    plain.setFontFamilies(QStringList{m_style.family});
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    auto put = [&](int row, int column, const QString &text, const QTextCharFormat &characters) {
        QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
        cell.setBlockFormat(centred);
        cell.insertText(text, characters);
    };
    for (std::size_t c = 0; c < columns.size(); ++c)
        put(0, static_cast<int>(c), columns[c].heading, heading);
    // An experiment left out: its number greyed, its values in struckColumns greyed and struck through.
    QTextCharFormat greyed = plain, struckOut = plain;
    greyed.setForeground(QColor(0x80, 0x80, 0x80));
    struckOut.setForeground(QColor(0x80, 0x80, 0x80));
    struckOut.setFontStrikeOut(true);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool leftOut = r < struck.size() && struck[r];
        // Cells beyond the end of a short row are left empty.
        for (std::size_t c = 0; c < columns.size() && c < static_cast<std::size_t>(rows[r].size()); ++c) {
            const bool strike =
                leftOut && std::find(struckColumns.begin(), struckColumns.end(), int(c)) != struckColumns.end();
            put(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][static_cast<int>(c)],
                strike ? struckOut : leftOut && c == 0 ? greyed : plain);
        }
    }
    // Inserting the table put the cursor into its first cell; without this step the next paragraph
    // would be written there.
    m_cursor.movePosition(QTextCursor::End);
    m_pendingSpaceMm = 3.0;
}

void ReportLayout::documentPicture(const sheets::ChartData &data, char sep)
{
    // The chart as a picture 300 dots per inch across the text width.
    const double widthMm = kA4WidthMm - m_style.leftMm - m_style.rightMm;
    // Two sizes for one chart: at 165 mm of text it is laid out on 413 by 322 logical pixels and
    // painted on 1949 by 1523 real ones.
    const QSize layout(qRound(widthMm * kChartPixelsPerMm), qRound(widthMm * kChartPixelsPerMm * kChartAspect));
    QImage image(qRound(mm(widthMm)), qRound(mm(widthMm) * kChartAspect), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own so that it has ended before the image is handed
        // to the document.
        QPainter painter(&image);
        renderResultsChart(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())), data, sep, layout, false);
    }
    const QUrl name(QStringLiteral("chart.png"));
    m_document->addResource(QTextDocument::ImageResource, name, image);
    // An empty centred paragraph to hold the picture; it also takes the pending space or page
    // break, which an inserted image alone would not.
    documentText(QString(), 10.0, false, 3.0, Qt::AlignHCenter);
    QTextImageFormat picture;
    // The same name as the resource above: it is how the document finds the image for this format.
    picture.setName(name.toString());
    constexpr double kPointsPerMm = 72.0 / 25.4;
    picture.setWidth(widthMm * kPointsPerMm);
    picture.setHeight(widthMm * kChartAspect * kPointsPerMm);
    m_cursor.insertImage(picture);
}

} // namespace talviro
