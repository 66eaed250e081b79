/*
 * Turns ad and application-quit notifications into analytics events. Each ad handler picks an
 * event name within the Ads group and hands SendEvent a callback that fills in the custom
 * parameters from the notification. The ads controller checks once, in Init, whether it should
 * stay, while the quit controller checks its switch on each call.
 */
#include "client/analytics/app_analytics_controllers.h"

#include "client/analytics/analytics_vocabulary.h"
#include "platform/base/types/scalars.h"

namespace Orvane::Client::Analytics {

namespace Parameters = AnalyticsParameters::Ads;

void AdsAnalyticsController::Init() {
    // Dereferenced without a null check, so the service must be set before Init runs.
    if (!adsProviderService->IsAdsEnabled()) {
        RemoveSelf();
    }
}

void AdsAnalyticsController::OnAdInitiated(const Model::AdShowInitiated& shown) {
    SendEvent(AnalyticsEvents::EventGroups::Ads, AnalyticsEvents::AdsEvents::AdInitiated,
              [&shown](AnalyticsEventBuilder& builder) {
                  // The callback captures the notification by reference, so it must run while the
                  // caller's object is still alive; the other ad handlers share this rule.
                  builder.SetCustom(Parameters::AdPlacement, shown.Placement)
                      .SetCustom(Parameters::AdNetworkName, shown.NetworkName);
              });
}

void AdsAnalyticsController::OnAdFinished(const Model::AdShowedWithSuccess& shown) {
    SendEvent(AnalyticsEvents::EventGroups::Ads, AnalyticsEvents::AdsEvents::AdFinished,
              [&shown](AnalyticsEventBuilder& builder) {
                  // Revenue is attached only here, since the other two ad events send none.
                  builder.SetCustom(Parameters::AdPlacement, EnumToString(shown.Placement))
                      .SetCustom(Parameters::AdNetworkName, shown.NetworkName)
                      .SetCustom(Parameters::AdRevenue, shown.Revenue);
              });
}

void AdsAnalyticsController::OnAdFailed(const Model::AdFailedToBeShown& failed) {
    SendEvent(AnalyticsEvents::EventGroups::Ads, AnalyticsEvents::AdsEvents::AdFailed,
              [&failed](AnalyticsEventBuilder& builder) {
                  builder.SetCustom(Parameters::AdPlacement, EnumToString(failed.Placement))
                      .SetCustom(Parameters::AdNetworkName, failed.NetworkName)
                      .SetCustom(Parameters::AdFailReason, EnumToString(failed.FailReason));
              });
}

void ApplicationQuitAnalyticsController::OnAppQuit() {
    // It hears the quitting whether or not it has what it needs.
    if (!IsSwitchedOn()) {
        // Returning here means a switched-off controller sends no quit event.
        return;
    }
    SendEvent(AnalyticsEvents::EventGroups::Application, AnalyticsEvents::ApplicationQuit, NoAdditionalParameters);
}

} // namespace Orvane::Client::Analytics
