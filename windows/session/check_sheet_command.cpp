/*
 * Rechecks a batch of students' works with cli::checkBatch and turns its gradebook into printed
 * output: either one check sheet or a folder of lab reports. Both public functions read the batch
 * row by row, use a row's document as an index into the batch's files, and pass each student's
 * text through text() before it reaches a page or a file name. The sheet is collected whole in
 * CheckSheetTexts before the feature module writes it. Reports are written one at a time, so a
 * failure adds a message and the loop goes on to the next work.
 */
#include "windows/session/check_sheet_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <exception>
#include <map>
#include <thread>

#include "cli/check_run.h"
#include "cli/input_file.h"
#include "cli/report_pdf.h"
#include "cli/terminal_text.h"
#include "cli/translation.h"
#include "sheets/number_text.h"
#include "windows/platform/user_error.h"
#include "windows/session/feature_module.h"
#include "windows/session/report_command.h"

namespace talviro {

namespace {

// A text of a student's file as the printed sheet shows it: without control characters and
// bidirectional controls, which a page cannot show and which would reorder the line.
QString text(std::string_view view)
{
    // Bidirectional controls are format characters, not of the category Other_Control, so the
    // filter below would let them through; they have to go first.
    const std::string plain = cli::withoutBidiControls(view);
    QString shown = QString::fromUtf8(plain.data(), static_cast<qsizetype>(plain.size()));
    // Line breaks and tabs are control characters too, so the result is a single line.
    shown.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return shown;
}

// "x = 0.348 ± 0.023, P = 0.95" as the sheet's narrow column has it: "0.348 ± 0.023".
QString shortResult(std::string_view statement)
{
    // Traced: dropping the four characters of "x = " leaves "0.348 ± 0.023, P = 0.95", where ", P"
    // is found at 13 and the rest is cut. The search needs the space and the P, so a decimal comma
    // as in "0,348" does not end the text early. A statement without these parts passes unchanged,
    // and an empty one becomes a dash.
    QString result = text(statement);
    if (result.startsWith(QStringLiteral("x = ")))
        result.remove(0, 4);
    if (const qsizetype level = result.indexOf(QStringLiteral(", P")); level >= 0)
        result.truncate(level);
    return result.isEmpty() ? QStringLiteral("—") : result;
}

// Writes the document a report PDF carries to target; the reason when it cannot.
QString carriedDocument(const QString &reportPath, const QString &target)
{
    // Only cli::FileError becomes a returned reason here; other exceptions go on to the caller. An
    // empty return means that target holds the whole document.
    try {
        const cli::ReportContents contents =
            cli::readReportPdf(cli::readInputFile(reportPath.toStdString(), cli::kMaxReportBytes));
        if (contents.problem)
            return text(*contents.problem);
        if (!contents.document)
            return QCoreApplication::translate("CheckSheetCommand",
                                               "в отчёте нет приложенной таблицы измерений");
        // A short write is caught by comparing the sizes. QFile buffers what it is given, so a
        // full disk may show only at flush(), which is why that counts as part of the write.
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(contents.document->data(), static_cast<qint64>(contents.document->size())) !=
                static_cast<qint64>(contents.document->size()) ||
            !out.flush())
            return QCoreApplication::translate(
                       "CheckSheetCommand", "не удаётся записать приложенную таблицу во временный файл: %1")
                .arg(out.errorString());
    } catch (const cli::FileError &error) {
        return text(error.message);
    }
    return {};
}

std::vector<std::string> pathsOf(const QStringList &paths)
{
    std::vector<std::string> list;
    for (const QString &path : paths)
        list.push_back(path.toStdString());
    return list;
}

unsigned jobs()
{
    // hardware_concurrency() may return 0 when the number is not known; the recheck then gets one
    // job.
    return std::max(1u, std::thread::hardware_concurrency());
}

// A file name made of a student's name and group: no folder separators or control characters.
QString safeFileName(QString name)
{
    // Replaces separators so that a name such as "ТМ-21/2" stays one file in the output folder
    // instead of pointing into a subfolder.
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    name = name.simplified();
    // A leading dot would make the file hidden, and a name of dots alone would mean a folder.
    if (name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    // The cut comes last and leaves out the extension and the " (2)" that the caller may add, so
    // the final file name can be longer than 120 characters.
    return name.left(120);
}

} // namespace

namespace {

// A row's status as the sheet words it: the recheck's names, in the windows' language.
QString statusOnSheet(cli::CheckStatus status)
{
    // There is no default case, so a compiler that checks enum switches can point out a status
    // added later; a value outside the enum gives an empty text.
    switch (status) {
    case cli::CheckStatus::Correct: return QCoreApplication::translate("CheckSheetCommand", "верно");
    case cli::CheckStatus::CalculationError: return QCoreApplication::translate("CheckSheetCommand", "ошибка");
    case cli::CheckStatus::NotADocument:
        return QCoreApplication::translate("CheckSheetCommand", "не таблица измерений");
    case cli::CheckStatus::ResultsDiffer:
        return QCoreApplication::translate("CheckSheetCommand", "результаты не сходятся");
    }
    return {};
}

} // namespace

void setRecheckLanguage(Language language)
{
    // Any other language leaves the setting as it is, so a later call does not switch English
    // back.
    if (language == Language::English)
        cli::setLanguage(cli::Language::English);
}

QString writeCheckSheetOf(const QStringList &paths, const QString &sheetPath, FeatureModule &features,
                          char sep, const sheets::DepartmentProfile &profile)
{
    try {
        const std::optional<cli::CheckedBatch> batch = cli::checkBatch(pathsOf(paths), profile, sep, jobs());
        if (!batch)
            return QCoreApplication::translate(
                "CheckSheetCommand",
                "В указанных папках нет ни одного документа (*.csv) или отчёта (*.pdf).");
        CheckSheetTexts sheet;
        sheet.university = QString::fromStdString(profile.university);
        sheet.department = QString::fromStdString(profile.department);
        const cli::Gradebook &book = *batch->book;
        // Works without a group are left out of the heading, yet still get their own summary line
        // below, as "Без группы".
        QStringList groups;
        for (const cli::GroupSummary &group : batch->groups)
            if (!group.group.empty())
                groups << text(group.group);
        sheet.groups = groups.join(QStringLiteral(", "));
        // The rows keep the gradebook's order. A work that names no student is shown by its file
        // name, so the teacher can still find it.
        for (std::size_t k = 0; k < book.rowCount(); ++k) {
            const cli::GradebookRow row = book.row(k);
            const QString student =
                row.student.empty() ? QFileInfo(QString::fromStdString(batch->files[row.document])).fileName()
                                    : text(row.student);
            // The values fill CheckSheetTexts::Row by position: student, variant, dry, wet,
            // status, points, mark. All are QString, so a swapped pair would compile and print in
            // the wrong columns.
            sheet.rows.push_back(
                {student, text(row.variant), shortResult(row.results[0]), shortResult(row.results[1]),
                 statusOnSheet(row.status),
                 QString::fromStdString(sheets::writeGeneral(row.points, sep)), text(row.mark)});
        }
        // The four counts are taken by index, in the order the sentence names them: correct,
        // calculation error, not a document, results differ. The order of group.statuses and the
        // wording must change together.
        for (const cli::GroupSummary &group : batch->groups) {
            // One arg() for all, so a "%2" in a group's name stays as it is.
            QString line =
                QCoreApplication::translate("CheckSheetCommand",
                                            "%1: студентов %2; верно %3, ошибка %4, не таблица измерений %5, "
                                            "результаты не сходятся %6; средний балл %7")
                    .arg(group.group.empty() ? QCoreApplication::translate("CheckSheetCommand", "Без группы")
                                             : text(group.group),
                         QString::number(group.students), QString::number(group.statuses[0]),
                         QString::number(group.statuses[1]), QString::number(group.statuses[2]),
                         QString::number(group.statuses[3]),
                         QString::fromStdString(
                             sheets::writeNumber(group.meanPoints, sheets::Notation::General, 3, 0, sep)));
            // Gives for example "; оценки: «5» — 3, «4» — 2"; a group without marks gets no such
            // part.
            QStringList marks;
            for (const auto &[mark, count] : group.marks)
                marks << QStringLiteral("«%1» — %2").arg(text(mark), QString::number(count));
            if (!marks.isEmpty())
                line += QCoreApplication::translate("CheckSheetCommand", "; оценки: ") +
                        marks.join(QStringLiteral(", "));
            sheet.summary << line + QLatin1Char('.');
        }
        // Counts the teacher's name once for each row that has one, after text() has removed
        // hidden characters, so spellings that differ only in those count as one teacher.
        std::map<QString, int> teachers;
        for (std::size_t k = 0; k < book.rowCount(); ++k)
            if (const cli::GradebookRow row = book.row(k); !row.teacher.empty())
                ++teachers[text(row.teacher)];
        int most = 0;
        // The comparison is strict and the map is sorted by name, so on a tie the first name in
        // that order stays: with Иванов 3 and Петров 3 the sheet names Иванов. Without any teacher
        // the field stays empty.
        for (const auto &[teacher, count] : teachers)
            if (count > most)
                sheet.teacher = teacher, most = count;
        features.writeCheckSheet(sheetPath, sheet);
        return {};
    } catch (const UserError &error) {
        return error.message();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
}

QStringList writeReportsOf(const QStringList &paths, const QString &outFolder, FeatureModule &features,
                           char sep, const sheets::DepartmentProfile &profile, bool &failed)
{
    // failed is set only for errors that stop the whole run; a work without a report shows only in
    // the returned list.
    failed = false;
    QStringList problems;
    const std::optional<cli::CheckedBatch> batch = cli::checkBatch(pathsOf(paths), profile, sep, jobs());
    if (!batch) {
        failed = true;
        return {QCoreApplication::translate(
            "CheckSheetCommand", "В указанных папках нет ни одного документа (*.csv) или отчёта (*.pdf).")};
    }
    // mkpath() also makes missing parent folders and succeeds when the folder is already there. It
    // runs after the recheck, so a batch without documents creates nothing.
    if (!QDir().mkpath(outFolder)) {
        failed = true;
        return {QCoreApplication::translate("CheckSheetCommand", "Не удаётся создать папку «%1».")
                    .arg(QDir::toNativeSeparators(outFolder))};
    }
    QSet<QString> taken;
    const cli::Gradebook &book = *batch->book;
    for (std::size_t k = 0; k < book.rowCount(); ++k) {
        const cli::GradebookRow row = book.row(k);
        const QString file = QString::fromStdString(batch->files[row.document]);
        // These two statuses get no report, only the recheck's reason. A work whose results differ
        // from the recheck still goes on to be written.
        if (row.status == cli::CheckStatus::NotADocument ||
            row.status == cli::CheckStatus::CalculationError) {
            problems << QCoreApplication::translate("CheckSheetCommand", "%1: отчёт не записан — %2").arg(file, text(row.statusText));
            continue;
        }
        QString name = row.student.empty()
                           ? QFileInfo(file).completeBaseName()
                           : (row.group.empty() ? text(row.student)
                                                : text(row.group) + QLatin1Char(' ') + text(row.student));
        name = safeFileName(name);
        // The second work named "ТМ-21 Петров Б. Д" in a run becomes "ТМ-21 Петров Б. Д (2)", the
        // third "(3)". Names are compared in lower case, because on a file system that ignores
        // case two names differing only in case would be the same file.
        QString unique = name;
        for (int n = 2; taken.contains(unique.toLower()); ++n)
            unique = QStringLiteral("%1 (%2)").arg(name).arg(n);
        taken.insert(unique.toLower());
        const QString reportPath = QDir(outFolder).filePath(unique + QStringLiteral(".pdf"));
        QString failure;
        if (cli::isReportPath(file.toStdString())) {
            // A report handed in: the new one is made from the document it carries.
            QTemporaryDir folder;
            // The temporary folder belongs to this one work and is removed at the end of the
            // block, so the report has to be written from the attached document before that.
            const QString attached = folder.filePath(QString::fromUtf8(cli::kReportAttachment.data(),
                                                                       cli::kReportAttachment.size()));
            failure = carriedDocument(file, attached);
            if (failure.isEmpty())
                failure = writeReportOf(attached, reportPath, features, sep, profile);
        } else {
            failure = writeReportOf(file, reportPath, features, sep, profile);
        }
        // An empty failure means the report was written; otherwise the message names the file and
        // the loop continues.
        if (!failure.isEmpty())
            problems << QStringLiteral("%1: %2").arg(file, failure);
    }
    return problems;
}

} // namespace talviro
