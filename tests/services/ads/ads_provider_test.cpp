/*
 * Plays the part of the ads kit to drive the rewarded ads service through loading, showing,
 * rewards, cooldowns, daily limits and failures. A test adjusts settings or stored usage,
 * activates the service, lets the kit report its start and then calls the kit's reports by hand
 * while test time moves on. The results are read from the kit's records, the mixer's volume, the
 * analytics lines, the outcomes of the callbacks and the two ad states shared with the store.
 */
#include <gtest/gtest.h>

#include "core/store/store_task_completion_source.h"
#include "model/ads/ad_events.h"
#include "model/sound/volume_control_interface.h"
#include "platform/base/types/scalars.h"
#include "platform/device/device.h"
#include "services/ads/ads_activators.h"
#include "services/ads/ads_provider_service.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Services {

namespace {

using Model::AdPlacementState;
using Model::AdProviderState;
using Lines = std::vector<std::string>;

constexpr Core::AdConfigId Revive{1}; // two a day, ten seconds apart
const Ads::AdInfo Ad{.AdUnitId = "unit", .Format = "video", .NetworkName = "net", .Revenue = 0.5};

// Does nothing by itself: the test reports through `Reports`.
struct ScriptedKit final : Ads::IAdsKit {
    void Start(const Ads::PrivacyChoices&, const Lines&, Callback<void()> onStarted) override { Started = onStarted; }
    void Listen(Ads::RewardedAdReports reports) override { Reports = std::move(reports); }
    bool HasAd(const std::string&) override { return false; }
    void Load(const std::string&) override { ++Loads; }
    void Show(const std::string& adUnitId, const std::string& placement) override {
        Shown = adUnitId + " " + placement;
    }
    void OpenDebugger() override {}

    // Started and Reports are empty until the service calls Start and Listen, so a test must
    // activate the service before it invokes them.
    Callback<void()> Started;
    Ads::RewardedAdReports Reports;
    int Loads = 0;
    std::string Shown;
};

struct Mixer final : Model::IVolumeControl {
    void SetVolumeParameters(float music, float, float) override { Music = music; }

    // Starts at -1 so that a muted game, 0, can be told from a mixer that was not touched.
    float Music = -1;
};

// Completes the task of a dispatched event at once, so code that awaits the commit goes on without
// a backend. An event nobody waits for has a null tcs.
struct InstantCommit final : IEventMiddleware {
    void Invoke(const EventView&, const Ref<StoreTaskCompletionSource>& tcs) override {
        if (tcs) {
            tcs->Source().TrySetResult(true);
        }
    }
};

// Turns each ad event into one line, so that a test compares the order of the events along with
// their content.
struct Analytics final : ObjectComponent {
    void OnStart(const Model::AdShowInitiated& show) { Seen.push_back(show.Placement + " by " + show.NetworkName); }
    void OnSuccess(const Model::AdShowedWithSuccess& show) { Seen.push_back(fmt::format("earned {0}", show.Revenue)); }
    void OnFailure(const Model::AdFailedToBeShown& show) { Seen.push_back(EnumToString(show.FailReason)); }
    void OnRevenue(const Model::AdRevenueEvent& paid) { Seen.push_back("paid " + paid.AdRevenueInfo.AdFormat); }

    Lines Seen;

    ORVANE_HANDLERS(OnStart, OnSuccess, OnFailure, OnRevenue)
};

struct RewardedAds : Testing::ContainerTest {
    // Runs after the members below are built, so the clock, the kit and the states exist already.
    // The kit and the memory size have to be in place before the service is activated.
    RewardedAds() {
        Ads::CurrentKit() = kit;
        Device::Info().SystemMemorySize = 2048;
        time->JumpTo(DateTime(2025, 3, 1).AddHours(12));
        store->AddMiddleware(Ref<IEventMiddleware>(MakeRef<InstantCommit>()));
        const auto volumes = MakeRef<State::SettingsState>();
        volumes->MusicVolume = 0.75f;
        // The store gets the same objects the fixture holds, which lets the tests read usage and
        // runtime directly.
        store->Dispatch(InitializeState(volumes), InitializeState(usage), InitializeState(runtime));
        group->Define(Testing::MakeRegistry<Rules::AdsConfigRegistry>(
            R"({"1": {"AdPlacementType": "Resurrection", "ShowLimit": 2, "SecondsCooldown": 10}})"));
    }

