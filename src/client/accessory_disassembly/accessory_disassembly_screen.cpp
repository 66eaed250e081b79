/*
 * Runs the screen where a player picks an accessory, sees what its recipe yields and costs, and
 * takes it apart. The selection lives in AccessoryDisassembleState in the store. The root
 * component reads it together with the player's items and passes states down to the picker, the
 * currency bar and the details. Clicks come back up through delegates set in OnCreate, and the
 * root turns them into service calls and store events. A shop must be selected before anything is
 * filled in, because the root takes that shop's registry entry first.
 */
#include "client/accessory_disassembly/accessory_disassembly_screen.h"

#include "client/common/common_buttons.h"
#include "client/common/currency_buttons.h"
#include "client/common/utilities.h"
#include "client/item_leveling/upgrade_screen_utils.h"
#include "client/item_widgets/item_preview.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/crafting/free_craft_state.h"
#include "model/items/item_received_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/popups/popup_state.h"
#include "model/quests/items_collected_event.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/shop_events.h"
#include "model/shop/shop_screen_states.h"
#include "platform/base/exception.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/items/player_containers.h"
#include "rules/items/player_items_index.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::AccessoryDisassembly {

using Rules::ExchangeStatus;
using Rules::NotificationType;
using Rules::ScreenType;
using Rules::TargetItem;

// Both buttons are optional. The handlers read currentState when clicked, not now, so delegates
// that a parent sets afterwards are still the ones called.
void AccessoryDisassembleSlotUIComponent::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this, [this] { currentState.OnSlotClick(*this); });
    }
    if (clearButton) {
        clearButton->OnClick.Subscribe(this, [this] { currentState.OnClearClick(); });
    }
}

void AccessoryDisassembleSlotUIComponent::OnStateChanges() {
    ShowItem(currentState.TargetItem, *currentState.Previews, currentState.IsSourceSlot);
}

void AccessoryDisassembleSlotUIComponent::OnRender() {
    ShowFilled(HasItem(currentState.TargetItem));
    if (clearButton) {
        clearButton->Owner().SetActive(currentState.IsSourceSlot);
    }
}

void AccessoryDisassembleDetailsUIComponent::OnCreate() {
    {
        AccessoryDisassembleSlotCurrentState& source = sourceSlot->InitState();
        source.OnSlotClick = {
            this, [this](const AccessoryDisassembleSlotUIComponent& slot) { currentState.OnSourceSlotClick(slot); }};
        source.OnClearClick = {this, [this] { currentState.OnSourceClearClick(); }};
        source.IsSourceSlot = true;
    }
    for (const Handle<AccessoryDisassembleSlotUIComponent>& result : {resultSlotFirst, resultSlotSecond}) {
        result->InitState().OnSlotClick = {
            this, [this](const AccessoryDisassembleSlotUIComponent& slot) { currentState.OnResultSlotClick(slot); }};
    }
    // Both cost buttons start the same action; OnStateChanges shows one of them at a time.
    currencyButton->InitState().OnClick = {this, [this] { currentState.OnDisassembleClick(); }};
    resourcesButton->InitState().OnClick = {this, [this] { currentState.OnDisassembleClick(); }};
}

