#include "windows/session/recovery_keeper.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>

#include "sheets/document.h"
#include "sheets/measurement_sheet.h"
#include "windows/platform/atomic_file.h"
#include "windows/platform/error_box.h"
#include "windows/platform/user_error.h"
#include "windows/session/lab_session.h"
#include "windows/session/recovery_copy_format.h"

namespace talviro {

namespace {

const QString kCopySuffix = QStringLiteral(".recovery");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kDamagedSuffix = QStringLiteral(".damaged");
constexpr int kQuietDelayMs = 1000;
constexpr int kLongestDelayMs = 2000;

QByteArray encode(const LabSession &session)
{
    const std::string bytes = encodeRecoveryCopy(session.studentText().toStdString(),
                                                 session.documentPath().toStdString(),
                                                 sheets::saveDocument(session.measurements(), session.documentExtras()));
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A copy that cannot be read back into a sheet is no copy.
std::optional<RecoveryCopy> decode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(static_cast<qint64>(sheets::kMaxDocumentBytes) * 2);
    std::optional<RecoveryCopyContents> contents =
        parseRecoveryCopy(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!contents)
        return std::nullopt;

    RecoveryCopy copy;
    copy.path = path;
    copy.written = QFileInfo(path).lastModified();
    copy.student = QString::fromStdString(contents->student);
    copy.documentPath = QString::fromStdString(contents->documentPath);
    copy.document = std::move(contents->document);
    sheets::TSheet probe = sheets::makeMeasurementSheet();
    try {
        sheets::loadDocument(copy.document, probe);
    } catch (const sheets::DocumentError &) {
        return std::nullopt;
    }
    return copy;
}

// A session is dead when nobody holds its lock; taking the lock and letting it go clears it away.
bool sessionIsDead(const QString &lockPath)
{
    if (!QFileInfo::exists(lockPath))
        return true;
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return false;
    lock.unlock();
    return true;
}

// Renames a copy that cannot be read aside, to a name no later start looks at; the new path, or the
// old one when even the rename fails.
QString setAside(const QString &path)
{
    const QString aside = path.chopped(kCopySuffix.size()) + kDamagedSuffix;
    QFile::remove(aside);
    return QFile::rename(path, aside) ? aside : path;
}

} // namespace

RecoveryKeeper::RecoveryKeeper(LabSession &session, const QString &folder, QObject *parent)
    : QObject(parent), m_session(session), m_folder(folder), m_quietMs(kQuietDelayMs),
      m_longestMs(kLongestDelayMs), m_clock([] { return QDeadlineTimer::current().deadline(); })
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
}

RecoveryKeeper::~RecoveryKeeper() = default;

QString RecoveryKeeper::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool RecoveryKeeper::start()
{
    m_initialStudent = m_session.studentText();
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        return false;
    QDir dir(m_folder);

    // The newest copy of a dead session; lock files of dead sessions without a copy are cleared.
    for (const QFileInfo &info :
         dir.entryInfoList({QStringLiteral("session-*") + kCopySuffix}, QDir::Files)) {
        const QString base = info.filePath().chopped(kCopySuffix.size());
        if (!sessionIsDead(base + kLockSuffix))
            continue;
        std::optional<RecoveryCopy> copy = decode(info.filePath());
        if (!copy) {
            m_damaged << setAside(info.filePath()); // nothing to offer, but the user may still want it
            continue;
        }
        if (!m_orphan || copy->written > m_orphan->written)
            m_orphan = std::move(copy);
    }
    for (const QFileInfo &info : dir.entryInfoList({QStringLiteral("session-*") + kLockSuffix}, QDir::Files))
        sessionIsDead(info.filePath());

    // This session: the process id and the start time, so a reused process id never meets its old files,
    // and a count, so two sessions of one process started within a millisecond do not share a lock.
    static int keepersStarted = 0;
    const QString base = dir.filePath(QStringLiteral("session-%1-%2-%3")
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(QDateTime::currentMSecsSinceEpoch())
                                          .arg(++keepersStarted));
    m_lock = std::make_unique<QLockFile>(base + kLockSuffix);
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return false;
    }
    m_copyPath = base + kCopySuffix;

    for (auto signal :
         {&LabSession::measurementsEdited, &LabSession::measurementsComputed,
          &LabSession::measurementsReplaced, &LabSession::detailsChanged, &LabSession::choicesChanged})
        connect(&m_session, signal, this, &RecoveryKeeper::sessionChanged);
    connect(&m_session, &LabSession::studentTextChanged, this, &RecoveryKeeper::sessionChanged);
    connect(&m_session, &LabSession::modifiedChanged, this, &RecoveryKeeper::sessionChanged);
    return true;
}

