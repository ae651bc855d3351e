#include "windows/session/lab_session.h"

#include <QDateTime>

#include "sheets/document.h"
#include "sheets/errors.h"
#include "sheets/friction.h"
#include "sheets/measurement_sheet.h"
#include "sheets/processing.h"
#include "sheets/result_statement.h"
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

} // namespace

LabSession::LabSession(std::function<char()> separator, QObject *parent)
    : QObject(parent), m_separator(std::move(separator)), m_measurements(sheets::makeMeasurementSheet())
{
    sheets::fillMeasurementHeadings(m_measurements);
    analyse();
}

LabSession::~LabSession() = default;

void LabSession::computeFriction()
{
    m_failedCell = {};
    sheets::SheetCell at;
    const sheets::TSheet before = m_measurements;
    runThen(
        [&] {
            try {
                sheets::computeFriction(m_measurements, decimalSeparator(), at);
            } catch (...) {
                m_failedCell = at;
                throw;
            }
        },
            [&] {
                if (m_measurements != before)
                    setModified(true);
                analyse();
                emit measurementsComputed();
                emit analysisChanged();
            });
}

void LabSession::runProcessing()
{
    const char separator = decimalSeparator();
    // The summary and the results are announced once, also when the run stops part way with what it
    // wrote until then.
    runThen(
        [&] {
            try {
                m_processed = sheets::runProcessing(m_measurements, m_studentText.toStdString(), separator,
                                                    m_processed);
            } catch (const sheets::ProcessingError &stopped) {
                m_processed = stopped.written();
                stopped.rethrowError();
            }
            // The report states the results with the coefficient they were computed with, even if the
            // field is changed afterwards.
            m_processedStudentText = m_studentText;
            m_statedResults.clear();
            for (const std::string &line : sheets::resultLines(
                     m_measurements, m_processed.summary, m_processedStudentText.toStdString(), separator))
                m_statedResults << QString::fromStdString(line);
        },
        [&] {
            emit summaryChanged();
            emit resultsChanged();
        });
}

ProcessingResults LabSession::results() const
{
    return {QString::fromStdString(m_processed.dryMean), QString::fromStdString(m_processed.dryError),
            QString::fromStdString(m_processed.wetMean), QString::fromStdString(m_processed.wetError)};
}

void LabSession::openDocument(const QString &path, std::optional<char> documentSeparator)
{
    sheets::TSheet loaded = m_measurements;
    sheets::DocumentExtras extras;
    loadDocumentFile(path, loaded, extras); // the session stays as it was when this throws
    const Taken taken = takeDocument(std::move(loaded), std::move(extras), documentSeparator);
    setModified(taken.converted);
    setDocumentPath(path);
    announceTaken(taken);
}

void LabSession::saveDocument(const QString &path)
{
    // The document says when it was handed in, so a recheck counts a student's latest work.
    sheets::DocumentExtras extras = documentExtras();
    extras.details.reportDate =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    saveDocumentFile(path, m_measurements, extras);
    m_extras.details.reportDate = extras.details.reportDate;
    setModified(false);
    setDocumentPath(path);
}

sheets::DocumentExtras LabSession::documentExtras() const
{
    sheets::DocumentExtras extras = m_extras;
    extras.studentCoefficient = m_studentText.toStdString();
    // The cells say how they are written when they all agree; otherwise (none or both forms) the
    // window's separator, with which they are read here. So a saved record never contradicts its cells.
    extras.decimalSeparator.reset();
    const sheets::NumberForm form = sheets::documentNumberForm(m_measurements, extras, decimalSeparator());
    extras.decimalSeparator = form.found && !form.mixed ? form.separator : decimalSeparator();
    return extras;
}

void LabSession::restore(std::string_view document, const QString &studentText, const QString &documentPath)
{
    sheets::TSheet loaded = m_measurements;
    sheets::DocumentExtras extras;
    sheets::loadDocument(document, loaded, extras);
    extras.studentCoefficient = studentText.toStdString();
    const Taken taken = takeDocument(std::move(loaded), std::move(extras));
    setModified(true);
    setDocumentPath(documentPath);
    announceTaken(taken);
}

void LabSession::announceTaken(const Taken &taken)
{
    emit measurementsReplaced();
    emit analysisChanged();
    setStudentText(taken.studentText);
    if (!taken.note.isEmpty())
        emit documentNoted(taken.note);
}

LabSession::Taken LabSession::takeDocument(sheets::TSheet measurements, sheets::DocumentExtras extras,
                                           std::optional<char> documentSeparator)
{
    // The window shows and reads numbers with the seat's separator: a document written with the other
    // one is shown converted (its numbers only, everything else as stored). A document holding both forms
    // is shown as it is, since converting would make the odd ones read differently than they were meant.
    const char seat = decimalSeparator();
    sheets::NumberForm form = sheets::documentNumberForm(measurements, extras, seat);
    if (documentSeparator)
        form = {*documentSeparator, true, true, false};
    Taken taken;
    if (form.mixed) {
        taken.note = tr("Числа документа записаны и с точкой, и с запятой; в таблице они показаны так, "
                        "как записаны. Десятичный разделитель таблицы — %1.")
                   .arg(QString::fromUtf8(sheets::separatorName(seat)));
    } else if (form.found && form.separator != seat) {
        sheets::convertNumberTexts(measurements, form.separator, seat);
        extras.studentCoefficient = sheets::convertedNumberText(extras.studentCoefficient, form.separator, seat);
        taken.note = tr("Числа документа записаны %1; в таблице они показаны %2.")
                   .arg(QString::fromUtf8(sheets::separatorWith(form.separator)),
                        QString::fromUtf8(sheets::separatorWith(seat)));
        taken.converted = true;
    }
    taken.studentText = QString::fromStdString(extras.studentCoefficient);
    // The session's own record of these is the field and its separator.
    extras.studentCoefficient.clear();
    extras.decimalSeparator.reset();
    m_measurements = std::move(measurements);
    replaceExtras(std::move(extras));
    return taken;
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

bool LabSession::setMeasurementCell(int column, int row, const std::string &text)
{
    if (text == m_measurements.cell(column, row))
        return false;
    m_measurements.setCell(column, row, text);
    setModified(true);
    emit measurementsEdited();
    return true;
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
