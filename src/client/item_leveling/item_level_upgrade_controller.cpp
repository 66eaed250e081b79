/*
 * Handles the requests of the upgrade screen: a first selection fills the target slot, later ones
 * add or remove donors, and an upgrade request checks the choice, asks for consent where a donor
 * has a rank of its own, and sends it to the service. The selection lives in the store, while
 * lastItemDeltas holds what it would yield. The checks lean on that cached delta, so a dispatch
 * that changes the selection is followed by RecalculateDelta. A refusal by the service leaves the
 * selection as it was; a success announces the upgrade and clears it.
 */
#include "client/item_leveling/item_level_upgrade_controller.h"

#include "client/common/utilities.h"
#include "client/item_leveling/client_item_level_upgrade_service.h"
#include "client/item_leveling/item_leveling_rules.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "core/store/store.h"
#include "model/item_upgrades/item_level_notification_states.h"
#include "model/item_upgrades/item_level_upgrade_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/shop/shop_events.h"
#include "model/shop/shop_screen_states.h"
#include "rules/client_core/npc_registries.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/exchange/level_upgrade.h"
#include "rules/items/item_durability_utils.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::ItemLeveling {

using Rules::ExchangeStatus;
using Rules::NotificationType;
using Rules::TargetItem;

namespace {

constexpr std::string_view CurrencySource = "NpcItemLevelUpgrade";

} // namespace

// Reads the selection back from the store, so it has to run after the dispatch that changed it. If
// it is left out, the next checks judge the new choice by the limits and experience of the old
// one.
void ItemLevelUpgradeController::RecalculateDelta() {
    lastItemDeltas = ItemLevelingUtils::CalculateItemLevelAndExperienceDelta(
        *store->Get<Model::ItemLevelUpgradeState>(), *itemRegistry, *itemLevelingRegistry, *itemLevelPresetRegistry,
        *itemDonationRegistry, *itemLevelDonationPresetRegistry);
    // A free upgrade keeps its levels and experience but loses its price, and the completion event
    // then carries that empty price too.
    if (playerItems->IsFree(Rules::ScreenType::NpcItemLevelUpgrade)) {
        lastItemDeltas.LevelUpResult.Cost = {};
    }
}

void ItemLevelUpgradeController::Reset() {
    store->Dispatch(Model::ItemLevelUpgradeResetEvent{});
    RecalculateDelta();
}

void ItemLevelUpgradeController::OnSelectRequest(const Model::ItemLevelUpgradeSelectRequest& request) {
    const TargetItem item = request.Item;
    // An empty id in the target slot means that no target is chosen yet. The first item clicked
    // becomes the target, and a second, different one is tried as a donor.
    if (store->Get<Model::ItemLevelUpgradeState>()->TargetItemSlot.Item.Id == Core::ItemId()) {
        SelectTarget(item);
    } else {
        SelectIgnite(item);
    }
}

void ItemLevelUpgradeController::SelectTarget(const TargetItem& item) {
    // A target needs an entry in the levelling registry and has to be a single item; a stack can
    // serve as a donor but not as the target.
    if (!itemLevelingRegistry->ContainsKey(item.Item.Id) || item.IsStack()) {
        ShowMessage(selectItemToLevelUpMessageId);
        return;
    }
    store->Dispatch(Model::ItemLevelUpgradeTargetItemChangedEvent{.ItemSlot = item});
    RecalculateDelta();
}

