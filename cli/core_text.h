#pragma once
// The core's texts in the language of talviro-calc: a code of sheets/ rendered through gettext (text
// domain "talviro-calc"). A text the catalogue does not hold, and every text when no catalogue is
// found, reads as the core's Russian, plural forms included.
#include <string>

#include "sheets/coded_text.h"

namespace cli {

std::string coreText(const sheets::CodedText &text);

// The code a message is known by in the JSON, language-neutral: the outermost code that is not a
// join or a full stop ("analysis_error.too_few", "calculation.not_a_number"); empty for a literal.
std::string messageCode(const sheets::CodedText &text);

} // namespace cli
