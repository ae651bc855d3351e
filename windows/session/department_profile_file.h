#pragma once
// The department profile of this seat, as the program finds it: talviro/profile.ini in the user's config
// folder (~/.config), else in the system's (/etc/xdg) — a lab administrator writes it once for every
// seat. docs/department-profile.md describes the file.
#include <QString>
#include <QStringList>

#include "sheets/department_profile.h"

namespace talviro {

struct LoadedProfile {
    sheets::DepartmentProfile profile; // the defaults when no file was found or it did not read
    QString path;                      // the file read, or empty
    QString failure;                   // why that file did not read (Russian, naming it), or empty
    QString notice;                    // the values it read set aside for their defaults, or empty
};

// Where the profile is looked for, in order.
QStringList departmentProfileCandidates();

// Reads the first candidate that exists. Never throws.
LoadedProfile loadDepartmentProfile();

} // namespace talviro
