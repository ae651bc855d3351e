#pragma once
// Text that reaches the teacher's terminal. Every text of a student's file may hold control characters
// (an ESC starts a sequence that changes the window title or clears the screen, a BEL rings) or
// bidirectional controls that reorder what is shown; none of them is written as it is.
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace cli {

// The text with C0 and C1 control characters, DEL, the bidirectional controls (U+200E, U+200F,
// U+202A–U+202E, U+2066–U+2069) and bytes that are not UTF-8 written as escapes (\t, \r, \n, \e, \xHH,
// \u0085, \u202e), and a backslash as \\, so a field shows on a terminal as it is.
std::string terminalSafe(std::string_view text);

// The text without its bidirectional controls, for a cell a spreadsheet shows.
std::string withoutBidiControls(std::string_view text);

// A stream buffer that escapes what it passes on to another as terminalSafe does, except that line
// ends pass and a backslash stays single: the program's own lines keep their form, and a field escaped
// already is not escaped twice. Text is passed on a line at a time and at each flush; a write that
// fails makes the stream fail.
class TerminalSafeBuffer : public std::streambuf {
public:
    explicit TerminalSafeBuffer(std::streambuf *target) : m_target(target) {}
    ~TerminalSafeBuffer() override;
    TerminalSafeBuffer(const TerminalSafeBuffer &) = delete;
    TerminalSafeBuffer &operator=(const TerminalSafeBuffer &) = delete;

    // Passes on whole lines that escaping would leave as they are (see writeEscapedLines) without
    // looking at each byte; false once a write has failed.
    bool passOnUnchanged(std::string_view lines);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *text, std::streamsize count) override;
    int sync() override;

private:
    bool passOn(bool all); // writes the pending text up to its last line end (all: every byte)
    void passOnEscaped(std::string_view text);

    std::streambuf *m_target;
    std::string m_pending;
    bool m_failed = false;
};

// Writes whole lines the program has made of its own texts and of fields terminalSafe() has escaped,
// cut only between characters: escaping leaves them as they are, so a TerminalSafeBuffer of the stream
// passes them on without looking at each byte.
void writeEscapedLines(std::ostream &out, std::string_view lines);

// Puts a TerminalSafeBuffer between a stream and its buffer for as long as it lives.
class TerminalSafeStream {
public:
    explicit TerminalSafeStream(std::ostream &stream);
    ~TerminalSafeStream();
    TerminalSafeStream(const TerminalSafeStream &) = delete;
    TerminalSafeStream &operator=(const TerminalSafeStream &) = delete;

private:
    std::ostream &m_stream;
    std::streambuf *m_original;
    TerminalSafeBuffer m_buffer;
};

} // namespace cli
