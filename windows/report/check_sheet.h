#pragma once
// The check sheet (ведомость) of a group's works: an A4 PDF a teacher prints and signs — the university
// and department, the group(s), the work, the date; a row a student (№, ФИО, вариант, the result of the
// dry and the wet belt, status, points, mark, signature); the summary of each group; the teacher's name
// and signature line.
#include <QDateTime>
#include <QString>

namespace talviro {

struct CheckSheetTexts;

// Writes the sheet to path, atomically. Throws UserError.
void writeCheckSheet(const QString &path, const CheckSheetTexts &sheet,
                     const QDateTime &when = QDateTime::currentDateTime());

} // namespace talviro
