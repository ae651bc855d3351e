/*
 * Converts the core's description of an analysis into report lines, one for one and in the same
 * order, mapping the role of a line to its Kind and its message to a QString.
 */
#include "windows/report/analysis_steps.h"

#include "sheets/analysis_description.h"
#include "windows/platform/core_text.h"

namespace talviro {

std::vector<ReportLine> analysisSteps(const sheets::Analysis &analysis, char decimalSeparator)
{
    std::vector<ReportLine> lines;
    for (const sheets::AnalysisLine &line : sheets::describe(analysis)) {
        ReportLine::Kind kind = ReportLine::Kind::Step;
        // There is no default branch, so a compiler can warn when a role is added without a
        // mapping here.
        switch (sheets::lineRole(line.code)) {
        case sheets::LineRole::Heading: kind = ReportLine::Kind::Heading; break;
        case sheets::LineRole::Step: kind = ReportLine::Kind::Step; break;
        case sheets::LineRole::Statement: kind = ReportLine::Kind::Statement; break;
        case sheets::LineRole::Remark: kind = ReportLine::Kind::Remark; break;
        }
        lines.push_back({kind, coreText(sheets::lineMessage(line, decimalSeparator))});
    }
    return lines;
}

} // namespace talviro
