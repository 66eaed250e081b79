/*
 * Turns maze events into analytics. Init remembers the screen, reports a floor that is already
 * defined and starts loading the leaderboards. OnResult then fixes the run's duration and, on
 * success, its places, which SendFloorExit later reports together with the exit reason and the
 * progress made. When no result has come, the exit takes the running floor timer instead. The
 * places depend on leaderboards cached during the last stage.
 */
#include "client/maze/maze_analytics_controller.h"

#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/analytics/analytics_event_builder.h"
#include "client/analytics/analytics_vocabulary.h"
#include "client/death/death_notification_types.h"
#include "client/maze/maze_floor_timer_extensions.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/respawn_events.h"
#include "model/flow/location_exit_intent_state.h"
#include "model/maze/maze_floor_data.h"
#include "model/maze/maze_result_notification_state.h"
#include "rules/locations/location_registry.h"
#include "rules/maze/maze_timer_rules.h"
#include "rules/shop/config/offer_registries.h"
#include "services/ratings/rating_provider.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::Maze {
namespace {

namespace Events = Analytics::AnalyticsEvents::Maze;
namespace Parameters = Analytics::AnalyticsParameters::Maze;
namespace Common = Analytics::AnalyticsParameters;
using Analytics::AnalyticsEventBuilder;
using Analytics::AnalyticsEvents::EventGroups::Maze;

} // namespace

void MazeAnalyticsController::Init() {
    // The first screen change is compared with the screen open now.
    lastScreen = screenState->ActiveScreen;
    if (mazeFloorData) {
        OnFloorData(*mazeFloorData);
    }
    CacheLeaderboards();
}

// Only the floor's last stage needs the places.
Task<> MazeAnalyticsController::CacheLeaderboards() {
    // On other stages both caches stay unset.
    if (!mazeFloorData || !Model::IsLastStage(*mazeFloorData, playerLocationState->CurrentLocationId)) {
        co_return;
    }
    const std::uint16_t floor = mazeFloorData->FloorIndex;
    // The boards load one after the other, so the floor's may be there while the maze's is still
    // on its way.
    cachedFloorLeaderboard = co_await ratingProvider->GetTimeLeaderboardAsync(floor);
    cachedMazeLeaderboard = co_await ratingProvider->GetFloorLeaderboardAsync();
}

void MazeAnalyticsController::OnScreenChanged(const StateChanged<Model::ScreenState>& change) {
    // The exchange stores the new screen and yields the old one. Going from None to MazeFloors
    // sends the event; coming back to MazeFloors from MazeProgress does not, as the player was
    // already in the maze.
    const Rules::ScreenType previous = std::exchange(lastScreen, change.State->ActiveScreen);
    if (change.State->ActiveScreen == Rules::ScreenType::MazeFloors && previous != Rules::ScreenType::MazeProgress &&
        previous != Rules::ScreenType::MazeFloors) {
        SendEvent(Maze, Events::MazeEnter, NoAdditionalParameters);
    }
}

// A later stage of the same floor is not a new entrance.
void MazeAnalyticsController::OnFloorData(const Model::MazeFloorData& data) {
    const int stage = Model::GetStageIndex(data, playerLocationState->CurrentLocationId);
    // Stage indexes start at 0, so 1 and above mean the floor was entered earlier.
    if (stage > 0) {
        return;
    }
    const int floor = data.FloorIndex;
    SendEvent(Maze, Events::FloorEnter,
              [floor](AnalyticsEventBuilder& builder) { builder.SetCustom(Parameters::FloorNumber, floor); });
}

void MazeAnalyticsController::OnResurrection(const Model::InitMazeResurrection& resurrection) {
    const int floor = FloorNumber();
    if (!resurrection.IsPaid) {
        SendEvent(Maze, Events::Respawn,
                  [floor](AnalyticsEventBuilder& builder) { builder.SetCustom(Parameters::FloorNumber, floor); });
        return;
    }
    // The cost is worked out from the floor timer; without a timer state the event carries 0.
    const std::int64_t price =
        timerState
            ? GetPaidResurrectionCost(*timerState, resurrectionConfig->GetSingleton(), *shopOfferCurrencyConfig).Count
            : 0;
    SendEvent(Maze, Events::PaidRespawn, [floor, price](AnalyticsEventBuilder& builder) {
        builder.SetCustom(Parameters::FloorNumber, floor);
        builder.SetCustom(Common::CurrencyValue, price);
    });
}

void MazeAnalyticsController::OnResult(const StateChanged<Model::MazeResultNotificationState>& change) {
    const int floor = FloorNumber();
    SendEvent(Maze, Events::FloorRewardCollected,
              [floor](AnalyticsEventBuilder& builder) { builder.SetCustom(Parameters::FloorNumber, floor); });
    // Marks that a result has arrived, successful or not. From here SendFloorExit keeps this
    // duration rather than reading the timer.
    isComplete = true;
    const float duration = change.State->FloorDuration;
    mazeDuration = duration;
    // An unsuccessful run keeps both places at -1.
    if (change.State->Result.IsSuccess) {
        floorPlace = GetFloorPlace(duration);
        mazePlace = GetMazePlace(floor, duration);
    }
}

