/*
 * Binds each goods pack registry to its section of the configuration. All of them go through one
 * PackageRegistries object made for the "shop" package, and the goods pack registries share one
 * category and differ by section name. The node rank registry is added through the same object but
 * under a category of its own.
 */
#include "rules/goods_packs/config/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/goods_packs/config/node_rank_registry.h"

namespace Orvane::Rules {

void RegisterGoodsPackConfigTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "shop");
    // Any of the goods pack registries would give the same name, since it comes from their common
    // base.
    const char* const packs = GoodsPackConfigRegistry::CategoryName;

    // The section names are strings the compiler cannot check against the types, so renaming an
    // entry type does not rename its section, and the two have to be kept in step by hand.
    registries.Add<GoodsPackConfigRegistry>(packs, "GoodsPackConfig");
    registries.Add<UnpackingInventoryItemsConfigRegistry>(packs, "UnpackingInventoryItemsConfig");
    registries.Add<UnpackingCurrencyConfigRegistry>(packs, "UnpackingCurrencyEntry");
    registries.Add<UnpackingClassConfigRegistry>(packs, "UnpackingClassEntry");
    registries.Add<UnpackingClassExperiencePremiumConfigRegistry>(packs, "UnpackingClassExperiencePremiumConfig");
    registries.Add<UnpackingExperienceConfigRegistry>(packs, "UnpackingExperienceConfig");
    registries.Add<UnpackingCustomizationConfigRegistry>(packs, "UnpackingCustomizationConfig");
    registries.Add<UnpackingDiaryCreateConfigRegistry>(packs, "UnpackingDiaryCreateConfig");
    registries.Add<UnpackingDiaryPremiumConfigRegistry>(packs, "UnpackingDiaryPremiumConfig");
    registries.Add<UnpackingEquipmentUpgradeConfigRegistry>(packs, "UnpackingEquipmentUpgradeConfig");
    registries.Add<UnpackingGlobalMapNodeTierRegistry>(packs, "UnpackingGlobalMapNodeTierEntry");
    // The one section here whose name differs from its entry type, which is LocationsConfig.
    registries.Add<UnpackingLocationsConfigRegistry>(packs, "UnpackingLocationsConfig");
    registries.Add<UnpackingNpcShopConfigRegistry>(packs, "UnpackingNpcShopConfigEntry");
    registries.Add<UnpackingRecipesConfigRegistry>(packs, "UnpackingRecipesConfig");
    registries.Add<UnpackingRespawnConfigRegistry>(packs, "UnpackingRespawnConfig");

    registries.Add<GlobalMapNodeRankRegistry>("globalmap", "GlobalMapNodeRank");
}

} // namespace Orvane::Rules

ORVANE_DESCRIBE_HERE(Orvane::Rules::GlobalMapNodeRankRegistry::Entry)
