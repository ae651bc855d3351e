#pragma once
// The fingerprint a lab report prints of the document it carries: short enough to read off a page
// ("7F3A-09C2"), taken over what the teacher grades — the readings, the constants and the coefficients and
// means of rows 1-20 of the measurement sheet as their texts stand — and over who handed the work in. The
// recheck takes it again from the attached document; another one means the attachment is not the document
// the report was made from.
#include <string>
#include <string_view>

#include "sheets/analysis_choices.h"
#include "sheets/sheet.h"

namespace sheets {

// The fingerprint of a measurement sheet (11 x 21) and the work's details: eight capital hexadecimal
// digits in two groups of four joined by '-'.
std::string reportFingerprint(const TSheet &measurement, const WorkDetails &details);

// Whether text has the form of a fingerprint (as a report states it, before it is compared).
bool isReportFingerprint(std::string_view text);

} // namespace sheets
