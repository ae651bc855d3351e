/*
 * Owns the program's windows and links them by signals: a window asks for something, and the set
 * answers by bringing another window to the front. Each window other than the main one comes from
 * a function that makes it on the first call and returns the same one afterwards, so the show
 * functions need not know whether it exists. The feature module is passed on as a callback to
 * features(), which puts off its making until something calls it. Messages go through notify(),
 * which returns at once. prepareApplication() has to run before the first window is built.
 */
#include "windows/forms/window_set.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>

#include "windows/forms/about_window.h"
#include "windows/forms/analysis_window.h"
#include "windows/forms/measurement_window.h"
#include "windows/forms/processing_window.h"
#include "windows/forms/student_table_window.h"
#include "windows/forms/work_commands.h"
#include "windows/platform/decimal_separator.h"
#include "windows/platform/error_box.h"
#include "windows/platform/help_viewer.h"
#include "windows/session/department_profile_file.h"
#include "windows/session/lab_session.h"
#include "windows/session/recovery_keeper.h"
#include "windows/widgets/control_factory.h"
#include "windows/widgets/mnemonic_style.h"
#include "windows/widgets/window_fonts.h"
#include "windows/widgets/window_palette.h"

namespace talviro {

// The substitutions are installed before sansFont() is asked for the application's font, and all
// of it has to be done before a WindowSet exists, whose constructor already builds a window.
void prepareApplication(QApplication &application, Language language)
{
    installTranslations(application, language);
    installFontSubstitutions();
    // Every control without a font of its own, Qt's dialogs and message boxes included, uses the
    // 8-point sans face; it is also the one font loaded before the first window is built.
    QApplication::setFont(sansFont(kHeight8pt));
    underlineMnemonicsWhileAltIsHeld(application);
    // The windows' own light colours, whatever the desktop's theme; setting the application's palette
    // also drops the theme's palettes for single kinds of control.
    QApplication::setPalette(windowPalette());
    // Only the main window ends the program, never the last visible window.
    application.setQuitOnLastWindowClosed(false);
}

// The session gets a function that asks the watch for the separator at every call, so it follows a
// change instead of keeping the first value. The function copies m_separator, which works because
// that member is declared, and so initialised, before m_session.
WindowSet::WindowSet(FeatureModuleFactory makeFeatures, QObject *parent)
    : QObject(parent), m_separator(new DecimalSeparatorWatch(QCoreApplication::instance())),
      m_session(std::make_unique<LabSession>([separator = m_separator] { return separator->current(); })),
      m_helpViewer(std::make_unique<HelpViewer>()), m_makeFeatures(std::move(makeFeatures))
{
    // The window gets a callback, not the module itself: calling features() here would make the
    // module at start-up.
    m_measurementWindow =
        std::make_unique<MeasurementWindow>(*m_session, [this]() -> FeatureModule & { return features(); });
    MeasurementWindow *window = m_measurementWindow.get();
    connect(window, &MeasurementWindow::processingRequested, this, &WindowSet::showProcessing);
    connect(window, &MeasurementWindow::helpRequested, this, &WindowSet::showHelp);
    connect(window, &MeasurementWindow::aboutRequested, this, &WindowSet::showAbout);
    connect(window, &MeasurementWindow::closed, this, &WindowSet::finished);
    // Unlike the warnings, this notice has the information icon and takes the keyboard.
    connect(m_session.get(), &LabSession::documentNoted, this,
            [this](const QString &note) { notify(note, QStringLiteral("documentNotice"), true, QMessageBox::Information); });
}

// The session gets the returned profile even when reading failed. At most one message appears, and
// a failure goes before a notice. Run this before About is first built, since that window receives
// the department's name only then.
void WindowSet::readDepartmentProfile()
{
    const LoadedProfile profile = loadDepartmentProfile();
    m_session->setProfile(profile.profile);
    if (!profile.failure.isEmpty())
        notify(profile.failure, QStringLiteral("profileNotice"));
    else if (!profile.notice.isEmpty())
        notify(profile.notice, QStringLiteral("profileNotice"));
}

// The order matters. The chart was made by the feature module and goes before it; the windows and
// the recovery keeper were built on the session, which as a member is destroyed only after this
// body has run. finish() is not called here, so the recovery copy is dealt with only if the caller
// did that earlier.
WindowSet::~WindowSet()
{
    m_chart.reset();
    m_analysisWindow.reset();
    m_studentTableWindow.reset();
    m_processingWindow.reset();
    m_aboutWindow.reset();
    m_measurementWindow.reset();
    m_features.reset();
    m_recovery.reset();
    delete m_separator;
}

// The signals are connected inside the branch that makes the window, so each is connected once
// however often this is called.
ProcessingWindow &WindowSet::processingWindow()
{
    if (!m_processingWindow) {
        m_processingWindow = std::make_unique<ProcessingWindow>(
            *m_session, [this]() -> FeatureModule & { return features(); });
        ProcessingWindow *window = m_processingWindow.get();
        connect(window, &ProcessingWindow::closed, this, &WindowSet::showMeasurements);
        connect(window, &ProcessingWindow::helpRequested, this, &WindowSet::showHelp);
        connect(window, &ProcessingWindow::aboutRequested, this, &WindowSet::showAbout);
        connect(window, &ProcessingWindow::studentTableRequested, this, &WindowSet::showStudentTable);
        // This slot reaches features(), which can throw UserError, so it is connected through
        // connectHandler.
        connectHandler(window, &ProcessingWindow::chartRequested, this, &WindowSet::showChart);
        connect(window, &ProcessingWindow::analysisRequested, this, &WindowSet::showAnalysis);
    }
    return *m_processingWindow;
}

AboutWindow &WindowSet::aboutWindow()
{
    if (!m_aboutWindow)
        m_aboutWindow =
            std::make_unique<AboutWindow>(QString::fromStdString(m_session->profile().department));
    return *m_aboutWindow;
}

StudentTableWindow &WindowSet::studentTableWindow()
{
    if (!m_studentTableWindow)
        m_studentTableWindow = std::make_unique<StudentTableWindow>();
    return *m_studentTableWindow;
}

// If the factory throws, m_features stays null and the next call tries again.
FeatureModule &WindowSet::features()
{
    if (!m_features)
        m_features = m_makeFeatures();
    return *m_features;
}

void WindowSet::show()
{
    m_measurementWindow->show();
}

// The processing window is shown first, so the user is not left without a window in between. The
// main window is hidden and not closed, because its closed signal leads to finished().
void WindowSet::showProcessing()
{
    showInFront(&processingWindow());
    m_measurementWindow->hide();
}

void WindowSet::showMeasurements()
{
    showInFront(m_measurementWindow.get());
}

void WindowSet::showAbout()
{
    showInFront(&aboutWindow());
}

void WindowSet::showStudentTable()
{
    showInFront(&studentTableWindow());
}

AnalysisWindow &WindowSet::analysisWindow()
{
    if (!m_analysisWindow)
        m_analysisWindow = std::make_unique<AnalysisWindow>(*m_session);
    return *m_analysisWindow;
}

void WindowSet::showAnalysis()
{
    showInFront(&analysisWindow());
}

// When making the chart throws, m_chart stays null, nothing is shown, and the next command starts
// afresh.
void WindowSet::showChart()
{
    // A second command only raises it.
    if (!m_chart) {
        m_chart = features().makeResultsChart(*m_session);
    }
    showInFront(m_chart.get());
}

// The help topic is placed beside the main window, whichever window asked.
void WindowSet::showHelp()
{
    m_helpViewer->showContext(m_measurementWindow.get(), 1);
}

void WindowSet::startRecovery(const QString &folder)
{
    m_recovery = std::make_unique<RecoveryKeeper>(*m_session, folder);
    // After a failed start the keeper stays in m_recovery, so recovery() is no longer null, but
    // its signals are not connected and no earlier copy is offered.
    if (!m_recovery->start()) {
        notify(tr("В папке «%1» не удалось завести резервную копию (на диске нет места или нет "
                  "права записи). Несохранённые изменения не будут защищены от сбоя программы: "
                  "сохраняйте работу почаще.")
                   .arg(QDir::toNativeSeparators(folder)),
               QStringLiteral("recoveryNotice"));
        return;
    }
    connect(m_recovery.get(), &RecoveryKeeper::copyFailed, this, [this](const QString &message) {
        tellCopyState(message + tr(" Пока копия не записывается, несохранённые изменения не защищены "
                                   "от сбоя программы: сохраните работу."),
                      QStringLiteral("recoveryFailedNotice"));
    });
    connect(m_recovery.get(), &RecoveryKeeper::copyWorksAgain, this, [this] {
        tellCopyState(tr("Копия для восстановления снова записывается: несохранённые изменения "
                         "опять защищены от сбоя программы."),
                      QStringLiteral("recoveryResumedNotice"));
    });
    // One message for each damaged copy; none of them blocks, so the question below can follow at
    // once.
    for (const QString &damaged : m_recovery->damagedCopies())
        notify(tr("Резервная копия прошлого сеанса повреждена, и восстановить из неё таблицу "
                  "нельзя. Она не удалена и сохранена в файле «%1».")
                   .arg(QDir::toNativeSeparators(damaged)),
               QStringLiteral("recoveryNotice"));
    if (!m_recovery->orphan())
        return;
    // The answer settles the copy either way: it is restored or discarded, not left for a later
    // question.
    if (askToRestore(m_measurementWindow.get(), *m_recovery->orphan()))
        m_recovery->restoreOrphan();
    else
        m_recovery->discardOrphan();
}

// The question about unsaved work comes first, and any answer that keeps the work leaves the
// document unopened. Call this after startRecovery(), so that a restored copy is in the session
// when the question is decided.
void WindowSet::openDocument(const QString &path)
{
    runHandler([&] {
        if (m_measurementWindow->commands().settleUnsavedChanges())
            m_session->openDocument(path);
    });
}

void WindowSet::finish()
{
    if (m_recovery)
        m_recovery->finish();
}

// The box deletes itself when closed, so a caller that keeps the pointer needs a QPointer, as
// m_copyStateNotice is. A box still open is deleted with the measurement window, its parent.
QMessageBox *WindowSet::notify(const QString &text, const QString &name, bool activate, QMessageBox::Icon icon)
{
    auto *box = new QMessageBox(icon, applicationTitle(), text, QMessageBox::Ok,
                                m_measurementWindow.get());
    box->setObjectName(name);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    box->show();
    return box;
}

// At most one message on the state of the copies is open: when writing fails and later works
// again, the second message replaces the first. If the user has closed the earlier box, the
// QPointer is null and there is nothing to close.
void WindowSet::tellCopyState(const QString &text, const QString &name)
{
    if (m_copyStateNotice)
        m_copyStateNotice->close();
    m_copyStateNotice = notify(text, name, false);
}

} // namespace talviro
