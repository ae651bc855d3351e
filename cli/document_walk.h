#pragma once
// The documents of a recheck: the PATHs given, a folder standing for its *.csv files (in its subfolders
// too). A folder is walked in name order, byte by byte, each subfolder where its name falls; a symbolic
// link to a folder is followed unless it leads back into a folder being walked.
#include <optional>
#include <string>
#include <vector>

namespace cli {

struct DocumentSource {
    std::string path;                   // as given, or the folder's path and the names below it
    std::optional<std::string> problem; // why it cannot be read, when the walk found that already
};

// Every document source in order. Entries that stop the walk of their own (a link loop, a folder that
// cannot be read, a *.csv that cannot be examined) are sources with their problem, so they have a line in
// the report; other names that are not *.csv are skipped.
std::vector<DocumentSource> collectDocuments(const std::vector<std::string> &paths);

} // namespace cli
