#pragma once
// The recovery copy: while the measurement sheet or the Student coefficient field holds changes that
// no Save has written, a copy of both is kept in the user's data folder, so that a crash, a kill or a
// lost session costs no typed measurements.
//
// Every running program holds a session lock (QLockFile, never stale by age: only a dead owner makes
// it stale) and writes its copy, with writeFileAtomically, a moment after the last change; a copy that
// cannot be written is only logged (qWarning), never shown to the user. A normal end removes both. At
// the next start, a copy whose session lock nobody holds is a dead session's work: the program offers
// to restore it, and declining removes it. Copies of sessions still running are left alone.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "sheets/sheet.h"

class QAbstractItemModel;
class QLineEdit;
class QLockFile;
class QWidget;

namespace windows {

// What the copy holds.
struct RecoveryState {
    sheets::TSheet measurement; // rows 1-20 matter; row 0 is the program's own headings
    QString student;            // the text of Edit1
};

// A dead session's copy found at start-up.
struct RecoveryCopy {
    QString path;
    QDateTime written;
    QString student;
    std::string document; // the measurement sheet in the document format
};

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // The folder defaults to QStandardPaths::AppDataLocation; tests pass their own.
    explicit RecoveryKeeper(const QString &folder = defaultFolder(), QObject *parent = nullptr);
    ~RecoveryKeeper() override; // keeps the copy: only finish() is a normal end

    static QString defaultFolder();

    // Takes this session's lock and looks for the newest copy of a dead session. Call once, before
    // the first change. Returns false when the folder cannot be used (no copy is then kept).
    bool start(std::function<RecoveryState()> currentState, const QString &initialStudent);
    const std::optional<RecoveryCopy> &orphan() const { return m_orphan; }

    // The dead session's copy into the sheet's rows 1-20 and the Student text; false (sheet untouched)
    // when the copy is not readable. The copy is removed either way; this session's own copy takes over.
    bool restoreOrphan(sheets::TSheet &measurement, QString &student);
    // Declined: the dead session's copy is removed.
    void discardOrphan();

    // Follows the measurement grid's model (every edit and every repaint after a calculation or an
    // Open) and the Student field.
    void watch(QAbstractItemModel *measurementModel, QLineEdit *studentField);

    // The measurement sheet or Edit1 changed: the copy is written a moment later (each change restarts
    // the wait). Edit1 counts as changed while its text differs from the start-up text.
    void sheetChanged();
    void studentChanged();
    // The sheet now matches a file (saved or opened). The copy goes unless Edit1 still differs from its
    // start-up text.
    void sheetWritten();
    // A normal end of the program: the copy and the lock are removed.
    void finish();

    // Writes the copy now if it is due (tests, and the moment the wait runs out). A failed write is logged
    // with qWarning and leaves the last copy as it was; it never throws.
    void writeNow();
    QString copyPath() const { return m_copyPath; }
    void setDelay(int milliseconds) { m_timer.setInterval(milliseconds); }

private:
    bool dirty() const;
    void removeCopy();

    QString m_folder;
    QString m_copyPath;
    std::unique_ptr<QLockFile> m_lock;
    std::function<RecoveryState()> m_state;
    QString m_initialStudent;
    bool m_sheetChanged = false;
    std::optional<RecoveryCopy> m_orphan;
    QTimer m_timer;
};

// For the Open and Save commands: the measurement sheet now matches a file. Tells the session's keeper
// (the one started last and not yet finished), if there is one.
void noteSheetWritten();

// Asks, in Russian, whether to restore a dead session's copy: true for "Да".
bool askToRestore(QWidget *parent, const RecoveryCopy &copy);

} // namespace windows
