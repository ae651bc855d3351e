#pragma once
// The commands both working windows share: the "Файл" menu (open, save, the work's details, print,
// exit) and the "Справка"
// menu (help, about) with their handlers, the open and save dialogs, and the question before changes no
// Save has written are given up. The two windows differ only in the captions.
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QFileDialog;
class QMainWindow;
class QMenu;

namespace talviro {

class FeatureModule;
class LabSession;

struct WorkMenuTexts {
    QString open;
    QString save;
    QString print;
    QString exit;
    QString help;
    QString about;
};

class WorkCommands : public QObject {
    Q_OBJECT
public:
    // The captions carry their Alt mnemonics ("&Открыть...").
    // Adds the two menus to window's menu bar (object names "N1" and "N6", actions "N2" to "N5", "N7" and
    // "N8", children of window). features gives the module that prints.
    WorkCommands(QMainWindow *window, LabSession &session, std::function<FeatureModule &()> features,
                 const WorkMenuTexts &texts);

    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *helpMenu() const { return m_helpMenu; }
    QAction *printAction() const { return m_print; }

    // Asks "Сохранить изменения?" when the session holds changes no Save has written: "Да" saves (through
    // the save dialog), "Нет" gives them up. True when the work may go: nothing unsaved, saved, or given
    // up; false for "Отмена" or a save that was cancelled or failed (its error shown).
    bool settleUnsavedChanges();

signals:
    void helpRequested();
    void aboutRequested();

private:
    void open();
    bool save(); // true when the document was written
    void editDetails();
    void print();

    QMainWindow *m_window;
    LabSession &m_session;
    std::function<FeatureModule &()> m_features;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QAction *m_open = nullptr;
    QAction *m_save = nullptr;
    QAction *m_details = nullptr;
    QAction *m_print = nullptr;
    QAction *m_exit = nullptr;
    QAction *m_help = nullptr;
    QAction *m_about = nullptr;
    // Made on first use (null until then); children of the window, named "OpenDialog1" and "SaveDialog1".
    QFileDialog *m_openDialog = nullptr;
    QFileDialog *m_saveDialog = nullptr;
};

} // namespace talviro
