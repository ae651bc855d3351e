#include "windows/platform/atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include "windows/platform/user_error.h"

namespace talviro {

namespace {

// Why a file could not be written, in words a user can act on.
QString writeFailureReason(const QString &path, const QFileDevice &file, qint64 size)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists())
        return QCoreApplication::translate("AtomicFile", "папка «%1» не существует")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    // A write cut short by a full disk sets no error code of its own: ask the file system too.
    const QStorageInfo storage(folder.absoluteFilePath());
    if (file.error() == QFileDevice::ResourceError ||
        (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < size))
        return QCoreApplication::translate("AtomicFile", "на диске не хватает места");
    if (!folder.isWritable() || file.error() == QFileDevice::PermissionsError)
        return QCoreApplication::translate("AtomicFile", "нет права записи в папку «%1»")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    return QCoreApplication::translate("AtomicFile", "ошибка записи (%1)").arg(file.errorString());
}

} // namespace

void writeFileAtomically(const QString &path, const QByteArray &bytes, const QString &failure)
{
    const QFileInfo info(path);
    if (info.isDir())
        throwUserError(failure, QCoreApplication::translate("AtomicFile", "это папка"));
    // The new file is renamed over the old one, which would replace a device or a pipe by a file.
    if (info.exists() && !info.isFile())
        throwUserError(failure, QCoreApplication::translate("AtomicFile", "это не обычный файл"));

    QSaveFile file(path);
    const auto failWrite = [&] {
        const QString reason = writeFailureReason(path, file, bytes.size());
        file.cancelWriting();
        throwUserError(failure, reason);
    };
    // Unbuffered: a write that fails (a full disk) must fail here; QSaveFile::commit() does not notice a
    // failed flush of its buffer and would rename an empty or short copy over the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failWrite();
    if (file.write(bytes) != bytes.size())
        failWrite();
    if (!file.commit())
        failWrite();
}

} // namespace talviro
