#pragma once
// The command line of talviro-calc: which mode it runs in, its options and its files, read with
// getopt_long (options may stand before or after the files; "--" ends them).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/translation.h"
#include "sheets/analysis_choices.h"

namespace cli {

enum class Mode {
    Summary,  // the friction calculation, and the processing with --student
    Analysis, // --analysis: the analysis of the results as text
    Json,     // --json: the same as one JSON object a file
    Check,    // --check: the teacher's recheck of a whole batch
};

struct Options {
    Mode mode = Mode::Summary;
    std::optional<char> separator;
    std::optional<std::string> student;
    bool processingOnly = false;
    bool sheets = false;
    // The analysis choices given on the command line; each replaces the document's own.
    std::optional<double> confidence;
    std::array<std::optional<std::optional<double>>, sheets::kQuantityCount> instrumentError{};
    std::optional<std::vector<int>> excluded;
    std::optional<std::string> profile; // the path of the department profile
    bool noProfile = false;             // --no-profile: none, not even the seat's
    // The recheck.
    bool json = false;                 // with --check: JSON lines instead of the table
    std::optional<std::string> grades; // the gradebook file to write
    bool moodle = false;               // --grades-format moodle
    unsigned jobs = 0;                 // 0: one a processor
    std::optional<Language> language; // --lang
    bool help = false;
    bool version = false;
    std::vector<std::string> files; // "-" is standard input
};

// The exit code of every usage error.
constexpr int kUsageError = 2;

// A command line that does not read; the message is Russian, without a full stop.
struct UsageError {
    std::string message;
};

Options parseArguments(int argc, char **argv);

// The language --lang names, looked for before the command line is read, so that a fault in it is told
// in that language too: "--lang ru|en" or "--lang=ru|en" before any "--".
std::optional<Language> languageArgument(int argc, char **argv);

// The text of --help, in Russian (marked for the catalogues: shown as _(kUsage)).
extern const char *const kUsage;

} // namespace cli
