/*
 * Declares a controller whose handlers each take one kind of event and end in an analytics event.
 * The handlers copy what they report into plain members or locals before sending, and the lambdas
 * that fill the event read them from there. Nothing outside calls the methods, which are all
 * private: the handlers are named in ORVANE_HANDLERS and the two helpers serve them.
 */
#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "client/match_flow/game_in_group_analytics_provider.h"
#include "configuration/core/item_registry.h"
#include "core/time/time_provider_interface.h"
#include "model/locations/final_container_events.h"
#include "model/screens/screen_state.h"
#include "rules/locations/final_container_registries.h"
#include "state/energy/energy_state.h"

namespace Orvane::Client::FinalChest {

// Reports the final chest: its coming, its screen and each way it was opened, with the keys held at that moment.
class FinalContainerOpenAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnRewardPurchased(const Model::FinalContainerRewardPurchasedEvent& purchased);
    void OnRewardTakenForKeys(const Model::FinalContainerOpenedEvent& opened);
    void OnFinalContainerOpenedForAdEvent(const Model::FinalContainerOpenedForAdEvent&);
    void OnFinalContainerSpawned(const Model::OpenableFinalContainer&);
    void OnFinalContainerOpenScreen(const StateChanged<Model::ScreenState>& change);
    // Changes nothing, so it can be called at any point of a handler.
    int KeysHeld() const;
    // For events whose parameters are just the game's number in its group and the keys held; the
    // caller picks the event id.
    void SendWithKeys(std::string_view eventId);

    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<State::EnergyState> energyState;
    Need<Rules::EnergyKeysRegistry> energyKeysRegistry;
    Need<MatchFlow::GameInGroupAnalyticsProvider> gameInGroupAnalyticsProvider;

    int keysCount = 0;
    int keysCost = 0;
    int gameInGroup = 0;
    bool isPremium = false;

    ORVANE_FIELDS(timeProvider, itemRegistry, energyState, energyKeysRegistry, gameInGroupAnalyticsProvider)
    ORVANE_HANDLERS(OnRewardPurchased, OnRewardTakenForKeys, OnFinalContainerOpenedForAdEvent, OnFinalContainerSpawned,
                    OnFinalContainerOpenScreen)
};

} // namespace Orvane::Client::FinalChest
