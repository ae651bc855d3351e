#pragma once
// The statistical processing of both blocks: reads the measurement sheet and the Student coefficient,
// writes the summary sheet and the four result labels.
#include <string>

#include "sheets/sheet.h"

namespace sheets {

enum class ResultLabel {
    DryMean,  // Label10
    DryError, // Label11
    WetMean,  // Label13
    WetError, // Label14
};

// What the processing needs of its window: the text of the Student coefficient field in, the four
// label texts out. The labels are set in the order of the run, so a failing run leaves the earlier ones.
class ProcessingIO {
public:
    virtual ~ProcessingIO() = default;
    virtual std::string studentText() const = 0;
    virtual void setResultLabel(ResultLabel label, const std::string &text) = 0;
};

// Throws CalcError: the coefficient's text does not read (nothing written) or is 0 or less
// (EStudentCoefficient, nothing written), or a cell or a step fails (what came before it is kept).
void runProcessing(const TSheet &measurement, TSheet &summary, ProcessingIO &io, char decimalSeparator);

} // namespace sheets
