/*
 * Holds the ads kit in force, at first one that drops every request and calls none of its
 * callbacks. CurrentKit returns a reference to the slot itself, so assigning to it swaps the kit
 * for later callers.
 */
#include "platform/ads/ads_kit.h"

#include "platform/base/process_state.h"

namespace Orvane::Ads {

namespace {

class NoAdsKit final : public IAdsKit {
    void Start(const PrivacyChoices&, const std::vector<std::string>&, Callback<void()>) override {}
    void Listen(RewardedAdReports) override {}
    bool HasAd(const std::string&) override { return false; }
    void Load(const std::string&) override {}
    void Show(const std::string&, const std::string&) override {}
    void OpenDebugger() override {}
};

struct DeviceKit {
    Ref<IAdsKit> Kit = MakeRef<NoAdsKit>();
};

} // namespace

Ref<IAdsKit>& CurrentKit() {
    return ProcessState::Get<DeviceKit>().Kit;
}

} // namespace Orvane::Ads
