/*
 * Finds the department profile and reads it into a LoadedProfile that the caller can use whatever
 * happened. The candidates are tried in order and the first one that exists decides the outcome:
 * if it is not a regular file, cannot be opened or does not parse, the reason goes into failure
 * and the later candidates are not tried. Nothing is shown to the user here; the texts are only
 * handed back.
 */
#include "windows/session/department_profile_file.h"
#include "windows/platform/core_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talviro {

namespace {

// What a profile that is not a regular file is, for the message; empty for a regular file.
QString notAFile(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QCoreApplication::translate("DepartmentProfileFile", "это папка, а не файл.");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("DepartmentProfileFile", "это именованный канал, а не файл.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("DepartmentProfileFile", "это устройство, а не файл.");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("DepartmentProfileFile", "это сокет, а не файл.");
    return QCoreApplication::translate("DepartmentProfileFile", "это не обычный файл.");
}

// why has to be a whole sentence with its full stop, since the next sentence follows it directly.
QString unreadable(const QString &shown, const QString &why)
{
    return QCoreApplication::translate("DepartmentProfileFile",
                                       "Профиль кафедры «%1» не прочитан: %2 Программа работает без него.")
        .arg(shown, why);
}

} // namespace

QStringList departmentProfileCandidates()
{
    QStringList candidates;
    // The user's own folder comes first in Qt's list, so a profile there hides the system's one.
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        candidates << QDir(folder).filePath(QStringLiteral("talviro/profile.ini"));
    return candidates;
}

LoadedProfile loadDepartmentProfile()
{
    LoadedProfile loaded;
    for (const QString &candidate : departmentProfileCandidates()) {
        // The type is checked before the file is opened (opening a named pipe would wait for a writer),
        // and again on what was opened, without waiting, in case the name was replaced in between.
        const QByteArray name = QFile::encodeName(candidate);
        struct stat info {};
        // stat() follows links, so a link to a regular file counts as that file. Any failure of
        // the call passes on to the next candidate.
        if (::stat(name.constData(), &info) != 0)
            continue; // none here (a link to nothing included)
        // Set before the checks, so path names the file also when reading it fails.
        loaded.path = candidate;
        const QString shown = QDir::toNativeSeparators(candidate);
        if (const QString what = notAFile(info.st_mode); !what.isEmpty()) {
            loaded.failure = unreadable(shown, what);
            return loaded;
        }
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // Saved at once, because later calls may overwrite errno before the message is made.
        const int openError = errno;
        QFile file;
        if (fd >= 0) {
            if (::fstat(fd, &info) != 0 || !notAFile(info.st_mode).isEmpty()) {
                ::close(fd);
                loaded.failure = unreadable(shown, notAFile(info.st_mode));
                return loaded;
            }
            // AutoCloseHandle hands the descriptor to file, which closes it on every return below.
            file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        }
        // Covers both failures: the system's open(), explained by the saved errno, and QFile's,
        // explained by its own error text.
        if (!file.isOpen()) {
            loaded.failure = QCoreApplication::translate("DepartmentProfileFile",
                                                         "Профиль кафедры «%1» не удалось открыть (%2).")
                                 .arg(shown, fd < 0 ? QString::fromLocal8Bit(std::strerror(openError))
                                                    : file.errorString());
            return loaded;
        }
        // One byte over the limit is enough to tell a file that is too long from one of exactly
        // the allowed size, without reading all of it.
        const QByteArray bytes = file.read(static_cast<qint64>(sheets::kMaxProfileBytes) + 1);
        try {
            loaded.profile = sheets::readDepartmentProfile(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            const QStringList notes = coreTexts(loaded.profile.notes);
            if (!notes.isEmpty())
                loaded.notice = QCoreApplication::translate("DepartmentProfileFile", "Профиль кафедры «%1»: %2").arg(shown, notes.join(QLatin1Char(' ')));
        } catch (const sheets::ProfileError &error) {
            // The reason continues a sentence after a colon, hence the small first letter; the
            // check guards the index on an empty text.
            QString why = coreText(error.text());
            if (!why.isEmpty())
                why[0] = why[0].toLower();
            // The exception came before the assignment to loaded.profile, so the defaults are
            // still in place.
            loaded.failure = unreadable(shown, why);
        }
        return loaded;
    }
    // No candidate exists: the defaults, with path, failure and notice all empty.
    return loaded;
}

} // namespace talviro
