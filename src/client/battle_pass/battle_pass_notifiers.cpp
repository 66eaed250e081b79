/*
 * Keeps the notifier sections of the battle pass in step with its state. Pass and screen events
 * change the root section at once, while the rewards and quests sections are worked out a frame
 * later from the state as it is then.
 */
#include "client/battle_pass/battle_pass_notifiers.h"

#include "client/notifiers/notifiers.h"
#include "platform/base/async/waits.h"
#include "rules/battle_pass/battle_pass_utils.h"

namespace Orvane::Client::BattlePass {

using Notifiers::NotifiersUtil::HasNotifier;
using Rules::ScreenType;

void BattlePassNotifiersController::UpdateRewardsNotifierInNextFrame() {
    // Nobody awaits the Task, so the caller goes on at once and the check runs on its own.
    UpdateRewardsNotifierAsync();
}

void BattlePassNotifiersController::UpdateQuestsNotifiersInNextFrame() {
    UpdateQuestsNotifiersAsync();
}

void BattlePassNotifiersController::OnBattlePassReset(const State::BattlePassResetEvent&) {
    store->Dispatch(State::NotifierAddedEvent::Of(battlePassRootScreenNotifierId));
}

void BattlePassNotifiersController::OnSeasonChange(const State::BattlePassCurrentSeasonIdChangedEvent&) {
    if (!HasNotifier(*activeNotifiersState, battlePassRootScreenNotifierId)) {
        store->Dispatch(State::NotifierAddedEvent::Of(battlePassRootScreenNotifierId));
    }
}

void BattlePassNotifiersController::OnScreenChanged(const Model::ActiveScreenChangedEvent& changed) {
    if (Rules::BattlePassUtils::IsBattlePassScreen(changed.ActiveScreen)) {
        // Only the root section is cleared by opening a screen. The others depend on what can be
        // collected, so they stay.
        UpdateNotifier(battlePassRootScreenNotifierId, false);
    }
}

// The event covers the whole pass state and not just the level, so both checks run on any change
// of it.
void BattlePassNotifiersController::OnLevelChanged(const StateChanged<State::BattlePassState>&) {
    UpdateRewardsNotifierInNextFrame();
    UpdateQuestsNotifiersInNextFrame();
}

Task<> BattlePassNotifiersController::UpdateRewardsNotifierAsync() {
    co_await NextFrame();
    // Asked after the wait, because the controller may have been disabled in the meantime.
    if (!IsEnabled()) {
        co_return;
    }
    UpdateNotifier(battlePassRewardsScreenNotifierId,
                   Rules::BattlePassUtils::CanCollectAnyReward(*battlePassState, *battlePassLevelsRegistry));
}

Task<> BattlePassNotifiersController::UpdateQuestsNotifiersAsync() {
    co_await NextFrame();
    if (!IsEnabled()) {
        co_return;
    }
    // The screen type alone tells the daily check from the weekly one.
    const auto canCollect = [this](ScreenType screen) {
        return Rules::BattlePassUtils::CanCollectAnyQuest(*battlePassState, screen, *battlePassQuestsRegistry,
                                                          *questRegistry, *questsState);
    };
    UpdateNotifier(battlePassDailyQuestsScreenNotifierId, canCollect(ScreenType::BattlePassDailyQuests));
    UpdateNotifier(battlePassWeeklyQuestsScreenNotifierId, canCollect(ScreenType::BattlePassWeeklyQuests));
}

void BattlePassNotifiersController::UpdateNotifier(Core::NotifierSectionId section, bool isActive) {
    if (!isActive) {
        Notifiers::NotifiersUtil::RemoveNotifier(*store, *activeNotifiersState, section);
        return;
    }
    // A section that is already active is not added again, so repeated checks with the same result
    // dispatch no further add.
    if (!HasNotifier(*activeNotifiersState, section)) {
        store->Dispatch(State::NotifierAddedEvent::Of(section));
    }
}

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassNotifiersController)
