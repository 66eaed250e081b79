#pragma once

#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/recent_players/recent_players.h"
#include "core/container/object_component.h"
#include "model/another_users/another_users_state.h"
#include "model/maze/maze_flow_events.h"
#include "model/user/user_storage.h"
#include "state/classes/player_class_state.h"
#include "state/maze/maze_season_progress_state.h"

namespace Orvane::Client::Leaderboards {

// Decides whose ranks the badges want: the player's own classes, the current class again when a floor's record asks
// for it, the classes of the players met and of the other players held, and all of it anew when the season ends or
// the table grows past its bound.
class LeaderboardsStateController final : public ObjectComponent {
public:
    // Beyond this the table is emptied before anything is added.
    static constexpr int MaxEntries = 128;

private:
    void OnFirstFrame() override;
    void OnPlayerRatingUpdateRequest(const Model::RequestPlayerRatingUpdate& request);
    void OnMazeSeasonsStateChanged(const StateChanged<State::MazeSeasonProgressState>& changed);
    void OnRecentPlayersChanged(const StateChanged<Battle::RecentPlayersState>& changed);
    void OnUnitsChanged(const StateChanged<Model::AnotherUsersState>& changed);

    void RequestOwnRanks();
    void RequestRecentPlayers();
    void RequestOtherUsers();
    void Clean();
    void CheckSize();

    Need<IStore> store;
    Need<Battle::ILeaderboardsStateService> leaderboardsStateService;
    Need<State::PlayerClassState> playerClassState;
    Need<Model::IUserIdProvider> userIdProvider;

    ORVANE_FIELDS(store, leaderboardsStateService, playerClassState, userIdProvider)
    ORVANE_HANDLERS(OnPlayerRatingUpdateRequest, OnMazeSeasonsStateChanged, OnRecentPlayersChanged, OnUnitsChanged)
};

} // namespace Orvane::Client::Leaderboards
