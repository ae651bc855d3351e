#pragma once
// The core's texts in the language of the windows: a code of sheets/ rendered with the translator
// installed (context "sheets"). A text the catalogue does not hold, and every text when no catalogue is
// loaded, reads as the core's Russian, plural forms included.
#include <QString>
#include <QStringList>
#include <vector>

#include "sheets/coded_text.h"

namespace talviro {

QString coreText(const sheets::CodedText &text);
QStringList coreTexts(const std::vector<sheets::CodedText> &texts);

} // namespace talviro
