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
#include <vector>

#include "sheets/analysis.h"
#include "sheets/analysis_choices.h"

namespace sheets {

inline constexpr std::size_t kMaxProfileBytes = 64 * 1024;

// A profile that does not read. line() is the 1-based line of the fault (0 for the whole file); what()
// is a Russian sentence naming the line and the fault.
class ProfileError : public std::runtime_error {
public:
    ProfileError(int line, const CodedText &text);
    int line() const noexcept { return m_line; }
    const CodedText &text() const noexcept { return m_text; }

private:
    int m_line;
    CodedText m_text;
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
    VariantConstants, // the constants l1, l2, H, R, a are not those of the document's variant
    VariantUnknown,   // the profile has variants, and the document names none of them
    LimitsBelowLab,   // a limit of error the document sets is below the lab's
    ReportChanged,    // a report PDF states a fingerprint its attached document does not have
    NoDocument,       // a report PDF carries no document
};
inline constexpr int kCheckProblemCount = 15;
// Their names in the profile (after "deduct_") and in the JSON of the recheck.
inline constexpr std::array<std::string_view, kCheckProblemCount> kCheckProblemNames{
    "error", "not_document", "results_differ", "copied_readings",
    "worked_example", "uniform_readings", "low_scatter", "same_student", "outlier_kept",
    "exclusion_without_outlier", "variant_constants", "variant_unknown", "limits_below_lab",
    "report_changed", "no_document"};

// The points of a checked document: the full points less the deduction of each kind of problem found,
// never below 0. The warnings cost nothing unless the department says so: they ask the teacher to look.
// Constants of another variant are a wrong result, and cost as much as results that do not agree.
struct GradeRule {
    double fullPoints = 10.0;
    std::array<double, kCheckProblemCount> deduction{5.0, 10.0, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                                     0.0, 0.0, 5.0, 0.0, 0.0, 0.0, 0.0};

    bool operator==(const GradeRule &) const = default;
};

// The mark the points give: none, a mark of the 5-point scale (the least points of a 5, a 4 and a 3,
// descending; fewer than the last give a 2), or зачтено / не зачтено (the least points of зачтено).
enum class MarkScale { None, FivePoint, PassFail };
struct MarkRule {
    MarkScale scale = MarkScale::None;
    std::array<double, 3> fivePoint{}; // the least points of 5, 4 and 3
    double pass = 0.0;

    bool operator==(const MarkRule &) const = default;
};

// "5", "4", "3", "2", "зачтено", "не зачтено"; empty for MarkScale::None.
std::string markOf(const MarkRule &rule, double points);

// Which of a student's documents counts when there are several: the latest handed in, or the one with
// the most points (the latest of those).
enum class AttemptRule { Latest, Best };

// The language of the windows a seat starts in; System leaves the choice to the user's desktop.
enum class InterfaceLanguage { System, Russian, English };

// The interface language a locale name or a LANGUAGE entry asks for: English for "en", "en_GB.UTF-8",
// "en-US" (any letter case), Russian for every other language (Russian is the source); nothing for an
// entry that names no language ("", "C", "C.UTF-8", "POSIX"). Both programs choose by it.
std::optional<InterfaceLanguage> interfaceLanguageOf(std::string_view entry);

// The constants of the lab's variant N, the same in both series, and the lab's limits of error for it.
inline constexpr int kVariantConstantCount = 5; // l1, l2, H, R, a: Quantity::L1 onwards
struct LabVariant {
    std::string name; // as in the section's heading [variant N] and the document's Вариант record
    std::array<double, kVariantConstantCount> constants{};
    std::array<std::optional<double>, kQuantityCount> limits{};

