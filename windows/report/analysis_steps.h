#pragma once
// The analysis of the results as a lab report writes it out: each step with its numbers substituted
// ("S_x̄ = S/√n = 0,00786/√10 = 0,00249"), in the decimal separator given.
#include <QString>
#include <vector>

#include "sheets/analysis.h"

namespace talviro {

struct ReportLine {
    enum class Kind { Heading, Step, Statement, Remark };
    Kind kind = Kind::Step;
    QString text;
};

std::vector<ReportLine> analysisSteps(const sheets::Analysis &analysis, char decimalSeparator);

} // namespace talviro
