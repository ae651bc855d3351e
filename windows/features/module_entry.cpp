// The entry point of the module "talviro-features", which loadFeatureModule() resolves by name.
#include <QtGlobal>

#include "windows/features/features.h"

extern "C" Q_DECL_EXPORT talviro::FeatureModule *talviroMakeFeatureModule()
{
    return talviro::makeFeatureModule().release();
}
