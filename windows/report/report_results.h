#pragma once
// The report's sections 5 and 7: the results of the measurements (each series' x̄ ± Δ, P, and what the
// processing window's Δx is) and the analysis of the results, worked line by line.
#include "sheets/sheet.h"
#include "windows/report/lab_report.h"

namespace talviro {

class ReportLayout;

void resultsSection(ReportLayout &layout, const sheets::TSheet &summary, const LabReportTexts &texts, char sep);
void analysisSection(ReportLayout &layout, const LabReportTexts &texts, char sep);

} // namespace talviro
