/*
 * Declares the analytics controller of the maze and the reasons for leaving a floor. Handlers
 * receive screen, floor, resurrection and result events, and both ways of leaving a floor lead to
 * SendFloorExit. Between events the fields hold what the exit report needs: the duration, the
 * places and the cached leaderboards. Dependencies marked Optional are tested before the handlers
 * rely on them.
 */
#pragma once

#include <optional>
#include <vector>

#include "client/analytics/analytics_controller_base.h"
#include "model/maze/maze_battle_events.h"
#include "model/maze/maze_leaderboard_record.h"
#include "model/screens/screen_state.h"

namespace Orvane::Battle {
class MazeFloorCurrentStageState;
class MazeFloorTimerState;
class PlayerHealthState;
class UnitStates;
} // namespace Orvane::Battle

namespace Orvane::Core {
class ITimeProvider;
}

namespace Orvane::Model {
struct LocationExitIntentDestinationSelectedEvent;
struct InitRespawn;
struct MazeFloorData;
struct MazeResultNotificationState;
struct PlayerInGameState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct LocationRegistry;
struct MazeRegistry;
struct ShopOfferCurrencyConfigRegistry;
} // namespace Orvane::Rules

namespace Orvane::Services {
class RatingProvider;
}

namespace Orvane::State {
struct PlayerLocationState;
}

namespace Orvane::Client::LifeCycle {
struct PlayerResurrectionConfigRegistry;
}

namespace Orvane::Client::Maze {

// The numbers are sent as the exit reason, so changing one alters the meaning of the reported
// data. Minimap is the reason left when the player is alive, within the limit and without a
// result.
enum class MazeExitReason { Complete = 1, Failed = 2, Dead = 3, Minimap = 4 };

// The player's way through the maze: opening it, each floor entered and left, resurrections and the floor's reward.
class MazeAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void Init() override;
    Task<> CacheLeaderboards();
    void OnScreenChanged(const StateChanged<Model::ScreenState>& change);
    void OnFloorData(const Model::MazeFloorData&);
    void OnResurrection(const Model::InitMazeResurrection& resurrection);
    void OnResult(const StateChanged<Model::MazeResultNotificationState>& change);
    void OnDestinationSelected(const Model::LocationExitIntentDestinationSelectedEvent&) { SendFloorExit(); }
    void OnRespawn(const Model::InitRespawn&) { SendFloorExit(); }
    void SendFloorExit();
    float CurrentFloorTime() const;
    // Needs mazeFloorData, as do the two counts below; SendFloorExit returns early without it.
    MazeExitReason GetExitReason() const;
    int GetRoomsCount() const;
    int GetArenasCount() const;
    int GetFloorPlace(float duration) const;
    int GetMazePlace(int floor, float duration) const;
    int FloorNumber() const;

    Need<Model::ScreenState> screenState;
    Need<Core::ITimeProvider> timeProvider;
    Need<LifeCycle::PlayerResurrectionConfigRegistry> resurrectionConfig;
    Need<Rules::ShopOfferCurrencyConfigRegistry> shopOfferCurrencyConfig;
    Need<Battle::UnitStates> unitStates;
    Need<Model::PlayerInGameState> playerInGameState;
    Need<Rules::MazeRegistry> mazeRegistry;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Services::RatingProvider> ratingProvider;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Battle::PlayerHealthState> playerHealthState;
    Optional<Battle::MazeFloorTimerState> timerState;
    Optional<Model::MazeFloorData> mazeFloorData;
    Optional<Battle::MazeFloorCurrentStageState> stageState;
    Optional<Model::MazeResultNotificationState> resultState;
    // The screen before the latest change, needed to tell an entrance to the maze from a switch
    // inside it.
    Rules::ScreenType lastScreen = Rules::ScreenType::None;
    // Set by OnResult and not reset in this class.
    bool isComplete = false;
    // In seconds, from the result or else from the floor timer at the exit.
    double mazeDuration = 0;
    // Places count from 1; -1 means there is none to report.
    int floorPlace = -1;
    int mazePlace = -1;
    // Empty until CacheLeaderboards has its answer, which differs from a loaded board with no
    // records.
    std::optional<std::vector<Model::MazeLeaderboardRecord>> cachedFloorLeaderboard;
    std::optional<std::vector<Model::MazeLeaderboardRecord>> cachedMazeLeaderboard;

    ORVANE_FIELDS(screenState, timeProvider, resurrectionConfig, shopOfferCurrencyConfig, unitStates, playerInGameState,
                  mazeRegistry, playerLocationState, ratingProvider, locationRegistry, playerHealthState, timerState,
                  mazeFloorData, stageState, resultState)
    ORVANE_HANDLERS(OnScreenChanged, (OnFloorData, OnDefined), OnResurrection, OnResult, OnDestinationSelected,
                    OnRespawn)
};

} // namespace Orvane::Client::Maze
