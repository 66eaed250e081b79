/*
 * Runs the shop screen where a player picks an item, picks one of its modifiers and pays to reroll
 * it. Clicks on the lists, slots and button are bound once at creation and mostly end in a store
 * event or a change of internal state. Each accepted state change then refreshes the item lists,
 * the modifier slots and the details panel, in that order. The chosen item and its reroll info
 * live in the store, while the picked slot lives in the root's internal state beside the reference
 * of the item it belongs to. A paid reroll runs as a coroutine and, on success, opens the choice
 * between the modifier variants.
 */
#include "client/item_reroll/reroll_modifier_screen.h"

#include "client/common/currency_buttons.h"
#include "client/common/tabs.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/item_leveling/item_leveling_rules.h"
#include "client/item_leveling/level_upgrade_result.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_leveling/upgrade_screen_utils.h"
#include "client/item_rarity_extraction/rarity_extraction_utils.h"
#include "client/item_rarity_upgrade/item_rarity_upgrade_utils.h"
#include "client/item_rarity_upgrade/modifier_choice_slots.h"
#include "client/item_reroll/client_reroll_modifier_service.h"
#include "client/item_reroll/reroll_modifier_utils.h"
#include "client/items/item_modifier_texts.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "model/crafting/free_craft_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/npc_registries.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/item_leveling_registry.h"
#include "rules/items/item_modifier_service.h"
#include "rules/items/player_containers.h"
#include "rules/items/player_items_index.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/input/screen_input.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemReroll {

using ItemLeveling::ItemLevelUpgradeResultSlotUIComponent;
using Rules::ExchangeStatus;
using Rules::ScreenType;
using Rules::TargetItem;

// The handlers look up their callback in currentState at the moment of the click, so they use
// whatever the root has put there by then.
void RerollModifierDetailsUIComponent::OnCreate() {
    rerollSlot->InitState().OnClick = {
        this, [this](const ItemLevelUpgradeResultSlotUIComponent& slot) { currentState.OnResultSlotClick(slot); }};
    rerollSlot->InitState().OnClearClick = {this, [this] { currentState.OnSourceClearClick(); }};
    currencySlot->InitState().OnItemClick = {this, [this](Core::ItemId id, const Handle<Canvas::RectTransform>& rect) {
                                                 currentState.OnRecipeClick(id, rect);
                                             }};
    currencyButton->InitState().OnClick = {this, [this] { currentState.OnRerollClick(); }};
}

void RerollModifierDetailsUIComponent::OnStateChanges() {
    const Model::RerollModifierState& state = *currentState.RerollModificatorState;
    const State::Item& item = state.SelectedItem.Item;
    const bool hasItem = item.Id != Core::ItemId();
    const std::optional<Model::RerollInfo>& info = state.RerollInfo;
    // Currency is left out on purpose of this test: with enough essence but too little currency
    // the button still takes the click, and OnRerollClick answers it by opening the purchase. The
    // value has to be set before the button is filled below, since IsDisable reads it.
    UpdateInternalState()->CanReroll = hasItem && currentState.IsModifierSelected && info && info->IsEnoughEssences;
    {
        const auto edit = UpdateComponent(rerollSlot);
        edit->TargetItem = item;
        edit->SelectedType = currentState.SelectedType;
        edit->Previews = currentState.Previews;
    }
    {
        const auto edit = UpdateComponent(currencySlot);
        // Without reroll info the price is a default one, so the slot gets an empty id instead of
        // keeping the essence of the item chosen before.
        const Configuration::ItemPrice essence = info ? info->Config.RequiredEssence : Configuration::ItemPrice();
        edit->Item = {.Id = essence.Id, .Count = essence.Count};
        edit->RequiredAmount = essence.Count;
        // On a free screen this amount already contains the required count. A player who owns 2 of
        // a needed 5 is shown with 7.
        edit->AvailableAmount = info ? info->AvailableAmount : 0;
        edit->ItemVisualRegistry = currentState.Previews->Preview().ItemVisualRegistry;
    }
    // Stays empty while there is no reroll info. The button then gets no price, and IsEnoughItems
    // is false without the currency being looked up.
    std::optional<Configuration::CurrencyItem> price;
    if (info) {
        price = info->Config.RequiredCurrency;
    }
    const auto edit = UpdateComponent(currencyButton);
    edit->CurrencyItem = price;
    edit->IsFree = currentState.IsFree;
    // Taken from the current currency snapshot, not from the flag stored when the item was chosen,
    // so the button's look follows a balance that changes afterwards.
    edit->IsEnoughItems = price && Rules::IsEnoughCurrency(*currentState.CurrencyState, *price);
    edit->IsDisable = !internalState.CanReroll;
    edit->ItemVisualRegistry = currentState.Previews->Preview().ItemVisualRegistry;
}

