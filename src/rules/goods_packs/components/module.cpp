#include "rules/goods_packs/components/module.h"

#include "core/container/constructor.h"
#include "rules/goods_packs/components/class_components.h"
#include "rules/goods_packs/components/property_components.h"
#include "rules/goods_packs/components/unlock_components.h"

namespace Orvane::Rules {

void RegisterGoodsPackComponentTypes(Module& module) {
    // The backend keeps the same order. A diary is created before it gets its premium, and experience is counted after
    // the premium and the levels that came with it.
    AddConstructible<GoodsPackCustomizationUnpackingComponent, GoodsPackDiaryCreateUnpackingComponent,
                     GoodsPackDiaryPremiumUnpackingComponent, GoodsPackGlobalMapNodeTierUnpackingComponent,
                     GoodsPackNpcShopUnpackingComponent, GoodsPackRecipesUnpackingComponent,
                     GoodsPackLocationsUnpackingComponent>(module);
    AddConstructible<GoodsPackClassExperiencePremiumUnpackingComponent, GoodsPackClassUnpackingComponent,
                     GoodsPackExperienceUnpackingComponent>(module);
    AddConstructible<GoodsPackInventoryUnpackingComponent, GoodsPackCurrencyUnpackingComponent,
                     GoodsPackEquipmentUpgradeUnpackingComponent, GoodsPackRespawnUnpackingComponent>(module);
}

} // namespace Orvane::Rules
