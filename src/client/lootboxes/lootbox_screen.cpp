/*
 * Runs the lootbox screen, which shows while the active screen in the state is LootBox.
 * OnStateChanges resolves the selected pack and box to registry entries, passes them on to the
 * tabs, preview, price buttons and tooltip, and keeps pointers to the box and its group in the
 * internal state for later use by OnRender and OnOpenLootBox. Tab, altar and back taps go the
 * other way, as events dispatched to the store. Opening is asynchronous: it checks the price, asks
 * the service under a loading notification, and ends in a purchase offer, an error dialog or the
 * result notification.
 */
#include "client/lootboxes/lootbox_screen.h"

#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/common/currency_buttons.h"
#include "client/common/utilities.h"
#include "client/lootboxes/client_lootbox_service.h"
#include "client/lootboxes/lootbox_info_tooltip.h"
#include "client/lootboxes/lootbox_preview.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/popups/popup_state.h"
#include "model/quests/items_collected_event.h"
#include "model/rewards/reward_events.h"
#include "model/screens/notification_state.h"
#include "model/shop/available_offers_interface.h"
#include "model/shop/shop_screen_states.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/player_items_index.h"
#include "ui/images/content_image.h"
#include "ui/input/screen_input.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Lootboxes {

using Rules::LootBoxOpenError;
using Rules::NotificationType;
using Rules::ScreenType;

// The handler reads the id when the tap comes instead of capturing it, because the container may
// give the same view another box later.
void LootBoxTabUIComponent::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this, [this] { currentState.OnTabClick(currentState.LootBoxId); });
    }
}

// The look comes in two steps, from box to fraction and from fraction to its art and colour. The
// selected tab loses its shadow and cannot be pressed, so tapping it does not dispatch the same
// selection again.
void LootBoxTabUIComponent::OnRender() {
    if (!currentState.Context) {
        return;
    }
    const LootBoxContext& context = *currentState.Context;
    const Core::FractionId fractionId = context.LootBoxVisualRegistry->Get(currentState.LootBoxId).Fraction;
    const Battle::FractionVisualEntry& fraction = context.FractionVisualRegistry->Get(fractionId);
    backgroundIllustration->SetReference(fraction.FractionBackgroundIllustration);
    fractionIcon->SetReference(fraction.IconWithBorderReference);
    border->SetColor(fraction.Color);
    backgroundShadow->SetActive(!currentState.IsSelected);
    button->SetInteractable(!currentState.IsSelected);
}

void LootBoxTabsContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.LootBoxIds.Count());
    // The loop counts views but also indexes LootBoxIds, so the call above must leave no more
    // views than ids. With three ids and the second one selected, only the view at index 1 gets
    // IsSelected.
    for (int index = 0; index < views.Count(); ++index) {
        const Core::LootBoxId id = currentState.LootBoxIds[index];
        UpdateComponent(views[index], {.LootBoxId = id,
                                       .IsSelected = id == currentState.SelectedId,
                                       .OnTabClick = currentState.OnTabClick,
                                       .Context = currentState.Context});
    }
}

// Gives how many misses remain until the guarantee. If the guarantee stands at 50 and 12 misses
// are recorded, the result is 38; with no record for the group or the rarity, missed stays 0 and
// the result is 50.
int LootBoxRootUIComponent::GetMissCountForCategory(const Rules::LootBoxGroupEntry& group, Core::LootBoxGroupId groupId,
                                                    Core::RarityType rarity, const State::LootBoxState& misses) {
    const auto guarantee =
        std::ranges::find(group.CategoryGuarantees, rarity, &Rules::LootBoxCategoryGuarantees::RarityType);
    // A missing guarantee is treated as a configuration error and throws. OnStateChanges asks for
    // both Legendary and Epic, so each group that can be selected has to list the two.
    if (guarantee == group.CategoryGuarantees.end()) {
        throw KeyNotFoundException("Lootbox group {0} guarantees no rarity {1}", groupId, static_cast<int>(rarity));
    }
    int missed = 0;
    if (const auto* ofGroup = misses.GroupToCategoryMissCount.Find(groupId)) {
        missed = ofGroup->GetOrDefault(rarity, 0);
    }
    return guarantee->MissesToGuaranteeLoot - missed;
}

void LootBoxRootUIComponent::OnDefined() {
    const std::vector<Core::AltarId> altars =
        Battle::AltarDesiresVisualRegistryExtensions::GetSortedAltarIds(*altarDesiresVisualRegistry);
    // The first altar in sorted order is the one that OnAltarDesiresClick opens. With no altars,
    // the id is a default one.
    internalState.FirstAltarDesiresId = altars.empty() ? Core::AltarId{} : altars.front();
    // The two tests keep a second request from starting while one is running or once the country
    // is known.
    if (!internalState.GeoInfo && !isGeoRequested) {
        GetGeoInfo();
    }
}

