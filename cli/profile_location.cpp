/*
 * Builds the ordered list of profile paths from the environment, then returns the first that
 * stat() can reach. The user's folder comes before the system's, so a user's own profile wins. The
 * environment is read anew on each call.
 */
#include "cli/profile_location.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string_view>

namespace cli {

namespace {

constexpr std::string_view kProfileName = "/talviro/profile.ini";

// An environment variable's value; nothing when it is unset or empty.
std::optional<std::string> environment(const char *name)
{
    const char *value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

} // namespace

std::vector<std::string> departmentProfileCandidates()
{
    std::vector<std::string> candidates;
    // Relative folders are ignored, as the XDG base-directory rules ask.
    const auto add = [&candidates](const std::string &folder) {
        if (folder.starts_with('/'))
            candidates.push_back(folder + std::string(kProfileName));
    };
    if (const auto home = environment("XDG_CONFIG_HOME"))
        add(*home);
    else if (const auto user = environment("HOME"))
        add(*user + "/.config");
    const std::string system = environment("XDG_CONFIG_DIRS").value_or("/etc/xdg");
    // For "/a:/b" the passes take "/a" at 0 and "/b" at 3; begin then becomes 6, past the size 5,
    // and the loop ends. An empty entry is dropped by add().
    for (std::size_t begin = 0; begin <= system.size();) {
        const std::size_t end = std::min(system.find(':', begin), system.size());
        add(system.substr(begin, end - begin));
        begin = end + 1;
    }
    return candidates;
}

std::optional<std::string> findDepartmentProfile()
{
    for (const std::string &candidate : departmentProfileCandidates()) {
        struct stat info {};
        // stat() follows links, so a dangling one is passed over.
        if (::stat(candidate.c_str(), &info) == 0)
            return candidate;
    }
    return std::nullopt;
}

} // namespace cli
