#include "battle/render/vfx/config/loot_vfx_registries.h"

#include "configuration/registry/registration.h"

namespace Orvane::Battle {

void RegisterLootVFXRegistries(Module& module) {
    using Configuration::AddRegistry;
    constexpr const char* package = "battle.render";
    AddRegistry<LootVFXConfigRegistry>(module, package, "lootVFX", "LootVFXConfig");
    AddRegistry<ItemDropLootVFXConfigRegistry>(module, package, "lootVFX", "ItemDropLootVFXConfig");
    AddRegistry<LocationTierLootVFXRestrictionRegistry>(module, package, "lootVFX", "LocationTierLootVFXRestriction");
    AddRegistry<UnitTypeLootVFXRestrictionRegistry>(module, package, "lootVFX", "UnitTypeLootVFXRestriction");
}

} // namespace Orvane::Battle
