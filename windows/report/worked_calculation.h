#pragma once
// The report's worked example: the friction coefficient of experiment 1 calculated with its numbers.
#include <QString>

#include "sheets/sheet.h"
#include "windows/report/lab_report.h"

namespace talviro {

class ReportLayout;

// A value with its unit from the profile: "12 дел.", or the value alone.
QString valueWithUnit(const QString &value, const LabReportTexts &texts, int column);

// The coefficient of experiment 1 worked out with its numbers, from the texts of row 1 of m; where a value
// is no number or the coefficient is not defined, a line saying why.
void workedCalculation(ReportLayout &layout, const sheets::TSheet &m, const LabReportTexts &texts, char sep);

} // namespace talviro
