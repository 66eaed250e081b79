/*
 * Runs the part of an exchanger screen that its kinds share: opening and closing with the store's
 * state, choosing a tab and a row, filling the child widgets and carrying out a trade.
 * OnStateChanges is the centre; it settles the selection, derives the affordability flags from it
 * and then pushes everything to the children, while OnRender draws the labels. Clicks change the
 * internal state and call Refresh, which runs that same path again. The subclasses supply the
 * rows, the selected trade and the meaning of a count through virtual hooks. After a successful
 * trade the result is shown and the row is counted again.
 */
#include "client/npc_shops/exchanger_root.h"

#include <utility>

#include <fmt/format.h>

#include "client/common/fraction_reputation.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/npc_shops/npc_shop_services.h"
#include "client/npc_shops/price_button.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "core/numbers/numbers_utils.h"
#include "model/items/item_received_state.h"
#include "model/npc_shops/npc_shop_events.h"
#include "model/popups/popup_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/screens/notification_state.h"
#include "platform/base/types/scalars.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/exchange/exchanger.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::NpcShops {

using namespace Rules::ExchangerOperations;

// Child widgets are optional, so each is tested before its handler is set. The subclass hook comes
// last, after the shared handlers are in place.
void NpcExchangerBaseRootUIComponent::OnCreate() {
    if (tabsContainer) {
        tabsContainer->InitState().OnTabClick = {this, &NpcExchangerBaseRootUIComponent::OnTabClicked};
    }
    if (tabContentContainer) {
        tabContentContainer->InitState().ItemClicked = {this, &NpcExchangerBaseRootUIComponent::OnSectionItemClicked};
    }
    if (countSelector) {
        countSelector->InitState().CountChanged = {this,
                                                   [this](std::uint32_t count) { OnSelectedCountChanged(count); }};
    }
    if (currencyComponent) {
        currencyComponent->InitState().OnClick = {
            this, [this](const UI::IInfoTooltipTarget& target) { OnCurrencyClick(target); }};
    }
    if (exchangeSelectedButton) {
        exchangeSelectedButton->InitState().OnClick = {
            this, &NpcExchangerBaseRootUIComponent::OnExchangeSelectedButtonClicked};
    }
    if (exchangeDetails) {
        exchangeDetails->InitState().OnItemClick = {this, &NpcExchangerBaseRootUIComponent::OnItemClick};
    }
    OnCreateInternal();
}

void NpcExchangerBaseRootUIComponent::OnStateChanges() {
    const Core::NpcShopId shopId = currentState.SelectedShopState->SelectedShopId;
    // The screen type alone is not enough: a shop id of 0 means no shop is selected, and the
    // registry lookups below need a real one.
    const bool active = currentState.ScreenState->ActiveScreen == ScreenType() && shopId.Value != 0;
    const bool wasActive = internalState.IsActive;
    internalState.IsActive = active;
    // The back-trace registration is touched just when the activity flips, not on each state
    // change.
    if (active != wasActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
    }
    // Leaving here keeps the configs and the selection of the last visit in internalState; the
    // next opening replaces them before they are used.
    if (!active) {
        WithdrawLockedRowsNote();
        return;
    }
    internalState.ShopId = shopId;
    // The configs have to be set before the selection and the flags below, as the price check
    // reads the main currency from ExchangerConfig and the lock check reads the fraction from
    // ShopConfig.
    internalState.ShopConfig = &npcShopRegistry->Get(shopId);
    internalState.ExchangerConfig = &exchangerRegistry->Get(shopId);
    // The list holds exactly one id and is written again just when that id differs, as after a
    // switch to a shop with another main currency.
    if (const auto& ids = currencyIds; ids.Count() != 1 || ids[0] != internalState.ExchangerConfig->MainCurrencyId) {
        currencyIds.SetData({internalState.ExchangerConfig->MainCurrencyId});
    }
    // Each opening starts afresh: a count kept from the last visit, maybe of another shop, is not carried over.
    if (!wasActive) {
        ChangeSelectedTab(0);
    } else if (internalState.SelectedItem && playerItems->Revision() != selectedFromRevision) {
        // The holdings that a trade changed can come after its answer, which counted the row from the old ones: it is
        // counted again, and keeps the count chosen while that still fits.
        ChangeSelectedItem(internalState.SelectedItem->Index);
    }
    // Both flags come from the selection, so they are set after it has been renewed and before
    // UpdateChildren reads them. Without a selection both are false. Resources suffice once the
    // held items would return at least one item, whatever count is chosen.
    const auto& selected = internalState.SelectedItem;
    internalState.IsEnoughCurrency = selected && IsEnoughCurrency(selected->TotalPrice);
    internalState.IsEnoughResources =
        selected && CalculateGettingCount(selected->Row(), HeldCount(selected->Row().From)) != 0;
    UpdateChildren();
    OnStateChangesInternal();
}

