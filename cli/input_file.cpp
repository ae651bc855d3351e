#include "cli/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// Reads up to limit + 1 bytes (one more tells a text over the limit). A regular file's size is known:
// its bytes are read straight into the text, and a read that returns fewer than asked is its end.
std::string readAll(int fd, std::size_t limit, const struct stat *regular = nullptr)
{
    std::string bytes;
    std::size_t chunk = 65536;
    if (regular && regular->st_size >= 0)
        chunk = std::min(static_cast<std::size_t>(regular->st_size), limit) + 1;
    while (bytes.size() <= limit) {
        const std::size_t at = bytes.size();
        bytes.resize(at + chunk);
        const ssize_t got = ::read(fd, bytes.data() + at, chunk);
        const int error = errno;
        bytes.resize(at + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0 && error == EINTR)
            continue;
        if (got < 0)
            throw FileError{formatted(_("Не удаётся прочитать файл: %1"), {fileErrorText(error)})};
        if (got == 0 || (regular && static_cast<std::size_t>(got) < chunk))
            break;
        chunk = 65536;
    }
    if (bytes.size() > limit + 1)
        bytes.resize(limit + 1);
    return bytes;
}

} // namespace

bool hasExtension(std::string_view path, std::string_view extension)
{
    if (path.size() <= extension.size())
        return false;
    const std::string_view end = path.substr(path.size() - extension.size());
    return std::equal(end.begin(), end.end(), extension.begin(), [](char c, char e) {
        return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == e;
    });
}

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

std::string readInputFile(const std::string &path, std::size_t limit, std::int64_t *modified, bool listedAsFile)
{
    if (path == "-")
        return readAll(STDIN_FILENO, limit);
    // A look before opening: opening a named pipe or a device may block or act on the device.
    struct stat info {};
    if (!listedAsFile) {
        if (::stat(path.c_str(), &info) != 0)
            throw FileError{fileErrorText(errno)};
        requireRegular(info);
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        throw FileError{fileErrorText(errno)};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &info) != 0)
        throw FileError{fileErrorText(errno)};
    requireRegular(info); // the path may have been swapped since the look
    if (modified)
        *modified = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    return readAll(fd, limit, &info);
}

} // namespace cli
