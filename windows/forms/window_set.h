#pragma once
// The program's windows and what they share. The window set owns the lab session, the recovery keeper,
// the four windows, the help viewer and the feature module (the results chart, the report and the
// printer), and leads from one window to another when a window asks for it. The measurement window is the
// main window: closing it ends the program whatever else is open; closing any other window only hides it.
//
// Only the measurement window is built at start-up; the processing window, About, the Student table, the
// feature module and the chart are made the first time they are needed, and then live until the window
// set goes.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QMessageBox>
#include <memory>

#include "windows/platform/language.h"
#include "windows/session/feature_module.h"

class QApplication;
class QMessageBox;
class QWidget;

namespace talviro {

class AboutWindow;
class AnalysisWindow;
class DecimalSeparatorWatch;
class HelpViewer;
class LabSession;
class MeasurementWindow;
class ProcessingWindow;
class RecoveryKeeper;
class StudentTableWindow;

// What the program sets up before its first window: the windows' language with Qt's own texts in it
// (dialog buttons and dialogs), the fonts, the windows' own light palette, menu mnemonics underlined only
// while Alt is held, and that only the main window ends the program.
void prepareApplication(QApplication &application, Language language = Language::Russian);

class WindowSet : public QObject {
    Q_OBJECT
public:
    // Builds the session and the measurement window (hidden). Needs a QApplication. features makes the
    // feature module when it is first needed (the program loads it from its library).
    explicit WindowSet(FeatureModuleFactory makeFeatures = loadFeatureModule, QObject *parent = nullptr);
    ~WindowSet() override;

    LabSession &session() const { return *m_session; }
    MeasurementWindow &measurementWindow() const { return *m_measurementWindow; }
    // Made on first use.
    ProcessingWindow &processingWindow();
    AboutWindow &aboutWindow();
    StudentTableWindow &studentTableWindow();
    AnalysisWindow &analysisWindow();
    // The results chart window; null until it was first shown.
    QWidget *chart() const { return m_chart.get(); }
    HelpViewer &helpViewer() const { return *m_helpViewer; }
    // The feature module, made on first use. Throws UserError when it cannot be loaded.
    FeatureModule &features();
    // Null until startRecovery().
    RecoveryKeeper *recovery() const { return m_recovery.get(); }

    // Shows the measurement window.
    void show();
    // Reads the seat's department profile (its name for About and the report, the analysis defaults);
    // one that does not read is told in a message that does not block the work.
    void readDepartmentProfile();
    // From now on unsaved work is kept in a copy in folder; a dead session's copy is offered back once.
    // A folder where no copy can be kept, or a dead session's copy that cannot be read, is told to the
    // user in a message that does not block the work. Later, copies that stop being written (a full disk)
    // are told once in a message that neither blocks the work nor takes the keyboard, and once more when
    // they are written again.
    void startRecovery(const QString &folder);
    // Opens a document given on the command line, as "Открыть..." would after its dialog: unsaved work
    // (a restored copy) is asked about first, and a document that fails to open is named in the error
    // box, leaving the program as it was.
    void openDocument(const QString &path);
    // A normal end of the program: nothing of the session survives it, its recovery copy included.
    void finish();

    void showProcessing();
    void showMeasurements();
    void showAbout();
    void showStudentTable();
    void showChart();
    void showAnalysis();
    void showHelp();

signals:
    // The measurement window was closed: the program ends.
    void finished();

private:
    // A warning that does not block the work (object name name); shown without taking the keyboard
    // from the typing when activate is false.
    QMessageBox *notify(const QString &text, const QString &name, bool activate = true,
                        QMessageBox::Icon icon = QMessageBox::Warning);
    // Copies stopped or started again being written: the earlier such message goes, this one is shown.
    void tellCopyState(const QString &text, const QString &name);

    DecimalSeparatorWatch *m_separator = nullptr; // a child of the application
    std::unique_ptr<LabSession> m_session;
    std::unique_ptr<HelpViewer> m_helpViewer;
    FeatureModuleFactory m_makeFeatures;
    std::unique_ptr<FeatureModule> m_features;
    std::unique_ptr<RecoveryKeeper> m_recovery;
    QPointer<QMessageBox> m_copyStateNotice;
    // Top-level windows have no parent: each is deleted here, the chart first, the main window last.
    std::unique_ptr<MeasurementWindow> m_measurementWindow;
    std::unique_ptr<AboutWindow> m_aboutWindow;
    std::unique_ptr<ProcessingWindow> m_processingWindow;
    std::unique_ptr<StudentTableWindow> m_studentTableWindow;
    std::unique_ptr<AnalysisWindow> m_analysisWindow;
    std::unique_ptr<QWidget> m_chart;
};

} // namespace talviro
