/*
 * Builds the messages of the calculation errors and closes them with a full stop for the error
 * box. Each constructor hands CalcError a kind and a text; cell text quoted in one is first
 * shortened by quotedExcerpt, then has its NUL bytes made visible. errorBoxText and boxSentence
 * apply one full stop rule, so they must change together.
 */
#include "sheets/errors.h"

#include "sheets/utf8.h"

namespace sheets {

namespace {

// The text as the message shows it: a NUL byte, kept in the cell but invisible on screen, as \0.
std::string visibleText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        if (c == '\0')
            shown += "\\0";
        else
            shown += c;
    }
    return shown;
}

} // namespace

EConvertError::EConvertError(std::string_view text)
    : CalcError(ErrorKind::ConvertError, "'" + visibleText(quotedExcerpt(text)) + "' is not a valid floating point value")
{
}

EInvalidOp::EInvalidOp() : CalcError(ErrorKind::InvalidOp, "Invalid floating point operation") {}

EZeroDivide::EZeroDivide() : CalcError(ErrorKind::ZeroDivide, "Floating point division by zero") {}

EOverflow::EOverflow() : CalcError(ErrorKind::Overflow, "Floating point overflow") {}

EOutOfRange::EOutOfRange(const CodedText &message) : CalcError(ErrorKind::OutOfRange, message) {}

EStudentCoefficient::EStudentCoefficient(std::string_view text)
    : EOutOfRange(CodedText(TextCode::StudentNotPositive, {visibleText(quotedExcerpt(text))}))
{
}

std::string errorBoxText(std::string_view message)
{
    std::string text(message);
    // Compared as unsigned: the last byte of a Cyrillic letter in UTF-8 is above 127 and would be
    // negative in a signed char, losing its full stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

CodedText boxSentence(const CodedText &message)
{
    // The Russian rendering only decides; what is returned stays a code, the message nested as
    // Sentence's argument.
    const std::string russian = russianText(message);
    if (!russian.empty() && static_cast<unsigned char>(russian.back()) > '.')
        return {TextCode::Sentence, {message}};
    return message;
}

std::string applicationTitle(std::string_view executablePath)
{
    const auto slash = executablePath.find_last_of('/');
    std::string_view name =
        slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    // With no full stop find gives npos and substr keeps the whole name: "/opt/LAB1.EXE" becomes
    // "LAB1.EXE", then "LAB1".
    name = name.substr(0, name.find('.'));
    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i) {
        const char c = title[i];
        if (c >= 'A' && c <= 'Z')
            title[i] = static_cast<char>(c - 'A' + 'a');
    }
    return title;
}

} // namespace sheets
