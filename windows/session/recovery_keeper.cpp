#include "windows/session/recovery_keeper.h"

#include <QCoreApplication>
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

namespace talviro {

namespace {

// The copy: a first line naming the format, the byte count of the Student text on the second, the
// text and a line end, then the measurement sheet as a document. Format 2 puts the document's path in
// the same way (its byte count, the path, a line end) before the sheet; format 1 copies are still read.
const QByteArray kMagic = QByteArrayLiteral("TALVIRO-RECOVERY 1\n");
const QByteArray kMagicWithPath = QByteArrayLiteral("TALVIRO-RECOVERY 2\n");

// A counted text at `at`: its byte count, a line end, the text, a line end; `at` moves past it.
std::optional<QByteArray> countedText(const QByteArray &bytes, qsizetype &at)
{
    const qsizetype countEnd = bytes.indexOf('\n', at);
    if (countEnd < 0)
        return std::nullopt;
    bool ok = false;
    const qsizetype count = bytes.mid(at, countEnd - at).toLongLong(&ok);
    if (!ok || count < 0 || count > bytes.size() - countEnd - 2 || bytes[countEnd + 1 + count] != '\n')
        return std::nullopt;
    at = countEnd + 1 + count + 1;
    return bytes.mid(countEnd + 1, count);
}
const QString kCopySuffix = QStringLiteral(".recovery");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kDamagedSuffix = QStringLiteral(".damaged");
constexpr int kDefaultDelayMs = 1000;

QByteArray encode(const LabSession &session)
{
    const QByteArray student = session.studentText().toUtf8();
    const QByteArray path = session.documentPath().toUtf8();
    const std::string document = sheets::saveDocument(session.measurements(), session.documentExtras());
    return kMagicWithPath + QByteArray::number(student.size()) + '\n' + student + '\n' +
           QByteArray::number(path.size()) + '\n' + path + '\n' +
           QByteArray(document.data(), static_cast<qsizetype>(document.size()));
}

// A copy that cannot be read back into a sheet is no copy.
std::optional<RecoveryCopy> decode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(static_cast<qint64>(sheets::kMaxDocumentBytes) * 2);
    const bool withPath = bytes.startsWith(kMagicWithPath);
    if (!withPath && !bytes.startsWith(kMagic))
        return std::nullopt;
    qsizetype documentStart = kMagic.size();
    const std::optional<QByteArray> student = countedText(bytes, documentStart);
    const std::optional<QByteArray> documentPath =
        withPath ? countedText(bytes, documentStart) : std::optional<QByteArray>(QByteArray());
    if (!student || !documentPath)
        return std::nullopt;

    RecoveryCopy copy;
    copy.path = path;
    copy.written = QFileInfo(path).lastModified();
    copy.student = QString::fromUtf8(*student);
    copy.documentPath = QString::fromUtf8(*documentPath);
    copy.document.assign(bytes.constData() + documentStart,
                         static_cast<std::size_t>(bytes.size() - documentStart));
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
    : QObject(parent), m_session(session), m_folder(folder)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDefaultDelayMs);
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

void RecoveryKeeper::sessionChanged()
{
    if (!m_lock)
        return;
    if (dirty())
        m_timer.start();
    else {
        m_timer.stop();
        removeCopy();
    }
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
    if (!dirty()) {
        removeCopy();
        return;
    }
    // A copy that cannot be written costs nothing yet: the next change tries again, and nobody is told.
    try {
        writeFileAtomically(m_copyPath, encode(m_session),
                            QStringLiteral("Копия для восстановления «%1» не записана").arg(m_copyPath));
    } catch (const UserError &error) {
        qWarning("%s", qUtf8Printable(error.message()));
    }
}

void RecoveryKeeper::removeCopy()
{
    if (!m_copyPath.isEmpty())
        QFile::remove(m_copyPath);
}

bool askToRestore(QWidget *parent, const RecoveryCopy &copy)
{
    QMessageBox box(QMessageBox::Question, applicationTitle(),
                    QStringLiteral("Прошлый сеанс работы программы завершился непредвиденно. Восстановить "
                                   "несохранённую таблицу измерений и коэффициент Стьюдента (копия от %1)?")
                        .arg(copy.written.toString(QStringLiteral("dd.MM.yyyy hh:mm"))),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("recoveryQuestion"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace talviro
