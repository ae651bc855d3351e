#pragma once
// The gradebook file of a recheck, for a spreadsheet or a gradebook to import: UTF-8 with a BOM, ';'
// between fields, a header row, then a row a document: student, group, variant, file, status, points
// and a short feedback in Russian. It is written to a temporary file beside the target and renamed over
// it when the run is done, so a failed or interrupted run leaves the old file as it was. A path that is a
// symbolic link writes the file the link leads to; the link stays.
//
// The temporary file is named ".NAME.talviro-PID-XXXXXX". SIGINT, SIGTERM and SIGHUP remove it before
// the run ends; a run killed outright (SIGKILL, a power cut) leaves it, and the next run into the same
// folder removes every such file whose process no longer lives.
#include <optional>
#include <string>
#include <string_view>

#include "cli/document_check.h"
#include "sheets/department_profile.h"

namespace cli {

// A text cell as the gradebook holds it: without bidirectional controls (a spreadsheet would show the
// text reordered), and with a leading apostrophe when a spreadsheet would take it for a formula (it
// begins with '=', '+', '-', '@', a tab or a carriage return).
std::string spreadsheetSafe(std::string_view text);

// The full points less the deduction of each kind of problem the check found (each kind once), not
// below 0.
double gradePoints(const DocumentCheck &check, const sheets::GradeRule &rule);

// What the student reads in the gradebook: the status in a sentence and what to do about it, and
// whether the work waits for the teacher's look.
std::string gradeFeedback(const DocumentCheck &check);

// The file that writing path would replace: path itself, or where the symbolic links it names lead
// (also to a file that does not exist yet). Throws FileError on a loop of links.
std::string gradesTarget(const std::string &path);

// Whether the name is one of a gradebook's temporary files, and if so the process that made it.
std::optional<long> temporaryOwner(std::string_view name);

class GradesFile {
public:
    // Removes the stale temporary files of the target's folder and creates a temporary file there;
    // throws FileError when it cannot be created.
    explicit GradesFile(std::string path);
    ~GradesFile(); // removes the temporary file unless committed
    GradesFile(const GradesFile &) = delete;
    GradesFile &operator=(const GradesFile &) = delete;

    void add(const DocumentCheck &check, const sheets::GradeRule &rule, char decimalSeparator);
    // Writes out, syncs and renames the temporary file over the target; throws FileError.
    void commit();

private:
    void flush();

    std::string m_path;      // as given, for the messages
    std::string m_target;    // the file written
    std::string m_temporary;
    int m_fd = -1;
    std::string m_buffer;
};

} // namespace cli
