/*
 * Registers the configuration tables of the exchange rules with a module, along with the load
 * handler that depends on one of them. Each table is bound to a section and an entry name under
 * the package "exchange". The macros at the end belong to the entry types that the registry
 * headers mark as described once, so that list has to keep step with the headers.
 */
#include "rules/exchange/config/module.h"

#include "configuration/registry/registration.h"
#include "core/container/constructor.h"
#include "platform/base/types/type_of.h"
#include "rules/exchange/config/altar_desires_registry.h"
#include "rules/exchange/config/altar_load_handler.h"
#include "rules/exchange/config/item_donation_registries.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/exchange/config/price_table_registries.h"
#include "rules/exchange/config/recipe_registries.h"

namespace Orvane::Rules {

void RegisterExchangeConfigTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "exchange");
    registries.Add<AltarDesiresRegistry>("altars", "AltarDesires");
    // The entry name cannot be derived from the class name: ItemDonationRegistry goes by
    // ItemDonationEntry, but AltarDesiresRegistry by plain AltarDesires.
    registries.Add<ItemDonationRegistry>("items", "ItemDonationEntry");
    registries.Add<ItemLevelDonationPresetRegistry>("itemLevelDonationPreset", "ItemLevelDonationPresetEntry");
    registries.Add<ItemsRepairRegistry>("itemsRepair", "ItemsRepair");
    registries.Add<RarityExtractionRegistry>("rarityExtraction", "RarityExtraction");
    registries.Add<RerollModifierRegistry>("rerollModifier", "RerollModifier");

    // These six share one section and differ by entry name alone, so one shop id can have an entry
    // in several of them.
    registries.Add<NpcShopAccessoryDisassembleRegistry>("npcShops", "NpcShopAccessoryDisassemble");
    registries.Add<NpcShopBlacksmithRegistry>("npcShops", "NpcShopBlacksmith");
    registries.Add<NpcShopExchangerRegistry>("npcShops", "NpcShopExchanger");
    registries.Add<NpcShopRepairRegistry>("npcShops", "NpcShopRepair");
    registries.Add<NpcShopUpgradeRarityRegistry>("npcShops", "NpcShopUpgradeRarity");
    registries.Add<NpcShopUpgradeTierRegistry>("npcShops", "NpcShopUpgradeTier");

    registries.Add<RecipeRegistry>("recipes", "Recipe");
    registries.Add<PlayerCraftRecipeRegistry>("recipes", "PlayerCraftRecipe");
    registries.Add<RecipeFuseParametersRegistry>("recipes", "RecipeFuseParameters");
    registries.Add<RecipeDisassemblyParametersRegistry>("recipes", "RecipeDisassemblyParameters");

    // The handler's constructor takes the AltarDesiresRegistry added above.
    AddConstructible<AltarDesiresMetaStoreLoadHandler>(module);
}

} // namespace Orvane::Rules

// There is one line for each registry added above, paired with an ORVANE_DESCRIBED_ONCE in its
// header; a new registry needs all three.
ORVANE_DESCRIBE_HERE(Orvane::Rules::AltarDesiresRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemDonationRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemLevelDonationPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::NpcShopAccessoryDisassembleRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::NpcShopBlacksmithRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::NpcShopExchangerRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::NpcShopRepairRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::NpcShopUpgradeRarityRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::NpcShopUpgradeTierRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemsRepairRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::RarityExtractionRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::RerollModifierRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::PlayerCraftRecipeRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::RecipeDisassemblyParametersRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::RecipeFuseParametersRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::RecipeRegistry::Entry)
