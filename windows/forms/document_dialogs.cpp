/*
 * Builds the Open and Save dialogs and runs them to get a file name; reading and writing the file
 * is left to the caller. A window keeps a pointer to each dialog, has openDialogOf() or
 * saveDialogOf() fill it on first use, and passes the dialog to runDocumentDialog(). The last
 * confirmed name is stored on the dialog object, so Open and Save remember theirs separately.
 */
#include "windows/forms/document_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace talviro {

namespace {

const char *const kDocumentFilter = QT_TRANSLATE_NOOP("DocumentDialogs", "Таблицы измерений (*.csv)");
// The program's own documents: a type of their own, so plain CSV files keep opening in the spreadsheet.
const char *const kOwnDocumentFilter =
    QT_TRANSLATE_NOOP("DocumentDialogs", "Таблицы измерений Тальвиро (*.talviro.csv)");
const char *const kAllFilesFilter = QT_TRANSLATE_NOOP("DocumentDialogs", "Все файлы (*)");

// The context must equal the one in the QT_TRANSLATE_NOOP marks above, or the translation is not
// found.
QString filter(const char *text)
{
    return QCoreApplication::translate("DocumentDialogs", text);
}

QFileDialog *createDocumentDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &name)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(name);
    dialog->setAcceptMode(mode);
    // Opening demands a file that exists, while saving must accept a new name.
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptOpen)
        dialog->setNameFilters({filter(kDocumentFilter), filter(kAllFilesFilter)});
    else
        dialog->setNameFilters(
            {filter(kOwnDocumentFilter), filter(kDocumentFilter), filter(kAllFilesFilter)});
    return dialog;
}

} // namespace

QFileDialog *openDialogOf(QWidget *window, QFileDialog *&dialog)
{
    // The window counts as parent on the first call alone; the pointer must not be used after that
    // window is gone.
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

QString runDocumentDialog(QFileDialog *dialog, const QString &documentPath)
{
    static const char *const kLastName = "talviroLastName";
    // The document's path wins over the remembered name. With neither, the dialog keeps its own
    // folder and selection.
    const QString last = documentPath.isEmpty() ? dialog->property(kLastName).toString() : documentPath;
    if (!last.isEmpty()) {
        const QFileInfo info(last);
        dialog->setDirectory(info.absolutePath());
        dialog->selectFile(info.absoluteFilePath());
    }
    if (dialog->exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string, the same as a cancel, if the list is empty.
    const QString chosen = dialog->selectedFiles().value(0);
    // Reached after a confirmation, so a cancelled dialog keeps the earlier name.
    dialog->setProperty(kLastName, chosen);
    return chosen;
}

QFileDialog *createOpenDialog(QWidget *parent)
{
    return createDocumentDialog(parent, QFileDialog::AcceptOpen, QStringLiteral("OpenDialog1"));
}

QFileDialog *createSaveDialog(QWidget *parent)
{
    QFileDialog *dialog =
        createDocumentDialog(parent, QFileDialog::AcceptSave, QStringLiteral("SaveDialog1"));
    dialog->setDefaultSuffix(QStringLiteral("talviro.csv")); // added to a name without a dot
    // The overwrite question is QFileDialog's own: it is asked unless DontConfirmOverwrite is set.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    return dialog;
}

} // namespace talviro
