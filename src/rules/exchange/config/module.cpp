#include "rules/exchange/config/module.h"

#include "configuration/registry/registration.h"
#include "core/container/constructor.h"
#include "rules/exchange/config/altar_load_handler.h"
#include "rules/exchange/config/item_donation_registries.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/exchange/config/price_table_registries.h"
#include "rules/exchange/config/recipe_registries.h"

namespace Orvane::Rules {

void RegisterExchangeConfigTypes(Module& module) {
    using Configuration::AddRegistry;
    const char* const package = "exchange";
    AddRegistry<AltarDesiresRegistry>(module, package, "altars", "AltarDesires");
    AddRegistry<ItemDonationRegistry>(module, package, "items", "ItemDonationEntry");
    AddRegistry<ItemLevelDonationPresetRegistry>(module, package, "itemLevelDonationPreset",
                                                 "ItemLevelDonationPresetEntry");
    AddRegistry<ItemsRepairRegistry>(module, package, "itemsRepair", "ItemsRepair");
    AddRegistry<RarityExtractionRegistry>(module, package, "rarityExtraction", "RarityExtraction");
    AddRegistry<RerollModifierRegistry>(module, package, "rerollModifier", "RerollModifier");

    AddRegistry<NpcShopAccessoryDisassembleRegistry>(module, package, "npcShops", "NpcShopAccessoryDisassemble");
    AddRegistry<NpcShopBlacksmithRegistry>(module, package, "npcShops", "NpcShopBlacksmith");
    AddRegistry<NpcShopExchangerRegistry>(module, package, "npcShops", "NpcShopExchanger");
    AddRegistry<NpcShopRepairRegistry>(module, package, "npcShops", "NpcShopRepair");
    AddRegistry<NpcShopUpgradeRarityRegistry>(module, package, "npcShops", "NpcShopUpgradeRarity");
    AddRegistry<NpcShopUpgradeTierRegistry>(module, package, "npcShops", "NpcShopUpgradeTier");

    AddRegistry<RecipeRegistry>(module, package, "recipes", "Recipe");
    AddRegistry<PlayerCraftRecipeRegistry>(module, package, "recipes", "PlayerCraftRecipe");
    AddRegistry<RecipeFuseParametersRegistry>(module, package, "recipes", "RecipeFuseParameters");
    AddRegistry<RecipeDisassemblyParametersRegistry>(module, package, "recipes", "RecipeDisassemblyParameters");

    AddConstructible<AltarDesiresMetaStoreLoadHandler>(module);
}

} // namespace Orvane::Rules
