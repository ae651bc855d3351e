/*
 * Explains a failed friction calculation by its place and its cause. calculationMessage names the
 * place first, then tests for the causes it has a special text for, and ends with the error's own
 * text. For a failure of a row as a whole it reads the row's cells again to find which condition
 * of the logarithm failed, so the sheet must still hold the values that were calculated.
 */
#include "sheets/calculation_message.h"

#include <cmath>
#include <optional>

#include "sheets/analysis_choices.h"
#include "sheets/document.h"
#include "sheets/measurement_sheet.h"
#include "sheets/number_text.h"
#include "sheets/utf8.h"

namespace sheets {

namespace {

CodedText columnName(int column)
{
    // The offset from D1 indexes kQuantityNames, so the columns from D1 to A must follow the order
    // of that array without gaps.
    if (column >= mcol::D1 && column <= mcol::A)
        return std::string(kQuantityNames[static_cast<std::size_t>(column - mcol::D1)]);
    if (column == mcol::Coefficient)
        return "x";
    if (column == mcol::Mean)
        return "x̄";
    return {TextCode::ColumnNumber, {std::to_string(column + 1)}};
}

std::optional<long double> numberAt(const TSheet &sheet, int column, int row, char separator)
{
    try {
        return readNumber(sheet.cell(column, row), separator);
    } catch (const CalcError &) {
        return std::nullopt;
    }
}

// Why the logarithm of the row's formula is not defined or not finite, from the row's values.
CodedText rowArithmetic(const CalcError &error, int row, const TSheet &m, char separator)
{
    if (error.kind() == ErrorKind::Overflow)
        return {TextCode::RowOverflow};
    // Rows up to 10 take l1, l2, H and R from row 1, later rows from row 11.
    const int first = row <= 10 ? 1 : 11;
    const auto d1 = numberAt(m, mcol::D1, row, separator), d2 = numberAt(m, mcol::D2, row, separator);
    const auto l1 = numberAt(m, mcol::L1, first, separator), l2 = numberAt(m, mcol::L2, first, separator);
    const auto h = numberAt(m, mcol::H, first, separator), r = numberAt(m, mcol::R, first, separator);
    if (d1 && d2 && l1 && l2 && h && r) {
        const long double p1 = *h * *l1 * *d1, p2 = *r * *l2 * *d2;
        // With p1 = -5 and p2 = 3 the difference is positive but the sum is -2, so the message is
        // about the sign and not about swapped readings.
        if (p2 > p1 && p2 + p1 <= 0)
            return {TextCode::RowNonPositive};
    }
    return {TextCode::RowSwapped};
}

} // namespace

std::string quotedText(std::string_view text)
{
    const std::size_t lineEnd = text.find_first_of("\r\n");
    std::string excerpt = quotedExcerpt(text.substr(0, lineEnd));
    // quotedExcerpt sees only the first line, so a cut at the line break is marked here, unless
    // the excerpt already ends in the mark.
    if (lineEnd != std::string_view::npos && !excerpt.ends_with("…"))
        excerpt += "…";
    return "«" + excerpt + "»";
}

CalculationMessage calculationMessage(const CalcError &error, SheetCell at, const TSheet &measurement,
                                      char separator)
{
    CalculationMessage message;
    if (at.row < 0) {
        message.why = boxSentence(error.text());
        return message;
    }
    message.where = at.column >= 0 ? CodedText(TextCode::WhereRowColumn, {std::to_string(at.row), columnName(at.column)})
                                   : CodedText(TextCode::WhereRow, {std::to_string(at.row)});

    if (error.kind() == ErrorKind::ConvertError && at.column >= 0) {
        const std::string &text = measurement.cell(at.column, at.row);
        if (text.find_first_not_of(' ') == std::string::npos) {
            message.why = CodedText(TextCode::EmptyNeedsNumber);
            return message;
        }
        const char other = separator == ',' ? '.' : ',';
        // When conversion from the other separator changes the text, the message also names the
        // separator that is expected.
        message.why = convertedNumberText(text, other, separator) != text
                          ? CodedText(TextCode::NotANumberSeparator, {quotedText(text), separatorName(separator)})
                          : CodedText(TextCode::NotANumber, {quotedText(text)});
        return message;
    }
    if (at.column == mcol::A && error.kind() == ErrorKind::ZeroDivide) {
        message.why = CodedText(TextCode::ZeroA);
        return message;
    }
    if (at.column == mcol::Mean) {
        message.why = CodedText(TextCode::MeanSumOverflow);
        return message;
    }
    // A negative column with a known row means that the row's formula failed and no single cell is
    // named.
    if (at.column < 0) {
        message.why = rowArithmetic(error, at.row, measurement, separator);
        return message;
    }
    message.why = boxSentence(error.text());
    return message;
}

} // namespace sheets
