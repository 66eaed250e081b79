/*
 * Moves an item up a tier at an NPC shop by giving it the id of its counterpart. The recipe lookup
 * matches the item's rarity, type, tier and id against the shop's tables. UpgradeTier uses that
 * recipe for the price and has the service build the new item on a copy. It pays and overwrites
 * the slot once every check has passed.
 */
#include "rules/exchange/tier_upgrade.h"

#include "rules/exchange/exchange_steps.h"

namespace Orvane::Rules {

using namespace ExchangeSteps;

UpgradeTierRecipe ItemTierUpgradeService::GetUpgradeTierRecipe(const State::Item& item, Core::NpcShopId shopId) const {
    return ItemTierUpgradeOperations::GetUpgradeTierRecipe(*shops, *items, item, shopId);
}

ExchangeStatus ItemTierUpgradeService::UpgradeItemTier(const State::Item& item, Core::NpcShopId shopId,
                                                       State::Item& result) {
    result = item;
    // The recipe is looked up again here, so the method can be called without asking for one
    // first. Without a recipe the result is a plain copy of the item.
    const UpgradeTierRecipe recipe = GetUpgradeTierRecipe(item, shopId);
    if (!recipe.CanUpgrade) {
        return ExchangeStatus::NoRecipe;
    }
    // The id must change before the unique modifiers are redone, so that the modifier service
    // works on the new item and not on the old one.
    result.Id = recipe.NewItemId;
    modifiers->ReplaceOrCreateUniqueModifiers(result);
    return ExchangeStatus::Success;
}

namespace ItemTierUpgradeOperations {

UpgradeTierRecipe GetUpgradeTierRecipe(const NpcShopUpgradeTierRegistry& shops,
                                       const Configuration::ItemRegistry& items, const State::Item& item,
                                       Core::NpcShopId shopId) {
    const NpcShopUpgradeTierEntry* shop = shops.TryGet(shopId);
    // The rarity must match exactly: an item above the required rarity is turned down just like
    // one below it.
    if (!shop || static_cast<Core::RarityType>(item.Rarity) != shop->RequiredRarity) {
        return {};
    }
    const Configuration::ItemEntry& definition = items.Get(item.Id);
    const auto* type = FindRow(shop->TypeToToTiers, &ItemTypeToTiers::Type, definition.Type);
    const auto* tier = type ? FindRow(type->TierToCombinations, &TierToCombinations::Tier, definition.Tier) : nullptr;
    // Type and tier narrow the search, but the id decides. An item with no combination of its own
    // has no recipe, even if others of its type and tier do. The price comes from the type's row,
    // so it is the same for all tiers of that type.
    const auto* combination =
        tier ? FindRow(tier->TierUpgradeCombinations, &TierUpgradeCombination::FromItemId, item.Id) : nullptr;
    if (!combination) {
        return {};
    }
    return {.CanUpgrade = true,
            .NewItemId = combination->ToItemId,
            .Currency = type->FractionCurrency,
            .Essence = type->RequiredEssence};
}

ExchangeStatus HasEnoughItems(const UpgradeTierRecipe& recipe, IPlayerItemIndex& playerItems) {
    return recipe.CanUpgrade ? CheckPrice(playerItems, recipe.Currency, recipe.Essence) : ExchangeStatus::NoRecipe;
}

ItemTierUpgradeResult UpgradeTier(IItemTierUpgradeService& service, IStore& store, State::SlotReference reference,
                                  Core::NpcShopId shopId, IPlayerContainers& containers, IPlayerItemIndex& itemIndex,
                                  bool isFree) {
    const State::Slot item = TryGetItem(containers, reference);
    if (IsEmpty(item)) {
        return {ExchangeStatus::NoItem};
    }
    const UpgradeTierRecipe recipe = service.GetUpgradeTierRecipe(*item, shopId);
    // Being free waives the price, not the need for a recipe.
    ExchangeStatus status = isFree && recipe.CanUpgrade ? ExchangeStatus::Success : HasEnoughItems(recipe, itemIndex);
    State::Item upgraded;
    if (status == ExchangeStatus::Success) {
        status = service.UpgradeItemTier(*item, shopId, upgraded);
    }
    if (status != ExchangeStatus::Success) {
        return {status};
    }

    if (!isFree) {
        Spend(containers, itemIndex, store, recipe.Currency, recipe.Essence);
    }
    WriteBack(containers, reference, upgraded);
    // The price is reported as the recipe has it, also when the upgrade was free and nothing was
    // spent.
    return {.SourceItem = *item, .ResultItem = upgraded, .CurrencyItem = recipe.Currency, .ItemPrice = recipe.Essence};
}

} // namespace ItemTierUpgradeOperations

} // namespace Orvane::Rules