void AccessoryDisassembleDetailsUIComponent::OnStateChanges() {
    const Model::DisassembleSelectionInfo& selection = currentState.AccessoryDisassembleState->SelectionInfo;
    const bool empty = selection.TargetItem.Item.Id == Core::ItemId();
    // A whole state is written, so the source slot says again that it is one: it shows an item the player owns.
    UpdateComponent(sourceSlot,
                    {.TargetItem = selection.TargetItem.Item, .IsSourceSlot = true, .Previews = currentState.Previews});
    // Without a selection there is no recipe to show, so the result slots get no item at all
    // instead of the recipe's blank one. With a selection, both slots show the same item.
    const std::optional<State::Item> result =
        empty ? std::nullopt : std::optional<State::Item>(selection.Recipe.ResultItem);
    UpdateComponent(resultSlotFirst, {.TargetItem = result, .Previews = currentState.Previews});
    UpdateComponent(resultSlotSecond, {.TargetItem = result, .Previews = currentState.Previews});
    Rules::IPlayerItems& items = *currentState.PlayerItems;
    const bool isFree = items.IsFree(ScreenType::AccessoryDisassemble);

    std::optional<Configuration::CurrencyItem> currency;
    std::optional<Configuration::ItemPrice> resource;
    bool enough = false;
    bool currencyShown = true;
    // A recipe is paid either in currency or in items, and a set currency id decides for currency.
    // With that id set, the currency button shows the price; with it unset, the resources button
    // does; with nothing selected, the currency button stays visible but disabled and without a
    // price.
    if (!empty && selection.Recipe.CurrencyCost.Id != Core::ItemId()) {
        currency = selection.Recipe.CurrencyCost;
        enough = Rules::IsEnoughCurrency(*currentState.CurrencyState, *currency);
    } else if (!empty) {
        currencyShown = false;
        resource = selection.Recipe.ResourceCost;
        enough = Rules::IsEnoughItems(items, *resource);
    }
    // Depends on the selection alone, not on whether the player can pay: a shortage is reported
    // from the exchange's status in DisassembleAsync.
    UpdateInternalState()->CanDisassemble = !empty;
    currencyButton->Owner().SetActive(currencyShown);
    resourcesButton->Owner().SetActive(!currencyShown);
    const Ref<Rules::ItemVisualRegistry> visuals = currentState.Previews->Preview().ItemVisualRegistry;
    UpdateComponent(currencyButton, {.CurrencyItem = currency,
                                     .IsFree = isFree,
                                     .IsEnoughItems = currencyShown && enough,
                                     .IsDisable = empty,
                                     .ItemVisualRegistry = visuals});
    // The count is 0 when there is no item price, since GetItemCount is given the dereferenced
    // price and must not be reached without one.
    UpdateComponent(resourcesButton,
                    {.Price = resource,
                     .IsFree = isFree,
                     .AvailableCount = empty || !resource ? 0u : Common::PriceUtils::GetItemCount(items, *resource),
                     .IsDisable = empty,
                     .ItemVisualRegistry = visuals});
}

void AccessoryDisassembleDetailsUIComponent::OnRender() {
    disassembleButton->SetInteractable(internalState.CanDisassemble);
}

void AccessoryTypedRankSortedSectionContainerUIComponent::OnStateChanges() {
    const UI::EquatableList<TargetItem>& items = currentState.ItemCategoryDisassembleGroup.Items;
    // Views are brought up to the item count first, so that views[index] exists for each item in
    // the loop. The picker is passed on unchanged, and with it the root's click and block
    // delegates.
    GetOrCreateItemViews(items.Count());
    for (int index = 0; index < items.Count(); ++index) {
        UpdateComponent(views[index], {.CanFuse = false, .Picker = currentState.Picker, .TargetItem = items[index]});
    }
}

void AccessoryTypedRankSortedSectionContainerUIComponent::OnRender() {
    const Rules::ItemCategoryVisualEntry* visual =
        currentState.ItemCategoryVisualRegistry->TryGet(currentState.ItemCategoryDisassembleGroup.Category);
    typeLabel->SetText(
        visual ? currentState.Picker.Previews->Preview().LocalizationProvider->GetLocalizedString(visual->NameKeyId)
               : std::string());
}

void AccessoryTypedDisassembleGroupsContainerUIComponent::OnStateChanges() {
    const UI::EquatableList<ItemCategoryDisassembleGroup>& groups = currentState.GroupedItems;
    GetOrCreateItemViews(groups.Count());
    for (int index = 0; index < groups.Count(); ++index) {
        UpdateComponent(views[index], {.Picker = currentState.Picker,
                                       .ItemCategoryDisassembleGroup = groups[index],
                                       .ItemCategoryVisualRegistry = currentState.ItemCategoryVisualRegistry});
    }
}

void AccessoryDisassembleRootUIComponent::OnCreate() {
    {
        // This picker is handed down through the groups and sections to the individual items, so
        // its delegates are set once, here. Equipped and locked items are marked as blocked, and
        // OnSourceClick has a message for each of the two.
        ItemLeveling::TypedPickerCurrentState& picker = sourceItems->InitState().Picker;
        picker.OnClick = {this, &AccessoryDisassembleRootUIComponent::OnSourceClick};
        picker.BonusTypeDelegate = {this, [](const State::Item&) { return Rules::FuseBonusType::None; }};
        picker.BlockDelegate = {this,
                                [](const TargetItem& item) { return item.IsEquipped() || State::IsLocked(item.Item); }};
    }
    currencyContainer->InitState().OnClick = {this, &AccessoryDisassembleRootUIComponent::OnCurrencyClick};
    AccessoryDisassembleDetailsCurrentState& details = disassembleDetails->InitState();
    // The yield is a recipe's own item with nothing left to roll, so it is shown as made, as the accessory is.
    details.OnSourceSlotClick = {this,
                                 [this](const AccessoryDisassembleSlotUIComponent& slot) { ShowItemInfo(slot, true); }};
    details.OnResultSlotClick = {this,
                                 [this](const AccessoryDisassembleSlotUIComponent& slot) { ShowItemInfo(slot, true); }};
    details.OnDisassembleClick = {this, &AccessoryDisassembleRootUIComponent::OnDisassembleClick};
    details.OnSourceClearClick = {this, &AccessoryDisassembleRootUIComponent::RequestReset};
}

