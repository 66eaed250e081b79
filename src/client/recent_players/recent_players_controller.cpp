/*
 * Refreshes the stored recent players when a view of them is shown. Two handlers lead to
 * UpdateRecentPlayers, which lets three steps add their events to one list and dispatches that
 * list once. The steps only read the state and describe changes; the store applies them. The
 * refresh covers players already recorded and adds no new ones.
 */
#include "client/recent_players/recent_players_controller.h"

#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Client::RecentPlayers {

using Battle::RecentPlayerState;

void RecentPlayersController::OnUniStatesChanged(const StateChanged<Model::NotificationState>& stateChanged) {
    // True at each change of the notification state while the friend list is the active one, not
    // just at its opening.
    if (stateChanged.State->ActiveNotification == Rules::NotificationType::FriendList) {
        UpdateRecentPlayers();
    }
}

void RecentPlayersController::OnRecentPlayersTabChanged(const Model::ChatIsRecentPlayersChangedEvent& changed) {
    if (changed.IsActive) {
        UpdateRecentPlayers();
    }
}

// All three steps read the state as it was before the refresh.
void RecentPlayersController::UpdateRecentPlayers() {
    if (!recentPlayersState) {
        return;
    }
    StoreEvents events;
    UpdateUnitStates(events);
    RemoveDisconnectedPlayers(events);
    RemoveOverLimit(events);
    if (!events.empty()) {
        store->Dispatch(std::move(events));
    }
}

// Every player still seen gets a state event, changed or not.
void RecentPlayersController::UpdateUnitStates(StoreEvents& events) const {
    const Battle::RecentPlayersState& recent = *recentPlayersState;
    if (recent.RecentPlayersStateMap.Count() == 0) {
        return;
    }
    for (const auto& [id, unit] : unitStates->Entries()) {
        const RecentPlayerState* known = recent.RecentPlayersStateMap.Find(unit.UserId);
        if (!known) {
            continue;
        }
        // The event carries a whole record, so the connection fields are copied from the old one;
        // without that, a refresh would show a player who has gone as connected. A connected
        // player gets a default time.
        events.emplace_back(Battle::RecentPlayerStateChangedEvent{
            .UserId = unit.UserId,
            .RecentPlayerState = {.UnitName = std::string(unit.UnitName.View()),
                                  .ClassData = unit.ClassData,
                                  .IsDisconnected = known->IsDisconnected,
                                  .DisconnectTime = known->IsDisconnected ? known->DisconnectTime : DateTime()}});
    }
}

void RecentPlayersController::RemoveDisconnectedPlayers(StoreEvents& events) const {
    const Battle::RecentPlayersState& recent = *recentPlayersState;
    const DateTime now = timeProvider->Current();
    const TimeSpan delay = TimeSpan::FromSeconds(registry->GetSingleton().RecentLocationPlayersUpdateDelay);
    for (const Core::UserId user : recent.CurrentLocationUserIds) {
        const RecentPlayerState* known = recent.RecentPlayersStateMap.Find(user);
        // A player goes once the full delay has passed: with 60 seconds and a disconnect at
        // 12:00:00, removal is possible from 12:01:00 on. A user without a record stays.
        if (!known || !known->IsDisconnected || known->DisconnectTime + delay > now) {
            continue;
        }
        events.emplace_back(Battle::RecentLocationUserRemovedEvent{.UserId = user});
    }
}

// The oldest go; the newest stay.
void RecentPlayersController::RemoveOverLimit(StoreEvents& events) const {
    const std::vector<Core::UserId>& battle = recentPlayersState->BattleLocationUserIds;
    // The count is signed, so a list under the limit gives a negative number and the loop does
    // nothing. With 53 users and a limit of 50, indices 0 to 2 are removed.
    const std::ptrdiff_t over = std::ssize(battle) - registry->GetSingleton().RecentPlayersLimit;
    for (std::ptrdiff_t index = 0; index < over; ++index) {
        events.emplace_back(Battle::RecentBattleUserRemovedEvent{.UserId = battle[static_cast<std::size_t>(index)]});
    }
}

} // namespace Orvane::Client::RecentPlayers

ORVANE_DESCRIBE_HERE(Orvane::Client::RecentPlayers::RecentPlayersController)
