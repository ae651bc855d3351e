#pragma once
// How the lab report is laid out: text, headings, ruled tables, the chart and the page footers, top to
// bottom on the pages of one PDF, measured in millimetres; a page is begun whenever the next part does
// not fit. The department's style sets the margins, the face, the body size and the line spacing; the
// sizes the report's parts are written with are sizes for a 10 pt body: from 12 pt up (headings, titles)
// they are scaled to the style's body, from 9,5 pt up they are the body size, below that (notes, table
// cells) 1,5 pt less, never below 10 pt. And the cell texts as a report shows them.
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextCursor>

#include <initializer_list>
#include <vector>

class QTextDocument;

#include "sheets/chart_data.h"
#include "sheets/sheet.h"

namespace talviro {

inline constexpr int kReportResolution = 300; // dots per inch of the PDF's coordinate system
inline constexpr double kA4WidthMm = 210.0;
inline constexpr double kA4HeightMm = 297.0;
inline constexpr double kSmallestReportPoints = 10.0;

// A cell's text on one line, blanks at either end trimmed.
QString reportCellText(const sheets::TSheet &sheet, int column, int row);

struct ReportColumn {
    QString heading;
    double widthMm;
};

// The page and the type of a report.
struct ReportPageStyle {
    double leftMm = 30.0, rightMm = 15.0, topMm = 20.0, bottomMm = 20.0;
    QString family;           // the body face
    double bodyPoints = 12.0; // the size of the text
    double lineSpacing = 1.5; // times the face's own line height; tables keep single spacing
    // The page the numbering starts on; earlier pages (the title page) are counted but not numbered.
    int firstNumberedPage = 2;
    // Printed small at the right of every page's footer ("Данные: 7F3A-09C2"); empty for none.
    QString footerNote;
};

// Lays the report out on the pages of a PDF, or writes the same parts into a text document that an
// office suite opens for editing (headings, paragraphs, tables, the chart as a picture, page breaks; the
// page style as the document's page size, margins, face, size and line spacing; no footers — the
// footer's note ends the document instead).
class ReportLayout {
public:
    // Paints on device (an A4 page without margins of its own) through painter, which is active on it.
    ReportLayout(QPainter &painter, QPagedPaintDevice &device, const ReportPageStyle &style);
    // Writes into document, which should be empty.
    ReportLayout(QTextDocument &document, const ReportPageStyle &style);

    double mm(double value) const { return value * kReportResolution / 25.4; }

    // A paragraph; lines wrap at the text width and run on to the next page when they must.
    void text(const QString &line, double points, bool bold = false, double gapAfterMm = 1.5,
              Qt::Alignment horizontal = Qt::AlignLeft);
    // A heading, on the page of what follows it.
    void heading(const QString &line);
    void space(double millimetres) { m_y += mm(millimetres); }
    // Moves down so that `millimetres` remain above the bottom margin (the foot of a title page).
    void spaceToBottom(double millimetres);
    // Begins a new page unless `lines` lines of body text fit on this one: what follows stays together.
    void keepTogether(int lines);

    // A table: the heading row, then the rows; a double rule after each row index in `ruleAfter`. A row
    // whose entry in `struck` is true (an experiment left out of the analysis) is shaded, its first cell
    // greyed and its cells in `struckColumns` greyed and struck through; the others (values of the whole
    // series) stay as they are. Columns keep their widths where every word fits, else widen to their
    // widest word; a table that runs on to the next page repeats its heading row there.
    void table(const std::vector<ReportColumn> &columns, const std::vector<QStringList> &rows,
               std::initializer_list<int> ruleAfter, double headingMm = 10.0, double rowMm = 5.2,
               const std::vector<bool> &struck = {}, const std::vector<int> &struckColumns = {});
    // The results chart across the text width, untitled, with caption below it; with no results, the
    // sentence that says so in its place.
    void picture(const sheets::ChartData &data, char sep, const QString &caption = {});

    // Ends the page (its footer) and begins the next.
    void newPage();
    // Ends the last page. Call once, before the painter ends.
    void finish();
    int page() const { return m_page; }

    // The size a part written at `points` (for a 10 pt body) is printed at.
    double printedPoints(double points) const;

private:
    void setFont(double points, bool bold);
    QFont font(double points, bool bold) const;
    void footer();
    // The same parts in the text document.
    void documentText(const QString &line, double points, bool bold, double gapAfterMm, Qt::Alignment horizontal);
    void documentTable(const std::vector<ReportColumn> &columns, const std::vector<QStringList> &rows,
                       const std::vector<bool> &struck, const std::vector<int> &struckColumns);
    void documentPicture(const sheets::ChartData &data, char sep);
    void caption(const sheets::ChartData &data, const QString &caption);
    // Begins a new page unless `height` (device units) fits above the bottom margin.
    void ensureRoom(double height);

    QPainter *m_painter = nullptr;          // the PDF's, or
    QPagedPaintDevice *m_device = nullptr;
    QTextDocument *m_document = nullptr;    // the text document's
    QTextCursor m_cursor;
    bool m_firstBlock = true;    // the document's first block is there already, empty
    double m_pendingSpaceMm = 0; // space before the next block
    bool m_pendingPageBreak = false;
    ReportPageStyle m_style;
    QRectF m_text; // the text area of a page, device units
    double m_y = 0;
    int m_page = 1;
};

} // namespace talviro
