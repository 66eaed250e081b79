/*
 * Adds the two component types of blueprint_linker.h to the given module.
 */
#include "core/content/module.h"

#include "core/content/blueprint_linker.h"
#include "platform/base/types/registry.h"

namespace Orvane::Core {

void RegisterContentTypes(Module& module) {
    module.Add<BlueprintLinker, FreezeTransform>();
}

} // namespace Orvane::Core