    bool operator==(const LabVariant &) const = default;
};

// How the department wants its lab reports: the page, the type and the title page. A text left empty is
// one the profile does not give; the report then leaves it out rather than inventing it.
struct ReportStyle {
    double marginLeftMm = 30.0;
    double marginRightMm = 15.0;
    double marginTopMm = 20.0;
    double marginBottomMm = 20.0;
    std::string fontFamily; // empty: the program's serif face
    double fontSize = 12.0; // points, the body text; headings are larger, nothing is below 10
    double lineSpacing = 1.5;
    bool titlePage = true;     // a title page of its own, counted but not numbered
    std::string ministry;      // the line above the university, e.g. "Министерство науки и высшего образования РФ"
    std::string workNumber;    // "3" makes "Отчёт по лабораторной работе № 3"
    std::string workTitle;     // the program's own title of the work when empty
    std::string discipline;    // "по дисциплине «…»"
    std::string city;          // with the year at the foot of the title page
    std::string teacherPosition; // "доц." before the teacher's name

    bool operator==(const ReportStyle &) const = default;
};
inline constexpr double kMinReportFontSize = 10.0;
inline constexpr double kMaxReportFontSize = 16.0;
inline constexpr double kMaxReportMarginMm = 50.0;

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
    // The points the recheck gives, the mark they make, and which attempt of a student counts.
    GradeRule grades;
    MarkRule marks;
    AttemptRule attempt = AttemptRule::Latest;
    // The lab's variants, in the order of the file; none when the profile does not list them.
    std::vector<LabVariant> variants;
    // The lab's limits of error for every variant ([limits]); a variant's own ones take their place.
    std::array<std::optional<double>, kQuantityCount> labLimits{};
    // The form of the report ([report]).
    ReportStyle report;
    // The unit of each quantity D1 … a in the report's headings and worked lines ([units]); empty: none.
    std::array<std::string, kQuantityCount> units{};
    // The windows' language on this seat ([interface] language); the program's --lang overrides it.
    InterfaceLanguage language = InterfaceLanguage::System;
    // What the reader set aside: a [report] value of the wrong kind, taken as its default. Sentences
    // naming the line; the program shows them, the profile still reads.
    std::vector<CodedText> notes;

    bool operator==(const DepartmentProfile &) const = default;
};

// Reads a profile's text: [analysis] confidence, outlier_screen, error_D1 … error_a; [department] name,
// university; [grades] points, deduct_<problem> (numbers not below 0), mark_5, mark_4, mark_3 (all three,
// descending) or pass, and attempt (latest or best); [limits] error_D1 … error_a; [variant N] l1, l2,
// H, R, a (all five, numbers) and error_D1 … error_a; [report] margin_left, margin_right, margin_top,
// margin_bottom (mm), font_family, font_size (pt), line_spacing, title_page, ministry, work_number,
// work_title, discipline, city, teacher_position; [units] D1, D2, l1, l2, H, R, a; [interface] language
// (ru or en).
// A [report] value of the wrong kind (a margin that is not a number, a size out of range) is not an error:
// the default stays and a note says so.
// Comments (';' or '#' first on a line, ';' after a value outside quotes), blank lines, blanks around
// '=', double-quoted values with QSettings' backslash escapes, a BOM and LF, CRLF or CR line ends are
// accepted; other sections and keys are ignored. An empty value is the same as a missing key. Throws
// ProfileError for a line that is neither a section, a key and value nor a comment, for an unclosed
// quote, a text that is not UTF-8, a known key given twice, and a value that does not read for its key
// (a comma outside quotes among them: QSettings would read a list there); for a variant given twice or
// without a name, one without all five constants (at its heading), and marks not descending or of both
// scales.
DepartmentProfile readDepartmentProfile(std::string_view iniText);

// The choices the analysis runs with: the document's own level and limits where set, the profile's
// elsewhere; the excluded rows are always the document's.
AnalysisChoices effectiveChoices(const AnalysisChoices &document, const DepartmentProfile &profile);

// The document's variant among the profile's (its text without blanks around it); nullptr when the
// profile has none of that name.
const LabVariant *findVariant(const DepartmentProfile &profile, std::string_view documentVariant);

// The lab's limits of error for a variant (nullptr: none known): its own where it sets them, [limits]
// elsewhere.
std::array<std::optional<double>, kQuantityCount> labLimits(const DepartmentProfile &profile, const LabVariant *variant);

// The options of the analysis the profile sets.
AnalysisOptions analysisOptions(const DepartmentProfile &profile);

} // namespace sheets
