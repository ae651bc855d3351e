#pragma once
// The recovery copy: while the session's measurement sheet or Student coefficient holds changes that
// no Save has written, a copy of both is kept in the user's data folder, so that a crash, a kill or a
// lost session costs no typed measurements.
//
// Every running program holds a session lock (QLockFile, never stale by age: only a dead owner makes
// it stale) and writes its copy, with writeFileAtomically, a moment after the last change, and never later
// than two seconds after the first change the copy does not hold yet, however steadily the typing goes on.
// A copy that cannot be written is logged (qWarning) and reported once by copyFailed(), and once more by
// copyWorksAgain() when a copy is written again. A normal end removes both. At the next start, a copy whose
// session lock nobody holds is a dead session's work: the program offers to restore it, and declining removes
// it. Copies of sessions still running are left alone; a dead session's copy that cannot be read back is
// renamed aside and named to the user, never deleted.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QLockFile;
class QWidget;

namespace talviro {

class LabSession;

// A dead session's copy found at start-up.
struct RecoveryCopy {
    QString path;
    QDateTime written;
    QString student;
    QString documentPath; // the document the session was working on; empty when none
    std::string document; // the measurement sheet in the document format
};

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // Keeps the copy of session's work in folder (default QStandardPaths::AppDataLocation; tests pass
    // their own). The session must outlive the keeper.
    explicit RecoveryKeeper(LabSession &session, const QString &folder = defaultFolder(),
                            QObject *parent = nullptr);
    ~RecoveryKeeper() override; // keeps the copy: only finish() is a normal end

    static QString defaultFolder();
    QString folder() const { return m_folder; }

    // Takes this session's lock, looks for the newest copy of a dead session and from now on follows the
    // session. Call once, before the first change. Returns false when the folder cannot be used (no lock
    // can be taken there, e.g. on a full disk): no copy is then kept.
    bool start();
    const std::optional<RecoveryCopy> &orphan() const { return m_orphan; }
    // Copies of dead sessions that could not be read back, found by start(): each was renamed (kept, not
    // deleted) to the path listed here.
    const QStringList &damagedCopies() const { return m_damaged; }

    // The dead session's copy into the session (the measurement sheet's rows 1-20 and the Student text),
    // written at once as this session's own copy; false (session untouched) when it cannot be loaded. The
    // dead session's file is removed either way.
    bool restoreOrphan();
    // Declined: the dead session's copy is removed.
    void discardOrphan();

    // A normal end of the program: the copy and the lock are removed.
    void finish();

    // Writes the copy now if it is due (tests, and the moment the wait runs out). A failed write is logged
    // with qWarning and leaves the last copy as it was; it never throws.
    void writeNow();
    QString copyPath() const { return m_copyPath; }

    // The copy is written `quiet` ms after the last change, but at most `longest` ms after the first
    // change it does not hold yet (defaults 1000 and 2000).
    void setDelay(int quiet, int longest);
    // Milliseconds since some fixed moment; tests pass a clock of their own.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // How long the pending write was set to wait when it was last (re)started; -1 when none is pending.
    int pendingWait() const { return m_timer.isActive() ? m_timer.interval() : -1; }

signals:
    // A copy could not be written (message: what and why), after the last one could or at the first.
    // Emitted once for a run of failures.
    void copyFailed(const QString &message);
    // After copyFailed(), a copy was written again.
    void copyWorksAgain();

private:
    // The session changed: the copy is written a moment later (each change restarts the quiet wait, within
    // the longest wait from the first change not in the copy), or removed at once when nothing is left
    // unsaved.
    void sessionChanged();
    // The session holds work a copy must keep: a measurement sheet no Save has written, or a Student
    // text other than the one it started with.
    bool dirty() const;
    void removeCopy();

    LabSession &m_session;
    QString m_folder;
    QString m_copyPath;
    std::unique_ptr<QLockFile> m_lock;
    QString m_initialStudent;
    std::optional<RecoveryCopy> m_orphan;
    QStringList m_damaged;
    QTimer m_timer;
    int m_quietMs;
    int m_longestMs;
    Clock m_clock;
    std::optional<qint64> m_firstUncopiedChange; // the clock when the first change the copy lacks came
    bool m_failing = false;                      // the last write failed and copyFailed() was emitted
};

// Asks, in Russian, whether to restore a dead session's copy: true for "Да".
bool askToRestore(QWidget *parent, const RecoveryCopy &copy);

} // namespace talviro
