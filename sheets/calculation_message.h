#pragma once
// What went wrong in the friction calculation, said for a student: the cell or the row, and
// why. The command-line tool, the teacher's recheck and the report say it this way; the windows' error
// box keeps the calculation's own texts (errorBoxText).
#include <string>
#include <string_view>

#include "sheets/errors.h"
#include "sheets/friction.h"
#include "sheets/sheet.h"

namespace sheets {

struct CalculationMessage {
    CodedText where; // "строка 4, D1", "строка 4"; empty when the place is not known
    CodedText why;   // "«3.14» — не число; десятичный разделитель этой работы — запятая"

    // "строка 4, D1: «3.14» — не число; …", or the reason alone when the place is not known.
    CodedText sentence() const { return where.empty() ? why : CodedText(TextCode::WhereWhy, {where, why}); }
};

// The message of an error the friction calculation raised at `at` (as computeFriction keeps it), on the
// sheet as it stood then, its numbers read with `separator`.
CalculationMessage calculationMessage(const CalcError &error, SheetCell at, const TSheet &measurement,
                                      char separator);

// A cell's text as our messages quote it: in guillemets, cut at a line break or after kQuotedCharacters
// characters (utf8.h), marked "…".
std::string quotedText(std::string_view text);

} // namespace sheets
