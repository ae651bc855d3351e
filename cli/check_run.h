#pragma once
// The teacher's recheck of a batch (talviro-calc --check): every document checked on its own, then the
// warnings across documents, the table or JSON lines, the summary and the grades file.
//
// It reads the documents twice. The first pass keeps a fingerprint of each (its student and the readings
// of each series), from which the warnings across documents are found; the second checks each document
// in full, knowing them, and prints as it goes. So memory does not grow with the documents' sheets, and
// the documents are checked in parallel (--jobs) while the output keeps their order.
#include <ostream>

#include "cli/command_line.h"
#include "sheets/department_profile.h"

namespace cli {

// The exit status: 0 when every document is correct and unflagged, 1 when some are not, 2 when the
// grades file cannot be written. Messages go to standard error.
int runCheck(const Options &options, const sheets::DepartmentProfile &profile, char decimalSeparator,
             std::ostream &out);

} // namespace cli
