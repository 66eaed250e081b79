/*
 * Carries out the opening of the final chest. Init prices the chest and defines it for the group;
 * a request for keys, currency or an ad then has to pass TryAccept, which sets isOpened, before
 * its coroutine asks the energy service to open the chest. A failure clears the flag so that the
 * player can try again, while a success marks the chest consumed, reports the opening and hands
 * over the rewards. Default openings for keys and openings for an ad fill the chest and show it;
 * premium ones send the rewards to storage and leave the chest empty.
 */
#include "client/final_chest/final_container_open_controller.h"

#include "battle/client/interaction/interaction_providers.h"
#include "battle/locations/progress/final_container.h"
#include "client/energy_keys/energy_keys_utils.h"
#include "client/inventory/container_screens.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "core/container/static_group.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/flow/player_location_state_utils.h"
#include "model/items/item_received_state.h"
#include "model/items/loot_events.h"
#include "model/popups/popup_state.h"
#include "model/quests/items_collected_event.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/log.h"
#include "platform/base/types/scalars.h"
#include "platform/scene/lifecycle.h"
#include "rules/items/player_items_transfers.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::FinalChest {

using Rules::FinalContainerOpenError;
using Rules::FinalContainerOpenSourceType;
using Rules::OpenResult;

namespace {

// Tells the shop popup which screen asked for the currency.
constexpr std::string_view ScreenSourceName = "FinalContainerOpen";

} // namespace

// The other methods read container without a null check, so this has to run before the first
// request arrives.
void FinalContainerOpenController::Init() {
    const Rules::LocationModifierAttributes attributes{.LocationId = locationDataProvider->Id,
                                                       .LocationTier = locationDataProvider->Tier,
                                                       .LocationRank = locationDataProvider->Rank,
                                                       .RequestTime = locationDataProvider->CreationTime};
    // A location without a price keeps the chest, with no way to open it.
    const Rules::FinalContainerPriceParameters price =
        priceProvider->TryGetFinalContainerPrice(attributes).value_or(Rules::FinalContainerPriceParameters());
    // Goes to the chest's own group, not to the group of this component.
    selfFinalContainer->ChestGroup().Send(Model::LootItemsGeneratedEvent::WithValue(true));
    // The price is put in before the object is defined, so whoever receives it finds the price
    // already there.
    container = MakeRef<Model::OpenableFinalContainer>(price);
    Define(container);
    // A chest that the location's record holds from an earlier start keeps its rewards there, and its slots are
    // registered again, as the location's other containers register theirs.
    if (locationStateProvider->State && locationStateProvider->State->Containers.Contains(selfFinalContainer->Value)) {
        RegisterSlots();
    }
}

// Takes back what Init defined. The checks cover a component destroyed before Init made the
// container, a shutdown of the whole application, and a component that no longer belongs to a
// group to undefine from.
void FinalContainerOpenController::OnDestroyed() {
    if (container && !Lifecycle::IsQuitting() && IsAttachedToGroup()) {
        Undefine(container);
    }
    ObjectComponent::OnDestroyed();
}

// Sets the flag before any coroutine starts, so a second request that comes while the first still
// waits for the service is refused with the AlreadyOpened message. In return, every exit of the
// coroutines that does not open the chest has to set isOpened back to false, or the chest could
// not be opened again.
bool FinalContainerOpenController::TryAccept() {
    if (isOpened) {
        ShowErrorMessage(FinalContainerOpenError::AlreadyOpened);
        return false;
    }
    isOpened = true;
    return true;
}

void FinalContainerOpenController::OnEnergyRequest(const Model::OpenFinalContainerForEnergyRequest& request) {
    if (TryAccept()) {
        OnOpenForEnergyRequestAsync(request.IsPremium);
    }
}

void FinalContainerOpenController::OnCurrencyRequest(const Model::OpenFinalContainerForCurrencyRequest&) {
    if (TryAccept()) {
        OnOpenForCurrencyRequestAsync();
    }
}

void FinalContainerOpenController::OnAdRequest(const Model::OpenFinalContainerForAdRequest&) {
    if (TryAccept()) {
        OnOpenForAdRequestAsync();
    }
}

// The answer is for this screen as a whole, not for one way of opening; the ad path does not ask,
// as it has no price to waive.
bool FinalContainerOpenController::IsFree() const {
    return playerItems->IsFree(Rules::ScreenType::FinalContainerOpen);
}

// The delta is signed: positive for the loan and for the make-up, negative to take the loan back.
void FinalContainerOpenController::AddKeys(int delta) {
    store->Dispatch(State::EnergyKeysChangedEvent{.Delta = delta});
}

