#pragma once
// The teacher's recheck of a batch (talviro-calc --check): every document checked on its own, then the
// warnings across documents, the table or JSON lines, the summary and the grades file.
//
// Every document is read and checked once, in parallel (--jobs); the gradebook keeps a few numbers and
// short texts of each (never its sheets), from which the warnings across documents are found and the
// rows made, one a student. The JSON lines, which carry each document's whole analysis, check each
// document again as they are written, so memory does not grow with the documents' analyses.
#include <ostream>

#include "cli/command_line.h"
#include "sheets/department_profile.h"

namespace cli {

// The exit status: 0 when every document is correct and unflagged, 1 when some are not, 2 when the
// grades file cannot be written. Messages go to standard error.
int runCheck(const Options &options, const sheets::DepartmentProfile &profile, char decimalSeparator,
             std::ostream &out);

} // namespace cli
