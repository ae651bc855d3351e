#pragma once
// The teacher's recheck of a batch (talviro-calc --check): every document checked on its own, then the
// warnings across documents, the table or JSON lines, the summary and the grades file.
//
// Every document is read and checked once, in parallel (--jobs); the gradebook keeps a few numbers and
// short texts of each (never its sheets), from which the warnings across documents are found and the
// rows made, one a student. The JSON lines, which carry each document's whole analysis, check each
// document again as they are written, so memory does not grow with the documents' analyses.
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/gradebook.h"
#include "sheets/department_profile.h"

namespace cli {

// A batch checked as --check checks it, for the program's check sheet and reports.
struct CheckedBatch {
    std::vector<std::string> files;     // the documents' paths, in batch order
    std::unique_ptr<Gradebook> book;    // arranged: one row a student; it keeps a reference to the profile
    std::vector<BatchWarning> clusters; // the clusters of copied readings, by number
    BatchSummary summary;
    std::vector<GroupSummary> groups;
};

// Checks the documents of paths (files or folders, as --check takes them) on `jobs` threads, each
// document's numbers read with its own separator and the texts written with decimalSeparator; nothing
// when they hold no document.
std::optional<CheckedBatch> checkBatch(const std::vector<std::string> &paths, const sheets::DepartmentProfile &profile,
                                       char decimalSeparator, unsigned jobs);

// The exit status: 0 when every document is correct and unflagged, 1 when some are not, 2 when the
// grades file cannot be written. Messages go to standard error.
int runCheck(const Options &options, const sheets::DepartmentProfile &profile, char decimalSeparator,
             std::ostream &out);

} // namespace cli