// Fetches the country that the gambling warning depends on. A failed request only leaves GeoInfo
// empty and clears the flag, so a later OnDefined can ask again.
Task<> LootBoxRootUIComponent::GetGeoInfo() {
    isGeoRequested = true;
    std::optional<Model::GeoInfo> info;
    try {
        info = co_await geoService->GetGeoInfoAsync();
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception&) {
        info.reset();
    }
    isGeoRequested = false;
    if (info) {
        UpdateInternalState()->GeoInfo = std::move(info);
    }
}

void LootBoxRootUIComponent::OnCreate() {
    // Hides the view at creation, before any render has had the chance to apply IsActive.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
    {
        auto& state = preview->InitState();
        // Both the info and the additional click open the same tooltip.
        state.OnInfoClick = {this, &LootBoxRootUIComponent::OnInfoClick};
        state.OnAdditionalClick = {this, &LootBoxRootUIComponent::OnInfoClick};
        state.OnAltarDesiresClick = {this, &LootBoxRootUIComponent::OnAltarDesiresClick};
        state.OnItemClick = {this, &LootBoxRootUIComponent::OnItemClick};
    }
    // The count fixed here goes unchanged to the price check, the service and the completion
    // event. The 10 must agree with the factor used for tenPrice, or the button would show one
    // price and the check use another.
    openOneButton->InitState().OnClick = {this, [this] { OnOpenLootBox(1); }};
    openTenButton->InitState().OnClick = {this, [this] { OnOpenLootBox(10); }};
    tabsContainer->InitState().OnTabClick = {this, &LootBoxRootUIComponent::OnTabClick};
    if (infoTooltip) {
        infoTooltip->InitState().OnItemClick = {
            this, [this](const Handle<ItemWidgets::ItemPreviewWithInfoUIComponent>& item) {
                // The tooltip may report a click without an item; the handler takes a reference,
                // so an empty handle has to stop here.
                if (item) {
                    OnItemClick(*item);
                }
            }};
    }
}

// Closes the tooltip before the base class does its own work, so that the screen does not come
// back with the tooltip still open.
void LootBoxRootUIComponent::OnDisabled() {
    ChangeInfoTooltipState(false);
    RootUIComponent::OnDisabled();
}

void LootBoxRootUIComponent::OnStateChanges() {
    const bool isActive = currentState.ScreenState && currentState.ScreenState->ActiveScreen == ScreenType::LootBox;
    // While another screen is active the children are not updated, which spares the registry
    // lookups; they catch up on the first state change after the screen becomes active.
    if (isActive && currentState.LootBoxUIState) {
        const LootBoxContext& boxes = *context;
        const Model::LootBoxUIState& selection = *currentState.LootBoxUIState;
        const Rules::LootBoxPackEntry& pack = boxes.LootBoxPackRegistry->Get(selection.PackId);
        const Core::LootBoxId selected = selection.LootBoxId;
        UpdateComponent(tabsContainer, {.LootBoxIds = UI::SharedList<Core::LootBoxId>::Within(
                                            *boxes.LootBoxPackRegistry, pack.LootBoxes),
                                        .SelectedId = selected,
                                        .Context = context});
        const Rules::LootBoxEntry& entry = boxes.LootBoxRegistry->Get(selected);
        const Rules::LootBoxGroupEntry& group = boxes.LootBoxGroupRegistry->Get(entry.LootBoxGroupId);
        {
            const auto edit = UpdateInternalState();
            // These are plain pointers to registry entries, not copies. They stay good only as
            // long as the registry keeps the entries in place.
            edit->SelectedEntry = &entry;
            edit->SelectedLootBoxGroupEntry = &group;
        }
        {
            // The balance of the currency that the box is paid in.
            const auto edit = UpdateComponent(currencyContainer);
            edit->Currency = currentState.CurrencyState;
            UI::EquatableListUtils::SetData(edit->Ids, group.Cost.Id);
            edit->ItemVisualRegistry = boxes.ItemVisualRegistry.Get();
        }
        // A player without lootbox state counts as having no misses. The empty state is a named
        // local because the reference below may bind to it and is used until the preview is
        // filled.
        const State::LootBoxState empty;
        const State::LootBoxState& misses = currentState.LootBoxState ? *currentState.LootBoxState : empty;
        {
            const auto edit = UpdateComponent(preview);
            edit->LootBoxId = selected;
            edit->LegendaryMissesToGuaranteeLoot =
                GetMissCountForCategory(group, entry.LootBoxGroupId, Core::RarityType::Legendary, misses);
            edit->EpicMissesToGuaranteeLoot =
                GetMissCountForCategory(group, entry.LootBoxGroupId, Core::RarityType::Epic, misses);
            edit->AltarStates = currentState.AltarsState;
            edit->Context = context;
        }
        // A copy, so that multiplying does not touch the registry entry. At a cost of 150 the
        // second button asks for 1500.
        Configuration::CurrencyItem tenPrice = group.Cost;
        tenPrice.Count *= 10;
        // Each button is judged by its own price: with 400 in hand and a cost of 100, one opening
        // is affordable but ten, at 1000, are not.
        UpdateComponent(openOneButton, {.CurrencyItem = group.Cost,
                                        .IsEnoughItems = Rules::IsEnoughCurrency(*playerItems, group.Cost),
                                        .ItemVisualRegistry = boxes.ItemVisualRegistry.Get()});
        UpdateComponent(openTenButton, {.CurrencyItem = tenPrice,
                                        .IsEnoughItems = Rules::IsEnoughCurrency(*playerItems, tenPrice),
                                        .ItemVisualRegistry = boxes.ItemVisualRegistry.Get()});
        if (infoTooltip) {
            UpdateComponent(infoTooltip, {.LootBoxId = selected, .Context = context});
        }
    }
    // Runs only when the active flag flips, so the screen is added as a back target once on
    // opening and taken off once on leaving, not on every state change.
    if (internalState.IsActive != isActive) {
        UpdateInternalState()->IsActive = isActive;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
    }
}

void LootBoxRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    // An inactive screen gets only its visibility set; its background and tooltip keep their last
    // look while it goes away.
    if (!internalState.IsActive || !currentState.LootBoxUIState) {
        return;
    }
    const Core::FractionId fraction =
        context->LootBoxVisualRegistry->Get(currentState.LootBoxUIState->LootBoxId).Fraction;
    background->SetReference(context->FractionVisualRegistry->Get(fraction).FractionBackground);
    if (infoTooltipToggler) {
        infoTooltipToggler->SetVisible(internalState.IsLootBoxInfoActive);
    }
    if (gamblingWarning) {
        gamblingWarning->SetActive(IsGamblingWarningActive());
    }
}

// Checks for a press outside the tooltip on each late frame while it is open. Without a rect to
// test against, the tooltip closes only through Back or when the component is disabled.
void LootBoxRootUIComponent::OnLateFrame() {
    if (internalState.IsLootBoxInfoActive && infoTooltipRect &&
        UI::ScreenInputUtils::IsPressedOutsideWindow(*screenInput, *infoTooltipRect)) {
        ChangeInfoTooltipState(false);
    }
}

// Needs both the country and the selected group, so no warning shows until the country is known.
// The codes are compared as exact strings, and a difference in case counts as no match.
bool LootBoxRootUIComponent::IsGamblingWarningActive() const {
    if (!internalState.GeoInfo || !internalState.SelectedLootBoxGroupEntry) {
        return false;
    }
    const std::vector<std::string>& codes = internalState.SelectedLootBoxGroupEntry->WarningMessageCountryCodes;
    return std::ranges::find(codes, internalState.GeoInfo->CountryCode) != codes.end();
}

// The comparison avoids a needless state edit, so callers such as Back and OnDisabled need not
// check whether the tooltip is open.
void LootBoxRootUIComponent::ChangeInfoTooltipState(bool isActive) {
    if (internalState.IsLootBoxInfoActive != isActive) {
        UpdateInternalState()->IsLootBoxInfoActive = isActive;
    }
}

void LootBoxRootUIComponent::OnTabClick(Core::LootBoxId selectedId) {
    store->Dispatch(Model::LootBoxSelectedChanged{.Id = selectedId});
}

void LootBoxRootUIComponent::OnInfoClick() {
    ChangeInfoTooltipState(true);
}

void LootBoxRootUIComponent::OnAltarDesiresClick() {
    // The altar is chosen first, so that the altar screen already finds its selection when it
    // becomes active.
    store->Dispatch(Model::SelectedAltarChangedEvent{.Id = internalState.FirstAltarDesiresId});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::AltarDesires});
}

void LootBoxRootUIComponent::OnItemClick(const UI::IInfoTooltipTarget& component) {
    UI::IntoTooltipUtils::ShowItemInfo(*store, &component);
}

// One step back closes the tooltip and leaves the screen together. The view itself hides later,
// when OnStateChanges sees the new active screen.
void LootBoxRootUIComponent::Back() {
    ChangeInfoTooltipState(false);
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
}