// The steps depend on their order: activity first, then the shop's entry, then the lists derived
// from it, and last the states of the children, which are filled from those lists.
void AccessoryDisassembleRootUIComponent::OnStateChanges() {
    const Core::NpcShopId shopId = currentState.SelectedShopState->SelectedShopId;
    const bool active =
        currentState.ScreenState->ActiveScreen == ScreenType::AccessoryDisassemble && shopId != Core::NpcShopId();
    // Compared with the previous value before it is overwritten below, so the back target is
    // switched on or off once per change and not on each pass.
    if (active != internalState.IsActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
    }
    UpdateInternalState()->IsActive = active;
    if (!active) {
        return;
    }
    // An active screen has a non-default shop id, so the first active pass comes through here and
    // sets selectedDisassembleEntry before UpdateCostItems uses it. Later passes enter only when
    // the shop differs; the old selection is then dropped, and the flag forces a new list although
    // the player's items may not have changed.
    if (shopId != internalState.NpcShopId) {
        UpdateInternalState()->NpcShopId = shopId;
        selectedDisassembleEntry = &npcShopAccessoryDisassembleRegistry->Get(shopId);
        isSuitableItemsStale = true;
        RequestReset();
    }
    UpdateAvailableItems();
    UpdateCostItems();
    const Model::AccessoryDisassembleState& state = *currentState.AccessoryDisassembleState;
    {
        const auto edit = UpdateComponent(sourceItems);
        edit->Picker.SelectedItems.SetData({state.SelectionInfo.TargetItem},
                                           currentState.AccessoryDisassembleState.Revision);
        edit->Picker.Previews = previews;
        edit->GroupedItems = internalState.GroupedItems;
        edit->ItemCategoryVisualRegistry = itemCategoryVisualRegistry;
    }
    {
        const auto edit = UpdateComponent(currencyContainer);
        edit->Currency = currentState.CurrencyState;
        // The cost ids follow the selection, and a change of shop resets the selection as well, so
        // its revision serves for this list too.
        edit->Ids.SetData(std::vector<Core::ItemId>(internalState.CostItems.begin(), internalState.CostItems.end()),
                          currentState.AccessoryDisassembleState.Revision);
        edit->ItemVisualRegistry = previews->Preview().ItemVisualRegistry;
    }
    const auto edit = UpdateComponent(disassembleDetails);
    edit->AccessoryDisassembleState = currentState.AccessoryDisassembleState;
    edit->CurrencyState = currentState.CurrencyState;
    edit->PlayerItems = playerItems;
    edit->Previews = previews;
}

// Rebuilds only on demand or when the player's items have moved on. A list tagged 7 is kept while
// the items are at revision 7; once they reach 8, both the flat list and the groups are made anew.
void AccessoryDisassembleRootUIComponent::UpdateAvailableItems() {
    if (!isSuitableItemsStale &&
        internalState.SuitableItems.Revision() == static_cast<std::int64_t>(playerItems->Revision())) {
        return;
    }
    isSuitableItemsStale = false;
    const auto edit = UpdateInternalState();
    edit->SuitableItems = accessoryDisassembleService->GetDisassembleSuitableItems();
    // Grouping reads the list written on the line before, so the two assignments cannot be
    // swapped.
    edit->GroupedItems = accessoryDisassembleService->GroupByCategoryAndSortByRank(internalState.SuitableItems);
}

void AccessoryDisassembleRootUIComponent::UpdateCostItems() {
    // A recipe with a currency cost narrows the bar to that one currency. With no selection, or a
    // recipe paid in items, the bar lists the shop's CostItems.
    const Configuration::CurrencyItem& cost = currentState.AccessoryDisassembleState->SelectionInfo.Recipe.CurrencyCost;
    std::vector<Core::ItemId> costs;
    if (cost.Id != Core::ItemId()) {
        costs.push_back(cost.Id);
    } else {
        costs = selectedDisassembleEntry->CostItems;
    }
    if (!std::ranges::equal(costs, internalState.CostItems)) {
        UpdateInternalState()->CostItems = UI::SharedList<Core::ItemId>(std::move(costs));
    }
}

void AccessoryDisassembleRootUIComponent::OnRender() {
    // The togglers are set even when inactive, as this is what hides the screen; the rest can wait
    // until it is shown.
    viewToggler->SetVisible(internalState.IsActive);
    contentViewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    headerText->SetText(localizationProvider->GetLocalizedString(defaultHeaderId));
    emptyMessageRoot->SetActive(internalState.SuitableItems.IsEmpty());
}

