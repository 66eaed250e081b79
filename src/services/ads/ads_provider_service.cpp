/*
 * Runs the life of a rewarded ad: loading with retries, showing, rewarding and returning each
 * placement to use. The kit reports back through the callbacks set in OnKitStarted, and the
 * outcome goes to the store as state and to the target group as messages. One ad unit serves all
 * placements, so currentAdInfo holds the single load or show in progress and EndShow clears it.
 * Beside this, a monitoring loop wakes when a placement may have recovered.
 */
#include "services/ads/ads_provider_service.h"

#include <cmath>

#include "model/ads/ad_events.h"
#include "model/sound/volume_control_interface.h"
#include "platform/base/async/frame_awaitable.h"
#include "platform/base/async/waits.h"
#include "platform/base/types/scalars.h"

namespace Orvane::Services {

namespace {

using Model::AdFailReason;
using Model::AdPlacementState;
using Model::AdProviderState;

// Leaves time for a reward that is reported after the ad has closed.
constexpr float AdApplyDelay = 0.25f;
// Ten minutes, the longest the monitoring loop sleeps between two looks.
constexpr TimeSpan AdDefaultSyncDelay = TimeSpan::FromTicks(10 * TimeSpan::TicksPerMinute);
constexpr const char* UnknownNetwork = "Unknown";

} // namespace

// The settings are read before the kit starts, because the start callback already depends on them.
void AdsProviderService::Init() {
    adsSettings = adsSettingsRegistry->GetSingleton();
    kit->Start({}, {AdUnit()}, {this, &AdsProviderService::OnKitStarted});
}

void AdsProviderService::OnKitStarted() {
    kit->Listen({
        .Loaded = {this, &AdsProviderService::OnLoaded},
        .LoadFailed = {this, &AdsProviderService::OnLoadFailed},
        .DisplayFailed = {this, &AdsProviderService::OnDisplayFailed},
        .Closed = {this, &AdsProviderService::OnClosed},
        .Rewarded = {this, &AdsProviderService::OnRewarded},
        .RevenuePaid = {this, &AdsProviderService::OnRevenuePaid},
    });
    // The placements must be in the runtime state before monitoring begins, as its loop goes
    // through that list.
    store->Dispatch(Placements().GetStartEvents());
    InitDefaultState();
    MonitorPlacements();
}

// Without preloading, Ready means only that a show may be asked for; loading then waits for a
// subscriber.
void AdsProviderService::InitDefaultState() {
    SetProviderState(AdProviderState::Ready);
    if (adsSettings.AdsPreloadingEnabled) {
        LoadAd({}, false);
    }
}

// Subscriptions matter only without preloading, where an ad is fetched once somebody wants to
// watch one.
void AdsProviderService::AdWatchingRequest(Core::AdConfigId id, bool subscribed) {
    if (adsSettings.AdsPreloadingEnabled) {
        return;
    }
    if (!subscribed) {
        adWatchingSubscribers.Remove(id);
        return;
    }
    // Until the kit has started no placement is listed; the first look at them then finds the subscription.
    if (adWatchingSubscribers.Add(id) && adsRuntimeState->Ads.Count() > 0 &&
        adsRuntimeState->Ads.At(id).State == AdPlacementState::Available) {
        LoadAd(id, false);
    }
}

// `forced` is for retries: RetryLoadWithDelay has already set Loading, so its own call would
// otherwise be turned away by the first check.
void AdsProviderService::LoadAd(Core::AdConfigId id, bool forced) {
    if (!forced && adsRuntimeState->AdProviderState == AdProviderState::Loading) {
        return;
    }
    // loadedAdInfo stays set after a show, so the kit has to confirm that it still has an ad.
    if (loadedAdInfo && kit->HasAd(AdUnit())) {
        SetProviderState(AdProviderState::Ready);
        return;
    }
    SetProviderState(AdProviderState::Loading);
    // Kept because OnLoadFailed is told nothing about which placement the load was for.
    currentAdInfo.LoadingAdConfigId = id;
    kit->Load(AdUnit());
}

Task<> AdsProviderService::RetryLoadWithDelay(Core::AdConfigId id, float seconds) {
    // Set before the wait, so that unforced loads are refused while the retry is pending.
    SetProviderState(AdProviderState::Loading);
    co_await Delay(seconds);
    // The service may have lost its target group during the wait.
    if (targetGroup) {
        LoadAd(id, true);
    }
}

void AdsProviderService::OnLoaded(const Ads::AdInfo& ad) {
    loadedAdInfo = ad;
    loadRetryAttempt = 0;
    failedAttemptsCount = 0;
    SetProviderState(AdProviderState::Ready);
}

void AdsProviderService::OnLoadFailed() {
    const Core::AdConfigId id = currentAdInfo.LoadingAdConfigId;
    targetGroup->Send(Model::AdFailedToBeShown{
        .Placement = PlacementOf(id), .NetworkName = UnknownNetwork, .FailReason = AdFailReason::LoadingFailed});

    // Failures are counted in series. With LoadRetryAttempts of 3 and RetryLoadDelaySeconds of 2,
    // the first two failures wait 2 and 4 seconds and the third ends the series. With preloading a
    // new series then starts after 2^0 = 1 second; without it the state becomes LoadFailed. After
    // FailedLoadingsBeforeDisableAds series, ads are disabled and monitoring stops. A successful
    // load clears both counters.
    if (++loadRetryAttempt >= adsSettings.LoadRetryAttempts) {
        loadRetryAttempt = 0;
        if (++failedAttemptsCount >= adsSettings.FailedLoadingsBeforeDisableAds) {
            SetProviderState(AdProviderState::Disabled);
            monitoring.Cancel();
            return;
        }
        if (!adsSettings.AdsPreloadingEnabled) {
            SetProviderState(AdProviderState::LoadFailed);
            return;
        }
    }
    RetryLoadWithDelay(id, static_cast<float>(std::pow(adsSettings.RetryLoadDelaySeconds, loadRetryAttempt)));
}

void AdsProviderService::ShowAd(Core::AdConfigId id, Callback<void()> successCallback,
                                Callback<void(AdFailReason)> failCallback) {
    // Outside Ready the request is dropped and neither callback is called.
    if (adsRuntimeState->AdProviderState != AdProviderState::Ready) {
        return;
    }
    const std::string placement = EnumToString(adsConfigRegistry->Get(id).AdPlacementType);
    currentAdInfo.ShowedAdConfigId = id;
    currentAdInfo.OnSuccessCallback = std::move(successCallback);
    currentAdInfo.OnFailCallback = std::move(failCallback);
    // Without preloading the provider is ready before any ad has loaded.
    targetGroup->Send(Model::AdShowInitiated{.Placement = placement,
                                             .NetworkName = loadedAdInfo ? loadedAdInfo->NetworkName : UnknownNetwork});

    // Saved before the volumes are replaced for the show, so that EndShow can restore them.
    cachedSoundVolumeSettings = {settingsState->MusicVolume, settingsState->SoundVolume, settingsState->UIVolume};
    SetVolumes({});
    kit->Show(AdUnit(), placement);
}

void AdsProviderService::OnDisplayFailed(const Ads::AdInfo& ad) {
    // Read first, because EndShow clears currentAdInfo and the retry still needs the id.
    const Core::AdConfigId id = currentAdInfo.ShowedAdConfigId;
    ReportFailedShow(ad, AdFailReason::DisplayFailed);
    EndShow();
    RetryLoadWithDelay(id, adsSettings.DisplayFailedDelaySeconds);
}

void AdsProviderService::OnClosed(const Ads::AdInfo& ad) {
    ApplyAdResult(ad);
}

// Only notes the reward; ApplyAdResult acts on it after its delay, so it may arrive shortly after
// the ad closes.
void AdsProviderService::OnRewarded() {
    currentAdInfo.IsRewardGranted = true;
}

void AdsProviderService::OnRevenuePaid(const Ads::AdInfo& ad) {
    targetGroup->Send(Model::AdRevenueEvent{.AdRevenueInfo = {ad.NetworkName, ad.AdUnitId, ad.Format, ad.Revenue}});
}

// Takes the ad by value, since the coroutine outlives the callback that passed the reference.
Task<> AdsProviderService::ApplyAdResult(Ads::AdInfo ad) {
    co_await Delay(AdApplyDelay);
    if (!targetGroup) {
        co_return;
    }
    const Core::AdConfigId id = currentAdInfo.ShowedAdConfigId;
    // Awaited so that the stored usage includes this show when GetStateAfterShow reads it.
    co_await store->DispatchAsync(Placements().GetShowEvents(id));
    store->Dispatch(Placements().GetStateAfterShow(id));

    if (currentAdInfo.IsRewardGranted) {
        targetGroup->Send(Model::AdShowedWithSuccess{
            .Placement = PlacementOf(id), .NetworkName = ad.NetworkName, .Revenue = ad.Revenue});
        if (const auto callback = currentAdInfo.OnSuccessCallback) {
            callback();
        }
    } else {
        ReportFailedShow(ad, AdFailReason::Hidden);
    }
    // Comes after the callbacks, which are still held in currentAdInfo until then.
    EndShow();
    InitDefaultState();
}

void AdsProviderService::ReportFailedShow(const Ads::AdInfo& ad, AdFailReason reason) {
    targetGroup->Send(Model::AdFailedToBeShown{
        .Placement = PlacementOf(currentAdInfo.ShowedAdConfigId), .NetworkName = ad.NetworkName, .FailReason = reason});
    if (const auto callback = currentAdInfo.OnFailCallback) {
        callback(reason);
    }
}

void AdsProviderService::EndShow() {
    SetVolumes(std::exchange(cachedSoundVolumeSettings, {}));
    currentAdInfo = {};
}

void AdsProviderService::SetVolumes(const CachedSoundVolumeSettings& volumes) const {
    if (const auto audio = targetGroup->Cast<Model::IVolumeControl>()) {
        audio->SetVolumeParameters(volumes.MusicVolume, volumes.SoundVolume, volumes.UIVolume);
    }
}

Task<> AdsProviderService::MonitorPlacements() {
    while (targetGroup) {
        co_await FrameAwaitable::WaitAsync(UpdatePlacements(), monitoring.Token());
    }
}

// Returns the time until the next look, the shortest wait of all placements. If one has 40 seconds
// of cooldown left and an available one has a cooldown of 60, the result is 40 seconds.
TimeSpan AdsProviderService::UpdatePlacements() {
    const AdPlacements placements = Placements();
    StoreEvents events;
    TimeSpan delay = AdDefaultSyncDelay;
    for (const auto& [id, placement] : adsRuntimeState->Ads) {
        delay = std::min(delay, placements.GetNextUpdateTime(id, placement.State));
        const bool hasRecovered = placements.HasRecovered(id, placement.State);
        if (adWatchingSubscribers.Contains(id) && (hasRecovered || placement.State == AdPlacementState::Available)) {
            LoadAd(id, false);
        }
        if (!hasRecovered) {
            continue;
        }
        if (placement.State == AdPlacementState::LimitExceeded) {
            events.emplace_back(State::ResetAdLimitsEvent{.Id = id});
        }
        events.emplace_back(Model::UpdateAdPlacementStateEvent{.Id = id, .State = AdPlacementState::Available});
    }
    // Dispatched after the loop, so that the placements aren't updated while it goes through them.
    if (!events.empty()) {
        store->Dispatch(std::move(events));
    }
    return delay;
}

// A preload is made for no placement and carries the default id, which has no entry to look up.
Rules::AdsPlacementType AdsProviderService::PlacementOf(Core::AdConfigId id) const {
    return id == Core::AdConfigId() ? Rules::AdsPlacementType::None : adsConfigRegistry->Get(id).AdPlacementType;
}

void AdsProviderService::SetProviderState(AdProviderState state) const {
    store->Dispatch(Model::UpdateAdProviderStateEvent{.State = state});
}

} // namespace Orvane::Services