void MazeAnalyticsController::SendFloorExit() {
    if (!mazeFloorData) {
        return;
    }
    // Has to precede GetExitReason, which compares mazeDuration with the floor's limit.
    if (!isComplete) {
        mazeDuration = CurrentFloorTime();
    }
    const int floor = FloorNumber();
    const auto reason = static_cast<int>(GetExitReason());
    const int arenas = GetArenasCount();
    const int rooms = GetRoomsCount();
    // The counts and the reason are captured as copies, while the duration and the places are read
    // from the fields through this.
    SendEvent(Maze, Events::FloorExit, [=, this](AnalyticsEventBuilder& builder) {
        builder.SetCustom(Parameters::FloorNumber, floor);
        builder.SetCustom(Common::Reason, reason);
        builder.SetCustom(Parameters::TimerValue, mazeDuration);
        builder.SetCustom(Parameters::ArenasCount, arenas);
        builder.SetCustom(Parameters::RoomsCount, rooms);
        builder.SetCustom(Parameters::FloorLeaderboardValue, floorPlace);
        builder.SetCustom(Parameters::LabyrinthLeaderboardValue, mazePlace);
    });
}

float MazeAnalyticsController::CurrentFloorTime() const {
    TimeSpan floorTime;
    // No timer state, or a timer that gives no current time, counts as 0 seconds.
    if (!timerState || !TryGetCurrentFloorTime(*timerState, *timeProvider, floorTime)) {
        return 0;
    }
    return static_cast<float>(floorTime.TotalSeconds());
}

// The order of the checks sets the priority: death beats an overrun, and an overrun beats
// completion. With a limit of 300 seconds, 310 gives Failed even when a result has arrived, while
// exactly 300 does not. The caller must have checked mazeFloorData.
MazeExitReason MazeAnalyticsController::GetExitReason() const {
    if (playerHealthState->Parameters().LifeCycleType == Battle::LifeCycleType::Dead) {
        return MazeExitReason::Dead;
    }
    const auto& timer = Rules::GetMazeTimeParameters(mazeRegistry->GetSingleton(), mazeFloorData->FloorIndex);
    if (mazeDuration > timer.FloorTotalTimeSeconds) {
        return MazeExitReason::Failed;
    }
    return isComplete ? MazeExitReason::Complete : MazeExitReason::Minimap;
}

int MazeAnalyticsController::GetRoomsCount() const {
    const int stage = Model::GetStageIndex(*mazeFloorData, playerLocationState->CurrentLocationId);
    // Each earlier stage counts as one room, plus the current one once completed: at stage index 2
    // that is 2, then 3.
    return stage + (stageState && stageState->IsCompleted() ? 1 : 0);
}

// Earlier stages count with all the Rooms of their location, the current one with its completed
// arenas. At stage index 2, after locations of 4 and 5 rooms and with 1 arena done, the sum is 10.
int MazeAnalyticsController::GetArenasCount() const {
    const int stage = Model::GetStageIndex(*mazeFloorData, playerLocationState->CurrentLocationId);
    int arenas = stageState ? stageState->CompletedArenasCount() : 0;
    for (int earlier = 0; earlier < stage; ++earlier) {
        arenas += CountOf(locationRegistry->Get(At(mazeFloorData->Stages, earlier)).Rooms);
    }
    return arenas;
}

// Takes the place of the first record that is no faster. For 95 seconds against 80 at rank 0 and
// 100 at rank 1, the answer is 2. Meeting the player's own record first, or finding no such
// record, gives -1; a board without records gives 1.
int MazeAnalyticsController::GetFloorPlace(float duration) const {
    if (!cachedFloorLeaderboard || cachedFloorLeaderboard->empty()) {
        return 1;
    }
    for (const Model::MazeLeaderboardRecord& record : *cachedFloorLeaderboard) {
        if (record.IsSelfPlayer) {
            return -1;
        }
        if (record.Result.TotalSeconds() >= duration) {
            return record.LeaderboardRank + 1;
        }
    }
    return -1;
}

int MazeAnalyticsController::GetMazePlace(int floor, float duration) const {
    if (!cachedMazeLeaderboard || cachedMazeLeaderboard->empty()) {
        return 1;
    }
    for (const Model::MazeLeaderboardRecord& record : *cachedMazeLeaderboard) {
        // Records from deeper floors are passed over before the player's own is looked for; the
        // rest goes as in GetFloorPlace.
        if (record.Floor > floor) {
            continue;
        }
        if (record.IsSelfPlayer) {
            return -1;
        }
        if (record.Result.TotalSeconds() >= duration) {
            return record.LeaderboardRank + 1;
        }
    }
    return -1;
}

int MazeAnalyticsController::FloorNumber() const {
    // Floor 0 stands for no floor data.
    return mazeFloorData ? mazeFloorData->FloorIndex : 0;
}

} // namespace Orvane::Client::Maze
