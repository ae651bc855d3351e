#include "windows/session/feature_module.h"

#include "windows/platform/feature_module.h"

namespace talviro {

std::unique_ptr<FeatureModule> loadFeatureModule()
{
    // The module's entry point makes its features, owned by the caller.
    using EntryPoint = FeatureModule *(*)();
    return std::unique_ptr<FeatureModule>(reinterpret_cast<EntryPoint>(loadFeatureModuleEntry())());
}

} // namespace talviro
