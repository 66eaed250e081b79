#include "client/crafting/module.h"

#include "client/crafting/equipment_service_activator.h"
#include "client/crafting/recipe_requirement_items.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Crafting {

void RegisterCraftingTypes(Module& module) {
    module
        .Add<RecipeRequirementItemsContainerUIComponent, RecipeRequirementItemUIComponent, EquipmentServiceActivator>();
}

} // namespace Orvane::Client::Crafting