// A free open lends the price to the player first, so that the spend finds it. A refusal gives the loan back, unless
// the outcome is unknown; a spend that the maximum of keys cut short is made up, so that a free open costs nothing.
Task<> FinalContainerOpenController::OnOpenForEnergyRequestAsync(bool isPremium) {
    const Rules::FinalContainerPriceParameters& price = container->Price;
    // A way that the chest does not offer ends without a message, but the flag is still released.
    if (!price.IsAvailable(isPremium ? FinalContainerOpenSourceType::KeysPremium
                                     : FinalContainerOpenSourceType::KeysDefault)) {
        isOpened = false;
        co_return;
    }
    const int keysPrice = isPremium ? price.PriceKeyPremium : price.PriceKeyDefault;
    // Read once and kept over the wait, so that the steps after the answer match the loan made
    // before it, even if the player's status changes meanwhile.
    const bool free = IsFree();
    // The check is made here first, so that a plain lack of keys is refused without a call to the
    // service. A free open skips it, because its loan has not been made yet.
    if (!free &&
        !EnergyKeys::EnergyKeysUtils::IsEnoughKeys(*energyState, *timeProvider, *energyKeysRegistry, keysPrice)) {
        isOpened = false;
        OpenResult refused(FinalContainerOpenError::NotEnoughResources);
        // The cost is filled in because ShowErrorMessage tells keys from currency by it; at 0 the
        // refusal would open the currency popup.
        refused.EnergyKeysCost = keysPrice;
        ShowErrorMessage(refused);
        co_return;
    }
    // Has to come before the scope below is created, since that scope would itself count as
    // active.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        isOpened = false;
        co_return;
    }
    // Measured before the loan, as the level that a free open has to end at.
    const int keysBefore =
        EnergyKeys::EnergyKeysUtils::GetTotalKeys(*energyState, timeProvider->Current(), *energyKeysRegistry);
    if (free) {
        AddKeys(keysPrice);
    }
    // Lives until the coroutine ends, so the loading notice covers the wait as well as the handing
    // over of the rewards.
    const UI::LoadingNotificationScope loading(store);
    const Model::ILocationDataProvider& location = *locationDataProvider;
    OpenResult result = co_await (
        isPremium ? finalContainerEnergyService->OpenPremiumWithKeysAsync(location.Id, location.Tier, location.Rank)
                  : finalContainerEnergyService->OpenDefaultAsync(location.Id, location.Tier, location.Rank));
    if (result.Error != FinalContainerOpenError::None) {
        // With 10 keys held and a price of 4, the loan makes 14 and a plain refusal takes 4 back,
        // leaving 10. With CouldNotLoadOrSaveState the spend may have happened already; taking 4
        // more from the 10 that are left would cost the player 6 instead of 10, so the loan stays.
        if (free && result.Error != FinalContainerOpenError::CouldNotLoadOrSaveState) {
            AddKeys(-keysPrice);
        }
        isOpened = false;
        ShowErrorMessage(result);
        co_return;
    }
    if (free) {
        const int keysAfter =
            EnergyKeys::EnergyKeysUtils::GetTotalKeys(*energyState, timeProvider->Current(), *energyKeysRegistry);
        // With 10 keys before and a price of 4, a loan that the maximum cuts to 2 makes 12, and
        // the spend leaves 8; the missing 2 are added here. If the loan fitted in full, the total
        // is back at 10 and nothing is added.
        if (keysAfter < keysBefore) {
            AddKeys(keysBefore - keysAfter);
        }
    }
    // Reports the cost that the service returned, not the price read before the call.
    OnEnergyKeysSpend(isPremium, result.EnergyKeysCost);
    ConsumeFinalChest();
    if (isPremium) {
        SendRewardsToStorage(result);
    } else {
        OpenContainer(result);
    }
}

