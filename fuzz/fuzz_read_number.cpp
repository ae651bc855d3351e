// Number reading over arbitrary texts. Properties:
// - the reading either gives a finite number (a signed zero included) or raises EConvertError naming
//   the text unchanged; nothing else escapes;
// - it accepts exactly the texts of the grammar (blanks, sign, digits, separator, exponent whose digits
//   are taken while below 500, blanks), apart from magnitudes beyond the extended range;
// - a decimal value below the range is a denormal or zero, never an error; one within the range is
//   that value (the nearest extended number for at most 19 digits and a power of ten within +-27, close
//   to it otherwise), with the sign of the text;
// - the fixed text of the number reads back to a number with the same fixed text.
//
// Input: the first byte chooses the separator (even: ',', odd: '.'), the rest is the text.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "sheets/errors.h"
#include "sheets/number_text.h"

using sheets::Number;

namespace {

struct Grammar {
    bool accepted = false;
    bool negative = false;
    std::string digits; // integer and fraction digits, as written
    long power = 0;     // exponent minus the number of fraction digits
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The grammar of a number text, written independently of the reader under test.
Grammar parse(std::string_view t, char sep)
{
    Grammar g;
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n && t[i] == ' ')
        ++i;
    if (i < n && (t[i] == '+' || t[i] == '-'))
        g.negative = t[i++] == '-';
    bool took = false;
    while (i < n && isDigit(t[i])) {
        g.digits += t[i++];
        took = true;
    }
    long fraction = 0;
    if (i < n && t[i] == sep) {
        ++i;
        took = true;
        while (i < n && isDigit(t[i])) {
            g.digits += t[i++];
            ++fraction;
        }
    }
    if (!took)
        return g;
    long exponent = 0;
    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool minus = false;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            minus = t[i++] == '-';
        while (i < n && isDigit(t[i]) && exponent < 500)
            exponent = exponent * 10 + (t[i++] - '0');
        if (minus)
            exponent = -exponent;
    }
    while (i < n && t[i] == ' ')
        ++i;
    g.accepted = i == n;
    g.power = exponent - fraction;
    return g;
}

void checkAgainstGrammar(const Grammar &g, bool accepted, Number value, const std::string &context)
{
    if (!g.accepted) {
        fuzz::require(!accepted, "a text outside the grammar is not a number", context);
        return;
    }
    // Only where the value is unambiguous: at most 40 significant digits (a longer whole number may
    // leave the range while it is built, which is the reader's own business).
    const std::string significant =
        g.digits.substr(std::min(g.digits.find_first_not_of('0'), g.digits.size()));
    if (significant.size() > 40)
        return;
    if (significant.empty()) {
        fuzz::require(accepted, "a zero of the grammar is a number", context);
        fuzz::require(value == 0 && std::signbit(value) == g.negative,
                      "a zero text reads as a zero of its sign", context);
        return;
    }
    // 10^(magnitude - 1) <= |value| < 10^magnitude; the largest extended number is 1.18973... x 10^4932.
    const long magnitude = g.power + static_cast<long>(significant.size());
    if (magnitude > 4933 || (magnitude == 4933 && significant.substr(0, 3) >= "119")) {
        fuzz::require(!accepted, "a text beyond the extended range is not a number", context);
        return;
    }
    const std::string decimal = significant + "e" + std::to_string(g.power);
    const Number reference = std::strtold(decimal.c_str(), nullptr); // correctly rounded
    if (std::isinf(reference) || reference >= LDBL_MAX * (1 - 1e-12L))
        return; // at the edge of the range: the last bits decide
    fuzz::require(accepted, "a text of the grammar within or below the range is a number", context);
    fuzz::require(std::signbit(value) == g.negative, "the sign of the text is the sign of the number",
                  context);
    const Number magnitudeRead = std::fabs(value);
    if (reference < 1e-4900L) {
        fuzz::require(magnitudeRead < 1e-4890L, "a tiny value reads as a tiny number", context);
        return;
    }
    const bool exact = g.digits.size() <= 19 && std::labs(g.power) <= 27;
    if (exact)
        fuzz::require(magnitudeRead == reference, "a short text reads as the nearest extended number",
                      context + " expected " + fuzz::describe(reference));
    else
        fuzz::require(std::fabs(magnitudeRead - reference) <= reference * 1e-15L,
                      "a long text reads close to its decimal value",
                      context + " expected " + fuzz::describe(reference));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char sep = (data[0] & 1) ? '.' : ',';
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::string context = "separator '" + std::string(1, sep) + "', text " + fuzz::quoted(text);

    bool accepted = false;
    Number value = 0;
    try {
        value = sheets::readNumber(text, sep);
        accepted = true;
    } catch (const sheets::CalcError &e) {
        fuzz::require(e.kind() == sheets::ErrorKind::ConvertError, "reading raises only EConvertError",
                      context);
        fuzz::checkCalcError(e, {text});
    } catch (...) {
        fuzz::fail("reading raises only EConvertError", context);
    }

    checkAgainstGrammar(parse(text, sep), accepted, value, context + " read " + fuzz::describe(value));
    if (!accepted)
        return 0;

    fuzz::require(std::isfinite(value), "an accepted text gives a finite number",
                  context + " " + fuzz::describe(value));
    try {
        const std::string fixed = sheets::writeFixed(value, sep);
        fuzz::checkFixedText(fixed, sep, context + " fixed");
    } catch (const sheets::CalcError &e) {
        fuzz::fail("writing a finite number never fails", context + " " + e.what());
    }
    return 0;
}
