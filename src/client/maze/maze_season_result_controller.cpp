/*
 * When the maze's floors become the active screen, asks the rating service for the season's
 * parameters, collects the reward of a completed season and makes the result notification active.
 * OnScreenChanged starts OpenMazeResults, which holds isOpening around CollectAndShow. The
 * progress states are read after the first wait, so the decision rests on their values at that
 * moment.
 */
#include "client/maze/maze_season_result_controller.h"

#include "client/maze/client_maze_reward_services.h"
#include "model/maze/maze_season_rewards_ui_state.h"
#include "model/screens/notification_state.h"
#include "services/ratings/rating_provider.h"
#include "state/maze/maze_progress_state.h"

namespace Orvane::Client::Maze {

// The entrance screen learns at once that a season has ended, before anything is collected.
void MazeSeasonResultController::Init() {
    if (seasonProgress->IsCompleted) {
        store->Dispatch(Model::AddMazeSeasonRewardEvent{});
    }
}

void MazeSeasonResultController::OnScreenChanged(const StateChanged<Model::ScreenState>& change) {
    // A change to the floors screen that comes while a collection is under way is dropped, not
    // queued.
    if (change.State->ActiveScreen == Rules::ScreenType::MazeFloors && !isOpening) {
        OpenMazeResults();
    }
}

Task<> MazeSeasonResultController::OpenMazeResults() {
    isOpening = true;
    try {
        co_await CollectAndShow();
    } catch (...) {
        isOpening = false;
        throw;
    }
    isOpening = false;
}

Task<> MazeSeasonResultController::CollectAndShow() {
    const Services::MazeSeasonParameters parameters = co_await ratingProvider->GetMazeSeasonParametersAsync();
    // The map may have been left meanwhile, and its controller with it.
    if (!IsAlive() || !Services::LeaderboardsUtils::CanTakeReward(parameters)) {
        co_return;
    }
    // Both flags are needed: a completed season whose progress is not marked for rollback ends
    // here, with nothing dispatched.
    if (!seasonProgress->IsCompleted || !mazeProgress->IsRollbackProgress) {
        co_return;
    }
    // A negative id, such as -1, skips the reward service: the season is marked as collected in
    // the state and the UI, and no notification opens.
    if (seasonProgress->CompletedSeasonId < 0) {
        store->Dispatch(State::MazeSeasonRewardsCollectedEvent{}, Model::MazeSeasonRewardCollectedUIEvent{});
        co_return;
    }
    store->Dispatch(Model::AddMazeSeasonRewardEvent{});
    // IsAlive is asked again after this second wait, since the controller may have gone while the
    // reward was being collected. A false result from the service leaves the notification closed.
    if (co_await seasonRewardService->CollectMazeSeasonRewardAsync() && IsAlive()) {
        store->Dispatch(
            Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::MazeSeasonResult});
    }
}

} // namespace Orvane::Client::Maze
