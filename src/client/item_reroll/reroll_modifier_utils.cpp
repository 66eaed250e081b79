/*
 * Turns a tap on an item into a stored reroll choice, and answers whether a reroll can be paid.
 * SelectItem gathers the price, the player's amounts and the item's modifiers into one info object
 * and dispatches it together with the item. The flags in that object are a picture of the moment
 * of choosing, so CanRerollItem counts again before a reroll is sent. Both treat a free screen as
 * paid.
 */
#include "client/item_reroll/reroll_modifier_utils.h"

#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/modifier_reroll.h"
#include "rules/items/item_modifier_service.h"
#include "rules/items/player_items_index.h"

namespace Orvane::Client::ItemReroll::RerollModifierUtils {

void SelectItem(const Rules::TargetItem& targetItem, IStore& store,
                const Rules::RerollModifierEntry& rerollModifierEntry,
                const Model::RerollModifierState& rerollModifierState, const Configuration::ItemRegistry& itemRegistry,
                Rules::IPlayerItems& playerItems, const Rules::IItemModifierService& itemModifierService) {
    const State::Item& item = targetItem.Item;
    if (targetItem.IsStack() || item.Id == Core::ItemId()) {
        return;
    }
    // Compares references, not contents. A caller that wants to refresh the same item must
    // therefore reset the choice first.
    if (rerollModifierState.SelectedItem.IsSameReference(targetItem)) {
        store.Dispatch(Model::RerollModifierStateResetEvent{});
        return;
    }
    const Rules::RerollConfig config =
        Rules::RerollModifierOperations::GetConfig(rerollModifierEntry, item, itemRegistry);
    // A config without a currency id marks an item with no reroll price, and the earlier choice
    // then stays as it is.
    if (config.RequiredCurrency.Id == Core::ItemId()) {
        return;
    }
    Model::RerollInfo info{.Config = config,
                           .AvailableAmount = Rules::GetItemCount(playerItems, config.RequiredEssence.Id),
                           .RequiredAmount = config.RequiredEssence.Count};
    if (playerItems.IsFree(Rules::ScreenType::NpcItemReroll)) {
        info.IsEnoughCurrency = true;
        // Adding the required count makes the test below pass whatever the player owns: with 0
        // owned and 3 needed, 3 >= 3 holds.
        info.AvailableAmount += config.RequiredEssence.Count;
    } else {
        info.IsEnoughCurrency = Rules::IsEnoughCurrency(playerItems, config.RequiredCurrency);
    }
    // Has to follow the free screen's adjustment above, or a free reroll would still ask for
    // essence.
    info.IsEnoughEssences = info.AvailableAmount >= info.RequiredAmount;
    // Fills two fields at once: the list is returned, and LockedModifierIndex is written through
    // the reference parameter.
    info.CurrentModifiers =
        GetModifiers(item, itemModifierService.GetMaxModifiersCount(item), info.LockedModifierIndex);
    store.Dispatch(Model::RerollModifierSelectItemEvent{.SelectedItem = targetItem, .RerollInfo = std::move(info)});
}

std::vector<State::Modifier> GetModifiers(const State::Item& item, int maxModifiersCount,
                                          std::optional<std::uint8_t>& lockedIndex) {
    // Clears what the caller passed in, so an item without a locked modifier cannot inherit an old
    // index.
    lockedIndex.reset();
    std::vector<State::Modifier> modifiers;
    // Bounded by both limits, so a larger maximum cannot read past the item's modifier array. A
    // maximum of 0 gives an empty list.
    for (int slot = 0; slot < std::min(maxModifiersCount, State::MaxModifiers); ++slot) {
        const State::Modifier& modifier = item.Modifiers[slot];
        if (modifier.Id == Core::ItemModifierId()) {
            continue;
        }
        modifiers.push_back(modifier);
        if (State::IsModifierLocked(item, slot)) {
            lockedIndex = static_cast<std::uint8_t>(slot);
        }
    }
    return modifiers;
}

bool CanRerollItem(const Model::RerollInfo& recipe, Rules::IPlayerItems& playerItems) {
    if (playerItems.IsFree(Rules::ScreenType::NpcItemReroll)) {
        return true;
    }
    // Both costs must be covered. Enough currency with too little essence still gives false.
    return Rules::IsEnoughCurrency(playerItems, recipe.Config.RequiredCurrency) &&
           Rules::IsEnoughItems(playerItems, recipe.Config.RequiredEssence);
}

void ShowMessage(IStore& store, const Configuration::ILocalizationProvider& localizationProvider,
                 Core::UILocalizationId messageId, Model::MessagePopupPosition position) {
    store.Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = position, .Message = localizationProvider.GetLocalizedString(messageId)}});
}

} // namespace Orvane::Client::ItemReroll::RerollModifierUtils
