#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "configuration/core/core_registries.h"
#include "core/time/time_provider_interface.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "rules/client_core/reward_registries.h"
#include "state/rewards/enter_rewards_state.h"

namespace Orvane::Client::EnterRewards {

// Reports the enter-rewards windows as they open, and each reward collected, with the day of the row it belongs to.
class EnterRewardsAnalyticsController final : public Analytics::AnalyticsControllerBase {
public:
    static constexpr std::string_view ScreenSource = "screen";
    static constexpr std::string_view NotificationSource = "notification";

    void Init() override;

private:
    void OnNotificationStateChanged(const StateChanged<Model::NotificationState>& change);
    void OnScreenStateChanged(const StateChanged<Model::ScreenState>& change);
    void OnRewardCollected(const StateChanged<State::EnterRewardsState>& change);
    // The day that is ready to be collected, or else the last one collected.
    int GetCurrentDay() const;
    void SendShowed(std::string_view eventId);
    void SendRewardCollected();

    Need<Core::ITimeProvider> timeProvider;
    Need<Model::NotificationState> notificationState;
    Need<Model::ScreenState> screenState;
    Need<State::EnterRewardsState> enterRewardsState;
    Need<Rules::EnterRewardsRegistry> enterRewardsRegistry;
    Need<Configuration::TimeRegistry> timeRegistry;

    Rules::EnterRewardsEntry enterRewardsEntry;
    int configVersion = 0;
    int currentDay = 0;
    int seenDay = 0;
    std::string source;

    ORVANE_FIELDS(timeProvider, notificationState, screenState, enterRewardsState, enterRewardsRegistry, timeRegistry)
    ORVANE_HANDLERS(OnNotificationStateChanged, OnScreenStateChanged, OnRewardCollected)
};

} // namespace Orvane::Client::EnterRewards
