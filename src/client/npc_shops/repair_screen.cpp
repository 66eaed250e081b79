/*
 * Runs the repair screen. The root reads the player's items and the shop's state, keeps the chosen
 * tab and item index, and pushes the result down to the item grid, the preview, the currency and
 * the reputation. Clicks travel back up through callbacks to the root, which changes its selection
 * or starts a repair and then runs OnStateChanges again. In the components, OnCreate wires the
 * callbacks, OnStateChanges passes data to the children, and OnRender switches objects and sets
 * texts and colours.
 */
#include "client/npc_shops/repair_screen.h"

#include "client/common/fraction_reputation.h"
#include "client/common/tabs.h"
#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/npc_shops/blacksmith_widgets.h"
#include "client/npc_shops/npc_shop_services.h"
#include "client/shop_screens/currency_item_container.h"
#include "core/numbers/numbers_utils.h"
#include "model/items/durability_events.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/screens/notification_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/exchange/item_repair.h"
#include "rules/exchange/repair_utils.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "ui/images/content_image.h"
#include "ui/notifications/loading_notification.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::NpcShops {

namespace {

// Scene objects are optional in a layout, so an unset handle is passed over.
void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// Takes the preview by value: the caller's shared settings stay as they are and only the copy gets
// the item.
ItemWidgets::ItemPreviewCurrentState PreviewOf(ItemWidgets::ItemPreviewCurrentState preview,
                                               std::optional<State::Item> item) {
    preview.Item = item;
    return preview;
}

} // namespace

void BrokenItemPreviewUIComponent::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this, [this] {
            // Cells without an item fill up the grid. Their taps stop here, so an index past the
            // end of the items does not reach the root by a click.
            if (!internalState.IsEmpty) {
                currentState.OnClick(currentState.ItemIndex);
            }
        });
    }
}

void BrokenItemPreviewUIComponent::OnStateChanges() {
    const bool empty = State::IsEmpty(currentState.Item);
    UpdateInternalState()->IsEmpty = empty;
    // An empty cell keeps its last preview, which OnRender hides.
    if (!empty && itemPreview) {
        UI::UpdateComponent(itemPreview, PreviewOf(currentState.Preview, currentState.Item));
    }
}

void BrokenItemPreviewUIComponent::OnRender() {
    const bool empty = internalState.IsEmpty;
    SetActive(emptyBackground, empty);
    SetActive(notEmptyBackground, !empty);
    if (itemPreview) {
        itemPreview->Owner().SetActive(!empty);
    }
    SetActive(equippedMarker, currentState.IsEquipped);
    if (borderCanvasGroup) {
        // The selected border needs an item too: should the selected index fall on a filler cell,
        // that cell keeps the default border.
        borderCanvasGroup->SetAlpha(!empty && currentState.IsSelected ? selectedBorderAlpha : defaultBorderAlpha);
    }
}

void BrokenItemsContainerUIComponent::OnStateChanges() {
    const int count = currentState.Items.Count();
    // No items means no cells at all, leaving just the empty notice. Otherwise ViewCount decides
    // how many cells to lay out from the row length and the minimum.
    GetOrCreateItemViews(
        count == 0 ? 0
                   : BlacksmithTabContentContainerUIComponent::ViewCount(count, itemsCountInRow, minVisibleItemsCount));
    for (int index = 0; index < views.Count(); ++index) {
        // Cells past the last item get no target. With 5 items in 8 cells, cells 5 to 7 receive an
        // empty optional and draw as empty.
        const Rules::TargetItem* target = index < count ? &currentState.Items[index] : nullptr;
        UI::UpdateComponent(views[index],
                            {.Item = target ? std::optional(target->Item) : std::nullopt,
                             .ItemIndex = index,
                             .IsSelected = index == currentState.SelectedItemIndex,
                             .IsEquipped = target && target->IsEquipped(),
                             .OnClick = {this, [this](int clicked) { currentState.OnItemClick(clicked); }},
                             .Preview = currentState.Preview});
    }
}

void BrokenItemsContainerUIComponent::OnRender() {
    if (emptyItemsRoot) {
        emptyItemsRoot->SetVisible(currentState.Items.Count() == 0);
    }
}

