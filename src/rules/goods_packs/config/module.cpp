#include "rules/goods_packs/config/module.h"

#include "configuration/registry/registration.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/goods_packs/config/node_rank_registry.h"

namespace Orvane::Rules {

void RegisterGoodsPackConfigTypes(Module& module) {
    using Configuration::AddRegistry;
    const char* const package = "shop";
    const char* const packs = GoodsPackConfigRegistry::CategoryName;

    AddRegistry<GoodsPackConfigRegistry>(module, package, packs, "GoodsPackConfig");
    AddRegistry<UnpackingInventoryItemsConfigRegistry>(module, package, packs, "UnpackingInventoryItemsConfig");
    AddRegistry<UnpackingCurrencyConfigRegistry>(module, package, packs, "UnpackingCurrencyEntry");
    AddRegistry<UnpackingClassConfigRegistry>(module, package, packs, "UnpackingClassEntry");
    AddRegistry<UnpackingClassExperiencePremiumConfigRegistry>(module, package, packs,
                                                               "UnpackingClassExperiencePremiumConfig");
    AddRegistry<UnpackingExperienceConfigRegistry>(module, package, packs, "UnpackingExperienceConfig");
    AddRegistry<UnpackingCustomizationConfigRegistry>(module, package, packs, "UnpackingCustomizationConfig");
    AddRegistry<UnpackingDiaryCreateConfigRegistry>(module, package, packs, "UnpackingDiaryCreateConfig");
    AddRegistry<UnpackingDiaryPremiumConfigRegistry>(module, package, packs, "UnpackingDiaryPremiumConfig");
    AddRegistry<UnpackingEquipmentUpgradeConfigRegistry>(module, package, packs, "UnpackingEquipmentUpgradeConfig");
    AddRegistry<UnpackingGlobalMapNodeTierRegistry>(module, package, packs, "UnpackingGlobalMapNodeTierEntry");
    AddRegistry<UnpackingLocationsConfigRegistry>(module, package, packs, "UnpackingLocationsConfig");
    AddRegistry<UnpackingNpcShopConfigRegistry>(module, package, packs, "UnpackingNpcShopConfigEntry");
    AddRegistry<UnpackingRecipesConfigRegistry>(module, package, packs, "UnpackingRecipesConfig");
    AddRegistry<UnpackingRespawnConfigRegistry>(module, package, packs, "UnpackingRespawnConfig");

    AddRegistry<GlobalMapNodeRankRegistry>(module, package, "globalmap", "GlobalMapNodeRank");
}

} // namespace Orvane::Rules
