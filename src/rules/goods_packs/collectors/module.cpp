/*
 * Registers the thirteen goods pack element collectors in the container as constructible types, in
 * a single call that takes them as one type list. It creates no collector itself and touches
 * nothing but the module passed in, and a collector left out of the list is not registered here.
 */
#include "rules/goods_packs/collectors/module.h"

#include "core/container/constructor.h"
#include "rules/goods_packs/collectors/element_collectors.h"

namespace Orvane::Rules {

void RegisterGoodsPackCollectorTypes(Module& module) {
    AddConstructible<GoodsPackItemElementsCollector, GoodsPackCurrencyElementsCollector,
                     GoodsPackExperienceElementsCollector, GoodsPackBattlePassExperienceElementsCollector,
                     GoodsPackLocationElementsCollector, GoodsPackRecipeElementsCollector,
                     GoodsPackGlobalMapNodeTierElementsCollector, GoodsPackNpcShopElementsCollector,
                     GoodsPackEquipmentUpgradeElementsCollector, GoodsPackClassOpenElementsCollector,
                     GoodsPackClassExperiencePremiumElementsCollector, GoodsPackCustomizationElementsCollector,
                     GoodsPackDiaryOpenElementsCollector>(module);
}

} // namespace Orvane::Rules
