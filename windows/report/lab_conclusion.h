#pragma once
// The report's "Вывод": the dry belt against the wet one, from the analysis of the results.
#include <QString>

#include "windows/report/lab_report.h"

namespace talviro {

// How many times the means differ, whether the intervals x̄ ± Δ overlap, and whether the difference is
// significant at P; or why no conclusion can be drawn.
QString labConclusion(const LabReportTexts &texts, char decimalSeparator);

} // namespace talviro
