#pragma once
// The documents of a recheck: the PATHs given, a folder standing for its *.csv documents and *.pdf reports (in its subfolders
// too). A folder is walked in name order, byte by byte, each subfolder where its name falls; a symbolic
// link to a folder is followed unless it leads back into a folder being walked.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

// The documents of a batch in order: their paths, as given or as the folder's path and the names below
// it, and for some a problem the walk found already. Held compactly, since a batch may hold thousands and
// they are kept for the whole run: the part of each path past its folder in one buffer, the folders' paths
// once each.
class DocumentList {
public:
    std::size_t size() const { return m_ends.size(); }
    std::string path(std::size_t k) const;
    // Why document k cannot be read, when the walk found that already; nullptr otherwise.
    const std::string *problem(std::size_t k) const;
    // Whether its folder's listing said document k is a plain file (not a link, a pipe or a device).
    bool listedAsFile(std::size_t k) const { return m_listedAsFile[k]; }

    // The paths added next start with folder (a folder's path and a '/'), those that do not with none.
    void setFolder(std::string_view folder);
    void add(std::string_view path);
    void add(std::string_view path, std::string problem);
    void addListedFile(std::string_view path);
    // Gives back what the buffers hold beyond the paths, once every one is added.
    void shrinkToFit();

private:
    // Documents one after another whose paths start with the same folder.
    struct Run {
        std::size_t first;                  // its first document
        std::size_t base;                   // where its names start in m_names
        std::size_t folderBegin, folderEnd; // its folder in m_folders
    };

    std::string m_names;               // each path past its folder, one after another
    std::vector<std::uint32_t> m_ends; // where each ends in m_names, counted from its run's base
    std::vector<Run> m_runs;
    std::string m_folders;
    std::string m_folder;                                        // of the paths added next
    std::vector<std::pair<std::size_t, std::string>> m_problems; // by document, ascending
    std::vector<bool> m_listedAsFile;
};

// Every document of the PATHs in order. Entries that stop the walk of their own (a link loop, a folder
// that cannot be read, a *.csv or *.pdf that cannot be examined) are documents with their problem, so they have a
// line in the report; other names are skipped.
DocumentList collectDocuments(const std::vector<std::string> &paths);

} // namespace cli
