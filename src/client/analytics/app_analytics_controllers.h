#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "model/ads/ad_events.h"

namespace Orvane::Client::Analytics {

// Reports each rewarded ad: asked for, watched to the end, or not shown. Where ads are off it takes itself away.
class AdsAnalyticsController final : public AnalyticsControllerBase {
    void Init() override;
    void OnAdInitiated(const Model::AdShowInitiated& shown);
    void OnAdFinished(const Model::AdShowedWithSuccess& shown);
    void OnAdFailed(const Model::AdFailedToBeShown& failed);
    void OnAdRevenue(const Model::AdRevenueEvent& revenue) { SendAdRevenue(revenue.AdRevenueInfo); }

    Need<Model::IAdsProviderService> adsProviderService;

    ORVANE_FIELDS(adsProviderService)
    ORVANE_HANDLERS(OnAdInitiated, OnAdFinished, OnAdFailed, OnAdRevenue)
};

// The player quits the game; the attribution kit receives this one too.
class ApplicationQuitAnalyticsController final : public AnalyticsControllerBase {
public:
    void OnAppQuit();

private:
    void OnQuitting() override { OnAppQuit(); }
};

} // namespace Orvane::Client::Analytics
