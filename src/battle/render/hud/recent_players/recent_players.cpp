/*
 * Remembers the players whose units this client meets, by dispatching events to
 * RecentPlayersState. At the end of its first frame the controller records how the unit looks and
 * adds its user to the location and, outside local solo play, to the battle list. When it is
 * disabled it records the same player again as disconnected. Both paths go through
 * UpdateUnitState, which also fills userId.
 */
#include "battle/render/hud/recent_players/recent_players.h"

#include <algorithm>

#include "platform/base/async/waits.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

void RecentBattleUserAddedEvent::ApplyTo(RecentPlayersState& state) const {
    // Erasing first moves a returning user to the end: adding 1 to [1, 2, 3] gives [2, 3, 1].
    std::erase(state.BattleLocationUserIds, UserId);
    state.BattleLocationUserIds.push_back(UserId);
}

void RecentBattleUserRemovedEvent::ApplyTo(RecentPlayersState& state) const {
    std::erase(state.BattleLocationUserIds, UserId);
}

RecentPlayerState RecentPlayersUtils::GetRecentPlayerState(const UnitState& unit, bool isDisconnected, DateTime now) {
    return {.UnitName = std::string(unit.UnitName.View()),
            .ClassData = unit.ClassData,
            .IsDisconnected = isDisconnected,
            .DisconnectTime = isDisconnected ? now : DateTime()};
}

void RecentPlayerController::OnFirstFrame() {
    AddAtEndOfFrame();
}

Routine RecentPlayerController::AddAtEndOfFrame() {
    co_await EndOfFrame();
    // Has to run before the check below, since it sets userId.
    UpdateUnitState(false);
    // Core::UserId() is a default id, not the local user: a unit without a user is not recorded.
    if (userId == Core::UserId()) {
        co_return;
    }
    store->Dispatch(RecentLocationUserAddedEvent{.UserId = userId});
    // Local play has no battle of members to remember.
    if (battleTicket && !battleTicket->IsLocalSolo) {
        store->Dispatch(RecentBattleUserAddedEvent{.UserId = userId});
    }
}

void RecentPlayerController::OnDisabled() {
    if (store && timeProvider && networkObjectId && unitStates) {
        UpdateUnitState(true);
    }
}

void RecentPlayerController::UpdateUnitState(bool isDisconnected) {
    const Relay::NetworkObjectId id = *networkObjectId;
    if (id == Relay::NetworkObjectId::Empty) {
        return;
    }
    const UnitState& unit = unitStates->GetRef(id);
    userId = unit.UserId;
    if (userId == Core::UserId()) {
        return;
    }
    const RecentPlayerState state =
        RecentPlayersUtils::GetRecentPlayerState(unit, isDisconnected, timeProvider->Current());
    // The comparison leaves out the disconnect time, so a repeated disconnect keeps the first
    // time. hasDispatched lets the first state through even if it equals the default one.
    if (hasDispatched && state == previousState) {
        return;
    }
    store->Dispatch(RecentPlayerStateChangedEvent{.UserId = userId, .RecentPlayerState = state});
    previousState = state;
    hasDispatched = true;
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::RecentPlayerController)
