#pragma once

#include <string>
#include <vector>

#include "platform/base/callback.h"

namespace Orvane::Ads {

struct AdInfo {
    std::string AdUnitId;
    std::string Format;
    std::string NetworkName;
    double Revenue = 0;
};

// What the kit reports about its rewarded ads, on the main thread. The reward may come after the ad has closed.
struct RewardedAdReports {
    Callback<void(const AdInfo&)> Loaded;
    Callback<void()> LoadFailed;
    Callback<void(const AdInfo&)> DisplayFailed;
    Callback<void(const AdInfo&)> Closed;
    Callback<void()> Rewarded;
    Callback<void(const AdInfo&)> RevenuePaid;
};

// What the ad networks may do with the player's data.
struct PrivacyChoices {
    std::vector<std::string> DataProcessingOptions;
    bool DoNotSell = false;
    bool HasConsent = false;
};

// The go-between to the ad networks, as far as rewarded ads need it.
class IAdsKit : public virtual Object {
public:
    virtual void Start(const PrivacyChoices& privacy, const std::vector<std::string>& adUnitIds,
                       Callback<void()> onStarted) = 0;
    virtual void Listen(RewardedAdReports reports) = 0;

    virtual bool HasAd(const std::string& adUnitId) = 0;
    virtual void Load(const std::string& adUnitId) = 0;
    virtual void Show(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void OpenDebugger() = 0;
};

// The kit of this device. The one it begins with never starts, so ads stay off; a port or a test sets its own.
Ref<IAdsKit>& CurrentKit();

} // namespace Orvane::Ads