void AccessoryDisassembleRootUIComponent::OnSourceClick(const TargetItem& targetItem) {
    // The service gets the clicked item together with the present target, read from the store at
    // the time of the click, and its answer supplies the new selection.
    const DisassembleSelectionResult result = accessoryDisassembleService->SelectDisassembleTarget(
        targetItem, store->Get<Model::AccessoryDisassembleState>()->SelectionInfo.TargetItem);
    switch (result.Error) {
    case DisassembleError::None:
        store->Dispatch(Model::AccessoryDisassembleSelectTargetEvent{.SelectionInfo = result.SelectionInfo});
        return;
    case DisassembleError::ItemLocked:
        ShowMessage(lockedItemCannotBeSelectedMessageId);
        return;
    case DisassembleError::ItemEquipped:
        ShowMessage(equippedItemCannotBeSelectedMessageId);
        return;
    }
    throw ArgumentOutOfRangeException("Unknown disassembly error {0}", static_cast<int>(result.Error));
}

void AccessoryDisassembleRootUIComponent::OnDisassembleClick() {
    // A copy, because RequestReset empties the selection in the store while the exchange still
    // needs it.
    const Model::DisassembleSelectionInfo selection = store->Get<Model::AccessoryDisassembleState>()->SelectionInfo;
    if (selection.TargetItem.Item.Id == Core::ItemId()) {
        return;
    }
    // The item may have changed or left its place since it was selected; the stale selection is
    // then cleared without starting an exchange.
    if (!selection.TargetItem.IsStillIn(Rules::TryGetItem(*playerItems, selection.TargetItem.Reference))) {
        RequestReset();
        return;
    }
    DisassembleAsync(selection);
    RequestReset();
}

Task<> AccessoryDisassembleRootUIComponent::DisassembleAsync(Model::DisassembleSelectionInfo disassembleSelectionInfo) {
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    // The scope lives in the coroutine until it returns, so the loading mark stays up over the
    // wait for the service. It is made after the check above, which would otherwise find this
    // call's own mark.
    UI::LoadingNotificationScope loading(store);
    const Rules::AccessoryDisassembleResult result =
        co_await accessoryDisassembleService->DisassembleAccessoryAsync(disassembleSelectionInfo);
    switch (result.Status) {
    case ExchangeStatus::Success:
        if (!result.HasFitInInventory) {
            ShowMessage(notEnoughSpaceMovedToStorageId);
        }
        store->Dispatch(Model::ItemReceivedChangedEvent{.Items = result.Items});
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ItemReceived});
        Send<StaticGroup>(Model::ItemsCollectedEvent{.Items = result.Items});
        co_return;
    case ExchangeStatus::NoCurrency:
        // Uses the selection passed in, since the one in the store is reset without waiting for
        // the exchange.
        ShowNotEnoughCurrency(disassembleSelectionInfo.Recipe.CurrencyCost);
        co_return;
    case ExchangeStatus::NoResources:
        ShowMessage(notEnoughResourcesMessageId);
        co_return;
    default:
        ShowMessage(disassembleFailedId);
        co_return;
    }
}

void AccessoryDisassembleRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    UpgradeScreenUtils::OpenCurrencyPurchase(*store, {target.GetItem().Id, 0});
}

void AccessoryDisassembleRootUIComponent::ShowNotEnoughCurrency(Configuration::CurrencyItem item) {
    ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, *StaticGroup::Instance(), item, "AccessoryDisassemble");
}

void AccessoryDisassembleRootUIComponent::ShowMessage(Core::UILocalizationId messageId) {
    store->Dispatch(
        Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default,
                                                  .Message = localizationProvider->GetLocalizedString(messageId)}});
}

void AccessoryDisassembleRootUIComponent::ShowItemInfo(const AccessoryDisassembleSlotUIComponent& slot,
                                                       bool isCreated) {
    UpgradeScreenUtils::ShowItemInfo(*store, slot.RootRect(), slot.TargetItem(), isCreated);
}

void AccessoryDisassembleRootUIComponent::RequestReset() {
    // An event with a default SelectionInfo carries the default item id, which the rest of the
    // screen reads as nothing selected.
    store->Dispatch(Model::AccessoryDisassembleSelectTargetEvent{});
}

void AccessoryDisassembleRootUIComponent::Back() {
    UpgradeScreenUtils::LeaveShop(*store);
    // NpcShopId is kept when the screen closes, so reopening the same shop would not enter the
    // shop-change branch. The list is therefore marked stale and the selection cleared here.
    isSuitableItemsStale = true;
    RequestReset();
}

} // namespace Orvane::Client::AccessoryDisassembly
