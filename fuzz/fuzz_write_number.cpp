// Number writing over every finite extended value. Input: ten bytes, the value's x87 pattern
// (significand low byte first, then sign and exponent), and an optional eleventh byte: its bit 0
// chooses the separator, its bit 1 takes the pattern raw. Patterns with the all-ones exponent
// (infinities, NaNs) are skipped. Otherwise the explicit integer bit is set from the exponent, so
// every pattern maps to a finite value in its one valid encoding; a raw pattern keeps the integer bit
// as given, so that bit copies no arithmetic makes are tried too: an unnormal (exponent not zero,
// integer bit clear) must raise EInvalidOp in both formats (and return), a pseudo-denormal (exponent
// zero, integer bit set) is the value it encodes and has the properties below.
// Properties, for both formats:
// - writing never fails, and the text uses only digits, '-', 'E' and the separator given;
// - the text reads back, is its own text when written again (below the normal range: or reads back
//   as the same number as that text), and lies within half a unit of its last digit of the value
//   (five significant digits, five decimals for the fixed format);
// - zero is never written with a sign; the sign of a nonzero text is the sign of the value;
// - the two separators give the same texts apart from the separator.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "sheets/errors.h"
#include "sheets/number_text.h"

using sheets::Number;

namespace {

enum class Pattern { NotFinite, Finite, Unnormal };

Number valueFromPattern(const std::uint8_t *bytes, bool raw, Pattern &kind)
{
    unsigned char pattern[sizeof(Number)] = {};
    std::memcpy(pattern, bytes, 10);
    const unsigned exponent = (pattern[9] & 0x7Fu) << 8 | pattern[8];
    kind = exponent == 0x7FFF ? Pattern::NotFinite : Pattern::Finite;
    if (raw) {
        if (exponent != 0 && (pattern[7] & 0x80) == 0 && kind == Pattern::Finite)
            kind = Pattern::Unnormal;
    } else if (exponent == 0) {
        pattern[7] &= 0x7F;
    } else {
        pattern[7] |= 0x80;
    }
    Number value;
    std::memcpy(&value, pattern, sizeof value);
    return value;
}

// An unnormal is an invalid operand: writing raises EInvalidOp and nothing else, in both formats.
void checkUnnormal(Number value, char sep, const std::string &valueText)
{
    for (const bool fixed : {true, false}) {
        const std::string context = valueText + (fixed ? " fixed" : " general");
        try {
            const std::string text =
                fixed ? sheets::writeFixed(value, sep) : sheets::writeGeneral(value, sep);
            fuzz::fail("an unnormal is an invalid operand", context + " written as " + fuzz::quoted(text));
        } catch (const sheets::EInvalidOp &) {
        } catch (const std::exception &e) {
            fuzz::fail("an unnormal is an invalid operand", context + " " + e.what());
        }
    }
}

void checkCharacters(const std::string &text, char sep, const std::string &context)
{
    for (char c : text)
        fuzz::require((c >= '0' && c <= '9') || c == '-' || c == 'E' || c == sep,
                      "a number text holds only digits, '-', 'E' and the separator", context);
}

std::string write(Number value, bool fixed, char sep, const std::string &context)
{
    try {
        return fixed ? sheets::writeFixed(value, sep) : sheets::writeGeneral(value, sep);
    } catch (const std::exception &e) {
        fuzz::fail("writing a finite number never fails", context + " " + e.what());
    } catch (...) {
        fuzz::fail("writing a finite number never fails", context);
    }
}

void checkFormat(Number value, bool fixed, char sep, const std::string &valueText)
{
    const std::string format = fixed ? "fixed" : "general";
    const std::string text = write(value, fixed, sep, valueText + " " + format);
    const std::string context = valueText + " " + format + " " + fuzz::quoted(text);
    checkCharacters(text, sep, context);
    if (fixed)
        fuzz::checkFixedText(text, sep, context);
    else
        fuzz::checkGeneralText(text, sep, context);

    const Number back = sheets::readNumber(text, sep);
    const Number error = std::fabs(back - value);
    // Half a unit in the fifth significant digit (relative 5e-5), and for the fixed format half a unit
    // in the fifth decimal; a hair more for the rounding of the read-back itself. Values below the
    // normal range read back to the nearest denormal, which is coarse there.
    const Number allowed = std::fabs(value) * 5.00001e-5L + (fixed ? 5.00001e-6L : 0.0L) + 4 * LDBL_TRUE_MIN;
    fuzz::require(error <= allowed, "a number text lies within half a unit of its last digit of the value",
                  context + " read back " + fuzz::describe(back));

    const bool zeroText = back == 0;
    if (zeroText)
        fuzz::require(text == (fixed ? std::string("0") + sep + "00000" : std::string("0")),
                      "zero is written without a sign", context);
    else
        fuzz::require((text[0] == '-') == std::signbit(value), "a nonzero text has the sign of the value",
                      context);

    const char other = sep == ',' ? '.' : ',';
    std::string swapped = write(value, fixed, other, context + " other separator");
    for (char &c : swapped)
        if (c == other)
            c = sep;
    fuzz::require(swapped == text, "the separator changes nothing but itself",
                  context + " vs " + fuzz::quoted(swapped));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 10)
        return 0;
    const std::uint8_t options = size > 10 ? data[10] : 0;
    Pattern kind = Pattern::NotFinite;
    const Number value = valueFromPattern(data, (options & 2) != 0, kind);
    if (kind == Pattern::NotFinite)
        return 0;
    const char sep = (options & 1) ? '.' : ',';
    const std::string valueText =
        "value " + fuzz::describe(value) + " separator '" + std::string(1, sep) + "'";
    if (kind == Pattern::Unnormal) {
        checkUnnormal(value, sep, valueText);
        return 0;
    }
    checkFormat(value, true, sep, valueText);
    checkFormat(value, false, sep, valueText);
    return 0;
}
