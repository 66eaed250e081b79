/*
 * Checks the free functions that derive a maze floor's elapsed time, time left, resurrection
 * availability and paid resurrection price from a timer lookup. Timer wraps a lookup in a state
 * object and ServerClock supplies a server time that moves only when a test sets it. The expected
 * numbers can therefore be worked out by hand from the values in each test.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/lookup/location/location_states.h"
#include "client/death/death_notification_types.h"
#include "client/maze/maze_floor_timer_extensions.h"
#include "core/time/time_provider_interface.h"
#include "rules/maze/maze_registry.h"
#include "rules/shop/config/offer_registries.h"
#include "support/configuration/registries.h"

namespace Orvane::Client::Maze {
namespace {

struct ServerClock final : Core::ITimeProvider {
    DateTime Current() const override { return {}; }
    double CurrentBattleTime() const override { return 0; }
    double CurrentServerTime() const override { return Now; }
    DateTime NextDayStart() const override { return {}; }
    float SecondsTilNextDay() const override { return 0; }
    bool IsDayChangedSinceTime(const DateTime&) const override { return false; }
    bool IsDayChangedSinceTime(const DateTime&, const DateTime&) const override { return false; }
    // Writes Now even when it reports failure, so a caller can't tell from the value alone that
    // the time is not to be used.
    bool TryGetCurrentServerTime(double& serverTime) const override {
        serverTime = Now;
        return InBattle;
    }

    double Now = 0;
    bool InBattle = true;
};

Ref<Battle::MazeFloorTimerState> Timer(Battle::MazeFloorTimerLookup lookup) {
    const auto timer = MakeRef<Battle::MazeFloorTimerState>();
    timer->LookupRef() = lookup;
    return timer;
}

TEST(MazeFloorTimer, PausesDoNotCountAndPenaltiesDo) {
    ServerClock clock;
    clock.Now = 130;
    // At 130 the floor has been open for 30 s. The 5 s of earlier pauses and the 10 s spent so far
    // in the pause that began at 120 come off, leaving 15.
    const auto paused = Timer({.StartTime = {100}, .TotalPauseDuration = {5}, .Pause = {120, 140}});
    TimeSpan time;
    ASSERT_TRUE(TryGetCurrentFloorTime(*paused, clock, time));
    EXPECT_EQ(time.TotalSeconds(), 15);

    // With no pause open, 30 s since the start, less 5 of pauses, plus 30 of penalty, make 55 s
    // used.
    const auto running = Timer({.StartTime = {100},
                                .TotalPauseDuration = {5},
                                .PenaltyDuration = {30},
                                .Pause = Battle::MazeFloorTimerPause::Unpaused()});
    ASSERT_TRUE(TryGetFloorTimeLeft(*running, clock, {.FloorTotalTimeSeconds = 60}, time));
    EXPECT_EQ(time.TotalSeconds(), 60 - 55);

    // The variable still holds 5 s from the call above, so the zero below shows that a failed call
    // resets its output.
    clock.InBattle = false;
    EXPECT_FALSE(TryGetFloorTimeLeft(*running, clock, {.FloorTotalTimeSeconds = 60}, time));
    EXPECT_EQ(time, TimeSpan());
}

TEST(MazeFloorTimer, AResurrectionNeedsMoreTimeLeftThanItCostsAndOneLeftToUse) {
    ServerClock clock;
    clock.Now = 100;
    const Rules::MazeTimerParameters parameters{.FloorTotalTimeSeconds = 60,
                                                .InitialResurrectionCostSeconds = 10,
                                                .AdditionalResurrectionCostSeconds = 5,
                                                .ResurrectionsLimit = 2};
    // The first costs 10 s of the floor's 60, the second 15.
    const struct {
        float start;
        int used;
        bool available;
    } cases[] = {
        {51, 0, true}, {50, 0, false}, {56, 1, true}, {55, 1, false}, {90, 2, false},
    };
    // At 100, a start of 51 leaves 11 s against a cost of 10, while 50 leaves exactly 10 and is
    // refused: the comparison is strict. With one used, 56 leaves 16 against 15 and 55 just 15.
    // The last row has 50 s left, but both resurrections are spent.
    for (const auto& test : cases) {
        const auto timer = Timer({.StartTime = {test.start},
                                  .Pause = Battle::MazeFloorTimerPause::Unpaused(),
                                  .ResurrectionsCount = {test.used}});
        EXPECT_EQ(IsResurrectionAvailable(*timer, parameters, clock), test.available) << test.start << " " << test.used;
    }
}

TEST(MazeFloorTimer, EachPaidResurrectionTakesTheOfferOfItsRank) {
    const auto entry = Testing::ReadEntry<LifeCycle::PlayerResurrectionEntry>(R"({"MazeResurrectionOfferConfigIds": {
        "DefaultValue": "third", "Intervals": [{"Interval": {"IncludeStartIndex": 0, "ExcludeEndIndex": 1}, "Value": "first"}]}})");
    const auto offers = Testing::MakeRegistry<Rules::ShopOfferCurrencyConfigRegistry>(R"({
        "first": {"Currency": {"Id": "gems", "Count": 5}}, "third": {"Currency": {"Id": "gems", "Count": 20}}})");
    // The interval excludes its end, so it covers a count of 0 alone; the count of 2 below falls
    // through to the default offer.
    EXPECT_EQ(GetPaidResurrectionCost(*Timer({}), entry, *offers).Count, 5u);
    EXPECT_EQ(GetPaidResurrectionCost(*Timer({.ResurrectionsCount = {2}}), entry, *offers).Count, 20u);
}

} // namespace
} // namespace Orvane::Client::Maze