void NpcExchangerBaseRootUIComponent::UpdateChildren() {
    const NpcExchangerInternalState& state = internalState;
    const std::optional<NpcExchangerSelectedItem>& selected = state.SelectedItem;
    const ItemWidgets::ItemPreviewCurrentState preview = itemPreviewRegistries->Preview();
    if (tabsContainer) {
        const auto edit = UI::UpdateComponent(tabsContainer);
        edit->ExchangerConfig = state.ExchangerConfig;
        edit->SelectedTabIndex = state.SelectedTabIndex;
    }
    if (tabContentContainer) {
        // An index of -1 stands for no selected row. The revision goes along with the item
        // holdings because it tells when their contents have changed, as the recount in
        // OnStateChanges relies on too.
        const auto edit = UI::UpdateComponent(tabContentContainer);
        edit->Context = {.FractionId = state.ShopConfig->FractionId,
                         .SelectedItemIndex = selected ? selected->Index : -1,
                         .DiariesState = currentState.DiariesState,
                         .DiaryRegistry = diaryRegistry,
                         .PlayerItems = playerItems,
                         .ItemsRevision = playerItems->Revision(),
                         .Preview = preview};
        edit->Items = state.SelectedTabItems;
        edit->InventoryState = currentState.PlayerInventoryState;
    }
    if (currencyComponent) {
        const auto edit = UI::UpdateComponent(currencyComponent);
        edit->Currency = currentState.CurrencyState;
        edit->Ids = currencyIds;
        edit->ItemVisualRegistry = itemVisualRegistry;
    }
    if (reputationComponent) {
        const auto edit = UI::UpdateComponent(reputationComponent);
        edit->FractionId = state.ShopConfig->FractionId;
        edit->Level = ReputationLevel();
        edit->FractionVisualRegistry = preview.FractionVisualRegistry;
    }
    // With no trade selected, the details, the count selector and the button are not updated and
    // keep their last values.
    if (!selected) {
        return;
    }
    const Rules::SectionItem& row = selected->Row();
    if (exchangeDetails) {
        const auto edit = UI::UpdateComponent(exchangeDetails);
        edit->SourceItemId = row.From;
        edit->DestinationItemId = row.To;
        edit->AvailableCount = HeldCount(row.From);
        edit->RequiredCount = selected->ConsumingCount;
        edit->ResultCount = selected->ResultCount;
        // The source slot turns negative for missing items alone, the destination slot for missing
        // items or missing currency, since either one stops the trade.
        edit->UseNegativeColorForSourceSlot = !state.IsEnoughResources;
        edit->UseNegativeColorForDestinationSlot = !(state.IsEnoughResources && state.IsEnoughCurrency);
        edit->Preview = preview;
    }
    if (countSelector) {
        const auto edit = UI::UpdateComponent(countSelector);
        edit->MinCount = selected->MinCountForExchange;
        edit->MaxCount = selected->MaxCountForExchange;
        edit->MinStep = selected->MinCountStep;
        edit->SelectedCount = selected->SelectedCount;
    }
    if (exchangeSelectedButton) {
        const auto edit = UI::UpdateComponent(exchangeSelectedButton);
        edit->CurrencyItem = Configuration::CurrencyItem{state.ExchangerConfig->MainCurrencyId, selected->TotalPrice};
        // A shortage does not switch the button off by itself: IsActive below looks at the counts
        // and not at the price, so a click without enough currency still reaches the handler and
        // opens the popup.
        edit->IsEnoughCurrency = state.IsEnoughCurrency && state.IsEnoughResources;
        // A count that rounding would hand out for nothing is no trade.
        edit->IsActive = selected->SelectedCount != 0 && CalculateConsumingCount(row, selected->ResultCount) != 0;
        edit->ItemVisualRegistry = itemVisualRegistry;
    }
}