// The two messages are exclusive: one asks for an item while none is chosen, the other shows as
// soon as there is one and stays after a slot is picked, because it depends on the item alone.
void RerollModifierDetailsUIComponent::OnRender() {
    const bool hasItem = currentState.RerollModificatorState->SelectedItem.Item.Id != Core::ItemId();
    rerollButton->SetInteractable(internalState.CanReroll);
    noItemRecipeRoot->SetActive(!hasItem);
    selectTargetItemMessageRoot->SetActive(!hasItem);
    selectModificatorMessageRoot->SetActive(hasItem);
}

void RerollModifierRootUIComponent::OnCreate() {
    {
        ItemLeveling::TypedPickerCurrentState& picker = sourceItems->InitState().Picker;
        picker.OnClick = {this, &RerollModifierRootUIComponent::OnSourceClick};
        // The picker is shared with other item screens. Here no item carries a fuse bonus and none
        // is blocked, so both delegates return constants.
        picker.BonusTypeDelegate = {this, [](const State::Item&) { return Rules::FuseBonusType::None; }};
        picker.BlockDelegate = {this, [](const TargetItem&) { return false; }};
    }
    currencyContainer->InitState().OnClick = {this, &RerollModifierRootUIComponent::OnCurrencyClick};
    tabsContainer->InitState().OnTabClick = {this, &RerollModifierRootUIComponent::OnTabClick};
    {
        RerollModifierDetailsCurrentState& details = rerollDetails->InitState();
        details.OnClearClick = {this, &RerollModifierRootUIComponent::ResetSelectedItem};
        details.OnSourceClearClick = {this, &RerollModifierRootUIComponent::ResetSelectedItem};
        // The info is opened for a single piece of the essence, whatever count the recipe asks
        // for.
        details.OnRecipeClick = {this, [this](Core::ItemId id, const Handle<Canvas::RectTransform>& rect) {
                                     ShowItemInfo(*rect, State::Item{.Id = id, .Count = 1});
                                 }};
        details.OnResultSlotClick = {this, [this](const ItemLevelUpgradeResultSlotUIComponent& slot) {
                                         ShowItemInfo(slot.RootRect(), slot.TargetItem());
                                     }};
        details.OnRerollClick = {this, &RerollModifierRootUIComponent::OnRerollClick};
    }
    {
        ItemRarityUpgrade::ChangeModifierContainerCurrentState& slots = rerollSlots->InitState();
        slots.OnItemClick = {this, &RerollModifierRootUIComponent::OnSelectModifierClick};
        slots.OnLockedItemClick = {this, &RerollModifierRootUIComponent::OnLockedModifierClick};
    }
}

void RerollModifierRootUIComponent::OnDefined() {
    // Points into the registry, which keeps ownership. OnSourceClick dereferences it unchecked, so
    // this must run before the first item is chosen.
    rerollModifierEntry = &rerollModifierRegistry->GetSingleton();
    internalState.NewModifiersCount = rerollModifierEntry->NewModifierCount;
}

void RerollModifierRootUIComponent::OnStateChanges() {
    // When the shop is not taken, the lists, slots and details all keep their last content and no
    // event is dispatched.
    if (!TakeShop(ScreenType::NpcItemReroll)) {
        return;
    }
    // The choice is renewed before the lists, slots and details are filled, as all of them draw
    // from it.
    if (UpdateAvailableItems()) {
        UpdateSelectedItemRerollInfo();
    }
    const Model::RerollModifierState& state = *currentState.RerollModificatorState;
    UpdateCostItems(state.RerollInfo ? state.RerollInfo->Config.RequiredCurrency.Id : Core::ItemId());
    ShowLists(state.SelectedItem, currentState.RerollModificatorState.Revision);
    UpdateRerollSlots();
    UpdateRerollDetails();
}

