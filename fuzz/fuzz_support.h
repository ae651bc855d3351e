#pragma once
// What the fuzz targets share: a failed property aborts with a readable report (libFuzzer then
// keeps the input as a crash artifact), and the check that an escaped calculation error is one of
// the four kinds with its exact message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/errors.h"
#include "sheets/number_text.h"

namespace fuzz {

// Prints the property that failed and aborts.
[[noreturn]] void fail(std::string_view property, std::string_view detail = {});

inline void require(bool holds, std::string_view property, std::string_view detail = {})
{
    if (!holds)
        fail(property, detail);
}

// A printable form of a text: bytes outside 32-126 as \xNN, so a report shows blanks and controls.
std::string quoted(std::string_view text);

// A printable form of a number: every digit of the extended value and its 10-byte pattern.
std::string describe(sheets::Number value);

// The error was raised by a calculation: its dynamic type must match its kind and its message must be
// exactly that kind's message. A conversion error must name one of `readable`, the texts the
// calculation could have read.
void checkCalcError(const sheets::CalcError &error, const std::vector<std::string> &readable);

// A text the calculation wrote into a cell: number reading takes it back, and it is exactly the fixed
// text of what it reads back as (so it neither holds an infinity nor rounds differently a second time).
void checkFixedText(std::string_view text, char separator, std::string_view where);

// The same for a result label, which shows the general format. Below the normal range a number may
// have a second text (see fuzz_support.cpp); then that text must read back as the same number.
void checkGeneralText(std::string_view text, char separator, std::string_view where);

// Reads the input a piece at a time; past the end every read gives zeros / empty texts.
class Input {
public:
    Input(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_pos >= m_size; }
    std::uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // The bytes up to (not including) the next `end` byte, which is consumed.
    std::string textUntil(std::uint8_t end);

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace fuzz
