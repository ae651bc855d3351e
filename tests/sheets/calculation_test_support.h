#pragma once
// Helpers shared by the tests of both calculations.
#include <algorithm>
#include <functional>
#include <string>

#include "sheets/errors.h"

namespace calculation_tests {

// A text written with a point, in the given separator.
inline std::string local(std::string text, char sep)
{
    std::replace(text.begin(), text.end(), '.', sep);
    return text;
}

// The message of the calculation error that the run raises, or "no error".
inline std::string errorOf(const std::function<void()> &run)
{
    try {
        run();
    } catch (const sheets::CalcError &e) {
        return e.message();
    }
    return "no error";
}

} // namespace calculation_tests