bool RecoveryKeeper::restoreOrphan()
{
    if (!m_orphan)
        return false;
    bool restored = true;
    try {
        m_session.restore(m_orphan->document, m_orphan->student, m_orphan->documentPath);
    } catch (const sheets::DocumentError &) {
        restored = false;
    }
    discardOrphan();
    if (restored)
        writeNow(); // restored work is saved nowhere yet, and a second crash must not lose it
    return restored;
}

void RecoveryKeeper::discardOrphan()
{
    if (m_orphan)
        QFile::remove(m_orphan->path);
    m_orphan.reset();
}

void RecoveryKeeper::setDelay(int quiet, int longest)
{
    m_quietMs = quiet;
    m_longestMs = longest;
}

void RecoveryKeeper::sessionChanged()
{
    if (!m_lock)
        return;
    if (!dirty()) {
        m_timer.stop();
        m_firstUncopiedChange.reset();
        removeCopy();
        return;
    }
    const qint64 now = m_clock();
    if (!m_firstUncopiedChange)
        m_firstUncopiedChange = now;
    const qint64 untilLongest = *m_firstUncopiedChange + m_longestMs - now;
    m_timer.start(static_cast<int>(std::clamp<qint64>(untilLongest, 0, m_quietMs)));
}

void RecoveryKeeper::finish()
{
    m_timer.stop();
    removeCopy();
    m_lock.reset(); // unlocks: the lock file goes
    disconnect(&m_session, nullptr, this, nullptr);
}

bool RecoveryKeeper::dirty() const
{
    return m_session.isModified() || m_session.studentText() != m_initialStudent;
}

void RecoveryKeeper::writeNow()
{
    m_timer.stop();
    if (!m_lock)
        return;
    m_firstUncopiedChange.reset();
    if (!dirty()) {
        removeCopy();
        return;
    }
    // A copy that cannot be written leaves the last one as it was; the next change tries again. The user
    // is told once when copies stop, and once when they work again.
    try {
        writeFileAtomically(m_copyPath, encode(m_session),
                            tr("Копия для восстановления «%1» не записана").arg(m_copyPath));
    } catch (const UserError &error) {
        qWarning("%s", qUtf8Printable(error.message()));
        if (!m_failing) {
            m_failing = true;
            emit copyFailed(error.message());
        }
        return;
    }
    if (m_failing) {
        m_failing = false;
        emit copyWorksAgain();
    }
}

void RecoveryKeeper::removeCopy()
{
    if (!m_copyPath.isEmpty())
        QFile::remove(m_copyPath);
}

bool askToRestore(QWidget *parent, const RecoveryCopy &copy)
{
    QMessageBox box(
        QMessageBox::Question, applicationTitle(),
        RecoveryKeeper::tr("Прошлый сеанс работы программы завершился непредвиденно. Восстановить "
                           "несохранённую таблицу измерений и коэффициент Стьюдента (копия от %1)?")
            .arg(copy.written.toString(QStringLiteral("dd.MM.yyyy hh:mm"))),
        QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("recoveryQuestion"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace talviro
