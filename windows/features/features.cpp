/*
 * Implements the feature module by handing each request to the chart, report, check-sheet or print
 * code. It mostly gathers arguments from the session and runs no calculation of its own. The one
 * thing it keeps between calls is the printer, made on first use and shared by every later print.
 */
#include "windows/features/features.h"

#include <QPrinter>
#include <QWidget>

#include "cli/report_pdf.h"
#include "sheets/document.h"
#include "sheets/report_fingerprint.h"
#include "windows/chart/results_chart.h"
#include "windows/features/window_print.h"
#include "windows/report/check_sheet.h"
#include "windows/report/lab_report.h"
#include "windows/session/check_sheet_command.h"
#include "windows/session/lab_session.h"

namespace talviro {

namespace {

class Features : public FeatureModule {
public:
    std::unique_ptr<QWidget> makeResultsChart(const LabSession &session) override
    {
        auto chart = std::make_unique<ResultsChart>();
        // The window keeps this address, so the session must outlive it. The chart has no parent:
        // the returned pointer is its sole owner.
        chart->follow(&session);
        return chart;
    }

    QStringList writeLabReport(const QString &path, const LabSession &session) override
    {
        const ProcessingResults &results = session.results();
        // Filled by position, so the order must match the fields of LabReportTexts; the empty
        // entries hold places, and the assignments below set fields by name.
        LabReportTexts texts{session.processedStudentText(),
                             results.dryMean,
                             results.dryError,
                             results.wetMean,
                             results.wetError,
                             session.details(),
                             {},
                             {},
                             QString::fromStdString(session.profile().department),
                             QString::fromStdString(session.profile().university),
                             session.profile().report,
                             session.profile().units,
                             {},
                             {}};
        texts.document = QByteArray::fromStdString(sheets::saveDocument(session.measurements(), session.extras()));
        texts.fingerprint = QString::fromStdString(sheets::reportFingerprint(session.measurements(), session.details()));
        texts.analysis = session.analysis();
        texts.analysisFailure = session.analysisFailure();
        // The talviro:: prefix is needed here and in the methods below: the member of the same
        // name hides the free function.
        return talviro::writeLabReport(path, session.measurements(), session.summary(), texts,
                                       session.decimalSeparator());
    }

    void writeCheckSheet(const QString &path, const CheckSheetTexts &sheet) override
    {
        talviro::writeCheckSheet(path, sheet);
    }

    QString writeCheckSheetOf(const QStringList &paths, const QString &sheetPath, char decimalSeparator,
                              const sheets::DepartmentProfile &profile, Language language) override
    {
        // Set first, because the call below takes no language. Nothing here puts the earlier
        // language back afterwards.
        setRecheckLanguage(language);
        return talviro::writeCheckSheetOf(paths, sheetPath, *this, decimalSeparator, profile);
    }

    QStringList writeReportsOf(const QStringList &paths, const QString &outFolder, char decimalSeparator,
                               const sheets::DepartmentProfile &profile, Language language, bool &failed) override
    {
        setRecheckLanguage(language);
        return talviro::writeReportsOf(paths, outFolder, *this, decimalSeparator, profile, failed);
    }

    QPrinter &printer() override
    {
        // Later calls return the same object, so settings made in the print dialog carry over to
        // the next print. The reference is valid as long as this module object lives.
        if (!m_printer)
            m_printer = makeSharedPrinter();
        return *m_printer;
    }

    void print(QWidget *window) override { runPrintCommand(window, printer()); }

private:
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace

// The report reader is registered before the module object exists, so it is in place for the first
// recheck made through it. The caller owns the result.
std::unique_ptr<FeatureModule> makeFeatureModule()
{
    // The recheck reads report PDFs with the qpdf the report links: no reader module to load.
    cli::setReportReader(&talviroReadReportPdf);
    return std::make_unique<Features>();
}

} // namespace talviro
