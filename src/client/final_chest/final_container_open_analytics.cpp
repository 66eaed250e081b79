/*
 * Turns the events of the final chest and the change of the active screen into analytics events.
 * Each report refreshes gameInGroup first and then hands SendEvent a lambda that writes the
 * parameters into the builder. The coming of the chest and the opening of its screen share
 * SendWithKeys, while the purchases and the openings have their own parameters and build their
 * events themselves.
 */
#include "client/final_chest/final_container_open_analytics.h"

#include "client/analytics/analytics_vocabulary.h"
#include "client/energy_keys/energy_keys_utils.h"

namespace Orvane::Client::FinalChest {

namespace Events = Analytics::AnalyticsEvents;
namespace Parameters = Analytics::AnalyticsParameters::FinalContainer;
using Analytics::AnalyticsEventBuilder;

// Computed from the energy state and the current time at each call, so the number can differ
// between two reports even if no event came between them.
int FinalContainerOpenAnalyticsController::KeysHeld() const {
    return EnergyKeys::EnergyKeysUtils::GetTotalKeys(*energyState, timeProvider->Current(), *energyKeysRegistry);
}

void FinalContainerOpenAnalyticsController::OnRewardPurchased(
    const Model::FinalContainerRewardPurchasedEvent& purchased) {
    // Stored before SendEvent, because the lambda reads the member through this rather than a
    // copy.
    gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    SendEvent(Events::EventGroups::HardCurrencySpend, Events::HardCurrencySpend::FinalContainerOpen,
              [this, &purchased](AnalyticsEventBuilder& builder) {
                  builder.SetGameInGroup(gameInGroup);
                  builder.SetCustom(Analytics::AnalyticsParameters::CurrencyValue, purchased.CurrencyCount);
              });
}

void FinalContainerOpenAnalyticsController::OnRewardTakenForKeys(const Model::FinalContainerOpenedEvent& opened) {
    gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    // The controller sends this event after the service has answered, so the count is the one held
    // once the opening has gone through, not the one before it.
    keysCount = KeysHeld();
    // The cost comes from the event and is not looked up again: it is the amount that the service
    // reported.
    keysCost = opened.KeysCost;
    isPremium = opened.IsPremium;
    SendEvent(Events::EventGroups::FinalContainer, Events::FinalContainerOpen::RewardTakenForKeys,
              [this](AnalyticsEventBuilder& builder) {
                  builder.SetGameInGroup(gameInGroup);
                  builder.SetCustom(Parameters::KeysCount, keysCount);
                  builder.SetCustom(Parameters::KeysCost, keysCost);
                  builder.SetCustom(Parameters::OpenedType, isPremium);
              });
}

void FinalContainerOpenAnalyticsController::OnFinalContainerOpenedForAdEvent(
    const Model::FinalContainerOpenedForAdEvent&) {
    gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    SendEvent(Events::EventGroups::FinalContainer, Events::FinalContainerOpen::RewardTakenForAd,
              [this](AnalyticsEventBuilder& builder) {
                  builder.SetGameInGroup(gameInGroup);
                  builder.SetCustom(Parameters::OpenedType, isPremium);
              });
}

void FinalContainerOpenAnalyticsController::OnFinalContainerSpawned(const Model::OpenableFinalContainer&) {
    SendWithKeys(Events::FinalContainerOpen::FinalContainerSpawned);
}

void FinalContainerOpenAnalyticsController::OnFinalContainerOpenScreen(const StateChanged<Model::ScreenState>& change) {
    // Leaving the screen is a change of state too and arrives here, but sends nothing.
    if (change.State->ActiveScreen == Rules::ScreenType::FinalContainerOpen) {
        SendWithKeys(Events::FinalContainerOpen::OpenUI);
    }
}

void FinalContainerOpenAnalyticsController::SendWithKeys(std::string_view eventId) {
    gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    // A local copy, captured by value, so that the spawn and screen reports leave keysCount as the
    // last opening for keys set it.
    const int keys = KeysHeld();
    SendEvent(Events::EventGroups::FinalContainer, eventId, [this, keys](AnalyticsEventBuilder& builder) {
        builder.SetGameInGroup(gameInGroup);
        builder.SetCustom(Parameters::KeysCount, keys);
    });
}

} // namespace Orvane::Client::FinalChest
