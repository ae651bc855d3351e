#include "windows/report/check_sheet.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPdfWriter>
#include <algorithm>

#include "windows/platform/atomic_file.h"
#include "windows/platform/user_error.h"
#include "windows/session/check_sheet_command.h"

namespace talviro {

namespace {

constexpr int kResolution = 300; // dots per inch of the PDF's coordinate system
constexpr const char *kFontFamily = "DejaVu Sans";

struct ReportColumn {
    QString heading;
    double widthMm;
};

// The sheet's pages drawn top to bottom in millimetres: lines of text, ruled tables, the page footer.
class SheetLayout {
public:
    SheetLayout(QPainter &painter, const QRectF &page) : m_painter(painter), m_page(page) {}

    double mm(double value) const { return value * kResolution / 25.4; }
    void startPage() { m_y = m_page.top(); }
    void space(double millimetres) { m_y += mm(millimetres); }

    void text(const QString &line, double points, bool bold = false, double gapAfterMm = 1.5,
              Qt::Alignment horizontal = Qt::AlignLeft)
    {
        setFont(points, bold);
        QRectF used;
        m_painter.drawText(QRectF(m_page.left(), m_y, m_page.width(), m_page.bottom() - m_y),
                           horizontal | Qt::AlignTop | Qt::TextWordWrap, line, &used);
        m_y += used.height() + mm(gapAfterMm);
    }

    // The heading row, then the rows, each cell's text centred and wrapped.
    void table(const std::vector<ReportColumn> &columns, const std::vector<QStringList> &rows, double headingMm,
               double rowMm)
    {
        double width = 0;
        for (const ReportColumn &c : columns)
            width += mm(c.widthMm);
        const double left = m_page.left() + (m_page.width() - width) / 2.0;
        const auto drawRow = [&](const QStringList &cells, double height, bool bold) {
            setFont(8.0, bold);
            double x = left;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const QRectF cell(x, m_y, mm(columns[c].widthMm), height);
                m_painter.drawRect(cell);
                m_painter.drawText(cell.adjusted(mm(0.8), 0, -mm(0.8), 0), Qt::AlignCenter | Qt::TextWordWrap,
                                   c < static_cast<std::size_t>(cells.size()) ? cells[static_cast<int>(c)] : QString());
                x += cell.width();
            }
            m_y += height;
        };
        m_painter.save();
        m_painter.setPen(QPen(Qt::black, mm(0.15)));
        QStringList headings;
        for (const ReportColumn &c : columns)
            headings.append(c.heading);
        drawRow(headings, mm(headingMm), true);
        for (const QStringList &row : rows)
            drawRow(row, mm(rowMm), false);
        m_painter.restore();
        m_y += mm(3.0);
    }

