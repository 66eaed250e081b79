/*
 * Passes the life changes of a unit on to the store and to the battle, location and static groups.
 * The player's new status is first compared with the stored one, so a repeat goes no further.
 * UnitKilledController gathers its answer over time: damage events set a flag, and the death sends
 * it.
 */
#include "client/death/life_status_controllers.h"

#include "battle/core/world/battle_group.h"
#include "battle/locations/scene/location_groups.h"

namespace Orvane::Client::LifeCycle {

void PlayerLifeStatusController::UpdateStatusIfChanged(State::LifeStatus newStatus) {
    if (newStatus == state->LifeStatus) {
        return;
    }
    Send<Battle::BattleGroup>(Battle::PlayerRuntimeLifeStatusChanged{.Status = newStatus});
    if (mazeFloorData) {
        return;
    }
    // A living player has no death location, so an empty one is stored and clears the last.
    const bool isAlive = newStatus == State::LifeStatus::Alive;
    store->Dispatch(State::LifeStatusChangedEvent{
        .Status = newStatus, .DeathLocationId = isAlive ? Core::LocationId() : currentLocationId->Value});
}

// Without a party, damage counts when it came from the player or an ally.
void UnitKilledController::OnDamage(const Battle::DamagedEvent& damaged) {
    const Party::CustomPartyMembersState* members = membersState ? &*membersState : nullptr;
    if (Party::CustomPartyMembersUtils::IsGroupDamage(members, damaged)) {
        // One hit is enough, and later hits from others do not clear the flag.
        wasDamagedFromPlayerTeam = true;
    }
}

void UnitKilledController::OnDead(const Battle::Dead& dead) {
    // A death marked WasDead is dropped, so that the same unit is not reported again.
    if (dead.WasDead) {
        return;
    }
    Send<StaticGroup>(
        UnitDeadEvent{.UnitId = unitIdProvider->UnitId, .WasDamagedByPlayerTeam = wasDamagedFromPlayerTeam});
}

void UnitKnockDownLocationController::OnKnockedDown(const Battle::Knockdown&) {
    Send<Battle::LocationGroup>(UnitKnockedDownEvent{.UnitObjectId = *networkObjectId});
}

void UnitKnockDownLocationController::OnResurrected(const Battle::Resurrect&) {
    Send<Battle::LocationGroup>(UnitResurrectedEvent{.UnitObjectId = *networkObjectId});
}

} // namespace Orvane::Client::LifeCycle
