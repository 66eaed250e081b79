/*
 * Decides when to ask the player for a rating and reports what came of it. The show controller
 * registers as an operation on leaving a location and queues the notification if its conditions
 * hold. The analytics controller listens to events and sends one record each for showing,
 * cancelling and rating.
 */
#include "client/rate_us/rate_us_controllers.h"

#include "client/analytics/analytics_vocabulary.h"
#include "configuration/core/location_constant.h"

namespace Orvane::Client::RateUs {

using Rules::NotificationType;

// The config is set before registering, since the exit operation reads it.
void RateUsShowController::Init() {
    config = &rateUsRegistry->GetSingleton();
    locationExitService->RegisterOperation(Ref<Model::ILocationExitOperation>(this));
}

// Looks only in the queue, and a missing queue state counts as not queued. Interrupt therefore
// checks the active notification itself.
bool RateUsShowController::IsQueuedOrOpen() const {
    return queueState && Model::UIStateQueueUtils::IsInQueue(*queueState, NotificationType::RateUs);
}

bool RateUsShowController::Interrupt() const {
    return notificationState->ActiveNotification == NotificationType::RateUs || IsQueuedOrOpen();
}

// Only as the player leaves the home, and never once the player has rated or declined.
bool RateUsShowController::ShouldShow() const {
    if (playerLocationState->IsGlobalMapActive ||
        playerLocationState->CurrentLocationId != Configuration::LocationConstant::HomeLocationId) {
        return false;
    }
    const State::RateUsState& rateUs = *rateUsState;
    // The first showing waits for a tutorial step and later ones for a delay. With 60 minutes and
    // a last showing at 10:00, 11:00 sharp is still too early.
    if (!rateUs.IsViewed) {
        return State::IsStepComplete(*tutorialState, config->FirstTutorialStep);
    }
    return !rateUs.Rated &&
           timeProvider->Current() > rateUs.LastShowTime.AddMinutes(config->RepeateNotificationMinutesDelay);
}

void RateUsShowController::ExecuteLocationExit() {
    if (IsQueuedOrOpen() || !ShouldShow()) {
        return;
    }
    // The smallest int, so no other entry can carry a lower priority.
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Notification = NotificationType::RateUs,
                                                    .Priority = std::numeric_limits<int>::min()});
}

void RateUsAnalyticsController::Init() {
    const auto& stages = rateUsRegistry->GetSingleton().Stages;
    for (std::size_t index = 0; index < stages.size(); ++index) {
        if (stages[index].GoToStore) {
            // Stages count from 0 and stars from 1: if index 3 is the first that leads to the
            // store, the border is 4.
            minSelectedStarsToGo = static_cast<int>(index) + 1;
            return;
        }
    }
}

void RateUsAnalyticsController::OnActiveNotificationChanged(const Model::ActiveNotificationChangedEvent& changed) {
    if (changed.ActiveNotification == NotificationType::RateUs) {
        SendEvent(Analytics::AnalyticsEvents::EventGroups::RateUs, Analytics::AnalyticsEvents::RateUs::RateShowed);
    }
}

void RateUsAnalyticsController::OnClosedRateUsNotification(const RateUsNotificationCanceled&) {
    SendEvent(Analytics::AnalyticsEvents::EventGroups::RateUs, Analytics::AnalyticsEvents::RateUs::RateCanceled);
}

void RateUsAnalyticsController::OnRated(const State::RateUsNotificationRatedChangedEvent& rated) {
    // Stored before sending, because the callback reads the member.
    rate = rated.Stars;
    SendEvent(Analytics::AnalyticsEvents::EventGroups::RateUs, Analytics::AnalyticsEvents::RateUs::RateCompleted,
              [this](Analytics::AnalyticsEventBuilder& event) {
                  event.SetCustom("rate_border", minSelectedStarsToGo);
                  event.SetCustom("rate", static_cast<int>(rate));
              });
}

} // namespace Orvane::Client::RateUs