// The choice is made again, so that its counts follow the player's items.
void RerollModifierRootUIComponent::UpdateSelectedItemRerollInfo() {
    // A copy, not a reference: the reset on the next line changes the state that holds the
    // original.
    const TargetItem chosen = currentState.RerollModificatorState->SelectedItem;
    // SelectItem treats the item already chosen as a second tap and clears the choice. Without
    // this reset the renewal would therefore drop the item instead of refreshing its counts.
    ResetSelectedItem();
    // Not when its slot no longer holds it: the reroll names only the slot.
    const bool held = !chosen.IsStack() && chosen.IsStillIn(Rules::TryGetItem(*playerItems, chosen.Reference));
    // An item no longer held is replaced by an empty target. OnSourceClick then forgets the picked
    // slot, and SelectItem returns early, so the choice stays cleared.
    OnSourceClick(held ? chosen : TargetItem());
}

// Settles which slot counts as picked before drawing the slots. UpdateRerollDetails reads that
// result, so it has to run after this method.
void RerollModifierRootUIComponent::UpdateRerollSlots() {
    const std::optional<Model::RerollInfo>& info = currentState.RerollModificatorState->RerollInfo;
    if (!info) {
        // With no item chosen, both the slot and its item's reference are forgotten, so the next
        // item starts with nothing picked. The slots component is left as it was, since OnRender
        // hides it.
        const auto edit = UpdateInternalState();
        edit->SelectedIndex.reset();
        edit->Reference = {};
        return;
    }
    // A locked modifier overrides the player's pick. If slot 0 was picked and the lock is on 2,
    // the selection becomes 2 and the reroll is open without a further click.
    if (info->LockedModifierIndex) {
        UpdateInternalState()->SelectedIndex = info->LockedModifierIndex;
    }
    const auto edit = UpdateComponent(rerollSlots);
    edit->Modifiers = UI::SharedList<State::Modifier>(info->CurrentModifiers);
    // The slots component takes a plain number, with -1 for nothing picked, as 0 is a valid slot.
    edit->SelectedItemIndex = internalState.SelectedIndex ? *internalState.SelectedIndex : -1;
    edit->HideLabelText = true;
    edit->HaveRequiredItems = info->IsEnoughEssences;
    edit->LockedModifierIndex =
        info->LockedModifierIndex ? std::optional<int>(*info->LockedModifierIndex) : std::nullopt;
    edit->ScreenInput = screenInput;
    edit->ItemModifierProvider = itemModifierProvider;
    edit->ItemModifierVisualInfoProvider = itemModifierVisualInfoProvider;
    edit->ItemModifierVisualRegistry = itemModifierVisualRegistry;
    edit->RarityProvider = previews->Preview().RarityProvider;
    edit->LocalizationProvider = localizationProvider;
}

void RerollModifierRootUIComponent::UpdateRerollDetails() {
    const auto edit = UpdateComponent(rerollDetails);
    edit->IsFree = playerItems->IsFree(ScreenType::NpcItemReroll);
    edit->SelectedType = internalState.SelectedItemType;
    edit->IsModifierSelected = internalState.SelectedIndex.has_value();
    edit->RerollModificatorState = currentState.RerollModificatorState;
    edit->CurrencyState = currentState.CurrencyState;
    edit->Previews = previews;
}

void RerollModifierRootUIComponent::OnRender() {
    // The base draws its own part first; this class adds only the visibility of the slots, which
    // follows whether reroll info exists.
    TypedRankShopRootUIComponent::OnRender();
    slotsViewToggler->SetVisible(currentState.RerollModificatorState->RerollInfo.has_value());
}

void RerollModifierRootUIComponent::OnSourceClick(const TargetItem& targetItem) {
    // The picked slot is dropped only when the item changes. A renewal of the same item after an
    // inventory change keeps the same reference, and so keeps the player's pick.
    if (targetItem.Reference != internalState.Reference) {
        const auto edit = UpdateInternalState();
        edit->SelectedIndex.reset();
        edit->Reference = targetItem.Reference;
    }
    // The state comes from the store and not from currentState, so that a reset dispatched just
    // before is taken into account when SelectItem compares the references.
    RerollModifierUtils::SelectItem(targetItem, *store, *rerollModifierEntry, *store->Get<Model::RerollModifierState>(),
                                    *itemRegistry, *playerItems, *itemModifierService);
}