void NpcExchangerBaseRootUIComponent::OnRender() {
    // Comes before the activity test, because an inactive screen has to be hidden too; the texts
    // below need the shop state of an active one.
    if (viewToggler) {
        viewToggler->SetVisible(internalState.IsActive);
    }
    if (!internalState.IsActive) {
        return;
    }
    if (headerLabel) {
        const Core::UILocalizationId name = shopVisualRegistry->Get(internalState.ShopId).NameStringId;
        headerLabel->SetText(localizationProvider->GetLocalizedString(name));
    }
    if (shopTierText) {
        shopTierText->SetText(Core::NumbersUtils::ToRoman(Rules::NpcShopTierUtils::GetNpcShopTier(
            internalState.ShopId, *currentState.TutorialState, *restrictionsProvider, *tutorialRestrictionProvider)));
    }
    if (exchangeRateLabel) {
        exchangeRateLabel->SetText(GetExchangeRateLabel());
    }
    // The two messages exclude each other. Missing items take precedence, and missing currency is
    // mentioned only when the items suffice.
    const bool enoughResources = internalState.IsEnoughResources;
    if (notEnoughCurrencyMessage) {
        notEnoughCurrencyMessage->SetActive(!internalState.IsEnoughCurrency && enoughResources);
    }
    if (notEnoughResourcesMessage) {
        notEnoughResourcesMessage->SetActive(!enoughResources);
    }
    OnRenderInternal();
}

// Changes to internalState made by a click do not pass through the store, so the state pass is run
// by hand before the render is scheduled. Code that OnStateChanges itself calls must not call
// this, or the two would recurse.
void NpcExchangerBaseRootUIComponent::Refresh() {
    OnStateChanges();
    ScheduleRender();
}

std::string NpcExchangerBaseRootUIComponent::GetExchangeRateLabel() const {
    if (!internalState.SelectedItem) {
        return {};
    }
    const Rules::SectionItem& row = internalState.SelectedItem->Row();
    const std::string& format = localizationProvider->GetLocalizedString(exchangeRateFormatId);
    // The side that is 1 depends on the rate, so the label shows whole items handed in: a rate of
    // 5 reads as 1 for 5, while a rate below 1 shows what one received item costs. The format is
    // localized text parsed at run time, so each translation must suit these two arguments.
    if (row.ExchangeRate > 1) {
        return fmt::format(fmt::runtime(format), 1, row.ExchangeRate);
    }
    return fmt::format(fmt::runtime(format), CalculateConsumingCount(row, 1), 1);
}

void NpcExchangerBaseRootUIComponent::ChangeSelectedTab(int tabIndex) {
    // The index is stored first because CreateCurrentSectionItems reads it through
    // SelectedSection; the other way round it would load the rows of the old tab.
    internalState.SelectedTabIndex = tabIndex;
    internalState.SelectedTabItems = ExchangerRows(CreateCurrentSectionItems());
    // The first row of another tab is another trade: it does not keep the count of the row that stood at its place.
    internalState.SelectedItem.reset();
    ChangeSelectedItem(0);
}

