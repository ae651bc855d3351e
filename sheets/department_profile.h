#pragma once
// The department profile: one INI file a lab administrator writes once for every seat, with the
// defaults of the analysis (the level P, the outlier screen, the limits of error), the department's
// name for the About box and the report, and the university's name for the report. The file is in the form
// QSettings (IniFormat) writes and reads, UTF-8; docs/department-profile.md describes it. The reader here has
// no Qt in it, so the calculator and the program read a profile by the same rules.
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sheets/analysis.h"
#include "sheets/analysis_choices.h"

namespace sheets {

inline constexpr std::size_t kMaxProfileBytes = 64 * 1024;

// A profile that does not read. line() is the 1-based line of the fault (0 for the whole file); what()
// is a Russian sentence naming the line and the fault.
class ProfileError : public std::runtime_error {
public:
    ProfileError(int line, const std::string &message);
    int line() const noexcept { return m_line; }

private:
    int m_line;
};

// What the teacher's recheck (talviro-calc --check) finds in a document: the three faults of a document's
// status and the warnings across a batch. Each kind costs the points the profile's [grades] section sets.
enum class CheckProblem {
    CalculationError, // "ошибка"
    NotADocument,     // "не таблица измерений"
    ResultsDiffer,    // "результаты не сходятся"
    CopiedReadings,   // the readings of a series are those of another document
    WorkedExample,    // the readings of a series are the lab manual's worked example
    UniformReadings,  // a series' readings are all equal or step by one amount
    LowScatter,       // the coefficients scatter far less than one reading step allows
    SameStudent,      // the student hands in more than one document
    OutlierKept,      // the Grubbs screen finds a gross error among the experiments in use
    ExclusionWithoutOutlier, // an experiment is left out although the screen did not find it
};
inline constexpr int kCheckProblemCount = 10;
// Their names in the profile (after "deduct_") and in the JSON of the recheck.
inline constexpr std::array<std::string_view, kCheckProblemCount> kCheckProblemNames{
    "error", "not_document", "results_differ", "copied_readings",
    "worked_example", "uniform_readings", "low_scatter", "same_student", "outlier_kept",
    "exclusion_without_outlier"};

// The points of a checked document: the full points less the deduction of each kind of problem found,
// never below 0. The warnings cost nothing unless the department says so: they ask the teacher to look.
struct GradeRule {
    double fullPoints = 10.0;
    std::array<double, kCheckProblemCount> deduction{5.0, 10.0, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

    bool operator==(const GradeRule &) const = default;
};

struct DepartmentProfile {
    // The default level P: 0.90, 0.95 or 0.99; unset when the profile does not give it.
    std::optional<double> confidence;
    // Whether the Grubbs screen marks suspect experiments.
    bool outlierScreen = true;
    // The default limit of error of each quantity (D1 and D2 in reading units); unset when not given.
    std::array<std::optional<double>, kQuantityCount> instrumentError{};
    // The department's name; empty when not given.
    std::string department;
    // The university's name, above the department's on the report; empty when not given.
    std::string university;
    // The points the recheck gives.
    GradeRule grades;

    bool operator==(const DepartmentProfile &) const = default;
};

// Reads a profile's text: [analysis] confidence, outlier_screen, error_D1 … error_a; [department] name,
// university; [grades] points and deduct_<problem> (numbers not below 0).
// Comments (';' or '#' first on a line, ';' after a value outside quotes), blank lines, blanks around
// '=', double-quoted values with QSettings' backslash escapes, a BOM and LF, CRLF or CR line ends are
// accepted; other sections and keys are ignored. An empty value is the same as a missing key. Throws
// ProfileError for a line that is neither a section, a key and value nor a comment, for an unclosed
// quote, a text that is not UTF-8, a known key given twice, and a value that does not read for its key
// (a comma outside quotes among them: QSettings would read a list there).
DepartmentProfile readDepartmentProfile(std::string_view iniText);

// The choices the analysis runs with: the document's own level and limits where set, the profile's
// elsewhere; the excluded rows are always the document's.
AnalysisChoices effectiveChoices(const AnalysisChoices &document, const DepartmentProfile &profile);

// The options of the analysis the profile sets.
AnalysisOptions analysisOptions(const DepartmentProfile &profile);

} // namespace sheets