void ItemLevelUpgradeController::SelectIgnite(const TargetItem& item) {
    const auto& state = *store->Get<Model::ItemLevelUpgradeState>();
    const TargetItem target = state.TargetItemSlot;
    // Clicking the target again drops the whole choice, donors included. This comes before the
    // locked and equipped checks because the target itself may be worn or locked, and could not be
    // deselected after them.
    if (item.IsSameReference(target)) {
        Reset();
        return;
    }
    if (State::IsLocked(item.Item)) {
        ShowMessage(lockedItemCannotBeSelectedMessageId);
        return;
    }
    if (item.IsEquipped()) {
        ShowMessage(equippedItemCannotBeSelectedMessageId);
        return;
    }
    // Looks at the rank that the target has now, not at the one that the donors would bring it to.
    if (target.Item.Rank >= lastItemDeltas.MaxLevel) {
        ShowMessage(maxRankMessageId);
        return;
    }
    const auto chosen =
        std::ranges::find_if(state.IgniteItems, [&](const TargetItem& donor) { return donor.IsSameReference(item); });
    // A second click on a chosen donor takes it out. This stands ahead of the checks for the
    // reached maximum and the free slots, so that a full selection can still be reduced.
    if (chosen != state.IgniteItems.end()) {
        const auto index = static_cast<int>(chosen - state.IgniteItems.begin());
        store->Dispatch(Model::ItemLevelUpgradeIgniteItemRemovedEvent{.Index = index});
        RecalculateDelta();
        return;
    }
    if (lastItemDeltas.IsMaxLevel) {
        ShowMessage(itemReachedMaxLevelMessageId);
        return;
    }
    const std::uint16_t maxSlots =
        npcItemTypedRankUpgradeRegistry->Get(selectedNpcShopState->SelectedShopId).MaxIgniteSlots;
    // With 5 slots and 5 donors chosen, a sixth is turned away here.
    if (state.IgniteItems.size() >= maxSlots) {
        ShowMessage(maxIgniteSlotsSelectedMessageId);
        return;
    }
    const int experience = Rules::ItemLevelUpgradeOperations::GetItemDonationExperience(
        item.Item, itemRegistry->Get(target.Item.Id), *itemRegistry, *itemDonationRegistry,
        *itemLevelDonationPresetRegistry);
    if (experience <= 0) {
        ShowMessage(itemTierIsToLowMessageId);
        return;
    }
    // A donor with a count of 2 or more first opens the window for choosing the amount. A request
    // that arrives while that window is active skips this step and is added with the count it
    // carries; a single item is added at once.
    if (notificationState->ActiveNotification != NotificationType::ItemTypedLevelUpgradeSelection &&
        item.Item.Count >= 2) {
        // The item goes into the store before its window is made active, so that the window finds
        // its data when it opens.
        store->Dispatch(Model::ItemLevelUpgradeSelectionNotificationChangedEvent{.TargetItem = item});
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification =
                                                                  NotificationType::ItemTypedLevelUpgradeSelection});
        return;
    }
    store->Dispatch(Model::ItemLevelUpgradeIgniteItemAddedEvent{.Item = item});
    RecalculateDelta();
}

void ItemLevelUpgradeController::OnClearIgniteSlotRequest(
    const Model::ItemLevelUpgradeClearIgniteSlotRequest& request) {
    store->Dispatch(Model::ItemLevelUpgradeIgniteItemRemovedEvent{.Index = request.Index});
    RecalculateDelta();
}

void ItemLevelUpgradeController::OnUpgradeRequest(const Model::ItemLevelUpgradeUpgradeRequest&) {
    if (!itemLevelUpgradeState) {
        ShowMessage(upgradeItemNotSelectedMessageId);
        return;
    }
    const auto& state = *store->Get<Model::ItemLevelUpgradeState>();
    // A target that has no levelling entry can't be upgraded whatever the donors are, so the
    // selection is cleared instead of being kept for another try.
    if (!itemLevelingRegistry->ContainsKey(state.TargetItemSlot.Item.Id)) {
        ShowMessage(itemCantBeLevelUpMessageId);
        Reset();
        return;
    }
    // Covers a selection without donors as well as one whose donors add nothing.
    if (lastItemDeltas.ExperienceDelta < 1) {
        ShowMessage(notEnoughResourcesMessageId);
        return;
    }
    if (state.TargetItemSlot.Item.Rank >= lastItemDeltas.MaxLevel) {
        ShowMessage(maxRankMessageId);
        return;
    }
    if (!Common::PriceUtils::IsFreeOrEnoughCurrency(*playerItems, Rules::ScreenType::NpcItemLevelUpgrade,
                                                    lastItemDeltas.LevelUpResult.Cost)) {
        ShowNotEnoughCurrency(lastItemDeltas.LevelUpResult.Cost);
        return;
    }
    // Looks at the rank alone: donors at ranks 0 and 3 lead to the question, while donors all at
    // rank 0 go straight to the upgrade, even if one has gained some experience.
    const bool hasLevelledDonor =
        std::ranges::any_of(state.IgniteItems, [](const TargetItem& donor) { return donor.Item.Rank != 0; });
    if (hasLevelledDonor) {
        // The upgrade goes on from the callback, which is why StartUpgrade takes no arguments and
        // reads the selection from the store again.
        store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
            .Parameters = useUpgradedItemsParameters.GetParameters(
                *localizationProvider, {.OnApplyClick = {this, &ItemLevelUpgradeController::StartUpgrade}})});
        return;
    }
    StartUpgrade();
}

