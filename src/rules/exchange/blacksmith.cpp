/*
 * Puts a shop's elemental modifier on an item for currency and materials. ForgeItem checks the
 * item, the recipe, the price and the modifier slots, and only then pays and has ApplyBlacksmith
 * write the changed item back. A refusal at any check leaves the item and the purse untouched.
 */
#include "rules/exchange/blacksmith.h"

#include "rules/exchange/exchange_steps.h"
#include "rules/items/item_modifier_utils.h"

namespace Orvane::Rules::BlacksmithServiceOperations {

using namespace ExchangeSteps;

ExchangeStatus ForgeItem(State::SlotReference reference, Core::NpcShopId shopId, IPlayerContainers& containers,
                         IPlayerItemIndex& index, IStore& store, const NpcShopBlacksmithRegistry& shops,
                         const ItemModifierElementalRegistry& elementals) {
    const State::Slot item = TryGetItem(containers, reference);
    if (IsEmpty(item)) {
        return ExchangeStatus::NoItem;
    }
    const NpcShopBlacksmithEntry* shop = shops.TryGet(shopId);
    // An unknown shop and an item that the shop does not forge both end as NoRecipe, so shop is
    // set once the check below has passed.
    const BlacksmithRecipe* recipe = shop ? GetRecipe(*shop, item->Id) : nullptr;
    if (!recipe) {
        return ExchangeStatus::NoRecipe;
    }
    const Configuration::CurrencyItem price{shop->MainCurrencyId, recipe->Price};
    if (const auto status = CheckPrice(index, price, recipe->RequirementItems); status != ExchangeStatus::Success) {
        return status;
    }
    // This has to come before the payment, since ApplyBlacksmith checks nothing and the price
    // would already be gone.
    if (!CanTakeElemental(*item, elementals)) {
        return ExchangeStatus::InvalidArguments;
    }

    SpendCurrency(store, price);
    SpendItems(containers, index, recipe->RequirementItems, 1);
    ApplyBlacksmith(reference, containers, elementals, *item, *shop);
    return ExchangeStatus::Success;
}

bool CanTakeElemental(const State::Item& item, const ItemModifierElementalRegistry& elementals) {
    // An item with every slot taken still passes if it has an elemental, because that one is
    // replaced and no new slot is needed.
    return CountModifiers(item.Modifiers) < State::MaxModifiers || ItemModifierUtils::HasModifiers(item, elementals);
}

const BlacksmithRecipe* GetRecipe(const NpcShopBlacksmithEntry& config, Core::ItemId baseItemId) {
    return FindRow(config.Items, &BlacksmithRecipe::BaseItemId, baseItemId);
}

void ApplyBlacksmith(State::SlotReference reference, IPlayerContainers& containers,
                     const ItemModifierElementalRegistry& elementals, State::Item item,
                     const NpcShopBlacksmithEntry& config) {
    ItemModifierUtils::ReplaceModifier(item, config.ElementalModifierId, elementals, 0);
    WriteBack(containers, reference, item);
}

} // namespace Orvane::Rules::BlacksmithServiceOperations
