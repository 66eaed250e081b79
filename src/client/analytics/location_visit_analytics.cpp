/*
 * Reports two moments of a visit to a location: its rewards being collected, and the exit with the
 * length of the stay. Each handler gathers its values when its event arrives and sends one report.
 * The length relies on Init having stored the entry time beforehand.
 */
#include "client/analytics/location_visit_analytics.h"

#include "client/analytics/analytics_vocabulary.h"

namespace Orvane::Client::Analytics {

void LocationAnalyticsController::OnLocationRewardsAreCollected(const State::LocationRewardCollectedEvent&) {
    const int memberCount = static_cast<int>(customPartyState->Members.size());
    const int gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    SendEvent(AnalyticsEvents::EventGroups::Location0, AnalyticsEvents::LocationCompleted,
              [&](AnalyticsEventBuilder& builder) {
                  builder.SetCustom(AnalyticsParameters::MemberCount, memberCount)
                      .SetCustom(AnalyticsParameters::RewardsLevel, rewardsLevel)
                      .SetGameInGroup(gameInGroup);
                  AnalyticsUtils::SetInventoryPreset(builder, *playerInventoryState);
              });
}

// Times 95.9 seconds apart are reported as 95. Both are read from the device's clock, so setting
// that clock during the stay alters the result.
void LocationTimeAnalyticsController::OnExitFinished(const Model::ExitFromLocationFinishedEvent&) {
    exitTime = DateTime::LocalNow();
    // Whole seconds, the fraction cut off.
    const std::int64_t duration = (exitTime.UtcTicks() - enterTime.UtcTicks()) / TimeSpan::TicksPerSecond;
    SendEvent(AnalyticsEvents::EventGroups::Location2, AnalyticsEvents::Location2::ExitLocation,
              [&](AnalyticsEventBuilder& builder) {
                  builder.SetCustom(AnalyticsParameters::Duration, duration)
                      .SetGameInGroup(gameInGroupAnalyticsProvider->GameInGroupValue());
              });
}

} // namespace Orvane::Client::Analytics