const Configuration::ILocalizationProvider& LootBoxRootUIComponent::Texts() const {
    return *context->LocalizationProvider;
}

// Opens the selected box count times. Nothing happens until OnStateChanges has stored a selected
// entry, and a shortage of currency leads to the purchase offer before the service is called.
Task<> LootBoxRootUIComponent::OnOpenLootBox(std::uint32_t count) {
    if (!internalState.SelectedEntry) {
        co_return;
    }
    const Rules::LootBoxGroupEntry& group =
        context->LootBoxGroupRegistry->Get(internalState.SelectedEntry->LootBoxGroupId);
    Configuration::CurrencyItem price = group.Cost;
    price.Count *= count;
    const Core::ShopOfferConfigId currencyOffer = group.CurrencyPurchaseOfferId;
    if (!Common::PriceUtils::IsFreeOrEnoughCurrency(*playerItems, ScreenType::LootBox, price)) {
        OpenCurrencyPurchaseOffer(currencyOffer);
        co_return;
    }
    const Ref<IStore> stores = store.Get();
    // A tap that comes while a loading notification is up is dropped, so a quick double tap does
    // not send two openings.
    if (UI::LoadingNotificationScope::IsActive(stores)) {
        co_return;
    }
    // Taken before the wait, so the completion event names the box that was opened even if another
    // tab is selected meanwhile.
    const Core::LootBoxId selected = currentState.LootBoxUIState->LootBoxId;
    // Declared outside the block because the events after it still read the result once the
    // loading scope has ended.
    Rules::LootBoxOpenResult result;
    {
        UI::LoadingNotificationScope loading(stores);
        result = co_await lootBoxService->OpenLootBoxAsync(selected, count, lootBoxStorageLabelId.Value,
                                                           lootBoxStorageIcon.AssetGuid());
        // The service can refuse for lack of currency even though the check above passed; both
        // cases end in the same offer. The loading scope is disposed first, so that it is over
        // before the next notification opens.
        if (result.Error == LootBoxOpenError::NotEnoughCurrency) {
            loading.Dispose();
            OpenCurrencyPurchaseOffer(currencyOffer);
            co_return;
        }
        if (result.Error != LootBoxOpenError::None) {
            loading.Dispose();
            ShowErrorMessage(result.Error);
            co_return;
        }
    }
    Send<StaticGroup>(Model::LootBoxOpenCompleted::WithValue(selected, result, count, result.UsedAltars));
    // The rewards go into the store before the result notification is activated; in the reverse
    // order it could open without its items. The message stays empty when everything fitted in the
    // inventory.
    stores->Dispatch(Model::LootBoxOpenedEvent{
        .Items = result.Rewards,
        .Message = result.HasFitInInventory ? std::string() : Texts().GetLocalizedString(itemsSentToStorageMessageId)});
    stores->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::LootBoxResult});
    Send<StaticGroup>(Model::ItemsCollectedEvent{.Items = result.Rewards});
}

// Opens the shop offer with its pack already selected, or, when the offer is not available, falls
// back to a short popup message that says there is not enough currency.
void LootBoxRootUIComponent::OpenCurrencyPurchaseOffer(Core::ShopOfferConfigId offer) {
    if (availableShopOffersService->IsOfferAvailable(offer)) {
        store->Dispatch(Model::ShopNotificationSelectedPackChangedEvent{
            .SelectedId = offer, .OpeningSource = Model::ShopNotificationSource::LootBox});
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ShopOffer});
        return;
    }
    store->Dispatch(
        Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default,
                                                  .Message = Texts().GetLocalizedString(notEnoughCurrencyMessageId)}});
}

// Only an unknown box and an incorrect count get a description; any other error shows the header
// and the button with an empty text. There is nothing to decide, so the cancel button is off.
void LootBoxRootUIComponent::ShowErrorMessage(LootBoxOpenError error) {
    const bool isUnknown = error == LootBoxOpenError::UnknownLootBox || error == LootBoxOpenError::IncorrectCount;
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters = {.HeaderValue = Texts().GetLocalizedString(errorLootBoxHeaderId),
                       .DescriptionValue =
                           isUnknown ? Texts().GetLocalizedString(errorUnknownLootBoxId) : std::string(),
                       .ApplyButtonText = Texts().GetLocalizedString(errorLootBoxButtonId),
                       .IsApplyButtonEnable = true,
                       .IsCancelButtonEnable = false,
                       .IsCloseButtonEnable = true,
                       .IsBackButtonEnable = true}});
}

} // namespace Orvane::Client::Lootboxes

// These lines stand outside the namespace, so the names are written in full.
ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxTabUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxTabsContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxRootUIComponent)
