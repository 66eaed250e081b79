/*
 * Turns a stage request into matchmaking or a vote of the room, and brings the room's answer back
 * into client state. In network play the request goes out as a switch event; the listener then
 * polls the match object each frame and copies vote updates into the store as events. When the
 * room's location differs from the current one, the listener sends a finish request, which the
 * controller hands to the match switcher. The stored step decides whether an update begins a new
 * vote, so it is written after the events that describe that beginning.
 */
#include "client/match_flow/stage_switch.h"

#include "battle/client/network/match_object_listener.h"
#include "battle/core/match/match_template.h"
#include "battle/locations/scene/location_loading.h"
#include "core/container/static_group.h"
#include "model/match/location_requests.h"
#include "platform/base/clock.h"

namespace Orvane::Client::MatchFlow {

using Battle::StageSwitchState;
using Battle::StageSwitchStep;

std::optional<Battle::PlayerVote> StageSwitchStateExtensions::TryFindVote(const StageSwitchState& state,
                                                                          std::uint64_t memberId) {
    return state.FindVote(memberId);
}

bool StageSwitchStateExtensions::HasAccepted(const StageSwitchState& state, const Relay::NetworkObjectId& player) {
    const std::optional<Battle::PlayerVote> vote = TryFindVote(state, player.MemberId());
    // A player with no vote in the state counts as not having accepted.
    return vote && vote->HasAccepted;
}

std::uint16_t StageSwitchStateExtensions::FindFirstAccepted(const StageSwitchState& state) {
    return state.InitiatorMemberId();
}

void GoToStageController::OnGoToStage(const Model::RequestGoToStage& request) {
    if (noServer) {
        Send<StaticGroup>(Model::LocationMatchMakingRequest{.LocationId = request.LocationId});
        return;
    }
    const Ref<Relay::NetworkClient> client = StaticGroup::Instance()->Cast<Relay::NetworkClient>();
    if (!client) {
        return;
    }
    client->Writer.SendEvent(playerState->Id, Battle::SwitchStageNetworkEvent::EventId,
                             Battle::SwitchStageNetworkEvent{.TargetLocationId = request.LocationId.Value});
}

void GoToStageController::OnFinishGoToStage(const Model::FinishGoToStage& request) {
    matchSwitcher->SwitchStageAsync(request.LocationId);
}

void StageSwitchStateListener::OnFirstFrame() {
    // A state already in the store is kept, so a vote recorded there is not reset.
    if (!store->Get<NextStageSwitchState>()) {
        store->Dispatch(InitializeState::Of<NextStageSwitchState>());
    }
}

void StageSwitchStateListener::OnFrame() {
    // Starting from 2, two frames count down to 0 and return; the third is the first to read
    // votes.
    if (skipFrames >= 1) {
        --skipFrames;
        // A member that joins the room learns its stage from the match object that arrives in these frames: one who
        // starts again after the room has moved on must follow it there once the frames are over.
        if (const auto heard = Battle::MatchObjectListener::TryGetLocationIdUpdate(*client)) {
            // A later location replaces an earlier one, while a frame without an update leaves the
            // remembered one in place.
            stageHeardWhileSkipping = heard;
        }
        return;
    }
    if (const auto vote = Battle::MatchObjectListener::TryGetUpdate<StageSwitchState>(
            *client, Battle::MatchTemplate::StageSwitchState)) {
        UpdateVote(*vote);
    }
    std::optional<Core::LocationId> stage = Battle::MatchObjectListener::TryGetLocationIdUpdate(*client);
    // A location heard in this frame is newer than the remembered one, so it wins.
    if (!stage) {
        stage = stageHeardWhileSkipping;
    }
    // Cleared even when unused, so that an old stage cannot be followed on a later frame.
    stageHeardWhileSkipping.reset();
    if (stage && *stage != currentLocationId->Value) {
        Send<StaticGroup>(Model::FinishGoToStage::WithValues(*stage));
        SetEnabled(false);
    }
}

void StageSwitchStateListener::UpdateVote(const StageSwitchState& vote) {
    const Ref<NextStageSwitchState> stored = store->Get<NextStageSwitchState>();
    const bool wasInactive = !stored || stored->StageSwitchState.Step == StageSwitchStep::Inactive;
    // Only the step from Inactive to GatheringVotes sets the times and the initiator. Later
    // updates of the same vote just replace the stored vote.
    if (wasInactive && vote.Step == StageSwitchStep::GatheringVotes) {
        const float start = Clock::Time();
        const std::optional<Relay::NetworkObjectId> initiator = FindInitiator(vote);
        // Not recorded: the next update of the vote tries again, as the stored step is still Inactive.
        if (!initiator) {
            return;
        }
        // The remaining seconds are turned into a fixed end on this client's clock: seen at 100
        // with 30 seconds left, the vote ends at 130.
        store->Dispatch(StageSwitchInitiatedEvent{
            .StartTime = start, .EndTime = start + vote.SecondsLeft, .InitiatorId = *initiator});
        // Overwrites the answer left from the previous vote. OnAccept hears this too, but the
        // stored step is still Inactive, so no vote is sent back.
        store->Dispatch(StageSwitchAcceptStateChangedEvent{
            .Value = StageSwitchStateExtensions::HasAccepted(vote, playerInGame->Id)});
    }
    store->Dispatch(StageSwitchStateChangedEvent{.Value = vote});
}

std::optional<Relay::NetworkObjectId> StageSwitchStateListener::FindInitiator(const StageSwitchState& vote) const {
    const std::uint16_t first = StageSwitchStateExtensions::FindFirstAccepted(vote);
    if (first == 0) {
        return std::nullopt;
    }
    // The party lists the other players only: a vote this player began is found by its own id.
    if (!battleParty || first == playerInGame->Id.MemberId()) {
        return playerInGame->Id;
    }
    // With members 3 and 5 and an initiator of 5, the second is returned; an initiator of 7 gives
    // nothing, and UpdateVote waits for another update.
    for (const Relay::NetworkObjectId& member : battleParty->Members) {
        if (member.MemberId() == first) {
            return member;
        }
    }
    return std::nullopt;
}

void StageSwitchStateListener::OnAccept(const StageSwitchAcceptStateChangedEvent& accept) {
    const Ref<NextStageSwitchState> stored = store->Get<NextStageSwitchState>();
    // A refusal is not sent to the room, and an acceptance needs a running vote to supply its
    // target.
    if (!accept.Value || !stored || stored->StageSwitchState.Step == StageSwitchStep::Inactive) {
        return;
    }
    // The room already counts this player, so the event is not sent again.
    if (StageSwitchStateExtensions::HasAccepted(stored->StageSwitchState, playerInGame->Id)) {
        return;
    }
    SendVote(stored->StageSwitchState.TargetLocationId);
}

void StageSwitchStateListener::SendVote(int targetLocationId) {
    // The same event that OnGoToStage uses to ask for a stage: agreeing means naming the stage
    // under vote.
    client->Writer.SendEvent(playerInGame->Id, Battle::SwitchStageNetworkEvent::EventId,
                             Battle::SwitchStageNetworkEvent{.TargetLocationId = targetLocationId});
}

} // namespace Orvane::Client::MatchFlow
