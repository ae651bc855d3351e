#pragma once
// Writing a whole file so that a failure never costs the file it replaces: the bytes go to a temporary
// file beside the target, which is renamed over the target only once every byte is on the disk.
#include <QByteArray>
#include <QString>

namespace talviro {

// Writes bytes to path atomically: afterwards path holds exactly bytes, or an existing file at path is
// left byte for byte as it was and no temporary file stays behind. A path that is a folder or an existing
// file that is not a regular one (a device, a pipe) is refused before anything is written.
//
// A failure throws UserError "<failure>: <reason>.", where failure is the caller's start of the sentence
// naming the file (e.g. "Файл «…» не удалось сохранить") and the reason is one a user can act on: the
// path is a folder or not a regular file, the folder does not exist, the disk is full, there is no right
// to write into the folder, or the system's own description of the error.
void writeFileAtomically(const QString &path, const QByteArray &bytes, const QString &failure);

} // namespace talviro
