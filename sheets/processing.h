#pragma once
// The statistical processing of both blocks: reads the measurement sheet and the Student coefficient,
// gives the summary sheet and the four result texts.
#include <exception>
#include <string>

#include "sheets/sheet.h"

namespace sheets {

// What the processing writes: the summary sheet and, for each belt, the mean coefficient and its
// confidence error Δx as the results are shown (the error as read back from its rounded cell).
struct ProcessingResult {
    // The summary sheet with its headings and no result texts, as before the first run.
    ProcessingResult();

    TSheet summary;
    std::string dryMean;  // the dry clean belt's mean coefficient
    std::string dryError; // its error Δx
    std::string wetMean;  // the wet clean belt's mean coefficient
    std::string wetError; // its error Δx

    bool operator==(const ProcessingResult &) const = default;
};

// A run that stopped at an error. written() is the result as far as the run came: what it wrote before
// the error, and everything else as the run was given it. The error itself is the calculation's own
// (a CalcError), carried as it was thrown.
class ProcessingError : public std::exception {
public:
    ProcessingError(ProcessingResult written, std::exception_ptr error);

    const ProcessingResult &written() const noexcept { return m_written; }
    // Throws the error itself, for the caller's own handling of the calculation's errors.
    [[noreturn]] void rethrowError() const;
    // The error's own what().
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    ProcessingResult m_written;
    std::exception_ptr m_error;
    std::string m_what;
};

// Runs the processing over `start`, the summary and texts an earlier run left (a fresh result before
// the first): the cells and texts the run writes are replaced, in the order of the run, the others kept.
// Throws ProcessingError: the coefficient's text does not read (nothing written) or is 0 or less
// (EStudentCoefficient, nothing written), or a cell or a step fails (what came before it is kept).
ProcessingResult runProcessing(const TSheet &measurement, const std::string &studentText,
                               char decimalSeparator, ProcessingResult start = {});

} // namespace sheets
