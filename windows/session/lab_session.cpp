#include "windows/session/lab_session.h"

#include <QDateTime>

#include "sheets/document.h"
#include "sheets/errors.h"
#include "sheets/friction.h"
#include "sheets/measurement_sheet.h"
#include "sheets/processing.h"
#include "sheets/result_statement.h"
#include "sheets/summary_sheet.h"
#include "windows/session/document_file.h"

namespace talviro {

namespace {

// Runs body; whether it returns or throws, then() follows.
template <typename Body, typename Then>
void runThen(Body body, Then then)
{
    try {
        body();
    } catch (...) {
        then();
        throw;
    }
    then();
}

// The processing reads the Student text from the session and writes the result texts into it.
class SessionResults : public sheets::ProcessingIO {
public:
    SessionResults(const QString &studentText, ProcessingResults &results)
        : m_studentText(studentText.toStdString()), m_results(results)
    {
    }

    std::string studentText() const override { return m_studentText; }

    void setResultLabel(sheets::ResultLabel label, const std::string &text) override
    {
        const QString shown = QString::fromStdString(text);
        switch (label) {
        case sheets::ResultLabel::DryMean:
            m_results.dryMean = shown;
            break;
        case sheets::ResultLabel::DryError:
            m_results.dryError = shown;
            break;
        case sheets::ResultLabel::WetMean:
            m_results.wetMean = shown;
            break;
        case sheets::ResultLabel::WetError:
            m_results.wetError = shown;
            break;
        }
    }

private:
    std::string m_studentText;
    ProcessingResults &m_results;
};

} // namespace

LabSession::LabSession(std::function<char()> separator, QObject *parent)
    : QObject(parent), m_separator(std::move(separator)), m_measurements(sheets::makeMeasurementSheet()),
      m_summary(sheets::makeSummarySheet())
{
    sheets::fillMeasurementHeadings(m_measurements);
    sheets::fillSummaryHeadings(m_summary);
    analyse();
}

LabSession::~LabSession() = default;

void LabSession::computeFriction()
{
    runThen([&] { sheets::computeFriction(m_measurements, decimalSeparator()); },
            [&] {
                setModified(true);
                analyse();
                emit measurementsComputed();
                emit analysisChanged();
            });
}

void LabSession::runProcessing()
{
    const char separator = decimalSeparator();
    SessionResults results(m_studentText, m_results);
    // The summary and the results are announced once, also when the run stops part way.
    runThen(
        [&] {
            sheets::runProcessing(m_measurements, m_summary, results, separator);
            // The report states the results with the coefficient they were computed with, even if the
            // field is changed afterwards.
            m_processedStudentText = m_studentText;
            m_statedResults.clear();
            for (const std::string &line :
                 sheets::resultLines(m_summary, m_processedStudentText.toStdString(), separator))
                m_statedResults << QString::fromStdString(line);
        },
        [&] {
            emit summaryChanged();
            emit resultsChanged();
        });
}

void LabSession::openDocument(const QString &path)
{
    sheets::DocumentExtras extras;
    loadDocumentFile(path, m_measurements, extras); // the sheet stays as it was when this throws
    replaceExtras(std::move(extras));
    setModified(false);
    setDocumentPath(path);
    emit measurementsReplaced();
    emit analysisChanged();
}

void LabSession::saveDocument(const QString &path)
{
    // The document says when it was handed in, so a recheck counts a student's latest work.
    sheets::DocumentExtras extras = m_extras;
    extras.details.reportDate =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    saveDocumentFile(path, m_measurements, extras);
    m_extras.details.reportDate = extras.details.reportDate;
    setModified(false);
    setDocumentPath(path);
}

void LabSession::restore(std::string_view document, const QString &studentText)
{
    sheets::DocumentExtras extras;
    sheets::loadDocument(document, m_measurements, extras);
    replaceExtras(std::move(extras));
    setModified(true);
    emit measurementsReplaced();
    emit analysisChanged();
    setStudentText(studentText);
}

void LabSession::setStudentText(const QString &text)
{
    if (text == m_studentText)
        return;
    m_studentText = text;
    emit studentTextChanged(text);
}

void LabSession::setDetails(const sheets::WorkDetails &details)
{
    if (details == m_extras.details)
        return;
    m_extras.details = details;
    setModified(true);
    emit detailsChanged();
}

void LabSession::setChoices(const sheets::AnalysisChoices &choices)
{
    if (choices == m_extras.choices)
        return;
    m_extras.choices = choices;
    analyse();
    setModified(true);
    emit choicesChanged();
    emit analysisChanged();
}

void LabSession::noteMeasurementsEdited()
{
    setModified(true);
    emit measurementsEdited();
}

void LabSession::setProfile(const sheets::DepartmentProfile &profile)
{
    if (profile == m_profile)
        return;
    m_profile = profile;
    analyse();
    emit choicesChanged();
    emit analysisChanged();
}

void LabSession::reanalyse()
{
    analyse();
    emit analysisChanged();
}

void LabSession::analyse()
{
    try {
        m_analysis = sheets::analyseMeasurements(m_measurements, analysisChoices(), decimalSeparator(),
                                                 analysisOptions());
        m_analysisFailure.clear();
    } catch (const sheets::AnalysisError &error) {
        m_analysis.reset();
        m_analysisFailure = QString::fromStdString(sheets::errorBoxText(error.message()));
    }
}

void LabSession::replaceExtras(sheets::DocumentExtras extras)
{
    const bool details = !(extras.details == m_extras.details);
    const bool choices = !(extras.choices == m_extras.choices);
    m_extras = std::move(extras);
    analyse(); // the sheet and the choices are both new
    if (details)
        emit detailsChanged();
    if (choices)
        emit choicesChanged();
}

void LabSession::setModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void LabSession::setDocumentPath(const QString &path)
{
    if (path == m_documentPath)
        return;
    m_documentPath = path;
    emit documentPathChanged(path);
}

} // namespace talviro
