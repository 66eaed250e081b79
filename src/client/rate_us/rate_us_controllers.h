#pragma once

#include <cstdint>

#include "client/analytics/analytics_controller_base.h"
#include "client/match_flow/location_exit_service.h"
#include "client/rate_us/rate_us_registry.h"
#include "core/container/data.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/flow/location_exit_operation.h"
#include "model/locations/location_progress_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "state/player/player_location_state.h"
#include "state/rate_us/rate_us_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::RateUs {

// The player closed the prompt without rating.
struct RateUsNotificationCanceled : SingletonEvent<RateUsNotificationCanceled> {};

// Queues the prompt as the player starts leaving the home: the first time once the configured tutorial step is done,
// and again once the configured minutes have passed since it was last closed, until the player rates or declines.
// While the prompt is queued or open, the exit stops here.
class RateUsShowController final : public ObjectComponent, public Model::ILocationExitOperation {
public:
    int Priority() const override { return Model::LocationExitPriorities::RateUs; }
    bool Interrupt() const override;
    void ExecuteLocationExit() override;

private:
    void Init() override;
    bool IsQueuedOrOpen() const;
    bool ShouldShow() const;

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<RateUsRegistry> rateUsRegistry;
    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;
    Need<State::TutorialState> tutorialState;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Model::LocationProgressState> locationProgressState;
    Need<State::RateUsState> rateUsState;
    Need<MatchFlow::LocationExitService> locationExitService;
    Optional<Model::UIStateQueueState> queueState;
    const RateUsEntry* config = nullptr;

    ORVANE_FIELDS(store, timeProvider, rateUsRegistry, screenState, notificationState, tutorialState,
                  playerLocationState, locationProgressState, rateUsState, locationExitService, queueState)
};

// What analytics learn of the prompt: shown, closed, and the rating with the least that opens the store.
class RateUsAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void Init() override;
    void OnActiveNotificationChanged(const Model::ActiveNotificationChangedEvent& changed);
    void OnClosedRateUsNotification(const RateUsNotificationCanceled&);
    void OnRated(const State::RateUsNotificationRatedChangedEvent& rated);

    Need<RateUsRegistry> rateUsRegistry;
    std::uint16_t rate = 0;
    int minSelectedStarsToGo = 0;

    ORVANE_FIELDS(rateUsRegistry)
    ORVANE_HANDLERS(OnActiveNotificationChanged, OnClosedRateUsNotification, OnRated)
};

} // namespace Orvane::Client::RateUs

ORVANE_DESCRIBED_ONCE(Orvane::Client::RateUs::RateUsShowController)
ORVANE_DESCRIBED_ONCE(Orvane::Client::RateUs::RateUsAnalyticsController)
