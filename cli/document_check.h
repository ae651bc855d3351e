#pragma once
// One document of the teacher's recheck: who handed it in, the friction calculation and the analysis as
// the department profile sets them, the document's status, the warnings it raises alone, and the small
// fingerprint the comparisons across the batch keep of it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/analysis_report.h"
#include "sheets/analysis_choices.h"
#include "sheets/department_profile.h"
#include "sheets/document.h"

namespace cli {

enum class CheckStatus { Correct, CalculationError, NotADocument, ResultsDiffer };
// "верно", "ошибка", "не таблица измерений", "результаты не сходятся".
const char *checkStatusName(CheckStatus status);
// The problem a status is for the points; nothing for "верно".
std::optional<sheets::CheckProblem> statusProblem(CheckStatus status);

// The two series of a document, as the warnings name them.
inline constexpr std::array<const char *, 2> kSeriesNames{"сухая", "влажная"};

// A cell of columns 9-10 whose saved text is not what the data give.
struct DifferingCell {
    int row = 0;
    int column = 0;
    std::string saved;
    std::string computed;
};

// A warning about a document; never a verdict.
struct CheckFlag {
    sheets::CheckProblem kind = sheets::CheckProblem::CopiedReadings;
    int series = -1;                // 0 dry, 1 wet, -1 the document as a whole
    std::string detail;        // a Russian phrase, e.g. "показания D2 идут с равным шагом"
    std::uint32_t cluster = 0; // copied readings: the number of the cluster of documents sharing them
};

// What the comparisons across a batch keep of a document: a few numbers, never its sheets.
struct DocumentFingerprint {
    std::uint64_t student = 0;               // of the student's name as compared; 0 when there is none
    std::array<std::uint64_t, 2> readings{}; // of each series' readings D1, D2 as numbers; 0 when one does not read
    std::array<bool, 2> workedExample{};     // the series' readings are the lab manual's worked example
};

struct DocumentCheck {
    std::string file;
    sheets::WorkDetails details;
    CheckStatus status = CheckStatus::Correct;
    // CalculationError: the error box's text and its cell (row, column; -1 when none).
    // NotADocument: why, and the document's line in row (0 for the whole file).
    std::string message;
    int row = -1;
    int column = -1;
    std::vector<DifferingCell> differing; // ResultsDiffer
    AnalysisOutcome analysis;             // empty for NotADocument
    std::vector<CheckFlag> flags;
    DocumentFingerprint fingerprint;      // for the comparisons across the batch
    bool labLimits = false;               // the analysis ran with the lab's limits over the document's lower ones
    std::int64_t handedIn = 0;            // the document's Дата отчёта, else its file's time (seconds since 1970)
};

// A document's text, or why there is none.
struct DocumentText {
    std::string bytes;
    std::optional<std::string> problem;
    std::int64_t modified = 0; // the file's time of last change, seconds since 1970
    // For a document taken from a report PDF: the fingerprint the report states of it (empty for none),
    // or that the report carries no document at all.
    struct FromReport {
        std::string statedFingerprint;
        bool noDocument = false;
    };
    std::optional<FromReport> report;
};

// The time a Дата отчёта record states ("2026-12-26 09:30:00" or "2026-12-26 09:30", local time, or a
// date alone), as seconds since 1970; nothing for a text of another form.
std::optional<std::int64_t> reportTime(std::string_view text);

// The student's name folded as two documents are compared by it: blanks left out, letters in lower
// case, ё as е — "Алексеев А. А." and "алексеев а.а." are one student. Empty for a name without letters
// or digits.
std::string foldedName(std::string_view name);
// Appends foldedName(name) to out, stopping once out holds at least `limit` bytes.
void appendFoldedName(std::string &out, std::string_view name, std::size_t limit = std::string::npos);
// How the recheck reads and writes numbers: each document's with its own separator (its record, else found
// from its cells) unless one is forced (--decimal-separator); the texts it reports with the output's.
struct NumberSeparators {
    std::optional<char> forced;
    char output = '.';
    // The separator a document's numbers are read with.
    char of(const sheets::TSheet &measurement, const sheets::DocumentExtras &extras) const;
};

// The fingerprint of a document's text; all zero when it is not a document.
DocumentFingerprint fingerprintDocument(const DocumentText &text, const NumberSeparators &separators);

// The whole check of one document, with the warnings it raises alone (worked example, uniform readings,
// low scatter, and against the profile's variants and limits: variant constants, variant unknown, limits
// below the lab's); the batch adds the ones across documents. Without comparison the analysis does not
// compare the series: for output that never shows it (the table, the grades file, the sheet to sign).
DocumentCheck checkDocument(const std::string &file, const DocumentText &text, const sheets::DepartmentProfile &profile,
                            const NumberSeparators &separators, bool comparison = true);

} // namespace cli
