#pragma once
// The analysis of a document as talviro-calc prints it: readable Russian text, or one line of JSON.
#include <optional>
#include <ostream>
#include <string>

#include "cli/json_writer.h"
#include "sheets/analysis.h"
#include "sheets/analysis_choices.h"

namespace cli {

// Why a document has no analysis: the message as the error box shows it, and the measurement-sheet cell
// it concerns (-1 when none).
struct AnalysisFailure {
    std::string message;
    int row = -1;
    int column = -1;
    std::string code; // the message's code ("analysis_error.too_few"); empty for the calculation's own texts
};

// Exactly one of analysis and failure is set.
struct AnalysisOutcome {
    std::optional<sheets::Analysis> analysis;
    std::optional<AnalysisFailure> failure;
};

// The file, the department (when not empty) and the work's details; then per series n, x̄, S, S_x̄, t, ε,
// the Grubbs screen, each θ, Θ, r, the rule, Δ and the statement, then the comparison; numbers with the
// decimal separator given.
void printAnalysisText(std::ostream &out, const std::string &file, const std::string &department,
                       const sheets::WorkDetails &details, const AnalysisOutcome &outcome, char decimalSeparator);

// One JSON object, without a line end.
std::string analysisJson(const std::string &file, const std::string &department, const sheets::WorkDetails &details,
                         const AnalysisOutcome &outcome);
// The same object's members, into an object the caller has begun, so it may add its own.
void writeAnalysisFields(JsonWriter &json, const std::string &file, const std::string &department,
                         const sheets::WorkDetails &details, const AnalysisOutcome &outcome);

} // namespace cli
