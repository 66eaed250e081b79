/*
 * Checks and charges a reroll, has the modifier service draw the variants, and locks the item to
 * the chosen slot. RerollItemModifier goes from the cheap refusals to the price, then to
 * PerformReroll, which already writes the item, and to the payment last. The variants are handed
 * back in the result and not put into the item.
 */
#include "rules/exchange/modifier_reroll.h"

#include "rules/exchange/exchange_steps.h"

namespace Orvane::Rules::RerollModifierOperations {

using namespace ExchangeSteps;

RerollResult RerollItemModifier(IStore& store, State::SlotReference reference, std::uint8_t modifierIndex,
                                IPlayerContainers& containers, IPlayerItemIndex& index,
                                IItemModifierService& modifierService, const RerollModifierRegistry& registry,
                                const Configuration::ItemRegistry& itemRegistry) {
    const State::Slot item = TryGetItem(containers, reference);
    if (IsEmpty(item)) {
        return {ExchangeStatus::NoItem};
    }
    if (modifierIndex >= State::MaxModifiers ||
        TryGetLockedModifierIndex(*item).value_or(modifierIndex) != modifierIndex) {
        return {ExchangeStatus::InvalidArguments};
    }
    const RerollModifierEntry& configs = registry.GetSingleton();
    const RerollConfig price = GetConfig(configs, *item, itemRegistry);
    // A currency id of 0 marks the empty config that GetConfig returns when no row matches.
    if (price.RequiredCurrency.Id.Value == 0) {
        return {ExchangeStatus::NoRecipe};
    }
    // Has to precede the draw, which changes the item before Spend runs.
    if (const auto status = CheckPrice(index, price.RequiredCurrency, price.RequiredEssence);
        status != ExchangeStatus::Success) {
        return {status};
    }

    // The draw throws for a slot that the item's rarity does not have, so it comes before the payment.
    const RerollResult result = PerformReroll(reference, modifierIndex, containers, modifierService, *item, configs);
    Spend(containers, index, store, price.RequiredCurrency, price.RequiredEssence);
    return result;
}

RerollConfig GetConfig(const RerollModifierEntry& configs, const State::Item& item,
                       const Configuration::ItemRegistry& itemRegistry) {
    const RerollConfig* row = FindByTypeRarityAndTier(configs.Rerolls, item, itemRegistry.Get(item.Id));
    return row ? *row : RerollConfig();
}

RerollResult PerformReroll(State::SlotReference reference, std::uint8_t modifierIndex, IPlayerContainers& containers,
                           IItemModifierService& modifierService, State::Item item,
                           const RerollModifierEntry& rerollConfigs) {
    // Drawn before the lock is set, so an exception here leaves the stored item as it was. `item`
    // is a copy, and WriteBack is what makes the lock last.
    auto variants = modifierService.GenerateRandomUniqueModifiers(item, modifierIndex, rerollConfigs.NewModifierCount);
    SetModifierLocked(item, modifierIndex, true);
    WriteBack(containers, reference, item);
    return {.ResultItem = item, .RerollModifierIndex = modifierIndex, .RerollModifierVariants = std::move(variants)};
}

} // namespace Orvane::Rules::RerollModifierOperations
