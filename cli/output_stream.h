#pragma once
// Standard output, checked: output that cannot be written (a full disk, /dev/full, a closed stdout, a
// reader that went away) is never a success. std::cout writes through a buffer of our own straight to
// descriptor 1, which keeps the first error of any write; the run then ends with a sentence on stderr
// and exit code 2.
#include <optional>
#include <streambuf>
#include <string>

namespace cli {

// The exit code of a run whose output could not be written.
constexpr int kOutputFailed = 2;

// Occupies a closed standard input or error with /dev/null, so no file the run opens later takes its
// place (and its messages or reads). Returns whether standard output is open: when it is not, nothing
// the run would print can be written, and standardOutputFailure() says so.
bool prepareStandardStreams();

// Puts the checked buffer under std::cout for as long as it lives.
class StandardOutput {
public:
    StandardOutput();
    ~StandardOutput();
    StandardOutput(const StandardOutput &) = delete;
    StandardOutput &operator=(const StandardOutput &) = delete;

    // The end of every run: flushes and closes standard output; when anything could not be written,
    // says so on stderr and returns kOutputFailed, else code.
    int finish(int code);

private:
    std::streambuf *m_original;
};

// Flushes std::cout. The sentence that says why standard output could not be written, or nothing.
std::optional<std::string> standardOutputFailure();

} // namespace cli
