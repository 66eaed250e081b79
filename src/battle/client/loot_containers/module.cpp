/*
 * Adds the component types of the loot containers to the given module in a single call, and keeps
 * no state.
 */
#include "battle/client/loot_containers/module.h"

#include "battle/client/loot_containers/container_items.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

void RegisterLootContainerTypes(Module& module) {
    module.Add<LocationLootContainerGenerationSourceProvider, LocationContainerItemsController,
               ContainerMessageController, LootContainerCloseController>();
}

} // namespace Orvane::Battle
