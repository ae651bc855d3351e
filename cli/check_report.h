#pragma once
// What the recheck prints: a table line or a JSON object a document, then the batch's summary. Every
// text comes from a student's file, so the table shows control characters escaped and never lets one
// reach the terminal; JSON escapes them as JSON does.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/document_check.h"
#include "cli/gradebook.h"
#include "cli/terminal_text.h"
#include "sheets/department_profile.h"

namespace cli {

// "ошибка в строке 3, столбце 3 (D2): …", "верно", … — the status as the table and the grades file say it.
std::string statusText(const DocumentCheck &check);
// The cells whose saved results the data do not give, as the status names them: "в строке 3, столбце 9
// (x) записано «0,35», по данным 0,348; …", the first three and how many more.
std::string differingCellsText(const std::vector<DifferingCell> &cells);
// "совпадающие показания (сухая серия): группа 3", "константы не соответствуют варианту 2: …", …
std::string flagText(const CheckFlag &flag);

// One JSON object, without a line end: the analysis object, "check", "check_details" and "flags".
std::string checkJson(const DocumentCheck &check, const std::string &department);
// The same object cut after its flags, inside their array: more flags (flagJson, after a comma when
// the array is not empty) and "]}" complete it.
std::string checkJsonHead(const DocumentCheck &check, const std::string &department);
std::string flagJson(const CheckFlag &flag);

// The teacher's table: a header, one short line a student (№, name, group, variant, both results, status,
// points, mark, short codes of the warnings), then the remarks per student, the clusters of copied
// readings listed once, the summary of each group and of the batch. fileOf(k) is document k's path.
struct GradebookReport {
    const Gradebook &book; // arranged
    const std::vector<GroupSummary> &groups;
    const std::vector<BatchWarning> &clusters; // copied readings, by number
    const BatchSummary &summary;
    bool marks = false; // the profile sets marks
    unsigned jobs = 1;  // threads that form the rows' texts
};
void printGradebook(std::ostream &out, const GradebookReport &report,
                    const std::function<std::string(std::size_t)> &fileOf, char decimalSeparator);

std::string summaryJson(const BatchSummary &summary, const std::vector<GroupSummary> &groups);

} // namespace cli
