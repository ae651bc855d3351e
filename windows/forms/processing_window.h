#pragma once
// The processing window: the formulas of the statistical processing, the Student coefficient field,
// the session's summary sheet in a read-only grid and the result of each series as x = x̄ ± Δx, the
// work commands, the Student table, the results chart and the PDF report. Closing it in any way returns
// to the measurement window.
#include <QList>
#include <QStringList>
#include <QMainWindow>
#include <functional>

class QAction;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talviro {

class BevelPanel;
class FeatureModule;
class LabSession;
class PictureButton;
class SheetModel;
class SheetView;
class WorkCommands;

class ProcessingWindow : public QMainWindow {
    Q_OBJECT
public:
    ProcessingWindow(LabSession &session, std::function<FeatureModule &()> features,
                     QWidget *parent = nullptr);
    ~ProcessingWindow() override;

signals:
    void helpRequested();
    void aboutRequested();
    void studentTableRequested();
    void chartRequested();
    void analysisRequested();
    // The window was closed ("Назад", "Выход" or its frame): the measurement window takes over.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void setupMenuBar();
    void setupContents();
    void setupFormulaColumn(QWidget *client);
    void setupSummaryGroup(QWidget *client);
    void setupResultGroup(QWidget *client);
    void setupButtons(QWidget *client);
    void setupTabOrder();
    void connectHandlers();
    void connectSession();

    void runProcessing();
    void writeReport();         // PDF
    void writeEditableReport(); // OpenDocument text
    void writeWordReport();     // Word, converted by LibreOffice
    void showResults();
    void showStudentText(const QString &text);
    // The kinds of report file the File menu writes.
    enum class ReportFormat { Pdf, Odt, Docx };
    void writeReportAs(ReportFormat format);
    QFileDialog *reportDialog(ReportFormat format);
    void showReportWritten(const QString &path, const QStringList &notes);

    LabSession &m_session;
    std::function<FeatureModule &()> m_features;
    WorkCommands *m_commands = nullptr;
    QAction *m_studentTableAction = nullptr;
    QAction *m_chartAction = nullptr;
    QAction *m_analysisAction = nullptr;
    QAction *m_reportAction = nullptr;
    QAction *m_odtReportAction = nullptr;
    QAction *m_docxReportAction = nullptr;   // shown only where LibreOffice is installed
    QFileDialog *m_reportDialogs[3] = {};    // by format, made on first use

    // The formula column: each formula picture beside its caption, and the Student field.
    PictureButton *m_meanFormula = nullptr;
    PictureButton *m_deviationFormula = nullptr;
    PictureButton *m_squareFormula = nullptr;
    PictureButton *m_observationDeviationFormula = nullptr;
    PictureButton *m_resultDeviationFormula = nullptr;
    QLineEdit *m_studentField = nullptr;
    PictureButton *m_errorFormula = nullptr;
    PictureButton *m_relativeErrorFormula = nullptr;
    // The summary group.
    QGroupBox *m_summaryGroup = nullptr;
    SheetModel *m_summaryModel = nullptr;
    SheetView *m_summaryGrid = nullptr;
    QList<PictureButton *> m_headingSymbols; // over the summary grid's columns, left to right
    BevelPanel *m_blockLine = nullptr;
    // The result group.
    QGroupBox *m_resultGroup = nullptr;
    QLabel *m_dryMean = nullptr;
    QLabel *m_dryError = nullptr;
    QLabel *m_wetMean = nullptr;
    QLabel *m_wetError = nullptr;
    QList<PictureButton *> m_resultSymbols;
    // The buttons.
    QPushButton *m_computeButton = nullptr;
    QPushButton *m_exitButton = nullptr;
    QPushButton *m_backButton = nullptr;
};

} // namespace talviro
