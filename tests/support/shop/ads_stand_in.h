#pragma once

#include <string>
#include <vector>

#include "platform/ads/ads_kit.h"

namespace Orvane::Testing {

// The kit of an ad network that always has an ad: it starts at once, each ad loads as soon as it is asked for, and
// each one shown is watched to its end, rewarded and closed.
class AdsStandIn final : public Ads::IAdsKit {
public:
    void Start(const Ads::PrivacyChoices&, const std::vector<std::string>&, Callback<void()> onStarted) override {
        onStarted();
    }
    void Listen(Ads::RewardedAdReports value) override { reports = std::move(value); }
    bool HasAd(const std::string&) override { return isLoaded; }
    void Load(const std::string& adUnitId) override {
        isLoaded = true;
        reports.Loaded(AdOf(adUnitId));
    }
    void Show(const std::string& adUnitId, const std::string& placement) override {
        Shown.push_back(placement);
        isLoaded = false;
        reports.Rewarded();
        reports.Closed(AdOf(adUnitId));
    }
    void OpenDebugger() override {}

    // The placements of the ads shown, in order.
    std::vector<std::string> Shown;

private:
    static Ads::AdInfo AdOf(const std::string& adUnitId) {
        return {.AdUnitId = adUnitId, .Format = "REWARDED", .NetworkName = "stand-in", .Revenue = 0.01};
    }

    Ads::RewardedAdReports reports;
    bool isLoaded = false;
};

} // namespace Orvane::Testing
