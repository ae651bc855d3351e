#include "windows/session/report_command.h"

#include <exception>

#include "sheets/analysis.h"
#include "sheets/calculation_message.h"
#include "sheets/errors.h"
#include "sheets/result_statement.h"
#include "windows/platform/decimal_separator.h"
#include "windows/platform/feature_module.h"
#include "windows/platform/user_error.h"
#include "windows/session/lab_session.h"

namespace talviro {

namespace {

QString errorText(const std::string &message)
{
    return QString::fromStdString(sheets::errorBoxText(message));
}

} // namespace

QString writeReportOf(const QString &documentPath, const QString &reportPath, FeatureModule &features,
                      char decimalSeparator, const sheets::DepartmentProfile &profile,
                      std::optional<char> documentSeparator)
{
    LabSession session([decimalSeparator] { return decimalSeparator; });
    session.setProfile(profile);
    try {
        session.openDocument(documentPath, documentSeparator);
        try {
            session.computeFriction();
        } catch (const sheets::CalcError &error) {
            // Said for the student: the cell or row, and what is wrong there.
            const sheets::CalculationMessage message = sheets::calculationMessage(
                error, session.failedCell(), session.measurements(), session.decimalSeparator());
            return errorText(message.sentence());
        }
        const double level = session.analysisChoices().confidence.value_or(sheets::kDefaultConfidence);
        session.setStudentText(fixedText(sheets::studentCoefficient(level), 3, decimalSeparator));
        session.runProcessing();
        features.writeLabReport(reportPath, session);
    } catch (const UserError &error) {
        return errorText(error.message().toStdString());
    } catch (const sheets::CalcError &error) {
        return errorText(error.message());
    } catch (const std::exception &error) {
        return errorText(error.what());
    }
    return {};
}

} // namespace talviro
