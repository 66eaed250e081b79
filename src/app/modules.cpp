#include "app/modules.h"

#include "core/container/module.h"
#include "platform/animation/module.h"
#include "platform/base/types/registry.h"

namespace Orvane::App {

// One line for each folder, layer by layer. Collectors list their classes in this order, and pick modules by the start
// of their names.
void RegisterModules() {
    TypeRegistry::AddModule("orvane.platform.animation", &Animation::RegisterAnimationTypes);
    TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
}

} // namespace Orvane::App
