#include "cli/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/translation.h"

namespace cli {

namespace {

// Refuses what is not a regular file, naming what it is.
void requireRegular(const struct stat &info)
{
    if (S_ISREG(info.st_mode))
        return;
    if (S_ISDIR(info.st_mode))
        throw FileError{_("Это папка, а не файл.")};
    if (S_ISFIFO(info.st_mode))
        throw FileError{_("Это именованный канал, а не файл.")};
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        throw FileError{_("Это устройство, а не файл.")};
    if (S_ISSOCK(info.st_mode))
        throw FileError{_("Это сокет, а не файл.")};
    throw FileError{_("Это не обычный файл.")};
}

std::string readAll(int fd, std::size_t limit)
{
    std::string bytes;
    char buffer[65536];
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileError{formatted(_("Не удаётся прочитать файл: %1"), {fileErrorText(errno)})};
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (bytes.size() > limit + 1)
        bytes.resize(limit + 1);
    return bytes;
}

} // namespace

std::string fileErrorText(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return _("Нет такого файла.");
    case EACCES:
    case EPERM:
        return _("Нет прав на чтение файла.");
    case ELOOP:
        return _("Символические ссылки образуют петлю.");
    case EISDIR:
        return _("Это папка, а не файл.");
    case ENAMETOOLONG:
        return _("Слишком длинный путь.");
    default:
        return formatted(_("Ошибка ввода-вывода (%1)."), {std::strerror(error)});
    }
}

std::string readInputFile(const std::string &path, std::size_t limit)
{
    return readInputFile(path, limit, nullptr);
}

std::string readInputFile(const std::string &path, std::size_t limit, std::int64_t *modified)
{
    if (path == "-")
        return readAll(STDIN_FILENO, limit);
    // stat before open: opening a named pipe or a device may block or act on the device.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        throw FileError{fileErrorText(errno)};
    requireRegular(info);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        throw FileError{fileErrorText(errno)};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &info) != 0)
        throw FileError{fileErrorText(errno)};
    requireRegular(info); // the path may have been swapped since the stat
    if (modified)
        *modified = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    return readAll(fd, limit);
}

} // namespace cli
