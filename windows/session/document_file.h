#pragma once
// The Open and Save commands' file side: reading and writing a measurement-sheet document.
//
// Errors: every failure throws UserError, a Russian sentence naming the file and the problem, ready for
// the window's error box. Nothing here shows a message itself.
#include <QString>

#include "sheets/document.h"
#include "sheets/sheet.h"

namespace talviro {

// Reads the document at path into rows 1-20 of the measurement sheet (row 0 of the file is ignored) and
// its records after the sheet (the work's details, the analysis choices, other keys) into extras.
// A missing or unreadable file, a folder, a file over sheets::kMaxDocumentBytes (checked before it is read
// whole) or a text that is not a document throws; the sheet and extras are then left exactly as they were.
void loadDocumentFile(const QString &path, sheets::TSheet &measurement, sheets::DocumentExtras &extras);

// Writes the measurement sheet and the extras as a document to path with writeFileAtomically: the file is
// complete or not replaced at all. Throws for a document over sheets::kMaxDocumentBytes (Open would refuse
// it) and for every failure of the write ("Файл «…» не удалось сохранить: <reason>.": a folder or not a
// regular file in the way, a missing or read-only folder, a full disk); an existing file at path is then left
// byte for byte as it was.
void saveDocumentFile(const QString &path, const sheets::TSheet &measurement,
                      const sheets::DocumentExtras &extras = {});

} // namespace talviro