// A tab without rows has nothing to select.
void NpcExchangerBaseRootUIComponent::ChangeSelectedItem(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= internalState.SelectedTabItems.Count()) {
        internalState.SelectedItem.reset();
        return;
    }
    // CreateSelectedItem still sees the old selection, so choosing the same index keeps its count,
    // clamped to what is possible now. The revision stored next marks the holdings this count was
    // based on, and OnStateChanges compares against it.
    internalState.SelectedItem = CreateSelectedItem(itemIndex);
    selectedFromRevision = playerItems->Revision();
}

void NpcExchangerBaseRootUIComponent::OnTabClicked(int tabIndex) {
    // A click on the open tab is ignored; going on would reset the selection and lose the chosen
    // count.
    if (tabIndex == internalState.SelectedTabIndex) {
        return;
    }
    WithdrawLockedRowsNote();
    ChangeSelectedTab(tabIndex);
    Refresh();
}

// The refusal of a locked row speaks of a row that another tab, or a closed screen, no longer shows; left to run its
// seconds it would lie over what came in its place, such as the count of the next tab's trade.
void NpcExchangerBaseRootUIComponent::WithdrawLockedRowsNote() {
    if (lockedRowsNote) {
        // std::exchange empties the member before Dispatch runs, so a state change set off by the
        // event finds no note left to withdraw, and a second call does nothing.
        store->Dispatch(Model::PopupMessageWithdrawnEvent{.Message = *std::exchange(lockedRowsNote, std::nullopt)});
    }
}

void NpcExchangerBaseRootUIComponent::OnSectionItemClicked(int itemIndex) {
    // Choosing the selected row again would change nothing, so its count and the screen are left
    // alone.
    if (internalState.SelectedItem && itemIndex == internalState.SelectedItem->Index) {
        return;
    }
    // The index is used without a range check; it has to be that of a row in the current tab's
    // list.
    const Rules::NpcExchangerSectionItem& row = internalState.SelectedTabItems[itemIndex];
    if (IsUnlocked(row.ExchangerSectionItemConfig)) {
        ChangeSelectedItem(itemIndex);
        Refresh();
        return;
    }
    // The selected trade stays, with its counts and rate under the usual place of notes: the refusal reads lower, in
    // the gap between the count and the trade's button.
    lockedRowsNote =
        Model::PopupMessage{.Position = Model::MessagePopupPosition::MiddleLow,
                            .Message = localizationProvider->GetLocalizedString(itemIsNotAvailableMessageId)};
    // The same message is kept in lockedRowsNote, so that WithdrawLockedRowsNote can later name
    // exactly the one to take down.
    store->Dispatch(Model::PopupMessageAddedEvent{.Message = *lockedRowsNote});
}

void NpcExchangerBaseRootUIComponent::OnExchangeSelectedButtonClicked() {
    const auto& selected = internalState.SelectedItem;
    // The lock is tested again because a tab change selects its first row without looking at
    // reputation, so a locked row can be the selected one. A count of 0 means nothing can be
    // traded at present.
    if (!internalState.IsActive || !selected || !IsUnlocked(selected->Row()) || selected->SelectedCount == 0) {
        return;
    }
    // Rounding can leave a count that hands nothing in; such a trade would give items for nothing.
    if (CalculateConsumingCount(selected->Row(), selected->ResultCount) == 0) {
        return;
    }
    if (internalState.IsEnoughCurrency) {
        // What is sent is the received amount, for both kinds of screen, even where the player
        // picks the handed-in amount.
        ExchangeItemsAsync(selected->ResultCount);
        return;
    }
    ShowNotEnoughCurrency({internalState.ExchangerConfig->MainCurrencyId, selected->TotalPrice});
}

