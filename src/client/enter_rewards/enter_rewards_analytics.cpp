/*
 * Turns changes of the notification, screen and reward states into analytics events. Init takes
 * the configuration and the day already reached as a starting point. Each handler then sets
 * currentDay, and for a collection source too, before it calls a send method, because the event
 * builders read these members instead of taking arguments.
 */
#include "client/enter_rewards/enter_rewards_analytics.h"

#include "client/analytics/analytics_vocabulary.h"
#include "rules/rewards/enter_rewards_utils.h"

namespace Orvane::Client::EnterRewards {

namespace Events = Analytics::AnalyticsEvents;
namespace Parameters = Analytics::AnalyticsParameters;
using Analytics::AnalyticsEventBuilder;

void EnterRewardsAnalyticsController::Init() {
    // The entry is copied into a member, so the reported version and the day calculation keep to
    // the same configuration.
    enterRewardsEntry = enterRewardsRegistry->GetSingleton();
    configVersion = enterRewardsEntry.Version;
    // The day reached before the start counts as seen, so a later change that leaves Day as it was
    // is not reported as a collection.
    seenDay = enterRewardsState->Day;
}

int EnterRewardsAnalyticsController::GetCurrentDay() const {
    const std::optional<int> index = Rules::EnterRewardsUtils::TryGetCollectibleRewardIndex(
        *enterRewardsState, enterRewardsEntry, timeProvider->Current(), timeRegistry->GetSingleton().DayStartOffset);
    // The index counts from 0 and days from 1, so index 3 gives day 4. With nothing ready, the
    // state's own Day is used.
    return index ? *index + 1 : enterRewardsState->Day;
}

void EnterRewardsAnalyticsController::OnNotificationStateChanged(const StateChanged<Model::NotificationState>& change) {
    if (change.State->ActiveNotification == Rules::NotificationType::EnterRewards) {
        currentDay = GetCurrentDay();
        SendShowed(Events::EnterRewards::NotificationShowed);
    }
}

void EnterRewardsAnalyticsController::OnScreenStateChanged(const StateChanged<Model::ScreenState>& change) {
    if (change.State->ActiveScreen == Rules::ScreenType::EnterRewards) {
        currentDay = GetCurrentDay();
        SendShowed(Events::EnterRewards::ScreenShowed);
    }
}

void EnterRewardsAnalyticsController::OnRewardCollected(const StateChanged<State::EnterRewardsState>& change) {
    // The state can change without a new collection; only a different Day counts as one.
    if (change.State->Day == seenDay) {
        return;
    }
    seenDay = currentDay = change.State->Day;
    // The source is inferred from the screen active at this moment; anything but the enter-rewards
    // screen counts as the notification.
    source = screenState->ActiveScreen == Rules::ScreenType::EnterRewards ? ScreenSource : NotificationSource;
    SendRewardCollected();
}

void EnterRewardsAnalyticsController::SendShowed(std::string_view eventId) {
    SendEvent(Events::EventGroups::EnterRewards, eventId, [this](AnalyticsEventBuilder& builder) {
        builder.SetCustom(Parameters::ConfigVersion, configVersion);
        builder.SetCustom(Parameters::RewardDay, currentDay);
    });
}

void EnterRewardsAnalyticsController::SendRewardCollected() {
    SendEvent(Events::EventGroups::EnterRewards, Events::EnterRewards::RewardCollected,
              [this](AnalyticsEventBuilder& builder) {
                  builder.SetCustom(Parameters::ConfigVersion, configVersion);
                  builder.SetCustom(Parameters::RewardDay, currentDay);
                  builder.SetCustom(Parameters::Source, source);
              });
}

} // namespace Orvane::Client::EnterRewards
