#pragma once
// Reading the files a student hands in: a document, a profile, or standard input ("-"). Every text in
// them may be hostile, so a path that is not a plain file (a folder, a named pipe, a device, a socket) is
// refused before it is opened, and nothing is read past the size limit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cli {

// Why a file cannot be read: a Russian sentence ("Нет такого файла.").
struct FileError {
    std::string message;
};

// The file's bytes, at most limit + 1 of them (one past the limit, which the reader of the text then
// rejects). "-" reads standard input, whatever it is. Throws FileError.
std::string readInputFile(const std::string &path, std::size_t limit);
// The same, and the file's time of last change (seconds since 1970) in *modified, left as it is for
// standard input. listedAsFile: its folder's listing has just said it is a plain file, which stands for
// the look before it is opened; it is still opened without waiting, and refused after, if it is not one.
std::string readInputFile(const std::string &path, std::size_t limit, std::int64_t *modified,
                          bool listedAsFile = false);

// Whether the path ends in the extension (given in lower case: ".csv"), its letters in either case, after a
// name of its own.
bool hasExtension(std::string_view path, std::string_view extension);

// The sentence of a failed system call on a file, for errno.
std::string fileErrorText(int error);

} // namespace cli
