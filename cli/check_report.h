#pragma once
// What the recheck prints: a table line or a JSON object a document, then the batch's summary. Every
// text comes from a student's file, so the table shows control characters escaped and never lets one
// reach the terminal; JSON escapes them as JSON does.
#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/document_check.h"
#include "cli/terminal_text.h"
#include "sheets/department_profile.h"

namespace cli {

// "ошибка в строке 3, столбце 3 (D2): …", "верно", … — the status as the table and the grades file say it.
std::string statusText(const DocumentCheck &check);
// "копия показаний (сухая) — как в b.csv", …
std::string flagText(const CheckFlag &flag);

std::string tableHeader();
// One line of the table, without a line end.
std::string tableLine(const DocumentCheck &check);
// One JSON object, without a line end: the analysis object, "check", "check_details" and "flags".
std::string checkJson(const DocumentCheck &check, const std::string &department);

// A warning of the summary: a kind, the series (-1 for none) and the documents it concerns.
struct BatchWarning {
    sheets::CheckProblem kind;
    int series = -1;
    std::vector<std::string> files;
};

struct BatchSummary {
    std::size_t documents = 0;
    std::size_t unflaggedCorrect = 0;
    std::array<std::size_t, 4> statuses{};                        // by CheckStatus
    std::array<std::size_t, sheets::kCheckProblemCount> flagged{}; // documents with each kind of warning
    std::vector<BatchWarning> warnings;

    void add(const DocumentCheck &check);
    bool allClear() const { return unflaggedCorrect == documents; }
};

void printSummary(std::ostream &out, const BatchSummary &summary);
std::string summaryJson(const BatchSummary &summary);

} // namespace cli