void NpcRepairItemsUIComponent::OnCreate() {
    if (tabsContainer) {
        // The lambda looks up currentState.OnTabClick when the tab is clicked, so wiring it once
        // is enough even if the parent hands over another callback later.
        tabsContainer->InitState().OnTabClick = {
            this, [this](Configuration::ItemType type) { currentState.OnTabClick(type); }};
    }
    if (itemsContainer) {
        itemsContainer->InitState().OnItemClick = {this, [this](int index) { currentState.OnItemClick(index); }};
    }
}

void NpcRepairItemsUIComponent::OnStateChanges() {
    if (tabsContainer) {
        // Only the data fields are set here; the click callback remains the one given in OnCreate.
        const auto edit = UI::UpdateComponent(tabsContainer);
        edit->ItemTypes = currentState.ItemTypes;
        edit->SelectedItemType = currentState.SelectedItemType;
        edit->ScreenState = currentState.ScreenState;
        edit->FractionVisualRegistry = currentState.Preview.FractionVisualRegistry;
    }
    if (itemsContainer) {
        const auto edit = UI::UpdateComponent(itemsContainer);
        edit->Items = currentState.AvailableItems;
        edit->SelectedItemIndex = currentState.SelectedItemIndex;
        edit->Preview = currentState.Preview;
    }
}

void RepairButtonUIComponent::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this, [this] { OnClick(); });
    }
}

void RepairButtonUIComponent::OnStateChanges() {
    // Without a currency or a registry there is no icon to look up.
    if (!currentState.ItemId || !currentState.ItemVisualRegistry) {
        return;
    }
    if (const Rules::ItemVisualEntry* visual = currentState.ItemVisualRegistry->TryGet(*currentState.ItemId)) {
        UpdateInternalState()->Icon = visual->GetByRank(0).Icon;
    }
}

void RepairButtonUIComponent::OnRender() {
    if (button) {
        button->SetInteractable(currentState.IsActive);
    }
    if (iconImage) {
        iconImage->Owner().SetActive(currentState.ItemId.has_value());
        iconImage->SetReference(internalState.Icon);
    }
    if (currencyText) {
        currencyText->SetText(Core::NumbersUtils::ToCurrencyFormat(currentState.CurrencyCost));
        // Each amount is tinted by its own shortfall, so the player can tell whether currency or
        // energy is missing.
        currencyText->SetColor(currentState.IsEnoughCurrency ? enoughEnoughMoneyPriceColor : notEnoughMoneyPriceColor);
    }
    if (energyText) {
        energyText->SetText(std::to_string(currentState.EnergyCost));
        energyText->SetColor(currentState.IsEnoughEnergy ? enoughEnoughMoneyPriceColor : notEnoughMoneyPriceColor);
    }
}

void NpcRepairPreviewUIComponent::OnCreate() {
    if (repairButton) {
        // The selected item is read at the moment of the click and not when the callback is wired,
        // so the repair gets the item now on display.
        repairButton->InitState().OnClick = {this, [this] { currentState.OnRepairClick(currentState.SelectedItem); }};
    }
}