    // Kept apart from Start so that a test can act before the kit has started. Changes to settings
    // must come before this call, which puts them into the registry.
    void Activate() {
        DefineNew<Rules::AdsSettingsRegistry>()->Add(Core::ConfigId(1), settings);
        Install([](DependencyTree& tree) { tree.Register<ShopAdsServicesActivator>(); });
        ads = group->Cast<Model::IAdsProviderService>();
    }

    void Start() {
        Activate();
        kit->Started();
    }

    void Show() {
        ads->ShowAd(
            Revive, [this] { outcomes.push_back("reward"); },
            [this](Model::AdFailReason reason) { outcomes.push_back(EnumToString(reason)); });
    }

    // Closes the ad without a reward and steps past the short wait for a late one, after which the
    // show is reported as Hidden.
    void WatchAndClose() {
        Show();
        kit->Reports.Closed(Ad);
        StepSeconds(0.3);
    }

    AdPlacementState Placement() const { return runtime->Ads.At(Revive).State; }

    // WeakDeviceThreshold is one below the fixture's memory size of 2048, so the device just
    // passes.
    Rules::AdsSettingsEntry settings{.AdsEnabled = true,
                                     .RetryLoadDelaySeconds = 2,
                                     .LoadRetryAttempts = 3,
                                     .FailedLoadingsBeforeDisableAds = 2,
                                     .DisplayFailedDelaySeconds = 3,
                                     .WeakDeviceThreshold = 2047,
                                     .RewardedAdUnitId = {.AndroidId = "unit"}};
    Ref<ScriptedKit> kit = MakeRef<ScriptedKit>();
    Ref<Testing::TestTime> time = DefineNew<Testing::TestTime>();
    Ref<Mixer> mixer = DefineNew<Mixer>();
    Handle<Analytics> analytics = Add<Analytics>();
    Ref<State::AdsState> usage = MakeRef<State::AdsState>();
    Ref<Model::AdsRuntimeState> runtime = MakeRef<Model::AdsRuntimeState>();
    // Null until Activate has run.
    Ref<Model::IAdsProviderService> ads;
    Lines outcomes;
};

TEST_F(RewardedAds, AreOffOnAWeakDevice) {
    // Memory equal to the threshold already counts as weak.
    settings.WeakDeviceThreshold = 2048;
    Activate();
    Show();

    EXPECT_FALSE(ads->IsAdsEnabled());
    EXPECT_EQ(runtime->AdProviderState, AdProviderState::Disabled);
    // With ads off, neither the reward nor the failure callback runs.
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(RewardedAds, LoadOnRequestMuteTheGameAndAcceptALateReward) {
    Activate();
    ads->AdWatchingRequest(Revive, true);
    kit->Started();
    ads->AdWatchingRequest(Revive, true);
    Show();
    // The two requests, one before and one after the kit's start, make a single load.
    EXPECT_EQ(kit->Loads, 1);
    EXPECT_EQ(kit->Shown, "") << "still loading";

    kit->Reports.Loaded(Ad);
    Show();
    EXPECT_EQ(kit->Shown, "unit Resurrection");
    EXPECT_EQ(mixer->Music, 0);
    kit->Reports.RevenuePaid(Ad);
    kit->Reports.Closed(Ad);
    // The reward comes 0.2 seconds after the close and still counts, so the outcome cannot be
    // settled at the moment of closing.
    StepSeconds(0.2);
    kit->Reports.Rewarded();
    StepSeconds(0.1);

    EXPECT_EQ(outcomes, Lines{"reward"});
    EXPECT_EQ(analytics->Seen, (Lines{"Resurrection by net", "paid video", "earned 0.5"}));
    EXPECT_EQ(mixer->Music, 0.75f);
    EXPECT_EQ(Placement(), AdPlacementState::OnCooldown);
    StepSeconds(10.1);
    EXPECT_EQ(Placement(), AdPlacementState::Available);
    EXPECT_EQ(kit->Loads, 2);
}

TEST_F(RewardedAds, CountUnrewardedShowsUpToTheLimitOfTheDay) {
    Start();
    WatchAndClose();
    StepSeconds(10.1);
    WatchAndClose();

    EXPECT_EQ(outcomes, (Lines{"Hidden", "Hidden"}));
    // The kit never reported a loaded ad, so there is no network name to give.
    EXPECT_EQ(analytics->Seen.front(), "Resurrection by Unknown");
    // A show without a reward still uses up one of the two allowed. The second reaches the limit,
    // which holds until the next midnight.
    EXPECT_EQ(runtime->Ads.At(Revive), (Model::AdPlacement{AdPlacementState::LimitExceeded, DateTime(2025, 3, 2)}));

    time->Skipped += TimeSpan::FromDays(1);
    StepSeconds(10.1);
    EXPECT_EQ(Placement(), AdPlacementState::Available);
    EXPECT_EQ(usage->Ads.At(Revive).UsageCount, 0);
}

TEST_F(RewardedAds, ForgetYesterdaysShowWhileTheClientRuns) {
    // Counts one show for today before the start. If it outlived the change of day, the show below
    // would be the second and would end in LimitExceeded.
    store->Dispatch(State::AdShownEvent{.Id = Revive, .ShownTime = time->Current().AddHours(-1)});
    Start();
    time->Skipped += TimeSpan::FromDays(1);
    WatchAndClose();

    EXPECT_EQ(usage->Ads.At(Revive).UsageCount, 1);
    EXPECT_EQ(Placement(), AdPlacementState::OnCooldown);
}

TEST_F(RewardedAds, StartFromTheStoredUsage) {
    Configure<Rules::AdsConfigRegistry>(R"({"2": {"ShowLimit": 2}, "3": {"IsNoLimit": true, "SecondsCooldown": 60}})");
    // An entry is a count and the time of the last show. Yesterday's 2 are reset, the 2 of an hour
    // ago fill today's limit, and the third placement has no limit but is 5 seconds into a
    // cooldown of 60.
    usage->Ads[Revive] = {2, time->Current().AddDays(-1)};
    usage->Ads[Core::AdConfigId(2)] = {2, time->Current().AddHours(-1)};
    usage->Ads[Core::AdConfigId(3)] = {9, time->Current().AddSeconds(-5)};
    Start();

    EXPECT_EQ(Placement(), AdPlacementState::Available);
    EXPECT_EQ(usage->Ads.At(Revive).UsageCount, 0);
    EXPECT_EQ(runtime->Ads.At(Core::AdConfigId(2)).State, AdPlacementState::LimitExceeded);
    EXPECT_EQ(runtime->Ads.At(Core::AdConfigId(3)).State, AdPlacementState::OnCooldown);
}

TEST_F(RewardedAds, BackOffAndGiveUp) {
    settings.AdsPreloadingEnabled = true;
    Start();
    // The delay expected after each failure. Within a round it grows from 2 to 4 seconds, the
    // third failure ends the round, and the next round begins after 1 second. The sixth failure
    // ends the second round, which reaches FailedLoadingsBeforeDisableAds, so ads are switched
    // off.
    for (const double seconds : {2, 4, 1, 2, 4}) {
        const int loads = kit->Loads;
        kit->Reports.LoadFailed();
        // Stops 0.1 seconds short of the delay to catch an early load, then passes it by 0.1.
        StepSeconds(seconds - 0.1);
        EXPECT_EQ(kit->Loads, loads);
        StepSeconds(0.2);
        EXPECT_EQ(kit->Loads, loads + 1);
    }
    kit->Reports.LoadFailed();
    StepSeconds(10);

    EXPECT_EQ(runtime->AdProviderState, AdProviderState::Disabled);
    // One preload at the start and five retries. The 10 seconds above are longer than any delay in
    // the list.
    EXPECT_EQ(kit->Loads, 6);
}

TEST_F(RewardedAds, AFailedDisplayCostsNoShowAndLoadsAgain) {
    Start();
    Show();
    kit->Reports.DisplayFailed(Ad);

    EXPECT_EQ(outcomes, Lines{"DisplayFailed"});
    EXPECT_EQ(mixer->Music, 0.75f);
    EXPECT_EQ(runtime->AdProviderState, AdProviderState::Loading);
    EXPECT_EQ(usage->Ads.Count(), 0);
    // Just past DisplayFailedDelaySeconds, which is 3.
    StepSeconds(3.1);
    EXPECT_EQ(kit->Loads, 1);
}

} // namespace

} // namespace Orvane::Services
