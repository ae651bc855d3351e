/*
 * Drives one LabSession through the steps a user would take by hand, with no window. writeReportOf
 * loads the document, computes the friction, feeds in a Student coefficient, runs the processing
 * and hands the session to the features module, which writes the file. Exceptions of the caught
 * types come back as text, and an empty text means success. The other two functions only read: one
 * builds a file name, the other looks for missing results.
 */
#include "windows/session/report_command.h"

#include <QCoreApplication>
#include <exception>

#include "sheets/analysis.h"
#include "sheets/calculation_message.h"
#include "sheets/errors.h"
#include "sheets/result_statement.h"
#include "windows/platform/core_text.h"
#include "windows/platform/decimal_separator.h"
#include "windows/platform/user_error.h"
#include "windows/session/feature_module.h"
#include "windows/session/lab_session.h"

namespace talviro {

namespace {

QString errorText(const std::string &message)
{
    return QString::fromStdString(sheets::errorBoxText(message));
}

} // namespace

QString proposedReportName(const sheets::WorkDetails &details)
{
    QStringList parts{QCoreApplication::translate("ReportCommand", "Отчёт")};
    const QStringList words = QString::fromStdString(details.student).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Takes the first word that is neither a dotted initial nor a single letter, so "И. И. Иванов"
    // yields "Иванов".
    for (const QString &word : words)
        if (!word.endsWith(QLatin1Char('.')) && word.size() > 1) {
            parts << word;
            break;
        }
    const QString group = QString::fromStdString(details.group).trimmed();
    if (!group.isEmpty())
        parts << group;
    QString name = parts.join(QLatin1Char(' ')) + QStringLiteral(".pdf");
    // Runs over the whole name, so a slash in the group cannot turn part of it into a folder:
    // "ТМ/21" becomes "ТМ-21".
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    return name;
}

QString missingReportPart(const LabSession &session)
{
    if (session.processedStudentText().isEmpty())
        return QCoreApplication::translate("ReportCommand", "Статистическая обработка не выполнена.");
    if (!session.analysis())
        return QCoreApplication::translate("ReportCommand", "Анализ результатов невозможен: %1").arg(session.analysisFailure());
    return {};
}

QString writeReportOf(const QString &documentPath, const QString &reportPath, FeatureModule &features,
                      char decimalSeparator, const sheets::DepartmentProfile &profile,
                      std::optional<char> documentSeparator, QStringList *notes)
{
    LabSession session([decimalSeparator] { return decimalSeparator; });
    session.setProfile(profile);
    try {
        session.openDocument(documentPath, documentSeparator);
        // Caught here rather than below because this message is built from the failed cell and the
        // measurements; a CalcError of a later step shows only its own text.
        try {
            session.computeFriction();
        } catch (const sheets::CalcError &error) {
            // Said for the student: the cell or row, and what is wrong there.
            const sheets::CalculationMessage message = sheets::calculationMessage(
                error, session.failedCell(), session.measurements(), session.decimalSeparator());
            return errorText(coreText(message.sentence()).toStdString());
        }
        const double level = session.analysisChoices().confidence.value_or(sheets::kDefaultConfidence);
        // At level 0.95 with nine degrees of freedom t is about 2.262, entered as "2,262" when
        // decimalSeparator is a comma.
        session.setStudentText(fixedText(sheets::studentCoefficient(level), 3, decimalSeparator));
        session.runProcessing();
        const QStringList said = features.writeLabReport(reportPath, session);
        // Assigned only after writeLabReport has returned; on a failure *notes keeps what the
        // caller had in it.
        if (notes)
            *notes = said;
    } catch (const UserError &error) {
        return errorText(error.message().toStdString());
    } catch (const sheets::CalcError &error) {
        return errorText(coreText(error.text()).toStdString());
    } catch (const std::exception &error) {
        return errorText(error.what());
    }
    return {};
}

} // namespace talviro
