/*
 * Builds the two menus of a working window and carries out their commands on the shared session.
 * Opening first settles unsaved changes, then asks for a path, then loads; saving asks for a path
 * and writes. Errors leave these methods as exceptions and are shown by the handler wrapper around
 * the call. Help, About and exit are only passed on, to the owner of the window or to the window
 * itself.
 */
#include "windows/forms/work_commands.h"

#include <QAction>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>

#include "windows/forms/document_dialogs.h"
#include "windows/forms/work_details_dialog.h"
#include "windows/platform/error_box.h"
#include "windows/session/feature_module.h"
#include "windows/session/lab_session.h"
#include "windows/widgets/control_factory.h"

namespace talviro {

WorkCommands::WorkCommands(QMainWindow *window, LabSession &session,
                           std::function<FeatureModule &()> features, const WorkMenuTexts &texts)
    : QObject(window), m_window(window), m_session(session), m_features(std::move(features))
{
    m_open = newAction(window, "N2", texts.open);
    m_save = newAction(window, "N3", texts.save);
    m_details = newAction(window, "workDetails", tr("Сведения о &работе..."));
    m_print = newAction(window, "N4", texts.print);
    m_exit = newAction(window, "N5", texts.exit);
    m_help = newAction(window, "N7", texts.help);
    m_about = newAction(window, "N8", texts.about);

    // The desktop's own keys for the three commands every document program has.
    m_open->setShortcut(QKeySequence::Open);
    m_save->setShortcut(QKeySequence::Save);
    m_print->setShortcut(QKeySequence::Print);

    m_fileMenu = newMenu(window->menuBar(), "N1", tr("&Файл"));
    m_fileMenu->addActions({m_open, m_save, m_details, m_print, m_exit});
    m_helpMenu = newMenu(window->menuBar(), "N6", tr("&Справка"));
    m_helpMenu->addActions({m_help, m_about});

    connectHandler(m_open, &QAction::triggered, this, &WorkCommands::open);
    // save() also tells settleUnsavedChanges() whether it wrote; the menu command has no use for
    // that result, so a lambda drops it.
    connect(m_save, &QAction::triggered, this, [this] { runHandler([this] { save(); }); });
    connectHandler(m_details, &QAction::triggered, this, &WorkCommands::editDetails);
    connectHandler(m_print, &QAction::triggered, this, &WorkCommands::print);
    // Exit takes the same way as the window's own close button, so whatever the window does on
    // closing applies here too.
    connect(m_exit, &QAction::triggered, window, &QWidget::close);
    connect(m_help, &QAction::triggered, this, &WorkCommands::helpRequested);
    connect(m_about, &QAction::triggered, this, &WorkCommands::aboutRequested);
}

void WorkCommands::open()
{
    // Settled before the file dialog appears: after "Отмена" no dialog opens.
    if (!settleUnsavedChanges())
        return;
    const QString path = runDocumentDialog(openDialogOf(m_window, m_openDialog), m_session.documentPath());
    if (!path.isEmpty())
        m_session.openDocument(path);
}

// False means the dialog was cancelled; a failed write throws and returns nothing.
bool WorkCommands::save()
{
    const QString path = runDocumentDialog(saveDialogOf(m_window, m_saveDialog), m_session.documentPath());
    if (path.isEmpty())
        return false;
    m_session.saveDocument(path);
    return true;
}

// The dialog works on a copy, so the session changes only after OK.
void WorkCommands::editDetails()
{
    WorkDetailsDialog dialog(m_session.details(), m_window);
    if (dialog.exec() == QDialog::Accepted)
        m_session.setDetails(dialog.details());
}

void WorkCommands::print()
{
    m_features().print(m_window);
}

bool WorkCommands::settleUnsavedChanges()
{
    if (!m_session.isModified())
        return true;
    QMessageBox box(QMessageBox::Question, applicationTitle(), tr("Сохранить изменения?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_window);
    box.setObjectName(QStringLiteral("saveChangesQuestion"));
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the box counts as "Отмена", so the work is kept.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: {
        // The document the work came from is saved again; only new work asks for a name.
        bool saved = false;
        // saved turns true only after the write has returned. If it throws, runHandler shows the
        // error, saved stays false and the caller keeps the work.
        runHandler([&] {
            if (m_session.documentPath().isEmpty()) {
                saved = save();
            } else {
                m_session.saveDocument(m_session.documentPath());
                saved = true;
            }
        });
        return saved;
    }
    // Nothing is cleared here: the session keeps its changes until the caller replaces them, so
    // cancelling the file dialog afterwards loses nothing.
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

} // namespace talviro
