/*
 * Turns the state of a next stage vote into a notification with a countdown, a list of party
 * members and an accept button. OnStateChanges does the computing: it stores the vote, restarts
 * the countdown, looks up who asked and builds the member list, which it then hands to the party
 * container. OnRender reads the stored results and decides which parts are visible. A click on
 * accept only dispatches an event; the button disappears once the vote in the state says that this
 * player has accepted.
 */
#include "client/match_flow/party_next_stage_notification.h"

#include <fmt/format.h>

#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/match_flow/stage_switch.h"
#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/canvas/text/rich_text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/player/player_state.h"
#include "ui/progress/progress_bars.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::MatchFlow {

using Battle::StageSwitchStep;

void PartyNextStageNotificationRootUIComponent::OnCreate() {
    acceptButton->OnClick.Subscribe(this, &PartyNextStageNotificationRootUIComponent::OnAcceptClick);
    // Hidden from the start, until a render finds a vote to show.
    viewToggler->ForceSetVisible(false);
}

void PartyNextStageNotificationRootUIComponent::OnAcceptClick() {
    store->Dispatch(StageSwitchAcceptStateChangedEvent{.Value = true});
}

void PartyNextStageNotificationRootUIComponent::OnStateChanges() {
    // Stored before the early return, so that OnRender also sees a vote that has ended or gone and
    // hides the view. The helpers below dereference the current vote without a check and rely on
    // that return.
    UpdateInternalState()->NextStageSwitchState = currentState.NextStageSwitch;
    if (!currentState.NextStageSwitch ||
        currentState.NextStageSwitch->StageSwitchState.Step == StageSwitchStep::Inactive) {
        return;
    }
    RestartProgress();
    FindInitiator();
    BuildPartyMembers();
    const auto edit = UpdateComponent(partyContainer);
    edit->ClassConfigRegistry = Ref<Rules::ClassConfigRegistry>(classConfigRegistry);
    edit->ClassVisualRegistry = Ref<Battle::ClassVisualRegistry>(classVisualRegistry);
    edit->FractionVisualRegistry = Ref<Battle::FractionVisualRegistry>(fractionVisualRegistry);
    edit->RoleVisualRegistry = Ref<Battle::RoleVisualRegistry>(roleVisualRegistry);
    edit->LeaderboardVisualRegistry = Ref<Battle::LeaderboardVisualRegistry>(leaderboardVisualRegistry);
    edit->RankVisualRegistry = Ref<Rules::RankVisualRegistry>(rankVisualRegistry);
    // Filled by BuildPartyMembers just above, so that call has to stay ahead of this line.
    edit->PartyMembers = internalState.PartyMembers;
    edit->MaxPartySize = currentState.NextStageSwitch->StageSwitchState.PlayerCount;
}

// Falls back to "Someone" in white when the unit of the initiator is not known. A known unit keeps
// its name, but its colour is found in two steps, class entry and then fraction, and is white if
// either is missing.
void PartyNextStageNotificationRootUIComponent::FindInitiator() {
    const NextStageSwitchState& vote = *currentState.NextStageSwitch;
    Battle::UnitState initiator;
    const auto edit = UpdateInternalState();
    if (!unitStates->TryGetValue(vote.InitiatorId, initiator)) {
        edit->InitiatorName = "Someone";
        edit->InitiatorColor = Color(1, 1, 1, 1);
        return;
    }
    edit->InitiatorName = initiator.UnitName.ToString();
    const Rules::ClassEntry* entry = classConfigRegistry->TryGet(initiator.ClassData.Id);
    const Battle::FractionVisualEntry* fraction =
        entry ? fractionVisualRegistry->TryGet(entry->UnitParameters.Fraction) : nullptr;
    edit->InitiatorColor = fraction ? fraction->Color : Color(1, 1, 1, 1);
}

