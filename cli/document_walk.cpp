#include "cli/document_walk.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "cli/input_file.h"

namespace cli {

namespace {

using FolderId = std::pair<dev_t, ino_t>;

bool hasCsvExtension(const std::string &name)
{
    if (name.size() <= 4)
        return false;
    std::string extension = name.substr(name.size() - 4);
    for (char &c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return extension == ".csv";
}

class Walk {
public:
    std::vector<DocumentSource> sources;

    void folder(const std::string &path, const struct stat &info)
    {
        const FolderId id{info.st_dev, info.st_ino};
        if (std::find(m_open.begin(), m_open.end(), id) != m_open.end()) {
            sources.push_back({path, "Ссылка ведёт в папку, которая уже просматривается: петля символических ссылок."});
            return;
        }
        DIR *dir = ::opendir(path.c_str());
        if (dir == nullptr) {
            const int error = errno;
            sources.push_back({path, error == EACCES ? "Нет прав на чтение папки." : fileErrorText(error)});
            return;
        }
        std::vector<std::string> names;
        while (const dirent *entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
        std::sort(names.begin(), names.end());

        m_open.push_back(id);
        const std::string prefix = path.ends_with('/') ? path : path + "/";
        for (const std::string &name : names)
            entry(prefix + name, hasCsvExtension(name));
        m_open.pop_back();
    }

    void entry(const std::string &path, bool isCsv)
    {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            const int error = errno;
            // A link loop may stand for a folder as well as for a document; a dangling link or an
            // unreadable entry matters only where a document would be.
            if (error == ELOOP || isCsv)
                sources.push_back({path, fileErrorText(error)});
            return;
        }
        if (S_ISDIR(info.st_mode))
            folder(path, info);
        else if (isCsv)
            sources.push_back({path, std::nullopt}); // reading it tells a pipe or a device from a file
    }

private:
    std::vector<FolderId> m_open; // the folders being walked, outermost first
};

} // namespace

std::vector<DocumentSource> collectDocuments(const std::vector<std::string> &paths)
{
    Walk walk;
    for (const std::string &path : paths) {
        struct stat info {};
        if (path != "-" && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            walk.folder(path, info);
        else
            walk.sources.push_back({path, std::nullopt}); // a file, stdin, or one that fails when read
    }
    return std::move(walk.sources);
}

} // namespace cli