// The same course as the opening for keys, with currency lent in place of keys and no check of the
// balance beforehand: a lack of currency comes back from the service as NotEnoughResources.
Task<> FinalContainerOpenController::OnOpenForCurrencyRequestAsync() {
    const Rules::FinalContainerPriceParameters& price = container->Price;
    if (UI::LoadingNotificationScope::IsActive(store) ||
        !price.IsAvailable(FinalContainerOpenSourceType::CurrencyPremium)) {
        isOpened = false;
        co_return;
    }
    const bool free = IsFree();
    // For a price of 100 and a balance of 40, the loan makes 140 and the spend brings it back to
    // 40.
    if (free) {
        Rules::AddCurrency(*store, price.PriceCurrencyPremium.Id, price.PriceCurrencyPremium.Count);
    }
    const UI::LoadingNotificationScope loading(store);
    const Model::ILocationDataProvider& location = *locationDataProvider;
    OpenResult result =
        co_await finalContainerEnergyService->OpenPremiumAsync(location.Id, location.Tier, location.Rank);
    if (result.Error != FinalContainerOpenError::None) {
        // The loan is taken back only when the error shows that no spend took place; after a
        // failed load or save it is left with the player.
        if (free && result.Error != FinalContainerOpenError::CouldNotLoadOrSaveState) {
            Rules::SpendCurrency(*store, price.PriceCurrencyPremium);
        }
        isOpened = false;
        ShowErrorMessage(result);
        co_return;
    }
    ConsumeFinalChest();
    // Carries the count of the price that the service reports as spent, which analytics sends as
    // the currency value.
    Send(Model::FinalContainerRewardPurchasedEvent::WithValue(result.SpendPrice.Count));
    SendRewardsToStorage(result);
}

// Starts once the ad has been watched. Nothing is paid here, so there is no loan to make and none
// to take back.
Task<> FinalContainerOpenController::OnOpenForAdRequestAsync() {
    // The screen has to close its own loading notice before it sends the request, as an active one
    // ends the opening here without a message.
    if (UI::LoadingNotificationScope::IsActive(store) ||
        !container->Price.IsAvailable(FinalContainerOpenSourceType::Ads)) {
        isOpened = false;
        co_return;
    }
    const UI::LoadingNotificationScope loading(store);
    const Model::ILocationDataProvider& location = *locationDataProvider;
    OpenResult result =
        co_await finalContainerEnergyService->OpenWithAdsAsync(location.Id, location.Tier, location.Rank);
    if (result.Error != FinalContainerOpenError::None) {
        isOpened = false;
        ShowErrorMessage(result);
        co_return;
    }
    ConsumeFinalChest();
    Send(Model::FinalContainerOpenedForAdEvent::Instance());
    OpenContainer(result);
}

// Puts the rewards into the chest and shows it. The order matters: the rewards are sorted before
// they are copied into slots, and the container is filled and opened before the screen that shows
// it.
void FinalContainerOpenController::OpenContainer(OpenResult& result) {
    itemComparer->SortItems(result.Rewards, false);
    Send(Model::ItemsCollectedEvent{.Items = result.Rewards});
    InitFinalContainer(State::SlotList(result.Rewards.begin(), result.Rewards.end()), result.ChestStored);
    ShowLocationContainerScreen(*store, Rules::ScreenType::BoxContainer, selfFinalContainer->Value);
}

// Leaves the chest opened but empty and gives the rewards to the player's storage, then closes the
// chest screen behind the popup that lists them.
void FinalContainerOpenController::SendRewardsToStorage(OpenResult& result) {
    itemComparer->SortItems(result.Rewards, false);
    Send(Model::ItemsCollectedEvent{.Items = result.Rewards});
    // An empty list, because the same items go to storage; filling the chest too would hand them
    // out twice.
    InitFinalContainer({}, result.ChestStored);
    // When the service has stored the rewards itself, another storage element would duplicate
    // them. The popup below is shown in either case.
    if (!result.RewardsStored) {
        playerItems->CreateStorageElement(result.Rewards, storageLabel.Value, "", storageIcon.AssetGuid());
    }
    // The items are dispatched before the notification becomes active, so the popup finds its
    // content when it opens.
    store->Dispatch(
        Model::ItemReceivedChangedEvent{.Items = result.Rewards, .Message = Localize(itemsSentToStorageMessageId)});
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ItemReceived});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
}

// Where the service stored the chest in the location's record with the price, the record holds it opened already, and
// the chest's stage is found again from it.
void FinalContainerOpenController::InitFinalContainer(const State::SlotList& items, bool isStored) {
    const int containerId = selfFinalContainer->Value;
    // Done on both paths, since the slots are held by locationStateProvider and not by the stored
    // record alone.
    RegisterSlots();
    if (isStored) {
        // The cast gives null when the chest's group has no stage provider, and then there is no
        // stage to refresh.
        if (const Ref<Battle::IInteractionStageProvider> stage =
                selfFinalContainer->ChestGroup().Cast<Battle::IInteractionStageProvider>()) {
            stage->UpdateStage();
        }
        // Stops before the container is initialised with items: the record already holds it
        // opened, with its contents.
        return;
    }
    // The container has to exist with its items before it can be opened.
    locationContainerUpdateContexts->InitializeContainer(containerId, items);
    locationContainerUpdateContexts->OpenContainer(containerId);
}

