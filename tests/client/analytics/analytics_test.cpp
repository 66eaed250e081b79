/*
 * Follows analytics events from the builder, through the sinks, to the recording kits and queue
 * that stand at the far end. The builder tests fix parameter order and text form; the sink tests
 * check what each destination accepts, when it is ready and how values are converted. The kits are
 * reached through a shared Get(), so what one sink writes there is seen by the next one. A second
 * group of tests, further down, feeds frame times to the performance analysers and reads the
 * totals they apply to a shared data object.
 */
#include <gmock/gmock.h>

#include "client/analytics/analytics_event_builder.h"
#include "client/analytics/analytics_kits.h"
#include "client/analytics/analytics_sinks.h"
#include "client/analytics/analytics_vocabulary.h"
#include "services/analytics/self_analytic_service.h"
#include "state/classes/player_class_state.h"
#include "support/analytics/analytics_lines.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Client::Analytics {
namespace {

using Model::AnalyticsParameterMap;

// Keeps the queued events in order, so the test can inspect the properties after conversion to
// text.
struct QueueRecorder final : Services::ISelfAnalyticService {
    void Enqueue(Services::SelfAnalyticsEvent event) override { events.push_back(std::move(event)); }
    std::vector<Services::SelfAnalyticsEvent> events;
};

TEST(AnalyticsBuilder, KeepsTheOrderOfFirstSettingAndStartsAfreshForEachEvent) {
    AnalyticsEventBuilder::CreateEmpty(AnalyticsEvents::EventGroups::Pvp)
        .SetEventId(AnalyticsEvents::Pvp::Killing)
        .SetCustom("extra", 1);
    // Starts a second event after one that was never sent. The "extra" parameter set above must
    // not appear in the line below.
    auto& builder = AnalyticsEventBuilder::CreateEmpty(AnalyticsEvents::EventGroups::StealthDamage)
                        .SetEventId(AnalyticsEvents::StealthDamage);
    // SetUserClass also writes the level, so 9 replaces the 3 set just before. The parameter keeps
    // its first position, which is why af_level still comes ahead of count.
    builder.SetLevel(3).SetCount(std::uint32_t{7}).SetUserClass(Core::ClassId{12}, 9).SetCustom("flag", true);
    Testing::AnalyticsLines recorder;
    builder.SendTo(recorder);
    EXPECT_THAT(recorder.lines, testing::ElementsAre("orvane_stealth _damage event_id=stealth_damage af_level=9 "
                                                     "count=7 user_class=12 flag=True"));
    // The text form would look the same for other integer types, so the stored alternative is
    // checked separately.
    EXPECT_TRUE(std::holds_alternative<std::uint32_t>(builder.Parameters().At("count")));
}

// The hash takes each UTF-16 unit in turn, xors it in and multiplies by the prime, wrapping at 32
// bits. Hashing UTF-8 bytes would differ: "é" is two bytes there but one unit here. U+1F600 less
// 0x10000 is 0xF600, which splits into the units 0xD83D and 0xDE00.
TEST(AnalyticsUtils, HashOverUtf16UnitsWithASmallCache) {
    EXPECT_EQ(AnalyticsUtils::StringToHash(""), static_cast<int>(0x811C9DC5u));
    EXPECT_EQ(AnalyticsUtils::GetMatchId(0, "", 0), -1718266710);
    // "é" is one UTF-16 unit: 0x811C9DC5 ^ 0xE9, times the prime.
    EXPECT_EQ(AnalyticsUtils::StringToHash("é"), static_cast<int>((0x811C9DC5u ^ 0xE9u) * 16777619u));
    // Beyond the first plane a character is two units, a surrogate pair.
    EXPECT_EQ(AnalyticsUtils::StringToHash("\U0001F600"),
              static_cast<int>((((0x811C9DC5u ^ 0xD83Du) * 16777619u) ^ 0xDE00u) * 16777619u));
    // Pushes forty distinct strings through the cache. The match ids below hash the first string
    // again and must still agree with the value found before.
    for (int host = 0; host < 40; ++host) {
        AnalyticsUtils::StringToHash("relay" + std::to_string(host));
    }
    // The upper and lower 32 bits of this id are both 1, and folding them with xor gives 0, the
    // same as id 0. The last argument is simply added, hence the 5.
    EXPECT_EQ(AnalyticsUtils::GetMatchId(0x100000001ull, "", 5), -1718266710 + 5) << "the halves of the id cancel out";
    // The folded id carries a weight of 529, so an id of 2 moves the result by 1058.
    EXPECT_EQ(AnalyticsUtils::GetMatchId(2, "", 0), -1718266710 + 2 * 529);
}

struct Sinks : Testing::ContainerTest {};

TEST_F(Sinks, TheAttributionKitSeesTheApplicationGroupAlone) {
    AttributionAnalytics attribution("user-1", {.AndroidDevKey = "android", .IosDevKey = "ios", .IosAppId = "app"});
    // The kit is already set up by the first sink; a later one must not replace its key or user.
    AttributionAnalytics("user-2", {.AndroidDevKey = "other"});
    const auto& kit = Kits::AttributionKit::Get();
    EXPECT_EQ(kit.DevKey, "android");
    EXPECT_EQ(kit.CustomerUserId, "user-1");
    // A shop event goes to the same sink and must be dropped, so the kit ends with one event, not
    // two.
    AnalyticsEventBuilder::Create(AnalyticsEvents::EventGroups::Shop, AnalyticsEvents::Shop::ShopFullOpened, *store)
        .SendTo(attribution);
    // An unset value still reaches the kit, as an empty text under its name.
    AnalyticsEventBuilder::Create(AnalyticsEvents::EventGroups::Application, AnalyticsEvents::ApplicationQuit, *store)
        .Set("missing", Model::AnalyticsValue{})
        .SendTo(attribution);
    ASSERT_EQ(kit.Events.size(), 1u);
    EXPECT_EQ(kit.Events[0].first, "orvane_application");
    EXPECT_EQ(kit.Events[0].second.At("event_id"), "application_quit");
    EXPECT_EQ(kit.Events[0].second.At("missing"), "");
}

TEST_F(Sinks, TheProductKitLearnsTheFirstLevelOfEachSinkAndTheTutorialSteps) {
    auto classes = MakeRef<State::PlayerClassState>();
    classes->CurrentClassId = Core::ClassId{5};
    classes->ClassLevels.Set(Core::ClassId{5}, 4);
    // The class and its level must be in the store before the first event is sent, because the
    // sink reads the level from there at that moment.
    store->Dispatch(InitializeState(classes));
    auto& kit = Kits::ProductKit::Get();
    {
        ProductAnalytics product("user", "android", "ios", store, "attribution");
        EXPECT_EQ(kit.UserCard.At("ad_tracker_id"), "attribution");
        AnalyticsEventBuilder::Create(AnalyticsEvents::EventGroups::Item, AnalyticsEvents::Item::Crafted, *store)
            .SetCount(2)
            .SetCustom("ratio", 0.5)
            .SendTo(product);
        EXPECT_EQ(kit.CurrentLevel, 4);
        product.SendLevelUp(Core::ClassId{5}, 5, {});
        EXPECT_EQ(kit.CurrentLevel, 4) << "later levels reach the kit through level-ups";
    }
    // Cleared so that the 4 expected next can only come from the new sink. The first-event rule is
    // kept per sink, not per kit.
    kit.CurrentLevel = 0;
    ProductAnalytics("user", "android", "ios", store, "").SendEvent("orvane_tutor", {});
    EXPECT_EQ(kit.CurrentLevel, 4);
    ASSERT_GE(kit.Events.size(), 1u);
    const auto& [name, parameters] = kit.Events[0];
    EXPECT_EQ(name, "orvane_item");
    // The int passed to SetCount arrives widened to 64 bits, while the ratio stays a double.
    // Indexes 1 and 2 follow the order of setting, after the event id.
    EXPECT_EQ(std::get<std::int64_t>(parameters[1].second), 2);
    EXPECT_EQ(std::get<double>(parameters[2].second), 0.5);
    EXPECT_TRUE(kit.TutorialSteps.empty()) << "no step completed yet";
}

TEST_F(Sinks, TheMobileKitReportsAdsOnlyOnceItIsReady) {
    MobileAnalytics mobile("user");
    const Model::AdRevenueInfo ad{"network", "unit", "rewarded", 0.25};
    // Sent before the kit is ready, so it is dropped, not held back: after the two frames below,
    // only the second call yields an ad_impression.
    mobile.SendAdRevenueEvent(ad);
    auto& kit = Kits::MobileKit::Get();
    EXPECT_TRUE(kit.Events.empty());
    StepFrame();
    StepFrame();
    mobile.SendAdRevenueEvent(ad);
    ASSERT_EQ(kit.Events.size(), 2u);
    EXPECT_EQ(kit.Events[0].first, "app_open");
    EXPECT_EQ(kit.Events[1].first, "ad_impression");
    EXPECT_EQ(kit.Events[1].second.size(), 6u);
    EXPECT_EQ(kit.Events[1].second[0].first, "ad_platform");
    EXPECT_EQ(std::get<double>(kit.Events[1].second[4].second), 0.25);
    EXPECT_EQ(kit.UserProperties.At("sign_up_method"), "Google");
}

TEST_F(Sinks, AFailedKitCheckIsLoggedAndTheSinkStaysSilent) {
    // The status is set before the sink exists, so its check already finds the kit unavailable.
    // The expected log is also in place before the frames in which the error is written.
    Kits::MobileKit::Get().Status = Kits::MobileKit::DependencyStatus::UnavailableOther;
    const Testing::ExpectedLog expected(LogLevel::Error, "not available");
    MobileAnalytics mobile("user");
    StepFrame();
    StepFrame();
    mobile.SendAdRevenueEvent({});
    EXPECT_TRUE(Kits::MobileKit::Get().Events.empty());
}

TEST_F(Sinks, TheOwnServiceGetsTextsAndTheStubWritesOnlyWhenEnabled) {
    const auto queue = MakeRef<QueueRecorder>();
    const auto recorder = MakeRef<Testing::AnalyticsLines>();
    // Each call fans out to all three sinks. The recorder and the queue are held by reference here
    // as well, so they can be read afterwards.
    CombinedAnalytics combined({MakeRef<SelfAnalytics>(queue), MakeRef<StubAnalytics>(false), recorder});
    OrderedMap<std::string, std::int64_t> balance;
    balance.Set("gold", 120);
    combined.SendLevelUp(Core::ClassId{3}, 7, balance);
    combined.SendAdRevenueEvent({"network", "unit", "banner", 1.5});
    AnalyticsEventBuilder::CreateEmpty("orvane_build").SetCustom("n", std::int64_t{5}).SendTo(combined);
    ASSERT_EQ(queue->events.size(), 3u);
    const auto properties = [](const Services::SelfAnalyticsEvent& event) {
        std::vector<std::string> texts;
        for (const auto& property : event.Properties) {
            // The time stamp differs on every run and is left out of the comparison.
            if (property.Name != "event_time_utc_ms") {
                texts.push_back(property.Name + "=" + property.Value);
            }
        }
        return texts;
    };
    EXPECT_THAT(properties(queue->events[0]),
                testing::ElementsAre("class_id=ClassId(3)", "level=7", "balance_gold=120"));
    EXPECT_THAT(properties(queue->events[1]),
                testing::ElementsAre("ad_source=network", "ad_unit_name=unit", "ad_format=banner", "value=1.5"));
    EXPECT_THAT(properties(queue->events[2]), testing::ElementsAre("n=5"));
    EXPECT_THAT(recorder->lines, testing::ElementsAre("level 7", "ad banner", "orvane_build n=5"));

    // The enabled stub writes the balance under its plain name and ahead of the level, unlike the
    // service, which prefixes it with balance_ and puts the level first.
    const Testing::ExpectedLog written(LogLevel::Info, "[Analytics] level_up\ngold=120;level=7;");
    StubAnalytics(true).SendLevelUp(Core::ClassId{3}, 7, balance);
}

} // namespace
} // namespace Orvane::Client::Analytics