Task<> NpcExchangerBaseRootUIComponent::ExchangeItemsAsync(std::uint32_t count) {
    if (UI::LoadingNotificationScope::IsActive(store) || !internalState.SelectedItem) {
        co_return;
    }
    // The trade is named by shop, tab and row position, so the positions must match the order of
    // the configured rows. The narrowing casts limit tabs to one byte and rows to two.
    const Core::NpcShopId shopId = internalState.ShopId;
    const auto sectionIndex = static_cast<std::uint8_t>(internalState.SelectedTabIndex);
    const auto exchangeIndex = static_cast<std::uint16_t>(internalState.SelectedItem->Index);
    UI::LoadingNotificationScope loading(store);
    const Rules::ExchangeResult result =
        co_await exchangeService->ExchangeItemsAsync(shopId, sectionIndex, exchangeIndex, count);
    if (result.Status == Rules::ExchangeStatus::Success) {
        EndExchange(result);
    }
}

// Shared by the single trade and the exchange-all one. The selection is tested again since it may
// have gone while the answer was awaited. Choosing the same index recounts the row; should the new
// holdings arrive later, OnStateChanges recounts it once more.
void NpcExchangerBaseRootUIComponent::EndExchange(const Rules::ExchangeResult& result) {
    ShowExchangeResult(result);
    if (internalState.SelectedItem) {
        ChangeSelectedItem(internalState.SelectedItem->Index);
    }
    Refresh();
}

void NpcExchangerBaseRootUIComponent::ShowExchangeResult(const Rules::ExchangeResult& result) {
    Send<StaticGroup>(Model::NpcItemsExchangedEvent::WithValues(internalState.ShopId, result));
    // The text stays empty when everything fitted into the inventory; otherwise it tells the
    // player that items went to storage.
    std::string message;
    if (!result.HasFitInInventory) {
        message = localizationProvider->GetLocalizedString(movedToStorageMessageId);
    }
    // The received items are dispatched before the notification is made active; in the other order
    // it would open on the items of an earlier trade.
    store->Dispatch(Model::ItemReceivedChangedEvent{.Items = result.ResultItems, .Message = std::move(message)});
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ItemReceived});
}

void NpcExchangerBaseRootUIComponent::ShowNotEnoughCurrency(const Configuration::CurrencyItem& item) {
    ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(TypeId<StaticGroup>()), item, EnumToString(ScreenType()));
}

// Reads ExchangerConfig, so it may be called only after an active state pass has set it.
bool NpcExchangerBaseRootUIComponent::IsEnoughCurrency(std::uint32_t price) const {
    return Rules::IsEnoughCurrency(*currentState.CurrencyState, {internalState.ExchangerConfig->MainCurrencyId, price});
}

void NpcExchangerBaseRootUIComponent::OnItemClick(const Canvas::RectTransform& rect, const State::Item& item) {
    UI::IntoTooltipUtils::ShowItemInfo(*store, rect, item, {}, true);
}

// Clears both store values that OnStateChanges tests for activity, the selected shop and the
// active screen.
void NpcExchangerBaseRootUIComponent::Back() {
    store->Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = {}});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
}

std::uint32_t NpcExchangerBaseRootUIComponent::HeldCount(Core::ItemId id) const {
    return Rules::GetItemCount(*playerItems, id);
}

// Depends on ShopConfig, which is null-free only once the screen has been active; the answer
// follows the current diaries state and is not cached.
bool NpcExchangerBaseRootUIComponent::IsUnlocked(const Rules::SectionItem& row) const {
    return Rules::NpcExchangerUtil::IsEnoughReputation(row, internalState.ShopConfig->FractionId,
                                                       *currentState.DiariesState, *diaryRegistry);
}

int NpcExchangerBaseRootUIComponent::ReputationLevel() const {
    return Rules::DiariesStateAvailabilityUtils::GetReputationLevel(
        *currentState.DiariesState, internalState.ShopConfig->FractionId, *diaryRegistry);
}

// Takes the shop from the store's state but the tab from internalState, so the tab index must
// already belong to that shop. The reference points into the registry's entry, not to a copy.
const Rules::NpcShopExchangerEntry::Section& NpcExchangerBaseRootUIComponent::SelectedSection() const {
    return At(exchangerRegistry->Get(currentState.SelectedShopState->SelectedShopId).Sections,
              internalState.SelectedTabIndex);
}

} // namespace Orvane::Client::NpcShops
