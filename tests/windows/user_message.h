#pragma once
// The Russian message of the UserError an action throws, or an empty text when it throws none; any
// other exception fails the test by leaving it.
#include <QString>
#include <functional>

#include "windows/platform/user_error.h"

inline QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const talviro::UserError &error) {
        return error.message();
    }
    return {};
}
