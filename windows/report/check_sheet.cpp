/*
 * Writes the teacher's check sheet as an A4 PDF: title block, results table, then summary and
 * signature lines. writeCheckSheet renders the document into a memory buffer through ReportLayout
 * and writes the file as its last step, so an error while drawing leaves an existing file as it
 * was. titleBlock and closing draw in sequence on the same layout, hence the order of calls is the
 * order on paper.
 */
#include "windows/report/check_sheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "windows/platform/atomic_file.h"
#include "windows/platform/user_error.h"
#include "windows/report/report_layout.h"
#include "windows/report/report_pdf.h"
#include "windows/session/check_sheet_command.h"

namespace talviro {

namespace {

// Gives the free functions here a tr() with the translation context "CheckSheet"; the catalogue
// finds these texts under that name, so renaming the struct loses their translations.
struct CheckSheet {
    Q_DECLARE_TR_FUNCTIONS(CheckSheet)
};

constexpr double kMarginMm = 15.0;
constexpr double kRowMm = 7.0;
// The lines of body text the closing takes besides the summary: its heading, the gaps and the signatures.
constexpr int kClosingLines = 8;

// The order must match the cells that writeCheckSheet puts in a row: nine columns, nine cells. The
// list is built on the first call rather than at program start, so tr() can use the catalogues
// installed by then; later calls reuse the same headings.
const std::vector<ReportColumn> &columns()
{
    static const std::vector<ReportColumn> list{
        {QStringLiteral("№"), 8},
        {CheckSheet::tr("ФИО"), 32},
        {CheckSheet::tr("Вариант"), 16},
        {CheckSheet::tr("Сухая лента, x̄ ± Δ"), 31},
        {CheckSheet::tr("Влажная лента, x̄ ± Δ"), 31},
        {CheckSheet::tr("Статус"), 20},
        {CheckSheet::tr("Баллы"), 12},
        {CheckSheet::tr("Оценка"), 14},
        {CheckSheet::tr("Подпись"), 14},
    };
    return list;
}

void titleBlock(ReportLayout &layout, const CheckSheetTexts &sheet, const QDateTime &when)
{
    // Empty university, department and group texts are left out altogether, so they leave no blank
    // line.
    if (!sheet.university.isEmpty())
        layout.text(sheet.university, 10.0, false, 0.8, Qt::AlignHCenter);
    if (!sheet.department.isEmpty())
        layout.text(sheet.department, 10.0, false, 0.8, Qt::AlignHCenter);
    layout.space(3.0);
    layout.text(CheckSheet::tr("Ведомость проверки лабораторной работы"), 15.0, true, 1.5, Qt::AlignHCenter);
    layout.text(CheckSheet::tr("«Определение коэффициента трения ленты конвейера о барабан»"), 11.0, false,
                4.0, Qt::AlignHCenter);
    if (!sheet.groups.isEmpty())
        layout.text(CheckSheet::tr("Группа: %1").arg(sheet.groups), 10.0, false, 0.8);
    // The pattern is fixed, so the date has the same form in either interface language: 5 March
    // 2024 becomes 05.03.2024.
    layout.text(CheckSheet::tr("Дата: %1")
                    .arg(QLocale(QLocale::Russian, QLocale::Russia)
                             .toString(when.date(), QStringLiteral("dd.MM.yyyy"))),
                10.0, false, 3.0);
}

void closing(ReportLayout &layout, const CheckSheetTexts &sheet)
{
    layout.text(CheckSheet::tr("Итоги"), 11.0, true, 1.5);
    for (const QString &line : sheet.summary)
        layout.text(line, 9.0, false, 1.0);
    layout.space(8.0);
    // Without a teacher's name a ruled blank is printed, to be filled in by hand.
    layout.text(CheckSheet::tr("Преподаватель: %1")
                    .arg(sheet.teacher.isEmpty() ? QStringLiteral("____________________") : sheet.teacher),
                10.0, false, 6.0);
    layout.text(CheckSheet::tr("Подпись: ____________________          Дата: ______________"), 10.0, false,
                1.0);
}

} // namespace

void writeCheckSheet(const QString &path, const CheckSheetTexts &sheet, const QDateTime &when)
{
    const QString failure = CheckSheet::tr("Не удалось записать ведомость в файл «%1»").arg(path);
    QByteArray bytes;
    // Declared before the writer, and therefore destroyed after it: the writer keeps a pointer to
    // the buffer, which in turn writes into bytes.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kReportResolution);
    // The layout keeps the margins itself, so that the page numbers can sit in the bottom one.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    writer.setTitle(CheckSheet::tr("Ведомость проверки лабораторной работы"));
    writer.setCreator(reportCreator());
    ReportPageStyle page;
    page.leftMm = page.rightMm = page.topMm = page.bottomMm = kMarginMm;
    page.family = QStringLiteral("Liberation Serif");
    page.bodyPoints = 10.0;
    page.lineSpacing = 1.0;
    page.firstNumberedPage = 1;
    {
        // The inner scope ends the painter's life before bytes is used. If something throws inside
        // it, the painter is destroyed while the writer it paints on still exists.
        QPainter painter;
        if (!painter.begin(&writer))
            throwUserError(failure, CheckSheet::tr("не удалось начать документ PDF"));
        ReportLayout layout(painter, writer, page);
        titleBlock(layout, sheet, when);
        // The table runs on over as many pages as it needs, its heading row repeated on each.
        std::vector<QStringList> rows;
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            const CheckSheetTexts::Row &row = sheet.rows[r];
            // Numbering starts at 1. The last cell stays empty for a signature on paper.
            rows.push_back({QString::number(r + 1), row.student, row.variant, row.dry, row.wet, row.status,
                            row.points, row.mark, QString()});
        }
        // Without rows the table is skipped together with its heading row.
        if (!rows.empty())
            layout.table(columns(), rows, {}, 9.0, kRowMm);
        // The summary and the signatures stay together, on the last page.
        layout.keepTogether(static_cast<int>(sheet.summary.size()) + kClosingLines);
        closing(layout, sheet);
        layout.finish();
        // Ending the painter completes the PDF in the buffer, so it has to succeed before the
        // bytes are written out.
        if (!painter.end())
            throwUserError(failure, CheckSheet::tr("не удалось завершить документ PDF"));
    }
    writeFileAtomically(path, bytes, failure);
}

} // namespace talviro
