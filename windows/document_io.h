#pragma once
// The Open and Save commands' file side: reading and writing a measurement-sheet document, and the two
// file dialogs each working window owns.
//
// Errors: every failure throws windows::UserError, a Russian sentence naming the file and the problem,
// ready for the window's error box. Nothing here shows a message itself.
#include <QString>

#include "sheets/sheet.h"

class QFileDialog;
class QWidget;

// Reads the document at path into rows 1-20 of the measurement sheet (row 0 of the file is ignored).
// A missing or unreadable file, a folder, a file over sheets::kMaxDocumentBytes (checked before it is read
// whole) or a text that is not a document throws; the sheet is then left exactly as it was.
void loadDocumentFile(const QString &path, sheets::TSheet &measurement);

// Writes the measurement sheet as a document to path with writeFileAtomically: the file is complete or
// not replaced at all. Throws for a document over sheets::kMaxDocumentBytes (Open would refuse it) and
// for every failure of the write ("Файл «…» не удалось сохранить: <reason>.": a folder or not a regular
// file in the way, a missing or read-only folder, a full disk); an existing file at path is then left
// byte for byte as it was.
void saveDocumentFile(const QString &path, const sheets::TSheet &measurement);

// The window's OpenDialog1 / SaveDialog1: created as children of parent (so they live as long as the
// window), object names "OpenDialog1" / "SaveDialog1", filter "Таблицы измерений (*.csv)" plus all
// files. The save dialog adds the suffix csv to a bare name and asks the standard question before
// overwriting it. Call once per window and keep the pointer.
QFileDialog *createOpenDialog(QWidget *parent);
QFileDialog *createSaveDialog(QWidget *parent);

// The window's dialog kept in `dialog`, made on first use: building one costs more than the rest of a
// window, and most sessions never open a file. Once made, it stays with the window and keeps the last name.
QFileDialog *openDialogOf(QWidget *window, QFileDialog *&dialog);
QFileDialog *saveDialogOf(QWidget *window, QFileDialog *&dialog);

// Runs one of those dialogs modally, preselecting the name it confirmed last time. Returns the chosen
// full file name, or an empty string when the user cancelled.
QString runDocumentDialog(QFileDialog *dialog);