#include "client/analytics/performance_analytics.h"

namespace Orvane::Client::Analytics {
namespace {

TEST(PerformanceAnalysers, CountPeaksBeyondTheRunAndTheSpreadAfterTheFirstFrames) {
    HugeFramesAnalyser peaks(50, 3);
    // Five of the six frames are long, yet the count is 2: long frames are not simply all counted.
    for (const float frame : {0.06f, 0.06f, 0.06f, 0.06f, 0.01f, 0.06f}) {
        peaks.Analyse(frame);
    }
    PerformanceCollectedData data;
    peaks.Apply(data);
    EXPECT_EQ(data.HugeFrameCount, 2u);

    FrameTimeAnalyser frames;
    // 0.03125 is 1/32, exact in binary, so sums of equal frames carry no rounding and the spread
    // can be expected to be zero.
    for (int frame = 0; frame < 400; ++frame) {
        frames.Analyse(0.03125f);
    }
    frames.Apply(data);
    EXPECT_FLOAT_EQ(data.AverageFrameTime, 0.03125f);
    EXPECT_FLOAT_EQ(data.FrameTimeError, 0);

    MemoryAnalyser memory(5);
    // 4.9 falls just short of the period of 5, so no sample is taken and the maximum is still
    // zero.
    memory.Analyse(4.9f);
    memory.Apply(data);
    EXPECT_EQ(data.MaxMemoryReserved, 0) << "the first sample comes after the period";
    // Passes the period, but Apply has already been called once and later samples no longer count.
    memory.Analyse(10);
    memory.Apply(data);
    EXPECT_EQ(data.MaxMemoryReserved, 0) << "the first report froze the maxima";
    // A new analyser is needed because the other one is frozen. Reaching the period exactly is
    // enough to sample; without a sample both maxima would be equal at zero and the comparison
    // would fail.
    MemoryAnalyser sampled(1);
    sampled.Analyse(1);
    sampled.Apply(data);
    EXPECT_GT(data.MaxMemoryReserved, data.MaxMemoryAllocated);
}

} // namespace
} // namespace Orvane::Client::Analytics
