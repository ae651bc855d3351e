/*
 * Turns a broken property into a printed report and an abort, and holds the checks that several
 * targets apply to calculation errors and number texts. The text checks work by round trip: a text
 * is read into a number, the number is written again, and the two texts are compared. A mismatch
 * goes through require to fail, which does not return, so code after a failed read never runs with
 * the placeholder value it started from.
 */
#include "fuzz/fuzz_support.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <typeinfo>

namespace fuzz {

using sheets::CalcError;
using sheets::ErrorKind;
using sheets::Number;

void fail(std::string_view property, std::string_view detail)
{
    // A string_view need not end in a NUL, so its length is passed as the precision.
    std::fprintf(stderr, "\n*** property failed: %.*s\n", static_cast<int>(property.size()), property.data());
    if (!detail.empty())
        std::fprintf(stderr, "*** %.*s\n", static_cast<int>(detail.size()), detail.data());
    // abort need not flush open streams, so the report is pushed out first.
    std::fflush(stderr);
    std::abort();
}

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    // Unsigned, so that byte D0 prints as \xD0; a negative char would widen to FFFFFFD0.
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '\\' && c != '"') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out + "\"";
}

std::string describe(Number value)
{
    // A Number may be stored in more than ten bytes. Only the ten that carry the value are
    // printed, from the highest down, so sign and exponent come first: 1 ends in
    // [3FFF8000000000000000].
    unsigned char bytes[sizeof(Number)] = {};
    std::memcpy(bytes, &value, sizeof value);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.21Lg [", value);
    std::string out = buf;
    for (int i = 9; i >= 0; --i) {
        std::snprintf(buf, sizeof buf, "%02X", bytes[i]);
        out += buf;
    }
    return out + "]";
}

namespace {

// Null for the two kinds whose message varies. checkCalcError deals with both elsewhere, so it
// never compares a string with null.
const char *expectedMessage(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::InvalidOp:
        return "Invalid floating point operation";
    case ErrorKind::ZeroDivide:
        return "Floating point division by zero";
    case ErrorKind::Overflow:
        return "Floating point overflow";
    case ErrorKind::ConvertError:
    case ErrorKind::OutOfRange:
        break;
    }
    return nullptr;
}

bool typeMatches(const CalcError &error)
{
    switch (error.kind()) {
    case ErrorKind::ConvertError:
        return dynamic_cast<const sheets::EConvertError *>(&error) != nullptr;
    case ErrorKind::InvalidOp:
        return dynamic_cast<const sheets::EInvalidOp *>(&error) != nullptr;
    case ErrorKind::ZeroDivide:
        return dynamic_cast<const sheets::EZeroDivide *>(&error) != nullptr;
    case ErrorKind::Overflow:
        return dynamic_cast<const sheets::EOverflow *>(&error) != nullptr;
    case ErrorKind::OutOfRange:
        return dynamic_cast<const sheets::EOutOfRange *>(&error) != nullptr;
    }
    return false;
}

} // namespace

void checkCalcError(const CalcError &error, const std::vector<std::string> &readable)
{
    const std::string message = error.what();
    require(typeMatches(error), "an error's class matches its kind", quoted(message));
    if (error.kind() == ErrorKind::OutOfRange) {
        // Only the beginning is compared; what follows it in the message is free.
        require(message.rfind("Коэффициент Стьюдента должен быть больше нуля", 0) == 0,
                "only the Student coefficient is refused as out of range", quoted(message));
        return;
    }
    if (error.kind() != ErrorKind::ConvertError) {
        require(message == expectedMessage(error.kind()), "an arithmetic error has its exact message",
                quoted(message));
        return;
    }
    // With an empty list every conversion error is a failure.
    for (const std::string &text : readable) {
        // The message quotes the text's beginning, a NUL byte as \0.
        if (message == sheets::EConvertError(text).message())
            return;
    }
    fail("a conversion error names a text the calculation read", quoted(message));
}

void checkFixedText(std::string_view text, char separator, std::string_view where)
{
    const std::string context = std::string(where) + " " + quoted(text);
    Number value = 0;
    try {
        value = sheets::readNumber(text, separator);
    } catch (const CalcError &) {
        fail("a written cell text reads back", context);
    }
    // Tested before the number is written again, so an infinity is reported as what it is.
    require(std::isfinite(value), "a written cell text is finite", context);
    require(sheets::writeFixed(value, separator) == text, "a written cell text is its own fixed text",
            context);
}

void checkGeneralText(std::string_view text, char separator, std::string_view where)
{
    const std::string context = std::string(where) + " " + quoted(text);
    Number value = 0;
    try {
        value = sheets::readNumber(text, separator);
    } catch (const CalcError &) {
        fail("a label text reads back", context);
    }
    require(std::isfinite(value), "a label text is finite", context);
    const std::string own = sheets::writeGeneral(value, separator);
    // Below the normal range the numbers lie further apart than a unit of the fifth digit of the decade
    // under 1E-4946. The number just above that power of ten is written as "1E-4946", which reads as
    // the nearer number just below it, written "9,9999E-4947": two texts of one number, both rounded
    // right. There the label's number must come back from its own text.
    if (own != text && std::fabs(value) < LDBL_MIN) {
        // If the text cannot be read, this stays 0, differs from a nonzero value and is reported
        // by the check below.
        Number again = 0;
        try {
            again = sheets::readNumber(own, separator);
        } catch (const CalcError &) {
        }
        require(again == value, "a label text and the general text of its number read as one number",
                context + " vs " + quoted(own));
        return;
    }
    require(own == text, "a label text is its own general text", context);
}

// With end ',' the bytes "ab,c" give "ab" and then "c"; without an end byte the rest of the input
// is returned.
std::string Input::textUntil(std::uint8_t end)
{
    std::string text;
    while (m_pos < m_size) {
        const std::uint8_t c = m_data[m_pos++];
        if (c == end)
            break;
        text += static_cast<char>(c);
    }
    return text;
}

} // namespace fuzz
