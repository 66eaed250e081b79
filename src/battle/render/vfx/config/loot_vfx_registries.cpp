#include "battle/render/vfx/config/loot_vfx_registries.h"

#include "configuration/registry/registration.h"

namespace Orvane::Battle {

void RegisterLootVFXRegistries(Module& module) {
    const Configuration::PackageRegistries registries(module, "battle.render");
    registries.Add<LootVFXConfigRegistry>("lootVFX", "LootVFXConfig");
    registries.Add<ItemDropLootVFXConfigRegistry>("lootVFX", "ItemDropLootVFXConfig");
    registries.Add<LocationTierLootVFXRestrictionRegistry>("lootVFX", "LocationTierLootVFXRestriction");
    registries.Add<UnitTypeLootVFXRestrictionRegistry>("lootVFX", "UnitTypeLootVFXRestriction");
}

} // namespace Orvane::Battle
