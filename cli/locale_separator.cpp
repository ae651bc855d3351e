#include "cli/locale_separator.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "cli/translation.h"

namespace cli {

namespace {

// The locale name the user asked for numbers, as the C library looks for it.
std::string requestedNumericLocale()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char *value = std::getenv(variable); value != nullptr && *value != '\0')
            return value;
    return "C";
}

} // namespace

LocaleSeparator userDecimalSeparator()
{
    LocaleSeparator result;
    // The messages' locale, which the language chose (setLanguage), stays as it is.
    const std::string messages = std::setlocale(LC_MESSAGES, nullptr);
    // LC_ALL fails as a whole when one category's locale is missing; numbers need only LC_NUMERIC.
    if (std::setlocale(LC_ALL, "") == nullptr && std::setlocale(LC_NUMERIC, "") == nullptr) {
        const std::string name = requestedNumericLocale();
        result.warning = formatted(_("локаль «%1» не установлена в системе, поэтому числа читаются и пишутся с точкой; "
                                     "другой десятичный разделитель задаёт ключ --decimal-separator (например, "
                                     "--decimal-separator ,)"),
                                   {name});
    } else {
        const char *radix = nl_langinfo(RADIXCHAR);
        if (radix != nullptr && std::strlen(radix) == 1)
            result.separator = radix[0];
    }
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_MESSAGES, messages.c_str());
    return result;
}

} // namespace cli