void NpcRepairPreviewUIComponent::OnStateChanges() {
    const State::Item& item = currentState.SelectedItem.Item;
    // Worked out once and used for the button as well as the result bar, so that both show the
    // same cost. A default cost stands in while the repair entry or the item registry is not set.
    const Rules::ItemRepairOperations::RepairCost cost =
        currentState.ItemRepairEntry && currentState.Preview.ItemRegistry
            ? Rules::ItemRepairOperations::CalculateRepairCost(*currentState.ItemRepairEntry,
                                                               *currentState.Preview.ItemRegistry, item)
            : Rules::ItemRepairOperations::RepairCost();
    const Rules::RepairEnergyData& energy = currentState.RepairEnergyData;
    const Core::ItemId currency =
        currentState.NpcRepairEntry ? currentState.NpcRepairEntry->MainCurrencyId : Core::ItemId();
    if (repairButton) {
        const auto edit = UI::UpdateComponent(repairButton);
        edit->ItemId = currency;
        edit->ItemVisualRegistry = currentState.Preview.ItemVisualRegistry;
        if (State::IsEmpty(item)) {
            // Nothing picked costs nothing, and nothing is short: the zero prices keep the plain colour.
            edit->CurrencyCost = 0;
            edit->EnergyCost = 0;
            edit->IsEnoughCurrency = true;
            edit->IsEnoughEnergy = true;
            edit->IsActive = false;
        } else {
            // With no player items to look into, the currency counts as short and the button stays
            // inactive.
            const bool enoughCurrency = currentState.PlayerItems &&
                                        Rules::IsEnoughCurrency(*currentState.PlayerItems, {currency, cost.Currency});
            // Having exactly the cost is enough: 3 points pay for a repair of 3.
            const bool enoughEnergy = energy.CurrentEnergy >= cost.Energy;
            edit->CurrencyCost = cost.Currency;
            edit->EnergyCost = cost.Energy;
            edit->IsEnoughCurrency = enoughCurrency;
            edit->IsEnoughEnergy = enoughEnergy;
            edit->IsActive = enoughCurrency && enoughEnergy;
        }
    }
    // With nothing selected both slots keep their last contents, and OnRender hides them.
    if (!State::IsEmpty(item)) {
        if (sourceItemSlot) {
            UI::UpdateComponent(sourceItemSlot, PreviewOf(currentState.Preview, item));
        }
        if (resultItemSlot) {
            // Only this copy is altered, to show the item as it will look when repaired. The real
            // item changes through the repair service.
            State::Item repaired = item;
            repaired.Durability = 1;
            repaired.Flags = {};
            UI::UpdateComponent(resultItemSlot, PreviewOf(currentState.Preview, repaired));
        }
    }
    if (energyBar) {
        UI::UpdateComponent(energyBar, {.RepairEnergyData = energy,
                                        .PlayerTimeState = currentState.PlayerTimeState,
                                        .TimeProvider = currentState.TimeProvider,
                                        .LocalizationProvider = currentState.Preview.LocalizationProvider,
                                        .PlayerState = currentState.PlayerState});
    }
    // Previews the energy left after the repair: with 5 points and a cost of 2, the bar stands at
    // 3 of the most.
    if (resultEnergyBar) {
        UI::UpdateComponent(resultEnergyBar, {.PlayerState = currentState.PlayerState,
                                              .CurrentValue = static_cast<float>(energy.CurrentEnergy - cost.Energy),
                                              .MaxValue = static_cast<float>(energy.MaxEnergy)});
    }
}

void NpcRepairPreviewUIComponent::OnRender() {
    const bool empty = State::IsEmpty(currentState.SelectedItem.Item);
    SetActive(emptyRoot, empty);
    SetActive(arrowRoot, !empty);
    if (sourceItemSlot) {
        sourceItemSlot->Owner().SetActive(!empty);
    }
    if (resultItemSlot) {
        resultItemSlot->Owner().SetActive(!empty);
    }
}

void NpcRepairRootUIComponent::OnDefined() {
    // Only the address is kept, so the entry has to stay in place in its registry for as long as
    // this component uses it.
    itemRepairEntry = &itemsRepairRegistry->GetSingleton();
}

void NpcRepairRootUIComponent::OnCreate() {
    if (itemsComponent) {
        auto& state = itemsComponent->InitState();
        state.OnTabClick = {this, &NpcRepairRootUIComponent::OnTabClick};
        state.OnItemClick = {this, &NpcRepairRootUIComponent::SelectItem};
    }
    if (repairPreview) {
        repairPreview->InitState().OnRepairClick = {this, &NpcRepairRootUIComponent::OnRepairClick};
    }
    if (currencyComponent) {
        currencyComponent->InitState().OnClick = {this, &NpcRepairRootUIComponent::OnCurrencyClick};
    }
}

// Worked out anew on each call from the tutorial and the restrictions, so a click sends the tier
// that holds at that moment. It needs a selected shop.
int NpcRepairRootUIComponent::ShopTier() const {
    return Rules::NpcShopTierUtils::GetNpcShopTier(currentState.SelectedNpcShopState->SelectedShopId,
                                                   *currentState.TutorialState, *reputationRestrictionsProvider,
                                                   *tutorialRestrictionProvider);
}

