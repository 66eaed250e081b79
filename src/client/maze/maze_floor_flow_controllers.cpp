/*
 * Takes a maze floor from its start to its result window on the client. In local play, the
 * battle's completion request becomes a result, then store events for the new progress, then a
 * MazeFloorComplete message. That message, or a give-up, leads to the reward and after it to the
 * result notification in the store. The leaderboard requested at Init serves only to estimate the
 * player's place. Separately, an activator opens the maze floors screen when no other screen is
 * active.
 */
#include "client/maze/maze_floor_flow_controllers.h"

#include "battle/core/maze/maze_components.h"
#include "battle/core/maze/maze_utils.h"
#include "battle/core/world/ecs_world.h"
#include "client/maze/client_maze_reward_services.h"
#include "model/flow/flow_events.h"
#include "model/global_map/global_map_markers.h"
#include "model/locations/current_location_id.h"
#include "model/maze/maze_floor_data.h"
#include "model/maze/maze_result_notification_state.h"
#include "model/maze/maze_utils.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "rules/maze/maze_abilities_registry.h"
#include "rules/maze/maze_completion_utils.h"
#include "rules/maze/maze_floor_state.h"
#include "rules/maze/maze_locations_provider.h"
#include "services/ratings/rating_provider.h"
#include "state/maze/maze_progress_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_resurrection_state.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::Maze {

void NoServerMazeFloorController::Init() {
    // The battle setup below receives this same floor state, so the stage is put in first.
    mazeFloorState->ChangeCurrentStageIndex(Model::GetStageIndex(*mazeFloorData, currentLocationId->Value));
    Battle::MazeBattleControllerUtils::InitMazeFloorBattle(world->EntityManager(), mazeFloorState, *mazeRegistry);
}

// The progress already holds the new floor and record when the floor's end is told.
void NoServerMazeFloorController::OnCompleteFloor(const Battle::CompleteMazeFloorRequest& request) {
    using namespace Rules::MazeCompletionUtils;
    const std::uint16_t floor = mazeFloorData->FloorIndex;
    const float duration = CalculateDuration(*mazeFloorState, request.CompletionTime);
    // Worked out against the old progress: after the dispatch below, this run's own record would
    // already be in the state it is compared with.
    const Rules::MazeFloorCompletionResult result =
        CalculateResult(floor, duration, mazeRegistry->GetSingleton(), *mazeProgressState);
    store->Dispatch(GetStoreEventsByResult(floor, duration, result));
    Send<StaticGroup>(Model::MazeFloorComplete{.Duration = duration,
                                               .IsSuccess = result.IsSuccess,
                                               .IsNewRecord = result.IsNewRecord,
                                               .IsNextFloorOpened = result.IsNextFloorOpened});
}

Task<> MazeFloorCompletedController::CacheLeaderboard() {
    // Init does not await this request; a floor that ends before the answer is rated without a
    // leaderboard.
    cachedFloorLeaderboard = co_await ratingProvider->GetTimeLeaderboardAsync(mazeFloorData->FloorIndex);
}

void MazeFloorCompletedController::OnGiveUp(const Model::PlayerGiveUpInMazeEvent&) {
    const int stage = Model::GetStageIndex(*mazeFloorData, currentLocationId->Value);
    // A give-up skips the opened-floor and rating updates of a completed floor. Its zero duration
    // is not a time to rank: a death stage other than None gives -1 before any record is compared.
    GetRewardAndShowResultScreen(0, {.DeathStage = static_cast<Rules::MazeStage>(stage)});
}

// The message is taken by value because OnFloorComplete does not wait for the task, which may
// outlive the handler's reference.
Task<> MazeFloorCompletedController::OnMazeFloorCompletedAsync(Model::MazeFloorComplete complete) {
    const Rules::MazeEntry& maze = mazeRegistry->GetSingleton();
    const Rules::MazeFloorCompletionResult result{.IsSuccess = complete.IsSuccess,
                                                  .IsNewRecord = complete.IsNewRecord,
                                                  .IsNextFloorOpened = complete.IsNextFloorOpened};
    // If the reward fails, the exception leaves here and none of the steps below run.
    co_await GetRewardAndShowResultScreen(complete.Duration, result);
    co_await Model::MazeUtils::UpdateMazeMaxOpenedFloorAsync(maze, *ratingProvider, *mazeProgressState, *store);
    if (result.IsNextFloorOpened) {
        // After floor index 4 the check is made for index 5, the floor just opened.
        Model::MazeUtils::CheckNewMazeContentAndNotify(*store, *locationsProvider,
                                                       mazeAbilitiesRegistry->GetSingleton(),
                                                       static_cast<std::uint16_t>(mazeFloorData->FloorIndex + 1));
    }
    if (result.IsSuccess && result.IsNewRecord) {
        Send<StaticGroup>(Model::RequestPlayerRatingUpdate{.ForceUpdate = true});
    }
}

// A failed reward shows no result, and fails the task.
Task<> MazeFloorCompletedController::GetRewardAndShowResultScreen(float duration,
                                                                  Rules::MazeFloorCompletionResult result) {
    const int placeNumber = GetPlayerRatingNumber(duration, result);
    UI::LoadingNotificationScope loading(store);
    const Rules::MazeFloorRewards rewards = co_await rewardService->GiveRewardAsync(mazeFloorData->FloorIndex, result);
    // Ended by hand, since the scope would otherwise close the loading notification only after the
    // result had been made active.
    loading.Dispose();
    ShowResultScreen(result, rewards, placeNumber, duration);
}

int MazeFloorCompletedController::GetPlayerRatingNumber(float duration,
                                                        const Rules::MazeFloorCompletionResult& result) const {
    if (result.DeathStage != Rules::MazeStage::None) {
        return -1;
    }
    if (!cachedFloorLeaderboard || cachedFloorLeaderboard->empty()) {
        return 1;
    }
    // Takes the first record that is no faster, so the list must run from fastest to slowest. With
    // 50, 70 and 90 seconds at ranks 0, 1 and 2, a time of 60 or 70 stops at the second record and
    // gives 2, while 100 gives -1.
    for (const Model::MazeLeaderboardRecord& record : *cachedFloorLeaderboard) {
        if (record.Result.TotalSeconds() >= duration) {
            return record.LeaderboardRank + 1;
        }
    }
    return -1;
}

void MazeFloorCompletedController::ShowResultScreen(const Rules::MazeFloorCompletionResult& result,
                                                    const Rules::MazeFloorRewards& rewards, int placeNumber,
                                                    float duration) {
    // The result goes in before the notification becomes active, so a window opened by the second
    // event finds its data.
    store->Dispatch(Model::MazeResultNotificationChangedEvent{
        .Result = result, .FloorRewards = rewards, .PlaceNumber = placeNumber, .FloorDuration = duration});
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::MazeResult});
}

Task<> SetMazeFloorsScreenActivator::ActivateAsync(DependencyTree&, CancellationTokenSource) {
    if (screenState->ActiveScreen == Rules::ScreenType::None &&
        mazeLocationsService->IsMazeLocation(playerLocationState->CurrentLocationId)) {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::MazeFloors});
    }
    return {};
}

} // namespace Orvane::Client::Maze
