/*
 * Keeps the stored pass up to date and queues the preview of its season. The update controller
 * goes round in a loop: it finds the next moment of change, waits for it, asks the service, and
 * schedules again once the answer is in. The preview controller checks its conditions at each ask
 * and, if all hold, dispatches one event that marks the season and one that queues the screen.
 */
#include "client/battle_pass/battle_pass_controllers.h"

#include <limits>

#include "platform/base/async/waits.h"
#include "platform/base/random/random.h"
#include "rules/battle_pass/battle_pass_operations.h"

namespace Orvane::Client::BattlePass {

namespace Schedule = Rules::BattlePassScheduleOperations;

namespace {

constexpr float MaxRandomDelaySeconds = 20;

} // namespace

// Cancelling pending ends a wait; cancelling lifetime keeps a request already under way from
// scheduling another when it returns.
void BattlePassUpdateController::OnDestroyed() {
    pending.Cancel();
    lifetime.Cancel();
    ObjectComponent::OnDestroyed();
}

void BattlePassUpdateController::TryScheduleNextUpdate() {
    // Drops the earlier wait, so at most one is alive. A cancelled source stays cancelled, hence
    // the new one.
    pending.Cancel();
    pending = {};
    const DateTime now = timeProvider->Current();
    const Core::ConfigId season = battlePassState ? battlePassState->CurrentSeasonId : Core::ConfigId();
    // Season 0, used also when no pass is stored, still goes on to the search. Another season that
    // the schedule lacks ends here with nothing pending.
    if (season.Value != 0 && !schedule->ContainsKey(season)) {
        return;
    }
    if (const auto next = Schedule::TryGetNextUpdateTime(season, now, *schedule)) {
        RequestUpdateAfterDelay((*next - now).TotalSeconds(), pending.Token());
    }
}

// A delay already past shortens the random part; what is left of it may be nothing, and then the next frame asks.
Task<> BattlePassUpdateController::RequestUpdateAfterDelay(double delay, CancellationToken token) {
    // With a delay of -5, a random part of 10 leaves a wait of 5 seconds, while a random part of 2
    // gives -3 and no wait.
    const double wait = delay + static_cast<double>(Random::Shared().NextFloat() * MaxRandomDelaySeconds);
    if (wait > 0) {
        co_await Delay(static_cast<float>(std::min(wait, static_cast<double>(std::numeric_limits<float>::max()))),
                       token);
    }
    // Needed even with no wait: otherwise update times already past could chain requests and
    // schedules without a frame between them.
    co_await NextFrame(token);
    co_await UpdateBattlePassAsync(false);
}

Task<> BattlePassUpdateController::UpdateBattlePassAsync(bool force) {
    // Taken before the await, because the component may be gone when the service answers; the copy
    // can still be asked then.
    const CancellationToken alive = lifetime.Token();
    co_await battlePassService->UpdateBattlePassAsync(force);
    if (!alive.IsCancellationRequested()) {
        TryScheduleNextUpdate();
    }
}

Task<> BattlePassPreviewController::AskShowScreenInNextFrame() {
    co_await NextFrame();
    if (IsEnabled()) {
        AskShowScreen();
    }
}

void BattlePassPreviewController::AskShowScreen() {
    if (!CanShowBattlePassPreview()) {
        return;
    }
    const State::BattlePassState& pass = *battlePassState;
    const auto current = Schedule::TryGetCurrentSeasonId(timeProvider->Current(), *schedule);
    // The stored pass may lag behind the clock: with season 3 stored and season 4 begun, nothing
    // is shown until the new pass arrives.
    if (!current || *current != pass.CurrentSeasonId) {
        return;
    }
    if (queueState && Model::UIStateQueueUtils::IsInQueue(*queueState, Rules::ScreenType::BattlePassPreview)) {
        return;
    }
    // The season is marked first. CanShowBattlePassPreview refuses a marked season, so later
    // changes of the pass don't queue it again.
    store->Dispatch(Model::BattlePassShownSeasonPreviewIdChangedEvent{.SeasonId = pass.CurrentSeasonId,
                                                                      .BattlePassId = pass.CurrentBattlePassId});
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Screen = Rules::ScreenType::BattlePassPreview,
                                                    .Priority = std::numeric_limits<int>::max() - 1});
}

bool BattlePassPreviewController::CanShowBattlePassPreview() const {
    const State::BattlePassState& pass = *battlePassState;
    if (!State::HasBattlePass(pass)) {
        return false;
    }
    if (previewState && previewState->ShownSeasonId == pass.CurrentSeasonId) {
        return false;
    }
    if (playerLocationState->IsGlobalMapActive) {
        return true;
    }
    // Off the map the place must be known: a location missing from the registry counts as no place
    // for a preview.
    const Rules::LocationEntry* location = locationRegistry->TryGet(playerLocationState->CurrentLocationId);
    return location && !Rules::IsBattle(*location);
}

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassUpdateController)
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassPreviewController)