// The one who asked comes first, then the others in the order of their slots.
void PartyNextStageNotificationRootUIComponent::BuildPartyMembers() {
    const NextStageSwitchState& vote = *currentState.NextStageSwitch;
    const Battle::StageSwitchState& state = vote.StageSwitchState;
    std::vector<MatchMaking::PartyMember> members;
    // Bounded by the fixed length of the vote array as well as by the player count, so a larger
    // count does not read past the array.
    for (int slot = 0; slot < Battle::FixedArray4Ulong::Length && slot < state.PlayerCount; ++slot) {
        const auto playerVote = state.PlayerVotes.Get<Battle::PlayerVote>(slot);
        Battle::UnitState unit;
        // The party list may leave out this player, so the own unit is looked up separately by its
        // id.
        if (playerInGame && playerVote.MemberId == playerInGame->Id.MemberId()) {
            unitStates->TryGetValue(playerInGame->Id, unit);
        }
        for (const Relay::NetworkObjectId& member : battleParty->Members) {
            if (member.MemberId() == playerVote.MemberId) {
                unitStates->TryGetValue(member, unit);
                break;
            }
        }
        // A vote that matches neither this player nor a party member still gets an entry, with the
        // class data of a default unit, so its acceptance is shown.
        const MatchMaking::PartyMember entry{.HasAccepted = playerVote.HasAccepted, .Class = unit.ClassData};
        // With votes from A, B and C, and B asking, the list grows as A, then B A, then B A C.
        if (playerVote.MemberId == vote.InitiatorId.MemberId()) {
            members.insert(members.begin(), entry);
        } else {
            members.push_back(entry);
        }
    }
    UpdateInternalState()->PartyMembers = UI::SharedList<MatchMaking::PartyMember>(std::move(members));
}

// The start value comes from the clock, so a restart in the middle of a vote does not refill the
// bar. With StartTime 100, EndTime 130 and now 115, the bar starts at 15 / 30 = 0.5 and runs to 0
// over the remaining 15. Past EndTime both the start and the duration are 0, and a vote without
// length skips the division.
void PartyNextStageNotificationRootUIComponent::RestartProgress() {
    progressTween.Stop();
    const NextStageSwitchState& vote = *currentState.NextStageSwitch;
    const float now = Clock::Time();
    const float length = vote.EndTime - vote.StartTime;
    const float left = vote.EndTime - now;
    const float start = length > 0 ? Clamp(left / length, 0.0f, 1.0f) : 0.0f;
    progressTween = Animation::Tween::Value(
        start, 0.0f, Max(left, 0.0f), {this, &PartyNextStageNotificationRootUIComponent::OnProgressBarAnimationTick});
}

void PartyNextStageNotificationRootUIComponent::OnProgressBarAnimationTick(float progress) {
    UpdateComponent(progressBar, {.PlayerState = currentState.PlayerState, .CurrentValue = progress, .MaxValue = 1});
}

void PartyNextStageNotificationRootUIComponent::OnRender() {
    const NextStageSwitchState* vote = internalState.NextStageSwitchState.State.Get();
    // A vote with one player or fewer has nobody to wait for and is not shown. OnStateChanges
    // checks only the step and has started the countdown for it, so the tween is stopped here.
    if (!vote || vote->StageSwitchState.Step == StageSwitchStep::Inactive || vote->StageSwitchState.PlayerCount <= 1) {
        viewToggler->SetVisible(false);
        progressTween.Stop();
        return;
    }
    viewToggler->SetVisible(true);
    // While votes are gathered, the progress and the wait text show, and the buttons too until
    // this player accepts. In any other active step the result text takes their place.
    const bool gathering = vote->StageSwitchState.Step == StageSwitchStep::GatheringVotes;
    progressRoot->SetActive(gathering);
    buttonsRoot->SetActive(gathering && !vote->HasAccepted);
    waitText->SetActive(gathering);
    resultText->SetActive(!gathering);
    // The name is another player's: it goes in as text, never as part of the format.
    descriptionText->SetText(fmt::format(fmt::runtime(descriptionFormat), internalState.InitiatorColor.ToHexRgb(),
                                         Canvas::Literal(internalState.InitiatorName)));
}

} // namespace Orvane::Client::MatchFlow
