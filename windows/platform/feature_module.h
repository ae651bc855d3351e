#pragma once
// The results chart, the PDF lab report and printing need Qt Charts and Qt Print Support: two large
// libraries whose loading and relocation would cost a fifth of the program's start-up. They live in a
// module of their own, the library "talviro-features", loaded the first time one of them is used.
#include <QStringList>
#include <QtGlobal>

namespace talviro {

// Where the module is looked for, in order: beside the executable (a build tree), then in the
// installed library folder (<prefix>/lib/<multiarch>/talviro beside <prefix>/bin).
QStringList featureModuleCandidates();

// Loads the module from the first candidate that exists and returns its entry point, which makes the
// module's features (windows/session/feature_module.h). Throws UserError, naming the places looked at,
// when it is missing or cannot be loaded.
QFunctionPointer loadFeatureModuleEntry();

} // namespace talviro
