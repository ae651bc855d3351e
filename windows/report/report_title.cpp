#include "windows/report/report_title.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include "windows/report/report_layout.h"

namespace talviro {

namespace {
struct ReportTitle {
    Q_DECLARE_TR_FUNCTIONS(ReportTitle)
};
} // namespace

QString reportText(const std::string &text)
{
    return QString::fromStdString(text).trimmed();
}

namespace {
constexpr const char *kWorkTitle = QT_TRANSLATE_NOOP("ReportTitle", "Определение коэффициента трения ленты конвейера о барабан");
} // namespace

QString workTitle(const LabReportTexts &texts)
{
    const QString title = reportText(texts.style.workTitle);
    return title.isEmpty() ? ReportTitle::tr(kWorkTitle) : title;
}

// "Отчёт по лабораторной работе № 3", without the number when the profile gives none.
QString reportName(const LabReportTexts &texts)
{
    const QString number = reportText(texts.style.workNumber);
    return number.isEmpty() ? ReportTitle::tr("Отчёт по лабораторной работе")
                            : ReportTitle::tr("Отчёт по лабораторной работе № %1").arg(number);
}

// "Выполнил: студент гр. ТМ-21 И. И. Иванов"; empty when the document names neither.
namespace {
QString performedBy(const sheets::WorkDetails &details)
{
    const QString student = reportText(details.student), group = reportText(details.group);
    if (student.isEmpty() && group.isEmpty())
        return {};
    if (student.isEmpty())
        return ReportTitle::tr("Выполнил: студент гр. %1").arg(group);
    if (group.isEmpty())
        return ReportTitle::tr("Выполнил: студент %1").arg(student);
    //: %1 the group, %2 the student
    return ReportTitle::tr("Выполнил: студент гр. %1 %2").arg(group, student);
}
} // namespace

// "Проверил: доц. П. П. Петров"; empty when the document names no teacher.
namespace {
QString checkedBy(const LabReportTexts &texts)
{
    const QString teacher = reportText(texts.details.teacher);
    if (teacher.isEmpty())
        return {};
    const QString position = reportText(texts.style.teacherPosition);
    return ReportTitle::tr("Проверил: %1").arg(position.isEmpty() ? teacher : position + QLatin1Char(' ') + teacher);
}
} // namespace

namespace {
QString reportDate(const QDateTime &when)
{
    return QLocale(QLocale::Russian, QLocale::Russia).toString(when.date(), QStringLiteral("dd.MM.yyyy"));
}
} // namespace

// The lines above the title: ministry, university, department, each only when the profile gives it.
namespace {
void issuerLines(ReportLayout &layout, const LabReportTexts &texts)
{
    for (const QString &line : {reportText(texts.style.ministry), texts.university.trimmed(), texts.department.trimmed()})
        if (!line.isEmpty())
            layout.text(line, 10.0, false, 0.8, Qt::AlignHCenter);
}
} // namespace

// A page of its own: who issues the work at the top, the title in the middle, who did it and who checks
// it at the right, the city and the year at the foot.
void titlePage(ReportLayout &layout, const LabReportTexts &texts, const QDateTime &when)
{
    issuerLines(layout, texts);
    layout.space(60.0);
    layout.text(reportName(texts), 14.0, true, 2.0, Qt::AlignHCenter);
    layout.text(ReportTitle::tr("«%1»", "the work's title").arg(workTitle(texts)), 12.0, false, 2.0, Qt::AlignHCenter);
    if (!reportText(texts.style.discipline).isEmpty())
        layout.text(ReportTitle::tr("по дисциплине «%1»").arg(reportText(texts.style.discipline)), 10.0, false, 2.0,
                    Qt::AlignHCenter);
    layout.space(40.0);
    for (const QString &line : {performedBy(texts.details), checkedBy(texts)})
        if (!line.isEmpty())
            layout.text(line, 10.0, false, 1.5, Qt::AlignRight);
    const sheets::WorkDetails &details = texts.details;
    if (!reportText(details.variant).isEmpty())
        layout.text(ReportTitle::tr("Вариант: %1").arg(reportText(details.variant)), 10.0, false, 1.5, Qt::AlignRight);
    if (!reportText(details.date).isEmpty())
        layout.text(ReportTitle::tr("Дата опыта: %1").arg(reportText(details.date)), 10.0, false, 1.5, Qt::AlignRight);
    if (!reportText(details.recordBook).isEmpty())
        layout.text(ReportTitle::tr("Номер зачётной книжки: %1").arg(reportText(details.recordBook)), 10.0, false, 1.5,
                    Qt::AlignRight);
    layout.text(ReportTitle::tr("Дата отчёта: %1").arg(reportDate(when)), 10.0, false, 1.5, Qt::AlignRight);
    const QString city = reportText(texts.style.city);
    layout.spaceToBottom(10.0);
    layout.text(city.isEmpty() ? QString::number(when.date().year())
                               : QStringLiteral("%1 %2").arg(city).arg(when.date().year()),
                10.0, false, 0.0, Qt::AlignHCenter);
}

// Without a title page: the same at the top of page 1, in brief.
void titleBlock(ReportLayout &layout, const LabReportTexts &texts, const QDateTime &when)
{
    issuerLines(layout, texts);
    layout.space(4.0);
    layout.text(reportName(texts), 14.0, true, 1.5, Qt::AlignHCenter);
    layout.text(ReportTitle::tr("«%1»", "the work's title").arg(workTitle(texts)), 12.0, false, 1.5, Qt::AlignHCenter);
    if (!reportText(texts.style.discipline).isEmpty())
        layout.text(ReportTitle::tr("по дисциплине «%1»").arg(reportText(texts.style.discipline)), 10.0, false, 1.5,
                    Qt::AlignHCenter);
    layout.space(3.0);
    const sheets::WorkDetails &details = texts.details;
    for (const QString &line : {performedBy(details), checkedBy(texts)})
        if (!line.isEmpty())
            layout.text(line, 10.0, false, 0.8);
    if (!reportText(details.variant).isEmpty())
        layout.text(ReportTitle::tr("Вариант: %1").arg(reportText(details.variant)), 10.0, false, 0.8);
    if (!reportText(details.date).isEmpty())
        layout.text(ReportTitle::tr("Дата опыта: %1").arg(reportText(details.date)), 10.0, false, 0.8);
    if (!reportText(details.recordBook).isEmpty())
        layout.text(ReportTitle::tr("Номер зачётной книжки: %1").arg(reportText(details.recordBook)), 10.0, false, 0.8);
    layout.text(ReportTitle::tr("Дата отчёта: %1").arg(reportDate(when)), 10.0, false, 4.0);
}


// Who did the work and who accepted it, each with a line to sign on, then the teacher's mark and date.
void signatureBlock(ReportLayout &layout, const LabReportTexts &texts)
{
    const QString teacher = reportText(texts.details.teacher);
    const QString position = reportText(texts.style.teacherPosition);
    layout.keepTogether(7); // three lines and the space between them, on one page
    layout.text(ReportTitle::tr("Работу выполнил: ______________________  %1").arg(reportText(texts.details.student)), 10.0,
                false, 6.0);
    layout.text(ReportTitle::tr("Работу принял: ______________________  %1")
                    .arg(position.isEmpty() || teacher.isEmpty() ? teacher : position + QLatin1Char(' ') + teacher),
                10.0, false, 6.0);
    layout.text(ReportTitle::tr("Оценка ________  Дата ________"), 10.0, false, 0.0);
}

} // namespace talviro
