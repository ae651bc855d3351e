#pragma once
// Where talviro-calc finds the department profile when --profile names none: as the window does,
// talviro/profile.ini in the user's config folder ($XDG_CONFIG_HOME, else ~/.config), then in each of
// the system's ($XDG_CONFIG_DIRS, else /etc/xdg).
#include <optional>
#include <string>
#include <vector>

namespace cli {

// The places looked at, in order.
std::vector<std::string> departmentProfileCandidates();

// The first candidate that exists (as any kind of file: reading it says what is wrong with it).
std::optional<std::string> findDepartmentProfile();

} // namespace cli
