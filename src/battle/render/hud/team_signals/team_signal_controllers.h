#pragma once

#include <vector>

#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/team_signals/team_signal_states.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/match/battle_exit_events.h"
#include "platform/base/types/described_once.h"
#include "platform/scene/routine.h"
#include "relay/network_client.h"

namespace Orvane::Battle {

// Carries the local player's signals to the other members of the room, and theirs to this client. Off in local play.
class TeamSignalsNetworkController final : public ObjectComponent {
    void OnSendTeamSignal(const SendTeamSignalEvent& event);
    void OnFrame() override;

    Need<Relay::NetworkClient> networkClient;
    Need<Model::PlayerInGameState> playerState;
    Need<IStore> store;

    ORVANE_FIELDS(networkClient, playerState, store)
    ORVANE_HANDLERS(OnSendTeamSignal)
};

// Keeps the signals that players show, and lets each go when its lifetime is over.
class ActiveTeamSignalsController final : public ObjectComponent {
    void OnEnabled() override;
    void OnSendTeamSignal(const SendTeamSignalEvent& event);
    void OnNetworkTeamSignalReceived(const NetworkTeamSignalReceivedEvent& event);
    void OnSignalsChanged(const StateChanged<ActiveTeamSignalsState>& change);
    void OnCleanStatic(const Model::CleanStatic&);

    void Add(const Relay::NetworkObjectId& objectId, Core::TeamSignalId signalId);
    void WatchLifetimes();
    Routine RemoveExpired();

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<Model::PlayerInGameState> playerInGameState;
    std::vector<TeamSignalState> activeSignals;
    std::vector<TeamSignalState> checked;
    Routine watching;

    ORVANE_FIELDS(store, timeProvider, playerInGameState)
    ORVANE_HANDLERS(OnSendTeamSignal, OnNetworkTeamSignalReceived, OnSignalsChanged, OnCleanStatic)
};

// Locks the signal buttons for a short while after each signal, during a battle. A battle left during the lock ends it,
// so that the next battle does not start with locked buttons.
class TeamSignalsCooldownController final : public ObjectComponent {
    void OnSendTeamSignal(const SendTeamSignalEvent& event);
    void OnDisabled() override;
    void OnDestroyed() override;

    Routine EndCooldown(float seconds);
    void DispatchIdle();

    Need<EcsWorld> world;
    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    bool isCoolingDown = false;

    ORVANE_FIELDS(world, store, timeProvider)
    ORVANE_HANDLERS(OnSendTeamSignal)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::TeamSignalsNetworkController)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::ActiveTeamSignalsController)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::TeamSignalsCooldownController)
