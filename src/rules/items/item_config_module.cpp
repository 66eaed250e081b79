#include "rules/items/item_config_module.h"

#include "configuration/registry/registration.h"
#include "core/container/constructor.h"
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
    using Configuration::AddRegistry;
    const char* const package = "battle.core";
    AddRegistry<ArmorRegistry>(module, package, "items", "Armor");
    AddRegistry<ArmorSetRegistry>(module, package, "armorsets", "ArmorSet");
    AddRegistry<BackpackRegistry>(module, package, "items", "Backpack");
    AddRegistry<BeltRegistry>(module, package, "items", "Belt");
    AddRegistry<ConsumableRegistry>(module, package, "items", "Consumable");
    AddRegistry<EquipmentItemRegistry>(module, package, "items", "EquipmentItem");
    AddRegistry<ItemParametersRegistry>(module, package, "items", "ItemParameters");
    AddRegistry<ItemLevelingRegistry>(module, package, "items", "ItemLevelingEntry");
    AddRegistry<ItemLevelPresetRegistry>(module, package, "itemLevelPreset", "ItemLevelPresetEntry");
    AddRegistry<ItemStatEnchantRegistry>(module, package, "items", "ItemStatEnchantEntry");
    AddRegistry<ItemRaritiesRegistry>(module, package, "items", "ItemRarities");
    AddRegistry<ItemModifierGroupRegistry>(module, package, "itemModifierGroups", "ItemModifierGroup");
    AddRegistry<ItemModifierParameterRegistry>(module, package, "itemModifiers", "ItemModifierParameter");
    AddRegistry<ItemModifierParameterMultipleRegistry>(module, package, "itemModifiers",
                                                       "ItemModifierParameterMultiple");
    AddRegistry<ItemModifierStatRegistry>(module, package, "itemModifiers", "ItemModifierStat");
    AddRegistry<ItemModifierElementalRegistry>(module, package, "itemModifiers", "ItemModifierElemental");
    AddRegistry<ItemModifierOrbEffectRegistry>(module, package, "itemModifiers", "ItemModifierOrbEffect");
    AddRegistry<ItemModifierWeaponDamageTypeRegistry>(module, package, "itemModifiers", "ItemModifierWeaponDamageType");

    AddConstructible<ItemSplitEnchanter, ItemRankEnchanter, ItemStatsEnchanter, ItemRarityEnchanter,
                     ItemRarityModifiersEnchanter>(module);
}

} // namespace Orvane::Rules