// Redraws both parts at once, without waiting for a store change, because the pick is internal
// state. If the item has a locked modifier, UpdateRerollSlots puts the index back to it.
void RerollModifierRootUIComponent::OnSelectModifierClick(std::uint8_t index) {
    UpdateInternalState()->SelectedIndex = index;
    UpdateRerollSlots();
    UpdateRerollDetails();
}

void RerollModifierRootUIComponent::OnLockedModifierClick() {
    const std::optional<Model::RerollInfo>& info = store->Get<Model::RerollModifierState>()->RerollInfo;
    if (!info) {
        return;
    }
    // Two reasons lead here. With enough essence the obstacle is the lock itself, otherwise the
    // missing essence is named.
    RerollModifierUtils::ShowMessage(*store, *localizationProvider,
                                     info->IsEnoughEssences ? rerollCanBeSelectedOnceId : doNotHaveRequiredEssenceId,
                                     Model::MessagePopupPosition::MiddleLow);
}

void RerollModifierRootUIComponent::OnRerollClick() {
    const Model::RerollModifierState& state = *store->Get<Model::RerollModifierState>();
    if (!state.RerollInfo) {
        return;
    }
    // Copied, because the info is still used after calls that dispatch to the store, which may
    // replace the state behind the reference.
    const Model::RerollInfo info = *state.RerollInfo;
    // This flag was set when the item was chosen and is true on a free screen, so a free reroll
    // does not lead to the purchase.
    if (!info.IsEnoughCurrency) {
        UpgradeScreenUtils::OpenCurrencyPurchase(*store, info.Config.RequiredCurrency);
        return;
    }
    // Counts currency and essence again at the moment of the click, since the stored flags may be
    // older than the player's items.
    if (!RerollModifierUtils::CanRerollItem(info, *playerItems)) {
        return;
    }
    // The lock wins here as well, so the request names the locked slot even if the internal
    // selection differs.
    const std::optional<std::uint8_t> index =
        info.LockedModifierIndex ? info.LockedModifierIndex : internalState.SelectedIndex;
    // The arguments are passed by value, which lets the reset below empty the stored choice while
    // the request is still running. The choice is cleared whatever the outcome of that request.
    RerollModifierAsync(state.SelectedItem, index, info.Config);
    ResetSelectedItem();
}

// Takes its parameters by value because the coroutine outlives the click that started it, and
// references into the store's state could dangle across the wait.
Task<> RerollModifierRootUIComponent::RerollModifierAsync(TargetItem target, std::optional<std::uint8_t> modifierIndex,
                                                          Rules::RerollConfig config) {
    // One request at a time: a click made while something is loading ends here and sends nothing.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    // Lives in the coroutine's frame, so the loading notice covers the wait and ends on each way
    // out, including a failed reroll.
    UI::LoadingNotificationScope loading(store);
    // A missing index is sent as 0. CanReroll demands a picked slot before the button becomes
    // interactable, so a normal click brings an index.
    const Rules::RerollResult result =
        co_await rerollModifierService->RerollItemModifierAsync(target, modifierIndex.value_or(0));
    const State::SlotReference reference = target.Reference;
    // Any status other than success opens no choice; the item has to be chosen again, as
    // OnRerollClick has reset it.
    if (result.Status != ExchangeStatus::Success) {
        co_return;
    }
    ItemRarityUpgrade::ItemRarityUpgradeUtils::ShowChangeModifierNotification(
        *store, reference, result.ResultItem, result.RerollModifierVariants, result.RerollModifierIndex,
        config.RequiredCurrency, internalState.NpcShopId, Model::ChangeModifierSource::Reroll);
}

// The single way to drop the choice on this screen, shared by the clear buttons, the base's
// ResetChoice, the renewal and the reroll. The picked slot is not touched here; UpdateRerollSlots
// forgets it once the info is gone.
void RerollModifierRootUIComponent::ResetSelectedItem() {
    store->Dispatch(Model::RerollModifierStateResetEvent{});
}

} // namespace Orvane::Client::ItemReroll
