/*
 * Prices and performs the step of an item to its next rarity at an NPC shop. A recipe lookup tells
 * whether the shop offers the step and what it costs. UpgradeRarity checks the slot, the recipe
 * and the price, has the service build the upgraded item as a separate copy, and draws the
 * variants for the first modifier. Payment and the write to the slot come last, so a refusal
 * leaves the player's items as they were.
 */
#include "rules/exchange/rarity_upgrade.h"

#include "platform/base/clock.h"
#include "platform/base/collections/list.h"
#include "rules/exchange/exchange_steps.h"
#include "rules/items/items_utils.h"

namespace Orvane::Rules {

using namespace ExchangeSteps;

// One generator, seeded from the clock, serves all upgrades of this service. Each upgrade
// continues its sequence, so the same item can get different modifiers on a later call.
ItemRarityUpgradeService::ItemRarityUpgradeService(Ref<NpcShopUpgradeRarityRegistry> shops,
                                                   Ref<Configuration::ItemRegistry> items,
                                                   Ref<ItemRaritiesRegistry> rarities,
                                                   Ref<IItemModifierService> modifiers,
                                                   Ref<IItemModifierGenerationService> generation)
    : shops(std::move(shops)),
      items(std::move(items)),
      rarities(std::move(rarities)),
      modifiers(std::move(modifiers)),
      generation(std::move(generation)),
      random(static_cast<int>(Clock::UtcTicks())) {}

UpgradeRarityRecipe ItemRarityUpgradeService::GetUpgradeRarityRecipe(const State::Item& item,
                                                                     Core::NpcShopId shopId) const {
    return ItemRarityUpgradeOperations::GetUpgradeRarityRecipe(*shops, *items, item, shopId);
}

ExchangeStatus ItemRarityUpgradeService::UpgradeItemRarity(const State::Item& item, Core::NpcShopId shopId,
                                                           State::Item& result) {
    // The result is edited in place from here on. When the modifier groups turn out to be missing
    // it already has the new rarity and rank, so a caller may use it on Success alone.
    result = item;
    const std::optional<Core::RarityType> nextRarity = TryGetNextItemRarity(item);
    if (!nextRarity) {
        return ExchangeStatus::NoRecipe;
    }
    result.Rarity = static_cast<std::uint16_t>(*nextRarity);
    // The decrease is capped at the current rank, so the rank stops at zero: Rank 3 with a
    // decrease of 5 gives 0.
    result.Rank -= std::min(result.Rank, shops->Get(shopId).DecreaseItemRank);

    const auto* groups = ItemRaritiesUtils::TryGetModifierGroupsByRarity(*rarities, result.Id, result.Rarity);
    if (!groups) {
        return ExchangeStatus::NoRecipe;
    }
    // Existing modifiers stay, and the groups at their positions are skipped. An item with 2
    // modifiers and 4 groups draws from groups 2 and 3, as long as MaxModifiers is at least 4. An
    // item that already has as many as the groups allow gets none.
    for (int index = CountModifiers(result.Modifiers); index < std::min(CountOf(*groups), State::MaxModifiers);
         ++index) {
        modifiers->TryAddModifier(result, generation->GetModifier((*groups)[index], random));
    }
    return ExchangeStatus::Success;
}

namespace ItemRarityUpgradeOperations {

UpgradeRarityRecipe GetUpgradeRarityRecipe(const NpcShopUpgradeRarityRegistry& shops,
                                           const Configuration::ItemRegistry& items, const State::Item& item,
                                           Core::NpcShopId shopId) {
    using Entry = NpcShopUpgradeRarityEntry;
    const Entry* shop = shops.TryGet(shopId);
    if (!shop) {
        return {};
    }
    const Configuration::ItemEntry& definition = items.Get(item.Id);
    // Each lookup runs only if the one before it found a row, so a gap at any level ends as a null
    // cost and an empty recipe. A cost also implies a next rarity, which is why it can be
    // dereferenced below.
    const auto* type = FindRow(shop->TypeToCost, &Entry::ItemTypeToCost::Type, definition.Type);
    const auto* tier = type ? FindRow(type->TierToRarity, &Entry::TierConfig::Tier, definition.Tier) : nullptr;
    const std::optional<Core::RarityType> next = TryGetNextItemRarity(item);
    const auto* cost = tier && next ? FindRow(tier->RarityToCost, &Entry::RarityConfig::Rarity, *next) : nullptr;
    if (!cost) {
        return {};
    }
    return {.CanUpgrade = true,
            .NextRarity = *next,
            .Currency = cost->FractionCurrency,
            .Essence = cost->RequiredEssence,
            .NewModifiersCount = shop->NewModifiersCount};
}

ExchangeStatus HasEnoughItems(const UpgradeRarityRecipe& recipe, IPlayerItemIndex& playerItems) {
    return recipe.CanUpgrade ? CheckPrice(playerItems, recipe.Currency, recipe.Essence) : ExchangeStatus::NoRecipe;
}

RerollResult UpgradeRarity(IItemRarityUpgradeService& service, IStore& store, State::SlotReference reference,
                           Core::NpcShopId shopId, IPlayerContainers& containers, IPlayerItemIndex& itemIndex,
                           IItemModifierService& modifierService, bool isFree) {
    const State::Slot item = TryGetItem(containers, reference);
    if (IsEmpty(item)) {
        return {ExchangeStatus::NoItem};
    }
    const UpgradeRarityRecipe recipe = service.GetUpgradeRarityRecipe(*item, shopId);
    // A free upgrade skips the price check but still needs a recipe.
    ExchangeStatus status = isFree && recipe.CanUpgrade ? ExchangeStatus::Success : HasEnoughItems(recipe, itemIndex);
    State::Item upgraded;
    if (status == ExchangeStatus::Success) {
        status = service.UpgradeItemRarity(*item, shopId, upgraded);
    }
    if (status != ExchangeStatus::Success) {
        return {status};
    }
    // The lock is set before the variants are drawn, so the generator sees the item in the state
    // in which it will be stored. The variants are not applied here: they go back to the caller,
    // with the index of the modifier they are for.
    SetModifierLocked(upgraded, ArmorModifierIndex, true);
    auto variants =
        modifierService.GenerateRandomUniqueModifiers(upgraded, ArmorModifierIndex, recipe.NewModifiersCount);

    // Nothing below this point can refuse, so the player does not pay for an upgrade that is then
    // turned down.
    if (!isFree) {
        Spend(containers, itemIndex, store, recipe.Currency, recipe.Essence);
    }
    WriteBack(containers, reference, upgraded);
    return {.ResultItem = upgraded,
            .RerollModifierIndex = ArmorModifierIndex,
            .RerollModifierVariants = std::move(variants)};
}

} // namespace ItemRarityUpgradeOperations

} // namespace Orvane::Rules
