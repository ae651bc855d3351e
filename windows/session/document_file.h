#pragma once
// The Open and Save commands' file side: reading and writing a measurement-sheet document.
//
// Errors: every failure throws std::runtime_error whose what() is a Russian sentence (UTF-8) naming the
// file and the problem, ready for the window's error box. Nothing here shows a message itself.
#include <QString>

#include "sheets/sheet.h"

namespace talviro {

// Reads the document at path into rows 1-20 of the measurement sheet (row 0 of the file is ignored).
// A missing or unreadable file, a folder, a file over sheets::kMaxDocumentBytes (checked before it is read
// whole) or a text that is not a document throws; the sheet is then left exactly as it was.
void loadDocumentFile(const QString &path, sheets::TSheet &measurement);

// Writes the measurement sheet as a document to path, atomically: the file is complete or not replaced
// at all. A folder that is not writable, a full disk or a path that is a folder throws; an existing file
// at path is then left intact.
void saveDocumentFile(const QString &path, const sheets::TSheet &measurement);

} // namespace talviro
