/*
 * Adds the crafting model's settings state to the module that the caller hands in.
 */
#include "model/crafting/module.h"

#include "model/crafting/craft_settings_states.h"
#include "platform/base/types/registry.h"

namespace Orvane::Model {

void RegisterCraftingModelTypes(Module& module) {
    module.Add<EquipmentCraftCurrencySpendSettingsState>();
}

} // namespace Orvane::Model
