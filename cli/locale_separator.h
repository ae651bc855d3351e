#pragma once
// The user's decimal separator for talviro-calc, taken from the locale as the C library loads it.
#include <optional>
#include <string>

namespace cli {

struct LocaleSeparator {
    char separator = '.';
    // Set when the user's locale is not installed, so the point is a fallback the user should know of:
    // a Russian sentence saying so and how to choose the separator.
    std::optional<std::string> warning;
};

// Loads the user's locale (LC_ALL, LC_NUMERIC, LANG): its decimal point when that is one byte, else a
// point. Afterwards LC_NUMERIC is "C", so nothing the program prints is formatted by the locale.
LocaleSeparator userDecimalSeparator();

} // namespace cli
