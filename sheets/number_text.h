#pragma once
// Number texts: the conversion between cell texts and numbers. Every number of the program lives
// as such a text; the exact form decides what later calculations read back.
//
// The decimal separator is always passed in: the core holds no global state.
#include <string>
#include <string_view>

namespace sheets {

// 80-bit x87 extended precision, 64-bit significand.
using Number = long double;

enum class Notation { Fixed, General };

// Text to number. Accepts: blanks, an optional sign, digits, optionally the separator and more
// digits (at least one digit or the separator), optionally E/e with an optional sign and exponent
// digits (taken while the exponent is below 500), blanks, end of text. Throws EConvertError with the
// text unchanged when the text is not a number or its magnitude exceeds the extended range.
// A text below the extended range gives a denormal or zero. "-0" gives negative zero.
Number readNumber(std::string_view text, char decimalSeparator);

// Number to text. Never fails for a finite value. The program uses exactly two settings:
// the fixed format (Fixed, 5, 5) for cells and the general format (General, 5, 5) for labels;
// precision and digits outside 0 to 18 are taken as the nearer end of that range.
// A bit pattern that no arithmetic makes, an x87 unnormal (exponent not zero, integer bit clear),
// is an invalid operand: EInvalidOp. A pseudo-denormal is written as the value it encodes.
std::string writeNumber(Number value, Notation notation, int precision, int digits, char decimalSeparator);

inline std::string writeFixed(Number value, char decimalSeparator)
{
    return writeNumber(value, Notation::Fixed, 5, 5, decimalSeparator);
}

inline std::string writeGeneral(Number value, char decimalSeparator)
{
    return writeNumber(value, Notation::General, 5, 5, decimalSeparator);
}

} // namespace sheets