    void footer(int page, int pages)
    {
        setFont(8.0, false);
        m_painter.drawText(QRectF(m_page.left(), m_page.bottom() - mm(5.0), m_page.width(), mm(5.0)),
                           Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Страница %1 из %2").arg(page).arg(pages));
    }

private:
    void setFont(double points, bool bold)
    {
        QFont font(QString::fromLatin1(kFontFamily));
        font.setPointSizeF(points);
        font.setBold(bold);
        m_painter.setFont(font);
    }

    QPainter &m_painter;
    QRectF m_page;
    double m_y = 0;
};

constexpr double kMarginMm = 15.0;
constexpr double kRowMm = 7.0;
// Rows of the table on the first page (below the title block) and on the others; the last page keeps
// room for the summary and the signatures.
constexpr std::size_t kFirstPageRows = 28;
constexpr std::size_t kPageRows = 34;
constexpr std::size_t kClosingRows = 10;

const std::vector<ReportColumn> &columns()
{
    static const std::vector<ReportColumn> list{
        {QStringLiteral("№"), 8},
        {QStringLiteral("ФИО"), 43},
        {QStringLiteral("Вариант"), 16},
        {QStringLiteral("Сухая лента, x̄ ± Δ"), 26},
        {QStringLiteral("Влажная лента, x̄ ± Δ"), 26},
        {QStringLiteral("Статус"), 23},
        {QStringLiteral("Баллы"), 11},
        {QStringLiteral("Оценка"), 13},
        {QStringLiteral("Подпись"), 14},
    };
    return list;
}

void titleBlock(SheetLayout &layout, const CheckSheetTexts &sheet, const QDateTime &when)
{
    if (!sheet.university.isEmpty())
        layout.text(sheet.university, 10.0, false, 0.8, Qt::AlignHCenter);
    if (!sheet.department.isEmpty())
        layout.text(sheet.department, 10.0, false, 0.8, Qt::AlignHCenter);
    layout.space(3.0);
    layout.text(QStringLiteral("Ведомость проверки лабораторной работы"), 15.0, true, 1.5, Qt::AlignHCenter);
    layout.text(QStringLiteral("«Определение коэффициента трения ленты конвейера о барабан»"), 11.0, false,
                4.0, Qt::AlignHCenter);
    if (!sheet.groups.isEmpty())
        layout.text(QStringLiteral("Группа: %1").arg(sheet.groups), 10.0, false, 0.8);
    layout.text(QStringLiteral("Дата: %1")
                    .arg(QLocale(QLocale::Russian, QLocale::Russia)
                             .toString(when.date(), QStringLiteral("dd.MM.yyyy"))),
                10.0, false, 3.0);
}

void closing(SheetLayout &layout, const CheckSheetTexts &sheet)
{
    layout.text(QStringLiteral("Итоги"), 11.0, true, 1.5);
    for (const QString &line : sheet.summary)
        layout.text(line, 9.0, false, 1.0);
    layout.space(8.0);
    layout.text(QStringLiteral("Преподаватель: %1")
                    .arg(sheet.teacher.isEmpty() ? QStringLiteral("____________________") : sheet.teacher),
                10.0, false, 6.0);
    layout.text(QStringLiteral("Подпись: ____________________          Дата: ______________"), 10.0, false,
                1.0);
}

} // namespace

void writeCheckSheet(const QString &path, const CheckSheetTexts &sheet, const QDateTime &when)
{
    const QString failure = QStringLiteral("Не удалось записать ведомость в файл «%1»").arg(path);
    // The pages: the rows each holds, the last leaving room for the summary and signatures.
    std::vector<std::pair<std::size_t, std::size_t>> pages; // first row, row count
    for (std::size_t begin = 0;;) {
        const std::size_t capacity = pages.empty() ? kFirstPageRows : kPageRows;
        const std::size_t left = sheet.rows.size() - begin;
        if (left + kClosingRows <= capacity) {
            pages.emplace_back(begin, left);
            break;
        }
        const std::size_t count = std::min(left, capacity);
        pages.emplace_back(begin, count);
        begin += count;
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("Ведомость проверки лабораторной работы"));
    writer.setCreator(QStringLiteral("Тальвиро"));
    {
        QPainter painter;
        if (!painter.begin(&writer))
            throwUserError(failure, QStringLiteral("не удалось начать документ PDF"));
        SheetLayout layout(painter, QRectF(0, 0, writer.width(), writer.height()));
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (p != 0)
                writer.newPage();
            layout.startPage();
            if (p == 0)
                titleBlock(layout, sheet, when);
            std::vector<QStringList> rows;
            for (std::size_t r = pages[p].first; r < pages[p].first + pages[p].second; ++r) {
                const CheckSheetTexts::Row &row = sheet.rows[r];
                rows.push_back({QString::number(r + 1), row.student, row.variant, row.dry, row.wet,
                                row.status, row.points, row.mark, QString()});
            }
            if (!rows.empty())
                layout.table(columns(), rows, 9.0, kRowMm);
            if (p + 1 == pages.size())
                closing(layout, sheet);
            layout.footer(static_cast<int>(p) + 1, static_cast<int>(pages.size()));
        }
        if (!painter.end())
            throwUserError(failure, QStringLiteral("не удалось завершить документ PDF"));
    }
    writeFileAtomically(path, bytes, failure);
}

} // namespace talviro