// Splits the donors into the two forms that the service takes: stacks by id and count, single
// items by the slot they lie in. A stack of 40 and two weapons give one resource and two slot
// references.
void ItemLevelUpgradeController::StartUpgrade() {
    const auto& state = *store->Get<Model::ItemLevelUpgradeState>();
    const TargetItem target = state.TargetItemSlot;
    const bool isFullDurability = Rules::HasFullDurability(target.Item, itemRegistry->Get(target.Item.Id));
    std::vector<State::SlotReference> sourceItems;
    std::vector<Configuration::ItemPrice> resources;
    for (const TargetItem& donor : state.IgniteItems) {
        if (donor.IsStack()) {
            resources.push_back({donor.Item.Id, donor.Item.Count});
        } else {
            sourceItems.push_back(donor.Reference);
        }
    }
    // The delta is copied into the call, since lastItemDeltas may be recalculated while the answer
    // is awaited.
    UpgradeItemAsync(target, std::move(sourceItems), std::move(resources), isFullDurability, lastItemDeltas);
}

Task<> ItemLevelUpgradeController::UpgradeItemAsync(TargetItem target, std::vector<State::SlotReference> sourceItems,
                                                    std::vector<Configuration::ItemPrice> resources,
                                                    bool isFullDurability, Model::ItemLevelAndExperienceDelta deltas) {
    // Tested before this call opens its own scope. A second press while a loading notification is
    // up ends here, with no request and no message.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    UI::LoadingNotificationScope loading(store);
    const Rules::ItemLevelUpgradeResult result =
        co_await levelUpgradeService->LevelUpItemAsync(target.Reference, std::move(sourceItems), std::move(resources));
    // The cases other than success leave without Reset, so the player keeps the target and donors
    // and can try again.
    switch (result.Status) {
    case ExchangeStatus::Success:
        break;
    case ExchangeStatus::NoCurrency:
        // A refusal carries no cost; the price is the one that the choice was checked against.
        ShowNotEnoughCurrency(result.LevelUp.Cost == Configuration::CurrencyItem() ? deltas.LevelUpResult.Cost
                                                                                   : result.LevelUp.Cost);
        co_return;
    case ExchangeStatus::NoResources:
        ShowMessage(notEnoughResourcesMessageId);
        co_return;
    case ExchangeStatus::NoItem:
        ShowMessage(upgradeItemNotSelectedMessageId);
        co_return;
    default:
        ShowMessage(itemCantBeLevelUpMessageId);
        co_return;
    }

    // A target that goes from rank 4 to rank 4 has gained experience alone and gets a short
    // message; from 4 to 6 it gets the window with both levels.
    if (result.LevelUp.NewLevel == target.Item.Rank) {
        ShowMessage(experienceAddedMessageId);
    } else {
        ShowLevelChanged(target.Item, result.LevelUp);
    }
    const bool isEquipped = target.Reference.Container == State::ContainerReference::Preset;
    // Built from the values taken before the request, so the start level is the old rank. Reset
    // follows because the chosen items were those of the state before the upgrade.
    Send<StaticGroup>(Model::ItemLevelUpgradeCompleted::WithValue(
        selectedNpcShopState->SelectedShopId, target.Item.Id, target.Item.Rank, isEquipped, isFullDurability, deltas));
    Reset();
}

// Works on its own copy of the item, which takes the new rank and experience for display; the item
// in the store is not touched. A level below the old one shows nothing.
void ItemLevelUpgradeController::ShowLevelChanged(State::Item item, const Rules::ItemLevelUp& levelUp) {
    if (levelUp.NewLevel < item.Rank) {
        return;
    }
    const std::uint16_t previousLevel = item.Rank;
    item.Rank = levelUp.NewLevel;
    item.NormalizedExperience = levelUp.NewExperience;
    store->Dispatch(
        Model::ItemLevelUpgradeNotificationTargetChangedEvent{.TargetItem = item, .PreviousLevel = previousLevel});
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ItemLevelChanged});
}

void ItemLevelUpgradeController::ShowNotEnoughCurrency(const Configuration::CurrencyItem& cost) {
    ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, *StaticGroup::Instance(), cost, std::string(CurrencySource));
}

void ItemLevelUpgradeController::ShowMessage(Core::UILocalizationId id) {
    store->Dispatch(
        Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default,
                                                  .Message = localizationProvider->GetLocalizedString(id)}});
}

} // namespace Orvane::Client::ItemLeveling
