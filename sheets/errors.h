#pragma once
// The error kinds of the calculations. Each carries the message that the error box shows
// (the box adds the full stop, see errorBoxText). No calculation catches one of them.
#include <stdexcept>
#include <string>
#include <string_view>

#include "sheets/coded_text.h"

namespace sheets {

enum class ErrorKind {
    ConvertError, // number reading was given a text that is not a number
    InvalidOp,    // 0 / 0, ln of a negative number, square root of a negative number
    ZeroDivide,   // x / 0 with x != 0, ln 0
    Overflow,     // a result beyond the extended range, or a value too large to be stored in a double
    OutOfRange,   // a number that reads but that the calculation cannot use: a Student coefficient <= 0
};

class CalcError : public std::runtime_error {
public:
    // A message that is data, the same in every language, is a literal.
    CalcError(ErrorKind kind, const CodedText &text)
        : std::runtime_error(russianText(text)), m_kind(kind), m_message(russianText(text)), m_text(text)
    {
    }
    ErrorKind kind() const noexcept { return m_kind; }
    // The whole message in Russian. what() is a C string and ends at the first NUL byte, which a cell
    // text read from a document may hold; the error box shows this one.
    const std::string &message() const noexcept { return m_message; }
    // The message as a code, for a layer that renders it in its language.
    const CodedText &text() const noexcept { return m_text; }

private:
    ErrorKind m_kind;
    std::string m_message;
    CodedText m_text;
};

// "'<text>' is not a valid floating point value", the text unchanged, blanks included, up to its first
// 80 characters (a longer one is cut there and ends in "…", see quotedExcerpt).
class EConvertError : public CalcError {
public:
    explicit EConvertError(std::string_view text);
};

// "Invalid floating point operation"
class EInvalidOp : public CalcError {
public:
    EInvalidOp();
};

// "Floating point division by zero"
class EZeroDivide : public CalcError {
public:
    EZeroDivide();
};

// "Floating point overflow"
class EOverflow : public CalcError {
public:
    EOverflow();
};

// A number the calculation cannot use, with a Russian message that says what it must be.
class EOutOfRange : public CalcError {
public:
    explicit EOutOfRange(const CodedText &message);
};

// "Коэффициент Стьюдента должен быть больше нуля, а введено «<text>»": the processing refuses a
// coefficient of 0 or less before it writes anything (an error of -0,0056 is no result).
class EStudentCoefficient : public EOutOfRange {
public:
    explicit EStudentCoefficient(std::string_view text);
};

// The text of the error box: the message, with a full stop added unless the message is empty or its
// last character has a code of 46 ('.') or less.
std::string errorBoxText(std::string_view message);
// The same for a message as a code: the full stop as a template of its own where errorBoxText would add it.
CodedText boxSentence(const CodedText &message);

// The application title from the executable's path: the file name without its folder, cut before its
// first full stop, every character after the first lower-cased ("LAB1.EXE" gives "Lab1"). Bytes outside
// ASCII are kept as they are.
std::string applicationTitle(std::string_view executablePath);

} // namespace sheets
