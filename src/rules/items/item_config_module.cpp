/*
 * Binds the item configuration registries to a module under "battle.core" and adds the enchanters
 * that finish newly created items. Each registry type is tied to a pair of strings, and
 * ItemLevelingRegistry and ItemLevelPresetRegistry, for example, are later read by
 * ItemRankEnchanter to find the highest rank of an item. The lines at the end describe entry types
 * of these registries, among them the two that item_leveling_registry.h marks with
 * ORVANE_DESCRIBED_ONCE.
 */
#include "rules/items/item_config_module.h"

#include "configuration/registry/registration.h"
#include "core/container/constructor.h"
#include "platform/base/types/type_of.h"
#include "rules/items/armor_registry.h"
#include "rules/items/armor_set_registry.h"
#include "rules/items/capacity_registries.h"
#include "rules/items/consumable_registry.h"
#include "rules/items/equipment_item_registry.h"
#include "rules/items/item_enchanters.h"
#include "rules/items/item_leveling_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_parameters_registry.h"
#include "rules/items/item_rarities_registry.h"
#include "rules/items/item_stat_enchant_registry.h"

namespace Orvane::Rules {

void RegisterItemConfigTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "battle.core");
    // The first string is shared by many registries: "items" occurs with nine of them and
    // "itemModifiers" with six. Only the second string tells those apart, so a new registry in
    // such a group needs a second string of its own.
    registries.Add<ArmorRegistry>("items", "Armor");
    registries.Add<ArmorSetRegistry>("armorsets", "ArmorSet");
    registries.Add<BackpackRegistry>("items", "Backpack");
    registries.Add<BeltRegistry>("items", "Belt");
    registries.Add<ConsumableRegistry>("items", "Consumable");
    registries.Add<EquipmentItemRegistry>("items", "EquipmentItem");
    registries.Add<ItemParametersRegistry>("items", "ItemParameters");
    registries.Add<ItemLevelingRegistry>("items", "ItemLevelingEntry");
    registries.Add<ItemLevelPresetRegistry>("itemLevelPreset", "ItemLevelPresetEntry");
    registries.Add<ItemStatEnchantRegistry>("items", "ItemStatEnchantEntry");
    registries.Add<ItemRaritiesRegistry>("items", "ItemRarities");
    registries.Add<ItemModifierGroupRegistry>("itemModifierGroups", "ItemModifierGroup");
    registries.Add<ItemModifierParameterRegistry>("itemModifiers", "ItemModifierParameter");
    registries.Add<ItemModifierParameterMultipleRegistry>("itemModifiers", "ItemModifierParameterMultiple");
    registries.Add<ItemModifierStatRegistry>("itemModifiers", "ItemModifierStat");
    registries.Add<ItemModifierElementalRegistry>("itemModifiers", "ItemModifierElemental");
    registries.Add<ItemModifierOrbEffectRegistry>("itemModifiers", "ItemModifierOrbEffect");
    registries.Add<ItemModifierWeaponDamageTypeRegistry>("itemModifiers", "ItemModifierWeaponDamageType");

    // The order of this list has no effect on the order in which the steps run.
    // ItemCreationService sorts the enchanters by Order(), so a new step takes its place through
    // that number and not through its position here.
    AddConstructible<ItemSplitEnchanter, ItemRankEnchanter, ItemStatsEnchanter, ItemRarityEnchanter,
                     ItemRarityModifiersEnchanter>(module);
}

} // namespace Orvane::Rules

ORVANE_DESCRIBE_HERE(Orvane::Rules::ArmorSetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::BackpackRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::BeltRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ConsumableRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemLevelPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemLevelingRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemParametersRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemModifierGroupRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemRaritiesRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemStatEnchantRegistry::Entry)
