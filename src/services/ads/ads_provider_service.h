/*
 * Gives the game two interchangeable ad providers behind one interface: one that reports ads as
 * off and does nothing, and one that works through the device's ads kit. In the second, ShowAd
 * takes a pair of callbacks, while loading, display, closing, reward and revenue each have a
 * private handler of their own. What those handlers have in common is kept in the fields: the
 * current ad, the loaded ad, the subscribers and the attempt counters.
 */
#pragma once

#include "core/container/group_component.h"
#include "core/container/injected.h"
#include "core/container/service.h"
#include "model/ads/ads_provider_interface.h"
#include "platform/ads/ads_kit.h"
#include "platform/base/async/cancellation.h"
#include "platform/base/async/task.h"
#include "platform/base/collections/ordered_set.h"
#include "services/ads/ad_placements.h"
#include "state/settings/settings_state.h"

namespace Orvane::Services {

// Stands in when ads are off.
class DisabledAdsProviderService final : public Model::IAdsProviderService {
public:
    bool IsAdsEnabled() const override { return false; }
    void AdWatchingRequest(Core::AdConfigId, bool) override {}
    // Neither callback runs, so a caller that waits for an outcome has to look at IsAdsEnabled
    // first.
    void ShowAd(Core::AdConfigId, Callback<void()>, Callback<void(Model::AdFailReason)>) override {}
};

// Loads and shows rewarded ads through the device's kit, and keeps AdsRuntimeState current. Every ad that was closed
// counts against the limit and starts the cooldown, whether or not it was watched to its reward.
class AdsProviderService final : public Model::IAdsProviderService, public Service {
public:
    bool IsAdsEnabled() const override { return true; }
    void AdWatchingRequest(Core::AdConfigId id, bool subscribed) override;
    void ShowAd(Core::AdConfigId id, Callback<void()> successCallback,
                Callback<void(Model::AdFailReason)> failCallback) override;

    // Not an override, so it is reached through this class and not through the provider interface.
    void ShowDebugger() { kit->OpenDebugger(); }

private:
    // The ids for loading and showing are separate, so a load under one config can be told from a
    // show under another.
    struct CurrentAdInfo {
        Core::AdConfigId LoadingAdConfigId;
        Core::AdConfigId ShowedAdConfigId;
        Callback<void()> OnSuccessCallback;
        Callback<void(Model::AdFailReason)> OnFailCallback;
        bool IsRewardGranted = false;
    };

    struct CachedSoundVolumeSettings {
        float MusicVolume = 0;
        float SoundVolume = 0;
        float UIVolume = 0;
    };

    void Init() override;
    void OnKitStarted();
    void InitDefaultState();

    void LoadAd(Core::AdConfigId id, bool forced);
    Task<> RetryLoadWithDelay(Core::AdConfigId id, float seconds);
    void OnLoaded(const Ads::AdInfo& ad);
    void OnLoadFailed();

    void OnDisplayFailed(const Ads::AdInfo& ad);
    void OnClosed(const Ads::AdInfo& ad);
    void OnRewarded();
    void OnRevenuePaid(const Ads::AdInfo& ad);
    // Takes the ad by value because a coroutine keeps its own copy across a wait, where a
    // reference could dangle.
    Task<> ApplyAdResult(Ads::AdInfo ad);
    void ReportFailedShow(const Ads::AdInfo& ad, Model::AdFailReason reason);
    void EndShow();
    void SetVolumes(const CachedSoundVolumeSettings& volumes) const;

    Task<> MonitorPlacements();
    // Gives the time until the next look.
    TimeSpan UpdatePlacements();

    // Built anew for each call from injected objects, so it can be used only after injection.
    AdPlacements Placements() const { return {*adsConfigRegistry, *adsState, *timeProvider}; }
    Rules::AdsPlacementType PlacementOf(Core::AdConfigId id) const;
    // The reference points into adsSettings, so it must not outlive the service.
    const std::string& AdUnit() const { return adsSettings.RewardedAdUnitId.AndroidId; }
    void SetProviderState(Model::AdProviderState state) const;

    Need<Rules::AdsConfigRegistry> adsConfigRegistry;
    Need<Rules::AdsSettingsRegistry> adsSettingsRegistry;
    Need<Model::AdsRuntimeState> adsRuntimeState;
    Need<State::AdsState> adsState;
    Need<State::SettingsState> settingsState;
    Need<Core::ITimeProvider> timeProvider;
    Need<IStore> store;
    Need<GroupComponent> targetGroup; // a wait can outlast it

    // Taken when the service is constructed, not injected, which is why ORVANE_FIELDS leaves it
    // out.
    Ref<Ads::IAdsKit> kit = Ads::CurrentKit();
    Rules::AdsSettingsEntry adsSettings;
    OrderedSet<Core::AdConfigId> adWatchingSubscribers;
    CurrentAdInfo currentAdInfo;
    CachedSoundVolumeSettings cachedSoundVolumeSettings;
    // Empty while there is no loaded ad to describe.
    std::optional<Ads::AdInfo> loadedAdInfo;
    std::uint16_t loadRetryAttempt = 0;
    std::uint16_t failedAttemptsCount = 0;
    CancellationTokenSource monitoring;

    ORVANE_FIELDS(adsConfigRegistry, adsSettingsRegistry, adsRuntimeState, adsState, settingsState, timeProvider, store,
                  targetGroup)
};

} // namespace Orvane::Services
