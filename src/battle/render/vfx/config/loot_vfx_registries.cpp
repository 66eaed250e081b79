/*
 * Registers the four loot effect registries with the module, all under the same package and the
 * same first name, "lootVFX", so that the second name is what tells them apart.
 */
#include "battle/render/vfx/config/loot_vfx_registries.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

void RegisterLootVFXRegistries(Module& module) {
    const Configuration::PackageRegistries registries(module, "battle.render");
    registries.Add<LootVFXConfigRegistry>("lootVFX", "LootVFXConfig");
    registries.Add<ItemDropLootVFXConfigRegistry>("lootVFX", "ItemDropLootVFXConfig");
    registries.Add<LocationTierLootVFXRestrictionRegistry>("lootVFX", "LocationTierLootVFXRestriction");
    registries.Add<UnitTypeLootVFXRestrictionRegistry>("lootVFX", "UnitTypeLootVFXRestriction");
}

} // namespace Orvane::Battle

// Each line pairs with an ORVANE_DESCRIBED_ONCE line in the header, so a new registry's entry type
// belongs in both places.
ORVANE_DESCRIBE_HERE(Orvane::Battle::ItemDropLootVFXConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::LocationTierLootVFXRestrictionRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::LootVFXConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitTypeLootVFXRestrictionRegistry::Entry)
