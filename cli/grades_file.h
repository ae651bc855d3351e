#pragma once
// The gradebook file of a recheck, a row a student (gradebook.h), in one of two forms:
//  - the department's (GradesFormat::Table): UTF-8 with a BOM, ';' between fields, a header row, then
//    Студент; Группа; Вариант; Номер зачётной книжки; Электронная почта; Сухая лента; Влажная лента;
//    Статус; Баллы; Оценка; Отзыв; Файл; Другие попытки — numbers with the seat's decimal separator;
//  - Moodle's grade import (GradesFormat::Moodle): UTF-8 without a BOM, ',' between fields, a header
//    row, then Электронная почта, Номер зачётной книжки, ФИО, Баллы, Отзыв — the points with a point.
// It is written to a temporary file beside the target and renamed over it when the run is done, so a
// failed or interrupted run leaves the old file as it was. A path that is a symbolic link writes the
// file the link leads to; the link stays.
//
// The temporary file is named ".NAME.talviro-PID-XXXXXX". SIGINT, SIGTERM and SIGHUP remove it before
// the run ends; a run killed outright (SIGKILL, a power cut) leaves it, and the next run into the same
// folder removes every such file whose process no longer lives.
#include <optional>
#include <string>
#include <string_view>

#include "cli/document_check.h"
#include "cli/gradebook.h"
#include "sheets/department_profile.h"

namespace cli {

// A text cell as the gradebook holds it: without bidirectional controls (a spreadsheet would show the
// text reordered), and with a leading apostrophe when a spreadsheet would take it for a formula (it
// begins with '=', '+', '-', '@', a tab or a carriage return).
std::string spreadsheetSafe(std::string_view text);

// What the student reads in the gradebook: what is wrong with the work (the error and its cell, the
// result saved and the right one, constants of another variant, limits of error below the lab's) and
// what to do about it. It never speaks of a warning (a copy, the worked example, even readings): those
// are the teacher's to look into.
std::string gradeFeedback(const DocumentCheck &check);

enum class GradesFormat { Table, Moodle };

// The file that writing path would replace: path itself, or where the symbolic links it names lead
// (also to a file that does not exist yet). Throws FileError on a loop of links.
std::string gradesTarget(const std::string &path);

// Whether the name is one of a gradebook's temporary files, and if so the process that made it.
std::optional<long> temporaryOwner(std::string_view name);

class GradesFile {
public:
    // Removes the stale temporary files of the target's folder and creates a temporary file there;
    // throws FileError when it cannot be created.
    GradesFile(std::string path, GradesFormat format);
    ~GradesFile(); // removes the temporary file unless committed
    GradesFile(const GradesFile &) = delete;
    GradesFile &operator=(const GradesFile &) = delete;

    // file(k) is the path of document k of the batch.
    template <typename FileOf>
    void add(const GradebookRow &row, char decimalSeparator, FileOf file)
    {
        std::string others;
        for (std::size_t k : row.otherAttempts)
            others += (others.empty() ? "" : ", ") + file(k);
        add(row, decimalSeparator, file(row.document), others);
    }
    void add(const GradebookRow &row, char decimalSeparator, const std::string &file, const std::string &others);
    // Writes out, syncs and renames the temporary file over the target; throws FileError.
    void commit();

private:
    void flush();

    std::string m_path;   // as given, for the messages
    std::string m_target; // the file written
    GradesFormat m_format;
    std::string m_temporary;
    int m_fd = -1;
    std::string m_buffer;
};

} // namespace cli
