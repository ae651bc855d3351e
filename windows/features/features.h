#pragma once
// The features of the module "talviro-features": the results chart, the PDF lab report and printing.
// The program loads the module on first use; the tests link these features in directly.
#include <memory>

#include "windows/session/feature_module.h"

namespace talviro {

std::unique_ptr<FeatureModule> makeFeatureModule();

} // namespace talviro
