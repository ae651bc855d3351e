#pragma once
// The documents of a recheck: the PATHs given, a folder standing for its *.csv documents and *.pdf reports (in its subfolders
// too). A folder is walked in name order, byte by byte, each subfolder where its name falls; a symbolic
// link to a folder is followed unless it leads back into a folder being walked.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

// The documents of a batch in order: their paths, as given or as the folder's path and the names below
// it, and for some a problem the walk found already. Held compactly, one buffer for all the paths, since a
// batch may hold thousands and they are kept for the whole run.
class DocumentList {
public:
    std::size_t size() const { return m_ends.size(); }
    std::string path(std::size_t k) const;
    // Why document k cannot be read, when the walk found that already; nullptr otherwise.
    const std::string *problem(std::size_t k) const;

    void add(std::string_view path);
    void add(std::string_view path, std::string problem);
    // Gives back what the buffers hold beyond the paths, once every one is added.
    void shrinkToFit();

private:
    std::string m_paths;                                     // every path, one after another
    std::vector<std::size_t> m_ends;                         // where each path ends in m_paths
    std::vector<std::pair<std::size_t, std::string>> m_problems; // by document, ascending
};

// Every document of the PATHs in order. Entries that stop the walk of their own (a link loop, a folder
// that cannot be read, a *.csv or *.pdf that cannot be examined) are documents with their problem, so they have a
// line in the report; other names are skipped.
DocumentList collectDocuments(const std::vector<std::string> &paths);

} // namespace cli
