#pragma once

#include <optional>

#include "battle/core/match/stage_switch_state.h"
#include "battle/locations/scene/location_loading.h"
#include "core/container/markers.h"
#include "core/container/object_component.h"
#include "core/store/event_source.h"
#include "core/store/store.h"
#include "model/battle/player_in_game_state.h"
#include "model/locations/current_location_id.h"
#include "model/match/match_switcher.h"
#include "model/match/stage_requests.h"
#include "model/party/battle_party_state.h"
#include "relay/network_client.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Client::MatchFlow {

// What this client knows of the room's vote on the next stage.
struct NextStageSwitchState final : IMutableState {
    Battle::StageSwitchState StageSwitchState;
    float StartTime = 0; // engine time at which this client saw the vote begin
    float EndTime = 0;   // engine time at which voting ends
    Relay::NetworkObjectId InitiatorId;
    bool HasAccepted = false;
};

struct StageSwitchStateChangedEvent : EventSource<NextStageSwitchState> {
    Battle::StageSwitchState Value;

    void ApplyTo(NextStageSwitchState& state) const { state.StageSwitchState = Value; }
};

struct StageSwitchInitiatedEvent : EventSource<NextStageSwitchState> {
    float StartTime = 0;
    float EndTime = 0;
    Relay::NetworkObjectId InitiatorId;

    void ApplyTo(NextStageSwitchState& state) const {
        state.StartTime = StartTime;
        state.EndTime = EndTime;
        state.InitiatorId = InitiatorId;
    }
};

struct StageSwitchAcceptStateChangedEvent : EventSource<NextStageSwitchState> {
    bool Value = false;

    void ApplyTo(NextStageSwitchState& state) const { state.HasAccepted = Value; }
};

namespace StageSwitchStateExtensions {

// Among the first PlayerCount slots, four at most.
std::optional<Battle::PlayerVote> TryFindVote(const Battle::StageSwitchState& state, std::uint64_t memberId);
bool HasAccepted(const Battle::StageSwitchState& state, const Relay::NetworkObjectId& player);
// 0 when nobody has accepted.
std::uint16_t FindFirstAccepted(const Battle::StageSwitchState& state);

} // namespace StageSwitchStateExtensions

// A stage request becomes a matchmaking request in local play and a vote of the room in network play; the room's
// move to the stage switches to it, keeping the connection.
class GoToStageController final : public ObjectComponent {
    void OnGoToStage(const Model::RequestGoToStage& request);
    void OnFinishGoToStage(const Model::FinishGoToStage& request);

    Need<Rules::LocationRegistry> locationRegistry;
    Need<Battle::ILocationLoader> loader;
    Need<Model::PlayerInGameState> playerState;
    Need<Model::IMatchSwitcher> matchSwitcher;
    Optional<Core::NoServer> noServer;

    ORVANE_FIELDS(locationRegistry, loader, playerState, matchSwitcher, noServer)
    ORVANE_HANDLERS(OnGoToStage, OnFinishGoToStage)
};

// Turns the room's vote into client state, and leaves for the stage that the room moves to. Network play only.
class StageSwitchStateListener final : public ObjectComponent {
    void OnFirstFrame() override;
    void OnFrame() override;
    // Heard before the store applies it.
    void OnAccept(const StageSwitchAcceptStateChangedEvent& accept);

    void UpdateVote(const Battle::StageSwitchState& vote);
    std::optional<Relay::NetworkObjectId> FindInitiator(const Battle::StageSwitchState& vote) const;
    void SendVote(int targetLocationId);

    Need<Relay::NetworkClient> client;
    Need<IStore> store;
    Need<Model::PlayerInGameState> playerInGame;
    Need<Model::CurrentLocationId> currentLocationId;
    Optional<Model::BattlePartyState> battleParty;
    Optional<NextStageSwitchState> nextStageSwitch;
    Not<Core::NoServer> hasServer;
    int skipFrames = 2;
    // The room's stage as the last of the skipped frames told it; followed on the first frame after them.
    std::optional<Core::LocationId> stageHeardWhileSkipping;

    ORVANE_FIELDS(client, store, playerInGame, currentLocationId, battleParty, nextStageSwitch, hasServer)
    ORVANE_HANDLERS(OnAccept)
};

} // namespace Orvane::Client::MatchFlow
