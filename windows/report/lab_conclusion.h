#pragma once
// The report's "Вывод": the dry belt against the wet one, from the analysis of the results.
#include <QString>

#include "windows/report/lab_report.h"

namespace talviro {

// The result x̄ ± Δ, P of each series with its n and exclusions, kept suspects, which error bounds each
// result and what would reduce it, whether the intervals x̄ ± Δ overlap, whether the difference is
// significant at P and, only when it is, how many times the means differ; or why no conclusion can be
// drawn.
QString labConclusion(const LabReportTexts &texts, char decimalSeparator);

} // namespace talviro
