#include "windows/document_io.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <string>

#include "sheets/document.h"
#include "windows/atomic_file.h"
#include "windows/user_error.h"

using windows::throwUserError;

namespace {

const QString kDocumentFilter = QStringLiteral("Таблицы измерений (*.csv)");
const QString kAllFilesFilter = QStringLiteral("Все файлы (*)");

QString shownName(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QFileDialog *createDocumentDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &name)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(name);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilters({kDocumentFilter, kAllFilesFilter});
    return dialog;
}

} // namespace

void loadDocumentFile(const QString &path, sheets::TSheet &measurement)
{
    const QString name = shownName(path);
    const QFileInfo info(path);
    if (!info.exists())
        throwUserError(QStringLiteral("Файл «%1» не найден.").arg(name));
    if (info.isDir())
        throwUserError(QStringLiteral("«%1» — это папка, а не файл.").arg(name));
    // A device or a pipe is no document, and opening a pipe would wait for a writer for ever.
    if (!info.isFile())
        throwUserError(QStringLiteral("«%1» — это не обычный файл.").arg(name));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.error() == QFileDevice::PermissionsError || !info.isReadable())
            throwUserError(QStringLiteral("Файл «%1» не удалось открыть: нет права чтения.").arg(name));
        throwUserError(QStringLiteral("Файл «%1» не удалось открыть (%2).").arg(name, file.errorString()));
    }

    // The size is checked on what can be read, not on what the folder says, so a file that grows or a
    // device that reports no size is never read beyond the limit.
    const qint64 limit = static_cast<qint64>(sheets::kMaxDocumentBytes);
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        throwUserError(QStringLiteral("Файл «%1» не удалось прочитать (%2).").arg(name, file.errorString()));
    if (bytes.size() > limit)
        throwUserError(
            QStringLiteral("Файл «%1» не является таблицей измерений: он больше 1 МиБ.").arg(name));

    try {
        sheets::loadDocument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                             measurement);
    } catch (const sheets::DocumentError &error) {
        // The core's sentence ("Строка 3: ...") continues ours after a colon.
        QString why = QString::fromStdString(error.what());
        if (!why.isEmpty())
            why[0] = why[0].toLower();
        throwUserError(QStringLiteral("Файл «%1» не является таблицей измерений: %2").arg(name, why));
    }
}

void saveDocumentFile(const QString &path, const sheets::TSheet &measurement)
{
    const QString name = shownName(path);
    const std::string text = sheets::saveDocument(measurement);
    // Opening refuses a document over the size limit, so such a file could never be read back.
    if (text.size() > sheets::kMaxDocumentBytes)
        throwUserError(
            QStringLiteral("Файл «%1» не сохранён: таблица заняла бы больше 1 МиБ, и открыть такой "
                           "файл программа не смогла бы. Сократите тексты ячеек.")
                .arg(name));
    windows::writeFileAtomically(path, QByteArray::fromStdString(text),
                                 QStringLiteral("Файл «%1» не удалось сохранить").arg(name));
}

QFileDialog *openDialogOf(QWidget *window, QFileDialog *&dialog)
{
    if (!dialog)
        dialog = createOpenDialog(window);
    return dialog;
}

QFileDialog *saveDialogOf(QWidget *window, QFileDialog *&dialog)
{
    if (!dialog)
        dialog = createSaveDialog(window);
    return dialog;
}

QString runDocumentDialog(QFileDialog *dialog)
{
    static const char *const kLastName = "talviroLastName";
    const QString last = dialog->property(kLastName).toString();
    if (!last.isEmpty())
        dialog->selectFile(last);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    const QString chosen = dialog->selectedFiles().value(0);
    dialog->setProperty(kLastName, chosen);
    return chosen;
}

QFileDialog *createOpenDialog(QWidget *parent)
{
    return createDocumentDialog(parent, QFileDialog::AcceptOpen, QStringLiteral("OpenDialog1"));
}

QFileDialog *createSaveDialog(QWidget *parent)
{
    QFileDialog *dialog = createDocumentDialog(parent, QFileDialog::AcceptSave, QStringLiteral("SaveDialog1"));
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    // The overwrite question is QFileDialog's own: it is asked unless DontConfirmOverwrite is set.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    return dialog;
}
