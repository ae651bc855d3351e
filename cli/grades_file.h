#pragma once
// The gradebook file of a recheck, for a spreadsheet or a gradebook to import: UTF-8 with a BOM, ';'
// between fields, a header row, then a row a document: student, group, variant, file, status, points
// and a short feedback in Russian. It is written to a temporary file beside the target and renamed over
// it when the run is done, so a failed or interrupted run leaves the old file as it was.
#include <string>
#include <string_view>

#include "cli/document_check.h"
#include "sheets/department_profile.h"

namespace cli {

// A text cell a spreadsheet would take for a formula (it begins with '=', '+', '-', '@', a tab or a
// carriage return) gets a leading apostrophe; other texts are returned as they are.
std::string spreadsheetSafe(std::string_view text);

// The full points less the deduction of each kind of problem the check found (each kind once), not
// below 0.
double gradePoints(const DocumentCheck &check, const sheets::GradeRule &rule);

// What the student reads in the gradebook: the status in a sentence and what to do about it, and
// whether the work waits for the teacher's look.
std::string gradeFeedback(const DocumentCheck &check);

class GradesFile {
public:
    // Creates the temporary file beside path; throws FileError when it cannot be created.
    explicit GradesFile(std::string path);
    ~GradesFile(); // removes the temporary file unless committed
    GradesFile(const GradesFile &) = delete;
    GradesFile &operator=(const GradesFile &) = delete;

    void add(const DocumentCheck &check, const sheets::GradeRule &rule, char decimalSeparator);
    // Writes out, syncs and renames the temporary file over the target; throws FileError.
    void commit();

private:
    void flush();

    std::string m_path;
    std::string m_temporary;
    int m_fd = -1;
    std::string m_buffer;
};

} // namespace cli