// Builds the whole screen from the current state. The click handlers and OnLateFrame call it
// directly too, because the selection and the clock are not part of currentState.
void NpcRepairRootUIComponent::OnStateChanges() {
    const Core::NpcShopId shop = currentState.SelectedNpcShopState->SelectedShopId;
    // The screen type alone is not enough: everything below looks the shop up in registries, which
    // needs a real id.
    const bool visible = currentState.ScreenState->ActiveScreen == Rules::ScreenType::NpcRepair && shop.Value != 0;
    if (visible) {
        const ItemWidgets::ItemPreviewCurrentState preview = itemPreviewRegistries->Preview();
        std::vector<Rules::TargetItem> items =
            Rules::RepairUtils::FetchSuitableItemsFromSources(*playerItems, selectedItemType, *itemRegistry);
        // The index refers to the list just fetched, which may have become shorter. An index out
        // of range gives an empty target, which the preview draws as nothing selected. The copy
        // must be taken before the items are moved into the grid's state below.
        const Rules::TargetItem selected = selectedItemIndex >= 0 && selectedItemIndex < static_cast<int>(items.size())
                                               ? items[selectedItemIndex]
                                               : Rules::TargetItem();
        // The shared list is made again only when its length differs from the configured order;
        // other passes hand on the same one.
        if (tabs.Count() != static_cast<int>(tabsOrder.size())) {
            tabs = UI::SharedList<Configuration::ItemType>(tabsOrder);
        }
        if (itemsComponent) {
            const auto edit = UI::UpdateComponent(itemsComponent);
            edit->ItemTypes = tabs;
            edit->SelectedItemType = selectedItemType;
            edit->AvailableItems = TargetItems(std::move(items));
            edit->SelectedItemIndex = selectedItemIndex;
            edit->ScreenState = currentState.ScreenState;
            edit->Preview = preview;
        }
        // The energy is derived from the stored repair state, the tier and the current time, so it
        // can change without any change of state.
        const Rules::RepairEnergyData energy = Rules::RepairUtils::GetRepairEnergyData(
            *currentState.NpcRepairsState, *npcShopRepairRegistry, shop, ShopTier(), timeProvider->Current());
        const Rules::NpcShopRepairEntry& repairEntry = npcShopRepairRegistry->Get(shop);
        if (repairPreview) {
            // This sets the preview's state as a whole, so the repair callback is given again
            // beside the data.
            UI::UpdateComponent(repairPreview, {.SelectedItem = selected,
                                                .RepairEnergyData = energy,
                                                .NpcRepairEntry = &repairEntry,
                                                .PlayerItems = playerItems.Lock(),
                                                .PlayerItemsRevision = playerItems->Revision(),
                                                .OnRepairClick = {this, &NpcRepairRootUIComponent::OnRepairClick},
                                                .LocalizationState = currentState.LocalizationState,
                                                .PlayerTimeState = currentState.PlayerTimeState,
                                                .PlayerState = currentState.PlayerState,
                                                .ItemRepairEntry = itemRepairEntry,
                                                .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                                                .Preview = preview});
        }
        if (currencyComponent) {
            // The count is checked first, so the element is read only when there is exactly one.
            // The list is left untouched while the shop's currency stays the same.
            if (currencyIds.Count() != 1 || currencyIds[0] != repairEntry.MainCurrencyId) {
                currencyIds.SetData({repairEntry.MainCurrencyId});
            }
            const auto edit = UI::UpdateComponent(currencyComponent);
            edit->Currency = currentState.CurrencyState;
            edit->Ids = currencyIds;
            edit->ItemVisualRegistry = preview.ItemVisualRegistry;
        }
        if (reputationComponent) {
            // The reputation shown is the one with the fraction that the shop belongs to.
            const Core::FractionId fraction = npcShopRegistry->Get(shop).FractionId;
            const auto edit = UI::UpdateComponent(reputationComponent);
            edit->FractionId = fraction;
            edit->Level = Rules::DiariesStateAvailabilityUtils::GetReputationLevel(*currentState.DiariesState, fraction,
                                                                                   *diaryRegistry);
            edit->FractionVisualRegistry = preview.FractionVisualRegistry;
        }
        // Kept for OnLateFrame, which compares it with the clock. Hidden passes leave the old
        // value, but OnLateFrame stops at IsActive before reading it.
        recoveryTimeToNext = energy.RecoveryTimeToNext;
    }
    // The back target is switched only when visibility flips, not on every pass. IsActive records
    // what was last announced, so the two have to change together.
    if (internalState.IsActive != visible) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, visible, *store);
        UpdateInternalState()->IsActive = visible;
    }
}

