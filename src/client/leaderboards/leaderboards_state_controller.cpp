/*
 * Turns store changes and rating requests into rank requests to the service, which sends nothing
 * for a pair already held unless forced. The handlers can therefore ask for everyone again at each
 * change. The table of ranks lives in the store; here it is only measured and emptied, and the
 * player's own ranks are asked for again after that.
 */
#include "client/leaderboards/leaderboards_state_controller.h"

namespace Orvane::Client::Leaderboards {

void LeaderboardsStateController::OnFirstFrame() {
    RequestOwnRanks();
    RequestRecentPlayers();
    RequestOtherUsers();
}

void LeaderboardsStateController::OnPlayerRatingUpdateRequest(const Model::RequestPlayerRatingUpdate& request) {
    leaderboardsStateService->RequestUsersRank(userIdProvider->GetUserId(), playerClassState->CurrentClassId,
                                               request.ForceUpdate);
}

// Every change that leaves the season completed cleans again.
void LeaderboardsStateController::OnMazeSeasonsStateChanged(
    const StateChanged<State::MazeSeasonProgressState>& changed) {
    if (!changed.State->IsCompleted) {
        return;
    }
    // The table must be emptied first: the requests that follow are not forced, so a pair still
    // held would keep its old rank.
    Clean();
    OnFirstFrame();
}

void LeaderboardsStateController::OnRecentPlayersChanged(const StateChanged<Battle::RecentPlayersState>&) {
    RequestRecentPlayers();
}

void LeaderboardsStateController::OnUnitsChanged(const StateChanged<Model::AnotherUsersState>&) {
    RequestOtherUsers();
}

void LeaderboardsStateController::RequestOwnRanks() {
    leaderboardsStateService->RequestUsersRanks(userIdProvider->GetUserId(), playerClassState->ClassLevels.Keys());
}

void LeaderboardsStateController::RequestRecentPlayers() {
    // The size is checked once, before the loop, so the loop may carry the table past the bound
    // until the next check.
    CheckSize();
    const Ref<Battle::RecentPlayersState> recent = store->Get<Battle::RecentPlayersState>();
    if (!recent) {
        return;
    }
    for (const auto& [userId, player] : recent->RecentPlayersStateMap) {
        leaderboardsStateService->RequestUsersRank(userId, player.ClassData.Id, false);
    }
}

void LeaderboardsStateController::RequestOtherUsers() {
    CheckSize();
    const Ref<Model::AnotherUsersState> others = store->Get<Model::AnotherUsersState>();
    if (!others) {
        return;
    }
    for (const auto& [userId, data] : others->Data) {
        const Core::ClassId classId =
            Model::AnotherUsersStateExtension::GetOrDefault<State::PlayerClassState>(others.Get(), userId)
                ->CurrentClassId;
        leaderboardsStateService->RequestUsersRank(userId, classId, false);
    }
}

void LeaderboardsStateController::Clean() {
    store->Dispatch(Battle::LeaderboardCleanEvent{});
}

void LeaderboardsStateController::CheckSize() {
    const Ref<Battle::LeaderboardsState> ranks = store->Get<Battle::LeaderboardsState>();
    // A table of 128 stays, one of 129 is emptied. The callers go on to ask for other players, so
    // the own ranks are restored here.
    if (ranks && ranks->UserClassToRank.Count() > MaxEntries) {
        Clean();
        RequestOwnRanks();
    }
}

} // namespace Orvane::Client::Leaderboards
