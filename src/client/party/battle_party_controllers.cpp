/*
 * Keeps the party display in step with the battle by reading shared state and dispatching events
 * to the store. A change of battle party, custom party or units leads to TryAddNewMemberStates,
 * which adds the members not yet shown, and a removal event takes them out again. The cached
 * isRaidLocation and hasCustomParty decide whether members are added.
 */
#include "client/party/battle_party_controllers.h"

#include <vector>

#include "platform/base/async/waits.h"

namespace Orvane::Client::Party {

void ClearBattlePartyController::OnExitBattle(const Model::ExitBattle&) {
    // Built whole before any of it is applied.
    std::vector<Model::BattlePartyMemberRemovedEvent> removed;
    // Dispatching inside the loop could change Members while it is being walked.
    for (const Relay::NetworkObjectId& member : battlePartyState->Members) {
        removed.push_back({.ObjectId = member});
    }
    if (!removed.empty()) {
        store->Dispatch(removed);
    }
}

void BattlePartyMemberStatesController::Init() {
    // An unknown location yields null and counts as no raid.
    const Rules::LocationEntry* location = locationRegistry->TryGet(playerLocationState->CurrentLocationId);
    isRaidLocation = location && location->MatchType == Rules::MatchType::Raid;
    // Must come before ShowsBattleParty, which reads it: the default of false would let a player
    // with a custom party through.
    hasCustomParty = ComputeHasCustomParty();
    if (ShowsBattleParty()) {
        TryAddNewMemberStates();
    }
}

void BattlePartyMemberStatesController::OnBattleMembersChanged(const StateChanged<Model::BattlePartyState>&) {
    // Several changes within one frame share a single pass: the routine reads Members when it
    // resumes, so three joins in a row need no second one.
    if (!adding.IsRunning()) {
        adding = AddAfterAFrame();
    }
}

Routine BattlePartyMemberStatesController::AddAfterAFrame() {
    co_await NextFrame();
    TryUpdateState();
}

void BattlePartyMemberStatesController::TryUpdateState() {
    if (ShowsBattleParty()) {
        TryAddNewMemberStates();
    }
}

void BattlePartyMemberStatesController::OnCustomPartyChanged(const StateChanged<Model::CustomPartyState>&) {
    hasCustomParty = ComputeHasCustomParty();
    TryUpdateState();
}

void BattlePartyMemberStatesController::OnUnitsChanged(const StateChanged<Battle::UnitStates>&) {
    // Every member already shown is skipped without a dispatch, so a battle's many changes of its units cost a look-up
    // each.
    TryUpdateState();
}

void BattlePartyMemberStatesController::OnMemberRemoved(const Model::BattlePartyMemberRemovedEvent& removed) {
    // With a custom party the member states are that party's, so leaving the battle must not
    // remove them.
    if (hasCustomParty || !membersState) {
        return;
    }
    std::vector<CustomPartyMemberStateRemovedEvent> gone;
    // The map is keyed by user while the event names an object, hence the scan. Matches are
    // collected first because a dispatch could alter the map during the walk.
    for (const auto& [userId, member] : membersState->MemberStates) {
        if (member.ObjectId == removed.ObjectId) {
            gone.push_back({.UserId = userId});
        }
    }
    if (!gone.empty()) {
        store->Dispatch(gone);
    }
}

bool BattlePartyMemberStatesController::ComputeHasCustomParty() const {
    return customPartyState && !customPartyState->Members.empty();
}

void BattlePartyMemberStatesController::TryAddNewMemberStates() {
    if (!battlePartyState) {
        return;
    }
    for (const Relay::NetworkObjectId& objectId : battlePartyState->Members) {
        Battle::UnitState unit;
        // A unit that is unknown, or has no user yet, is passed over and tried again at the next
        // change of units.
        if (!unitStates->TryGetValue(objectId, unit) || unit.UserId == Core::UserId{}) {
            continue;
        }
        if (membersState && membersState->MemberStates.Contains(unit.UserId)) {
            continue;
        }
        store->Dispatch(
            CustomPartyMemberStateAddedEvent{.UserId = unit.UserId, .MemberState = GetMemberState(objectId, unit)});
    }
}

CustomPartyMemberState BattlePartyMemberStatesController::GetMemberState(const Relay::NetworkObjectId& objectId,
                                                                         const Battle::UnitState& unitState) const {
    // The name is copied into a string because the unit is a local of the caller's loop and a view
    // into it would dangle.
    return {.Name = std::string(unitState.UnitName.View()),
            .LocationState = {.LocationId = playerLocationState->CurrentLocationId, .OnGlobalMap = false},
            .Class = unitState.ClassData,
            .ObjectId = objectId,
            .HealthState = unitState.HealthState};
}

} // namespace Orvane::Client::Party
