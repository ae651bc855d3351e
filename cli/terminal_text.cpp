#include "cli/terminal_text.h"

#include <cstdio>

#include "cli/json_writer.h"

namespace cli {

namespace {

// The code point of a bidirectional control at the start of text (all are three bytes), or 0.
unsigned bidiControl(std::string_view text)
{
    if (text.size() < 3 || static_cast<unsigned char>(text[0]) != 0xE2)
        return 0;
    const auto b1 = static_cast<unsigned char>(text[1]), b2 = static_cast<unsigned char>(text[2]);
    if ((b1 != 0x80 && b1 != 0x81) || (b2 & 0xC0) != 0x80)
        return 0;
    const unsigned code = 0x2000u + ((b1 & 0x3Fu) << 6) + (b2 & 0x3Fu);
    if (code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069))
        return code;
    return 0;
}

enum class Escape { Field, Stream };

// Appends the first character of text, escaped as needed, and returns how many bytes it took.
std::size_t appendCharacter(std::string &out, std::string_view text, Escape how)
{
    const auto c = static_cast<unsigned char>(text.front());
    const std::size_t length = utf8Length(text);
    char escaped[16];
    if (length == 0) {
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        out += escaped;
        return 1;
    }
    if (c == '\\')
        out += how == Escape::Field ? "\\\\" : "\\";
    else if (c == '\n')
        out += how == Escape::Field ? "\\n" : "\n";
    else if (c == '\t')
        out += "\\t";
    else if (c == '\r')
        out += "\\r";
    else if (c == 0x1B)
        out += "\\e";
    else if (c < 0x20 || c == 0x7F) {
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        out += escaped;
    } else if (c == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(text[1]));
        out += escaped;
    } else if (const unsigned code = bidiControl(text)) {
        std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
        out += escaped;
    } else {
        out.append(text.substr(0, length));
    }
    return length;
}

// The length of the text's first run that appendCharacter would copy unchanged: printable ASCII, and
// two-byte characters from U+00A0 (± and Cyrillic among them), none of which is a control.
std::size_t plainRun(std::string_view text, Escape how)
{
    std::size_t k = 0;
    while (k < text.size()) {
        const auto c = static_cast<unsigned char>(text[k]);
        if (c >= 0x20 && c < 0x7F && (c != '\\' || how == Escape::Stream))
            ++k;
        else if (c == '\n' && how == Escape::Stream)
            ++k;
        else if (c >= 0xC2 && c <= 0xDF && k + 1 < text.size() && (static_cast<unsigned char>(text[k + 1]) & 0xC0) == 0x80 &&
                 (c != 0xC2 || static_cast<unsigned char>(text[k + 1]) >= 0xA0))
            k += 2;
        else
            break;
    }
    return k;
}

// Hands the text on to put() as it is to be written: its plain runs as they are, each character that
// needs an escape as its escape. Stops once put() returns false.
template <typename Put>
void forEachEscapedPiece(std::string_view text, Escape how, Put put)
{
    std::string escape;
    while (!text.empty()) {
        std::size_t length = plainRun(text, how);
        std::string_view piece = text.substr(0, length);
        if (length == 0) {
            escape.clear();
            length = appendCharacter(escape, text, how);
            piece = escape;
        }
        if (!put(piece))
            return;
        text.remove_prefix(length);
    }
}

std::string escaped(std::string_view text, Escape how)
{
    std::string safe;
    safe.reserve(text.size());
    forEachEscapedPiece(text, how, [&safe](std::string_view piece) {
        safe += piece;
        return true;
    });
    return safe;
}

} // namespace

std::string terminalSafe(std::string_view text) { return escaped(text, Escape::Field); }

std::string withoutBidiControls(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        if (bidiControl(text)) {
            text.remove_prefix(3);
            continue;
        }
        kept += text.front();
        text.remove_prefix(1);
    }
    return kept;
}

TerminalSafeBuffer::~TerminalSafeBuffer() { passOn(true); }

TerminalSafeBuffer::int_type TerminalSafeBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize TerminalSafeBuffer::xsputn(const char *text, std::streamsize count)
{
    if (m_failed)
        return 0;
    const std::string_view given(text, static_cast<std::size_t>(count));
    // Whole lines go on now; the rest waits for its line end, so no character is ever cut in two.
    const std::size_t lineEnd = given.rfind('\n');
    if (lineEnd == std::string_view::npos) {
        m_pending.append(given);
        return count;
    }
    if (m_pending.empty()) {
        passOnEscaped(given.substr(0, lineEnd + 1));
    } else {
        m_pending.append(given.substr(0, lineEnd + 1));
        passOn(false);
    }
    m_pending.append(given.substr(lineEnd + 1));
    return m_failed ? 0 : count;
}

int TerminalSafeBuffer::sync()
{
    if (!passOn(true))
        return -1;
    return m_target->pubsync();
}

bool TerminalSafeBuffer::passOn(bool all)
{
    const std::size_t end = all ? m_pending.size() : m_pending.rfind('\n') + 1;
    if (end == 0 || m_failed) {
        if (m_failed)
            m_pending.clear();
        return !m_failed;
    }
    passOnEscaped(std::string_view(m_pending).substr(0, end));
    m_pending.erase(0, end);
    return !m_failed;
}

bool TerminalSafeBuffer::passOnUnchanged(std::string_view lines)
{
    const auto size = static_cast<std::streamsize>(lines.size());
    if (!m_pending.empty()) // a line begun: it goes on with them, escaped as a whole
        return xsputn(lines.data(), size) == size;
    m_failed = m_failed || m_target->sputn(lines.data(), size) != size;
    return !m_failed;
}

void writeEscapedLines(std::ostream &out, std::string_view lines)
{
    if (auto *safe = dynamic_cast<TerminalSafeBuffer *>(out.rdbuf())) {
        if (!safe->passOnUnchanged(lines))
            out.setstate(std::ios::badbit);
    } else {
        out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
    }
}

void TerminalSafeBuffer::passOnEscaped(std::string_view text)
{
    forEachEscapedPiece(text, Escape::Stream, [this](std::string_view piece) {
        const auto size = static_cast<std::streamsize>(piece.size());
        m_failed = m_failed || m_target->sputn(piece.data(), size) != size;
        return !m_failed;
    });
}

TerminalSafeStream::TerminalSafeStream(std::ostream &stream)
    : m_stream(stream), m_original(stream.rdbuf()), m_buffer(m_original)
{
    m_stream.rdbuf(&m_buffer);
}

TerminalSafeStream::~TerminalSafeStream()
{
    m_stream.flush();
    m_stream.rdbuf(m_original);
}

} // namespace cli
