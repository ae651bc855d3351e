#pragma once
// `talviro --check-sheet OUT.pdf PATH...` and `talviro --reports OUTDIR PATH...`: a group's works checked
// by the recheck of talviro-calc (cli/check_run.h), the very code and rows it prints, without a window.
#include <QString>
#include <QStringList>
#include <vector>

#include "sheets/department_profile.h"
#include "windows/platform/language.h"

namespace talviro {

class FeatureModule;

// What the ведомость (the A4 check sheet a teacher signs) shows, as texts.
struct CheckSheetTexts {
    QString university, department;
    QString groups;  // "ТМ-21, ТМ-22"
    QString teacher; // the teacher the documents name most often; empty when none
    struct Row {
        QString student, variant, dry, wet, status, points, mark;
    };
    std::vector<Row> rows; // one a student, as talviro-calc --check sorts them
    QStringList summary;   // a line a group, then one for the batch
};

// The recheck's own texts (statuses, summaries, feedback) in the windows' language; called before the
// recheck starts its threads. Russian is their source and needs nothing.
void setRecheckLanguage(Language language);

// Checks the documents of paths and writes the check sheet to sheetPath. Returns the error's message,
// or an empty text when the sheet was written.
QString writeCheckSheetOf(const QStringList &paths, const QString &sheetPath, FeatureModule &features,
                          char decimalSeparator, const sheets::DepartmentProfile &profile);

// Checks the documents of paths and writes, into folder outFolder, the lab report of every student's
// counted work that computes, named by the student and the group ("ТМ-21 Петров Б. Д.pdf"; the
// document's name when it names no student). Returns the messages of the works without a report, one a
// line, each naming the file; empty when every report was written. A folder that cannot be made or
// written is an error of the whole run.
QStringList writeReportsOf(const QStringList &paths, const QString &outFolder, FeatureModule &features,
                           char decimalSeparator, const sheets::DepartmentProfile &profile, bool &failed);

} // namespace talviro
