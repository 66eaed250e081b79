/*
 * Reacts to each battle pass update by comparing the stored time of entry with the present, and
 * queues an event if a day of the season has turned between them.
 */
#include "services/battle_pass/battle_pass_day_controller.h"

#include "platform/base/async/main_thread_dispatcher.h"

namespace Orvane::Services {

void BattlePassDayChangedSinceLastEnterGameController::OnBattlePassUpdated(const Model::BattlePassUpdated&) {
    const Core::ConfigId seasonId = battlePassState->CurrentSeasonId;
    // Without a season there is no start to count days from, and the stored time stays.
    if (seasonId.Value == 0) {
        return;
    }
    const Rules::BattlePassScheduleEntry& season = schedule->Get(seasonId);
    if (timeProvider->IsDayChangedSinceTime(questsState->EnterGameTime, season.StartDate)) {
        MainThreadDispatcher::Schedule(
            {this, [this] { Send(Model::BattlePassDayChangedSinceLastEnterGameEvent::Instance()); }});
    }
    // Must follow the check above, which needs the old time.
    store->Dispatch(State::QuestsLastGameEnterTimeChangedEvent{.EnterGameTime = timeProvider->Current()});
}

} // namespace Orvane::Services

ORVANE_DESCRIBE_HERE(Orvane::Services::BattlePassDayChangedSinceLastEnterGameController)
