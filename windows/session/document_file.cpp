#include "windows/session/document_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "sheets/document.h"
#include "windows/platform/atomic_file.h"
#include "windows/platform/user_error.h"

namespace talviro {

namespace {

QString shownName(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

void loadDocumentFile(const QString &path, sheets::TSheet &measurement, sheets::DocumentExtras &extras)
{
    const QString name = shownName(path);
    const QFileInfo info(path);
    if (!info.exists())
        throwUserError(QCoreApplication::translate("DocumentFile", "Файл «%1» не найден.").arg(name));
    if (info.isDir())
        throwUserError(QCoreApplication::translate("DocumentFile", "«%1» — это папка, а не файл.").arg(name));
    // A device or a pipe is no document, and opening a pipe would wait for a writer for ever.
    if (!info.isFile())
        throwUserError(QCoreApplication::translate("DocumentFile", "«%1» — это не обычный файл.").arg(name));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.error() == QFileDevice::PermissionsError || !info.isReadable())
            throwUserError(
                QCoreApplication::translate("DocumentFile", "Файл «%1» не удалось открыть: нет права чтения.")
                    .arg(name));
        throwUserError(QCoreApplication::translate("DocumentFile", "Файл «%1» не удалось открыть (%2).")
                           .arg(name, file.errorString()));
    }

    // The size is checked on what can be read, not on what the folder says, so a file that grows or a
    // device that reports no size is never read beyond the limit.
    const qint64 limit = static_cast<qint64>(sheets::kMaxDocumentBytes);
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        throwUserError(QCoreApplication::translate("DocumentFile", "Файл «%1» не удалось прочитать (%2).")
                           .arg(name, file.errorString()));
    if (bytes.size() > limit)
        throwUserError(QCoreApplication::translate(
                           "DocumentFile", "Файл «%1» не является таблицей измерений: он больше 1 МиБ.")
                           .arg(name));

    try {
        sheets::loadDocument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                             measurement, extras);
    } catch (const sheets::DocumentError &error) {
        // The core's sentence ("Строка 3: ...") continues ours after a colon.
        QString why = QString::fromStdString(error.what());
        if (!why.isEmpty())
            why[0] = why[0].toLower();
        throwUserError(
            QCoreApplication::translate("DocumentFile", "Файл «%1» не является таблицей измерений: %2")
                .arg(name, why));
    }
}

void saveDocumentFile(const QString &path, const sheets::TSheet &measurement,
                      const sheets::DocumentExtras &extras)
{
    const QString name = shownName(path);
    const std::string text = sheets::saveDocument(measurement, extras);
    // Opening refuses a document over the size limit, so such a file could never be read back.
    if (text.size() > sheets::kMaxDocumentBytes)
        throwUserError(QCoreApplication::translate(
                           "DocumentFile",
                           "Файл «%1» не сохранён: таблица заняла бы больше 1 МиБ, и открыть такой "
                           "файл программа не смогла бы. Сократите тексты ячеек.")
                           .arg(name));
    writeFileAtomically(
        path, QByteArray::fromStdString(text),
        QCoreApplication::translate("DocumentFile", "Файл «%1» не удалось сохранить").arg(name));
}

} // namespace talviro
