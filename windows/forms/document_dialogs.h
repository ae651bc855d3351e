#pragma once
// The file dialogs of the work commands: Open and Save of a measurement-sheet document.
class QFileDialog;
#include <QString>

class QWidget;

namespace talviro {

// The window's OpenDialog1 / SaveDialog1: created as children of parent (so they live as long as the
// window), object names "OpenDialog1" / "SaveDialog1". Open shows any "Таблицы измерений (*.csv)" plus
// all files; Save proposes the program's own "*.talviro.csv" first, adds the suffix talviro.csv to a bare
// name and asks the standard question before overwriting it. Call once per window and keep the pointer.
QFileDialog *createOpenDialog(QWidget *parent);
QFileDialog *createSaveDialog(QWidget *parent);

// The window's dialog kept in `dialog`, made on first use: building one costs more than the rest of a
// window, and most sessions never open a file. Once made, it stays with the window and keeps the last name.
QFileDialog *openDialogOf(QWidget *window, QFileDialog *&dialog);
QFileDialog *saveDialogOf(QWidget *window, QFileDialog *&dialog);

// Runs one of those dialogs modally. It starts in the folder of documentPath (the session's document)
// with that name preselected when there is one, else with the name it confirmed last time. Returns the
// chosen full file name, or an empty string when the user cancelled.
QString runDocumentDialog(QFileDialog *dialog, const QString &documentPath = QString());

} // namespace talviro