void NpcRepairRootUIComponent::OnRender() {
    if (viewToggler) {
        viewToggler->SetVisible(internalState.IsActive);
    }
    // While the screen is hidden there may be no selected shop to take a tier from.
    if (internalState.IsActive && shopRank) {
        shopRank->SetText(std::to_string(ShopTier()));
    }
}

// While the energy is full nothing moves with time, so only a point coming back asks for a new pass.
void NpcRepairRootUIComponent::OnLateFrame() {
    if (!internalState.IsActive || recoveryTimeToNext == DateTime()) {
        return;
    }
    // Also true at the very moment the point is due. The new pass stores the next recovery time,
    // or the default one when the energy is full, and the frames after it are idle again.
    if (!(timeProvider->Current() < recoveryTimeToNext)) {
        OnStateChanges();
    }
}

void NpcRepairRootUIComponent::OnTabClick(Configuration::ItemType type) {
    selectedItemType = type;
    // The old index belonged to another tab's list. If the new tab has no items, 0 is out of range
    // and nothing is selected.
    selectedItemIndex = 0;
    OnStateChanges();
}

void NpcRepairRootUIComponent::SelectItem(int index) {
    selectedItemIndex = index;
    OnStateChanges();
}

void NpcRepairRootUIComponent::OnRepairClick(const Rules::TargetItem& target) {
    // A click is dropped when the screen is no longer active, when nothing is selected or when
    // there is no repair entry to price it with.
    if (!internalState.IsActive || State::IsEmpty(target.Item) || !itemRepairEntry) {
        return;
    }
    // The cost is taken from the item as it is before the repair. It goes only into the event sent
    // afterwards; the service is not given it.
    const int energyCost =
        Rules::ItemRepairOperations::CalculateRepairCost(*itemRepairEntry, *itemRegistry, target.Item).Energy;
    RepairAsync(target, currentState.SelectedNpcShopState->SelectedShopId, ShopTier(), energyCost);
}

// The parameters are values, not references: a pass that runs during the wait may replace the
// state that the clicked target came from.
Task<> NpcRepairRootUIComponent::RepairAsync(Rules::TargetItem target, Core::NpcShopId npcShopId, int shopTier,
                                             int energyCost) {
    // One repair at a time: a click during any loading is ignored. The check has to come before
    // the scope below, which holds the loading state until this coroutine ends.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    UI::LoadingNotificationScope loading(store);
    // Shop and tier are those of the click, even if another shop has been selected since.
    const Rules::ExchangeStatus status = co_await repairService->RepairItemAsync(npcShopId, shopTier, target.Reference);
    if (status == Rules::ExchangeStatus::Success) {
        // The event carries the item as it was before the repair. NPCShopSoundController plays the
        // shop's exchange sound on it.
        Send<StaticGroup>(Model::ItemRepaired::WithValue(target.Item, npcShopId, energyCost));
        // After the repair the old index may stand for a different item, so the selection returns
        // to the first. Any other status leaves the selection alone.
        SelectItem(0);
    }
}

void NpcRepairRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    // Only the currency matters here; the count of 0 names no missing amount.
    ShowNotEnoughCurrency({target.GetItem().Id, 0});
}

void NpcRepairRootUIComponent::ShowNotEnoughCurrency(const Configuration::CurrencyItem& item) {
    // The required item is stored before the notification is opened, so that it is already there
    // when the notification appears.
    store->Dispatch(Model::ShopPurchaseCurrencyChangedEvent{.RequiredItem = item});
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ShopPurchaseCurrency});
}

void NpcRepairRootUIComponent::Back() {
    // Clearing the shop is enough to make the next pass hide the screen; the second event then
    // leaves the repair screen itself.
    store->Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = {}});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
}

} // namespace Orvane::Client::NpcShops
