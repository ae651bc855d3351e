#pragma once
// The gradebook file of a recheck, a row a student (gradebook.h), in one of two forms:
//  - the department's (GradesFormat::Table): UTF-8 with a BOM, ';' between fields, a header row, then
//    Студент; Группа; Вариант; Номер зачётной книжки; Электронная почта; Сухая лента; Влажная лента;
//    Статус; Баллы; Оценка; Отзыв; Файл; Другие попытки — numbers with the seat's decimal separator;
//  - Moodle's grade import (GradesFormat::Moodle): UTF-8 without a BOM, ',' between fields, a header
//    row, then Электронная почта, Номер зачётной книжки, ФИО, Баллы, Отзыв — the points with a point.
// It is written to a temporary file beside the target and renamed over it when the run is done, so a
// failed or interrupted run leaves the old file as it was.
#include <string>
#include <string_view>

#include "cli/document_check.h"
#include "cli/gradebook.h"
#include "sheets/department_profile.h"

namespace cli {

// A text cell a spreadsheet would take for a formula (it begins with '=', '+', '-', '@', a tab or a
// carriage return) gets a leading apostrophe; other texts are returned as they are.
std::string spreadsheetSafe(std::string_view text);

// What the student reads in the gradebook: what is wrong with the work (the error and its cell, the
// result saved and the right one, constants of another variant, limits of error below the lab's) and
// what to do about it. It never speaks of a warning (a copy, the worked example, even readings): those
// are the teacher's to look into.
std::string gradeFeedback(const DocumentCheck &check);

enum class GradesFormat { Table, Moodle };

class GradesFile {
public:
    // Creates the temporary file beside path; throws FileError when it cannot be created.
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

    std::string m_path;
    GradesFormat m_format;
    std::string m_temporary;
    int m_fd = -1;
    std::string m_buffer;
};

} // namespace cli