// Keyed by the chest's container id, with the slots of its grade. It sets the entry instead of
// adding one, so Init and a later opening can both call it.
void FinalContainerOpenController::RegisterSlots() {
    locationStateProvider->ContainerSlotsConfigIds.Set(
        selfFinalContainer->Value, finalContainerGradeRegistry->Get(selfFinalContainer->ContainerGradeId).Slots);
}

// In a party every member marks the chest consumed, this one included; alone, the opened container is all there is.
void FinalContainerOpenController::ConsumeFinalChest() {
    // No network client means that there is nobody to tell, so the mark is skipped.
    if (!networkClient) {
        return;
    }
    Battle::FinalContainerUtils::ConsumeFinalContainer(world->EntityManager(), selfFinalContainer->Entity,
                                                       networkClient->Writer);
}

// Sends two events for one spend: the first, in this component's group, tells how the chest was
// opened, and the second carries just the amount.
void FinalContainerOpenController::OnEnergyKeysSpend(bool isPremium, int keysCost) {
    Send(Model::FinalContainerOpenedEvent::WithValue(keysCost, isPremium));
    // The quests count in the location's game group, above this battle's.
    Send<StaticGroup>(Model::EnergyKeysSpendEvent{.EnergySpend = keysCost});
}

// Chooses among three forms of message: the shop popup for missing currency, a short line at the
// bottom for missing keys, and a dialog for everything else. The kind of shortage is read from the
// cost: NotEnoughResources with 0 keys means currency, with 4 keys it means keys.
void FinalContainerOpenController::ShowErrorMessage(const OpenResult& result) {
    if (result.Error == FinalContainerOpenError::NotEnoughResources && result.EnergyKeysCost == 0) {
        ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(), result.SpendPrice, std::string(ScreenSourceName));
        return;
    }
    if (result.Error == FinalContainerOpenError::NotEnoughResources) {
        const State::EnergyState& energy = *energyState;
        // One reading of the clock serves both the logged time and the logged total, so that the
        // two agree.
        const DateTime now = timeProvider->Current();
        // Logs the stored count next to the total computed for this moment, as the two can differ
        // by the keys restored since LastRestoreTime.
        Log::Error("Error: {0}, KeysCost: {1}, SpendPrice: {2}, ClientTime: {3}, ClientKeysCount: {4}, "
                   "ClientLastRestoreTime: {5}, KeysState.TotalKeys: {6}",
                   EnumToString(result.Error), result.EnergyKeysCost,
                   fmt::format("{0} x{1}", result.SpendPrice.Id, result.SpendPrice.Count), now, energy.Keys,
                   energy.LastRestoreTime, EnergyKeys::EnergyKeysUtils::GetTotalKeys(energy, now, *energyKeysRegistry));
        ShowMessage(notEnoughEnergyId);
        return;
    }
    std::string description;
    switch (result.Error) {
    case FinalContainerOpenError::AlreadyOpened:
        description = Localize(errorAlreadyOpenedId);
        break;
    case FinalContainerOpenError::UnknownUser:
        description = Localize(errorUnknownUserId);
        break;
    case FinalContainerOpenError::NoRewards:
        description = Localize(errorNoRewardsId);
        break;
    case FinalContainerOpenError::CouldNotLoadOrSaveState:
        description = Localize(errorCouldNotLoadOrSaveStateId);
        break;
    // An error without a text of its own shows the name of its enum value, untranslated, so the
    // dialog is not left blank.
    default:
        description = EnumToString(result.Error);
        break;
    }
    // The dialog just informs: it has an apply button and no cancel button, and can also be closed
    // with the close button or the back key.
    store->Dispatch(
        Model::YesNoNotificationParametersChangedEvent{.Parameters = {.HeaderValue = Localize(errorHeaderId),
                                                                      .DescriptionValue = std::move(description),
                                                                      .ApplyButtonText = Localize(applyButtonId),
                                                                      .IsApplyButtonEnable = true,
                                                                      .IsCancelButtonEnable = false,
                                                                      .IsCloseButtonEnable = true,
                                                                      .IsBackButtonEnable = true}});
}

// For short notices that need no answer from the player.
void FinalContainerOpenController::ShowMessage(Core::UILocalizationId id) {
    store->Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::Bot, .Message = Localize(id)}});
}

std::string FinalContainerOpenController::Localize(Core::UILocalizationId id) const {
    return localizationProvider->GetLocalizedString(id);
}

} // namespace Orvane::Client::FinalChest
