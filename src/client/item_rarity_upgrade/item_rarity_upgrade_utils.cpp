/*
 * Decides whether a rarity upgrade can be paid for, handles taps on candidate items and opens the
 * choice of a modifier. The functions keep nothing themselves: they read the state and services
 * passed in and answer through events dispatched to the store, or through a returned status. A tap
 * leads to a reset, a selection, a popup message or nothing. The modifier choice is written to the
 * store first and its notification is activated after that.
 */
#include "client/item_rarity_upgrade/item_rarity_upgrade_utils.h"

#include "client/item_rarity_upgrade/client_item_rarity_upgrade_service.h"
#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "model/item_upgrades/item_rarity_upgrade_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/text/format.h"
#include "rules/containers/player_items_interface.h"

namespace Orvane::Client::ItemRarityUpgrade::ItemRarityUpgradeUtils {

using Rules::ExchangeStatus;

namespace {

void ShowMessage(IStore& store, std::string text) {
    store.Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::MiddleLow, .Message = std::move(text)}});
}

} // namespace

ExchangeStatus CanUpgradeItem(const Rules::UpgradeRarityRecipe& recipe, Rules::IPlayerItems& playerItems) {
    // The free check comes first, so the recipe's items are not counted on a free screen and an
    // empty inventory still gives `Success`.
    if (playerItems.IsFree(Rules::ScreenType::NpcItemRarityUpgrade)) {
        return ExchangeStatus::Success;
    }
    return Rules::ItemRarityUpgradeOperations::HasEnoughItems(recipe, playerItems);
}

void SelectItem(const Rules::TargetItem& targetItem, IStore& store, const Model::ItemRarityUpgradeState& state,
                const ClientItemRarityUpgradeService& upgradeService, Core::NpcShopId shopId,
                const Configuration::ILocalizationProvider& localizationProvider) {
    // Tested before the other checks, so a second tap on the chosen item clears it without a
    // recipe lookup or a message.
    if (state.TargetItemSlot.IsSameReference(targetItem)) {
        store.Dispatch(Model::ItemRarityUpgradeResetEvent{});
        return;
    }
    if (targetItem.IsStack()) {
        return;
    }
    // The recipe depends on the shop as well as the item, so the same item may be judged
    // differently under another `shopId`.
    const Rules::UpgradeRarityRecipe recipe = upgradeService.GetUpgradeRarityRecipe(targetItem.Item, shopId);
    if (!recipe.CanUpgrade) {
        ShowMessage(store, localizationProvider.GetLocalizedString(ItemWithMaxRarityId));
        return;
    }
    // The gate is the levels that the upgrade takes away; the message names the level that the shop asks.
    const Rules::NpcShopUpgradeRarityEntry& shop = upgradeService.Shops().Get(shopId);
    // The bound is inclusive: with a `DecreaseItemRank` of 3, an item of rank 3 is selected and
    // one of rank 2 gets the message. The recipe is stored with the item, so readers of the state
    // need no second lookup.
    if (targetItem.Item.Rank >= shop.DecreaseItemRank) {
        store.Dispatch(Model::ItemRarityUpgradeSelectItemEvent{.ItemSlot = targetItem, .UpgradeRarityRecipe = recipe});
        return;
    }
    ShowMessage(store, FormatText(localizationProvider.GetLocalizedString(LevelIsLowId), shop.RequiredItemRank));
}

void ShowChangeModifierNotification(IStore& store, State::SlotReference reference, const State::Item& item,
                                    const std::vector<State::Modifier>& modifierVariants,
                                    std::uint16_t rerollModifierIndex, Configuration::CurrencyItem upgradeCost,
                                    Core::NpcShopId npcShopId, Model::ChangeModifierSource source) {
    // Dispatched before the notification is activated, so the item, its variants and the cost are
    // already in the store when the notification becomes active. `Source` travels with them
    // because a rarity upgrade and a reroll share this state, and
    // `RerollModifierAnalyticsController` later tells them apart by it.
    store.Dispatch(Model::ItemModifierChangeSelectItemEvent{.TargetItemSlot = Rules::TargetItem::Slot(item, reference),
                                                            .Modifiers = modifierVariants,
                                                            .UpgradeCost = upgradeCost,
                                                            .Source = source,
                                                            .NpcShopId = npcShopId,
                                                            .SelectedSlotIndex = rerollModifierIndex});
    store.Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification =
                                                             Rules::NotificationType::ItemChangeModifierNotification});
}

} // namespace Orvane::Client::ItemRarityUpgrade::ItemRarityUpgradeUtils
