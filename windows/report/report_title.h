#pragma once
// The report's title page (or the title block over the first page), its name, and the signature block
// that closes it.
#include <QString>
#include <string>

#include "windows/report/lab_report.h"

class QDateTime;

namespace talviro {

class ReportLayout;

// A text of the profile or the work's details as the report shows it: trimmed.
QString reportText(const std::string &text);
// The work's title: the department's, else the program's own.
QString workTitle(const LabReportTexts &texts);
// "Отчёт по лабораторной работе № N", the number left out when the profile gives none.
QString reportName(const LabReportTexts &texts);
// A page of its own: the issuers, the report's name and title, who did and who checks it, city and year.
void titlePage(ReportLayout &layout, const LabReportTexts &texts, const QDateTime &when);
// The same over the first page, for a profile that asks for no title page.
void titleBlock(ReportLayout &layout, const LabReportTexts &texts, const QDateTime &when);
// Who did the work and who accepted it, each with a line to sign on, then the mark and the date.
void signatureBlock(ReportLayout &layout, const LabReportTexts &texts);

} // namespace talviro
