#pragma once
// The lab session: the work of one sitting at the program. It owns both sheets, the Student coefficient
// text, the processing results, the document path and whether the measurement sheet holds changes that
// no Save has written. Windows show it and send it commands; the chart, the report and the recovery
// keeper read it. It knows no window.
//
// Every change goes through the session's commands; the sheets are read-only from outside. Every command
// that changes something emits the matching signal, also when a calculation stops with an error part
// way: the texts written until then stay in the sheets and are shown.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string_view>

#include "sheets/analysis.h"
#include "sheets/analysis_choices.h"
#include "sheets/department_profile.h"
#include "sheets/document.h"
#include "sheets/friction.h"
#include "sheets/processing.h"
#include "sheets/sheet.h"

namespace talviro {

// The four result texts of the processing, as it writes them.
struct ProcessingResults {
    QString dryMean;
    QString dryError;
    QString wetMean;
    QString wetError;
};

class LabSession : public QObject {
    Q_OBJECT
public:
    // separator: the user's decimal separator of the moment; every calculation asks it anew.
    explicit LabSession(std::function<char()> separator, QObject *parent = nullptr);
    ~LabSession() override;

    const sheets::TSheet &measurements() const { return m_measurements; }
    const sheets::TSheet &summary() const { return m_processed.summary; }
    QString studentText() const { return m_studentText; }
    ProcessingResults results() const;
    // The Student text of the last processing run that completed, and its results as a lab report
    // states them; both empty before the first such run.
    QString processedStudentText() const { return m_processedStudentText; }
    QStringList statedResults() const { return m_statedResults; }
    // The document last opened or saved; empty until then.
    QString documentPath() const { return m_documentPath; }
    bool isModified() const { return m_modified; }
    // Who did the work, as the report and the document name it.
    const sheets::WorkDetails &details() const { return m_extras.details; }
    // The analysis choices kept with the document.
    const sheets::AnalysisChoices &choices() const { return m_extras.choices; }
    // Everything the document holds after the sheet: details, choices, and keys of other programs,
    // kept as they came.
    const sheets::DocumentExtras &extras() const { return m_extras; }
    // The department's defaults under the document's choices, as the analysis runs with them.
    const sheets::DepartmentProfile &profile() const { return m_profile; }
    sheets::AnalysisChoices analysisChoices() const
    {
        return sheets::effectiveChoices(m_extras.choices, m_profile);
    }
    sheets::AnalysisOptions analysisOptions() const { return sheets::analysisOptions(m_profile); }
    char decimalSeparator() const { return m_separator(); }

    // The analysis of the results: the measurement sheet's coefficients under analysisChoices() and
    // analysisOptions(). It is made afresh after the friction calculation (also a failed one), when a
    // document or a recovery copy is read, when the choices change and when the profile is set; each
    // time analysisChanged() follows. Nothing when the analysis cannot run (fewer than three
    // experiments, coefficients not computed, a bad choice): analysisFailure() then says why, as the
    // error box would ("Коэффициент ... не число."); it is empty while there is an analysis.
    const std::optional<sheets::Analysis> &analysis() const { return m_analysis; }
    QString analysisFailure() const { return m_analysisFailure; }
    // Makes the analysis afresh (after the decimal separator changed, say) and emits analysisChanged().
    void reanalyse();

    // The two calculations. Each throws the calculation's error at the failing step. The friction
    // calculation counts as a change only when it changed a text of the sheet.
    void computeFriction();
    // Where the last friction calculation stopped with an error: the cell it read, or the row it
    // computed (column -1); row -1 when it did not fail.
    sheets::SheetCell failedCell() const { return m_failedCell; }
    void runProcessing();

    // Reads a document into rows 1-20 of the measurement sheet, its Student coefficient into the field.
    // Numbers written with the other separator than the window's are shown converted, and the session
    // then counts as changed; both conversion and a document holding both forms are told by
    // documentNoted. documentSeparator, when given, is the separator the document's numbers are read
    // with, whatever it says. Throws UserError (the file's problem in Russian); the session is then unchanged.
    void openDocument(const QString &path, std::optional<char> documentSeparator = std::nullopt);
    // Writes the measurement sheet to path, atomically. Throws UserError; the path and the saved state
    // change only once the file is written.
    void saveDocument(const QString &path);
    // Takes back the work of a session that ended unexpectedly: a document (rows 1-20) and the Student
    // text, the details and choices included, and the path of the document it was (empty: none), which
    // Save then writes again. Throws sheets::DocumentError (session unchanged) when the document does
    // not load. The restored work is saved nowhere, so the session counts as modified.
    void restore(std::string_view document, const QString &studentText, const QString &documentPath = {});
    // What a saved document holds after the sheet: the extras, the Student coefficient and the
    // separator its numbers are written with.
    sheets::DocumentExtras documentExtras() const;

    void setStudentText(const QString &text);
    // New details are a change that no Save has written yet.
    void setDetails(const sheets::WorkDetails &details);
    void setChoices(const sheets::AnalysisChoices &choices);
    // The seat's department profile; not part of the work, so no change to save.
    void setProfile(const sheets::DepartmentProfile &profile);
    // Stores a typed, pasted or cleared text in a cell of the measurement sheet. A text the cell holds
    // already changes nothing and gives false; otherwise the session counts as changed,
    // measurementsEdited() follows and it gives true.
    bool setMeasurementCell(int column, int row, const std::string &text);

signals:
    void measurementsEdited();   // setMeasurementCell() changed a cell (the grid that wrote it shows it)
    void measurementsComputed(); // the friction calculation wrote the sheet
    void measurementsReplaced(); // a document or a recovery copy replaced the sheet's texts
    void summaryChanged();       // the processing wrote the summary sheet
    void resultsChanged();       // the result texts, and after a complete run the stated results
    void studentTextChanged(const QString &text);
    void detailsChanged();
    void choicesChanged();
    void documentPathChanged(const QString &path);
    void modifiedChanged(bool modified);
    void analysisChanged(); // analysis() was made afresh
    // Something about an opened document the user should know, that asks nothing (numbers converted).
    void documentNoted(const QString &note);

private:
    void setModified(bool modified);
    void replaceExtras(sheets::DocumentExtras extras);
    // A loaded document put into the sheet and the extras: whether its numbers were converted to the
    // window's separator, its Student coefficient, and what the user should be told.
    struct Taken {
        bool converted = false;
        QString studentText;
        QString note;
    };
    Taken takeDocument(sheets::TSheet measurements, sheets::DocumentExtras extras,
                       std::optional<char> documentSeparator = std::nullopt);
    // The signals of a document taken, once the saved state and the path are set.
    void announceTaken(const Taken &taken);
    void setDocumentPath(const QString &path);
    void analyse(); // makes m_analysis afresh, without a signal

    std::function<char()> m_separator;
    sheets::TSheet m_measurements;
    sheets::ProcessingResult m_processed; // the summary sheet and the result texts
    QString m_studentText;
    sheets::DocumentExtras m_extras;
    sheets::DepartmentProfile m_profile;
    QString m_processedStudentText;
    QStringList m_statedResults;
    QString m_documentPath;
    bool m_modified = false;
    std::optional<sheets::Analysis> m_analysis;
    QString m_analysisFailure;
    sheets::SheetCell m_failedCell;
};

} // namespace talviro
