#include "windows/session/document_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <stdexcept>
#include <string>

#include "sheets/document.h"

namespace talviro {

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

QString shownName(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Why a file could not be written, in words a user can act on.
QString writeFailureReason(const QString &path, const QFileDevice &file, qint64 documentSize)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists())
        return QStringLiteral("папка «%1» не существует").arg(QDir::toNativeSeparators(folder.filePath()));
    // A write cut short by a full disk sets no error code of its own: ask the file system too.
    const QStorageInfo storage(folder.absoluteFilePath());
    if (file.error() == QFileDevice::ResourceError ||
        (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < documentSize))
        return QStringLiteral("на диске не хватает места");
    if (!folder.isWritable() || file.error() == QFileDevice::PermissionsError)
        return QStringLiteral("нет права записи в папку «%1»")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    return QStringLiteral("ошибка записи (%1)").arg(file.errorString());
}

} // namespace

void loadDocumentFile(const QString &path, sheets::TSheet &measurement)
{
    const QString name = shownName(path);
    const QFileInfo info(path);
    if (!info.exists())
        fail(QStringLiteral("Файл «%1» не найден.").arg(name));
    if (info.isDir())
        fail(QStringLiteral("«%1» — это папка, а не файл.").arg(name));
    // A device or a pipe is no document, and opening a pipe would wait for a writer for ever.
    if (!info.isFile())
        fail(QStringLiteral("«%1» — это не обычный файл.").arg(name));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.error() == QFileDevice::PermissionsError || !info.isReadable())
            fail(QStringLiteral("Файл «%1» не удалось открыть: нет права чтения.").arg(name));
        fail(QStringLiteral("Файл «%1» не удалось открыть (%2).").arg(name, file.errorString()));
    }

    // The size is checked on what can be read, not on what the folder says, so a file that grows or a
    // device that reports no size is never read beyond the limit.
    const qint64 limit = static_cast<qint64>(sheets::kMaxDocumentBytes);
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Файл «%1» не удалось прочитать (%2).").arg(name, file.errorString()));
    if (bytes.size() > limit)
        fail(QStringLiteral("Файл «%1» не является таблицей измерений: он больше 1 МиБ.").arg(name));

    try {
        sheets::loadDocument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                             measurement);
    } catch (const sheets::DocumentError &error) {
        // The core's sentence ("Строка 3: ...") continues ours after a colon.
        QString why = QString::fromStdString(error.what());
        if (!why.isEmpty())
            why[0] = why[0].toLower();
        fail(QStringLiteral("Файл «%1» не является таблицей измерений: %2").arg(name, why));
    }
}

void saveDocumentFile(const QString &path, const sheets::TSheet &measurement)
{
    const QString name = shownName(path);
    const QFileInfo info(path);
    if (info.isDir())
        fail(QStringLiteral("Файл «%1» не удалось сохранить: это папка.").arg(name));
    // The new file is renamed over the old one, which would replace a device or a pipe by a file.
    if (info.exists() && !info.isFile())
        fail(QStringLiteral("Файл «%1» не удалось сохранить: это не обычный файл.").arg(name));

    const std::string text = sheets::saveDocument(measurement);
    // Opening refuses a document over the size limit, so such a file could never be read back.
    if (text.size() > sheets::kMaxDocumentBytes)
        fail(QStringLiteral("Файл «%1» не сохранён: таблица заняла бы больше 1 МиБ, и открыть такой файл "
                            "программа не смогла бы. Сократите тексты ячеек.")
                 .arg(name));
    // QSaveFile writes a temporary file beside the target and renames it over the target only when
    // everything was written, so a failure at any step leaves an existing file as it was.
    QSaveFile file(path);
    const auto failWrite = [&] {
        const QString reason = writeFailureReason(path, file, static_cast<qint64>(text.size()));
        file.cancelWriting();
        fail(QStringLiteral("Файл «%1» не удалось сохранить: %2.").arg(name, reason));
    };
    // Unbuffered: a write that fails (a full disk) must fail here; QSaveFile::commit() does not notice a
    // failed flush of its buffer and would rename an empty copy over the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failWrite();
    const qint64 size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size)
        failWrite();
    if (!file.commit())
        failWrite();
}

} // namespace talviro
