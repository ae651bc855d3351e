/*
 * Turns typed text into optional numbers, so unreadable input yields an empty result instead of a
 * CalcError.
 */
#include "sheets/analysis_choices.h"

#include <cmath>

#include "sheets/errors.h"
#include "sheets/number_text.h"

namespace sheets {

std::optional<double> readTypedNumber(std::string_view text)
{
    // The point is tried only after the comma reading throws CalcError; other exceptions pass
    // through.
    for (const char separator : {',', '.'}) {
        try {
            return static_cast<double>(readNumber(text, separator));
        } catch (const CalcError &) {
        }
    }
    return std::nullopt;
}

std::optional<double> readLimitOfError(std::string_view text)
{
    const std::optional<double> value = readTypedNumber(text);
    if (!value || !std::isfinite(*value) || !(*value >= 0.0))
        return std::nullopt;
    return *value == 0.0 ? 0.0 : *value; // "-0" is a limit of 0
}

} // namespace sheets
