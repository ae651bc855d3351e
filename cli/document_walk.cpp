#include "cli/document_walk.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

#include "cli/input_file.h"
#include "cli/translation.h"

namespace cli {

namespace {

using FolderId = std::pair<dev_t, ino_t>;

// A document (*.csv) or a report carrying one (*.pdf).
bool isCheckedName(std::string_view name)
{
    return hasExtension(name, ".csv") || hasExtension(name, ".pdf");
}

class Walk {
public:
    DocumentList documents;

    void folder(const std::string &path, const struct stat &info)
    {
        const FolderId id{info.st_dev, info.st_ino};
        if (std::find(m_open.begin(), m_open.end(), id) != m_open.end()) {
            documents.add(path, _("Ссылка ведёт в папку, которая уже просматривается: петля символических ссылок."));
            return;
        }
        DIR *dir = ::opendir(path.c_str());
        if (dir == nullptr) {
            const int error = errno;
            documents.add(path, error == EACCES ? _("Нет прав на чтение папки.") : fileErrorText(error));
            return;
        }
        // The names in one buffer: a folder may hold thousands. Each keeps whether the folder says it is
        // a plain file, which then needs no stat here: reading it checks it again.
        std::string names;
        struct Span {
            std::uint64_t key; // eight bytes of the name past what all share, as a number that orders as they do
            std::size_t start, length;
            bool plainFile;
        };
        std::vector<Span> spans;
        while (const dirent *entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") {
                spans.push_back({0, names.size(), name.size(), entry->d_type == DT_REG});
                names += name;
            }
        }
        ::closedir(dir);
        const auto nameAt = [&names](const Span &span) { return std::string_view(names).substr(span.start, span.length); };
        // Names in a folder often start alike ("work-0…"): the keys are taken past the common start, and
        // only names whose keys are the same are compared whole.
        std::size_t common = spans.empty() ? 0 : spans.front().length;
        for (const Span &span : spans) {
            const std::string_view first = nameAt(spans.front()), name = nameAt(span);
            common = std::min(common, name.size());
            while (common > 0 && name.compare(0, common, first, 0, common) != 0)
                --common;
        }
        for (Span &span : spans)
            for (std::size_t b = common; b < common + sizeof span.key; ++b)
                span.key = (span.key << 8) | (b < span.length ? static_cast<unsigned char>(names[span.start + b]) : 0U);
        std::sort(spans.begin(), spans.end(), [&](const Span &a, const Span &b) {
            return a.key != b.key ? a.key < b.key : nameAt(a) < nameAt(b);
        });

        m_open.push_back(id);
        std::string child = path.ends_with('/') ? path : path + "/";
        const std::size_t prefix = child.size();
        for (const Span &span : spans) {
            const std::string_view name = nameAt(span);
            child.resize(prefix);
            child += name;
            if (span.plainFile)
                isCheckedName(name) ? documents.addListedFile(child) : void();
            else
                entry(child, isCheckedName(name));
        }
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
                documents.add(path, fileErrorText(error));
            return;
        }
        if (S_ISDIR(info.st_mode))
            folder(path, info);
        else if (isCsv)
            documents.add(path); // reading it tells a pipe or a device from a file
    }

private:
    std::vector<FolderId> m_open; // the folders being walked, outermost first
};

} // namespace

std::string DocumentList::path(std::size_t k) const
{
    const Run &run = *(std::upper_bound(m_runs.begin(), m_runs.end(), k,
                                        [](std::size_t d, const Run &r) { return d < r.first; }) -
                       1);
    const std::size_t begin = k == run.first ? 0 : m_ends[k - 1];
    std::string path;
    path.reserve(run.folderEnd - run.folderBegin + m_ends[k] - begin);
    path.append(m_folders, run.folderBegin, run.folderEnd - run.folderBegin);
    path.append(m_names, run.base + begin, m_ends[k] - begin);
    return path;
}

const std::string *DocumentList::problem(std::size_t k) const
{
    const auto at = std::lower_bound(m_problems.begin(), m_problems.end(), k,
                                     [](const auto &entry, std::size_t d) { return entry.first < d; });
    return at != m_problems.end() && at->first == k ? &at->second : nullptr;
}

void DocumentList::shrinkToFit()
{
    m_names.shrink_to_fit();
    m_ends.shrink_to_fit();
    m_runs.shrink_to_fit();
    m_folders.shrink_to_fit();
    m_listedAsFile.shrink_to_fit();
}

void DocumentList::setFolder(std::string_view folder)
{
    m_folder = folder;
}

void DocumentList::add(std::string_view path)
{
    const std::string_view folder =
        path.starts_with(m_folder) ? std::string_view(m_folder) : std::string_view();
    const std::string_view name = path.substr(folder.size());
    const Run *last = m_runs.empty() ? nullptr : &m_runs.back();
    const auto sameFolder = [&] {
        const std::size_t length = last->folderEnd - last->folderBegin;
        return std::string_view(m_folders).substr(last->folderBegin, length) == folder;
    };
    // A run's ends count from its base in 32 bits; past that, the next run starts.
    if (last == nullptr || !sameFolder() || m_names.size() + name.size() - last->base > UINT32_MAX) {
        m_runs.push_back({size(), m_names.size(), m_folders.size(), m_folders.size() + folder.size()});
        m_folders += folder;
    }
    m_names += name;
    m_ends.push_back(static_cast<std::uint32_t>(m_names.size() - m_runs.back().base));
    m_listedAsFile.push_back(false);
}

void DocumentList::add(std::string_view path, std::string problem)
{
    m_problems.emplace_back(size(), std::move(problem));
    add(path);
}

void DocumentList::addListedFile(std::string_view path)
{
    add(path);
    m_listedAsFile.back() = true;
}

DocumentList collectDocuments(const std::vector<std::string> &paths)
{
    Walk walk;
    for (const std::string &path : paths) {
        struct stat info {};
        if (path != "-" && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            walk.documents.setFolder(path.ends_with('/') ? path : path + "/");
            walk.folder(path, info);
        } else
            walk.documents.add(path); // a file, stdin, or one that fails when read
    }
    walk.documents.shrinkToFit();
    return std::move(walk.documents);
}

} // namespace cli
