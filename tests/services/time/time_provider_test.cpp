/*
 * Drives the time provider with a simulated clock and dispatched offset events. Current time is
 * the start time plus the elapsed real time plus the player's offset, and the day's turn and a
 * battle's clock are read through the same object.
 */
#include "core/utilities/static_group_extensions.h"
#include "platform/base/clock.h"
#include "services/time/time_provider.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Services {
namespace {

class TimeProviderTest : public Testing::ContainerTest {
protected:
    TimeProviderTest() {
        // The clock is moved before the start time is set, so these 5 seconds must not show up in
        // later readings.
        Clock::Advance(5);
        time->InitStartTime(noon, {.DayStartOffset = 3}, State::PlayerTimeState());
    }

    const DateTime noon{2030, 6, 1, 12};
    Handle<TimeProvider> time = Core::StaticGroupExtensions::AddChildComponent<TimeProvider>(*group);
};

TEST_F(TimeProviderTest, FollowsRealTimeAndThePlayersOffset) {
    EXPECT_EQ(time->Owner().Name(), "TimeProvider");
    Clock::Advance(90);
    store->Dispatch(State::PlayerTimerOffsetChangedEvent{.Delta = 3600});
    EXPECT_EQ(time->Current().ToString(), "2030-06-01T13:01:30+00:00");
    store->Dispatch(State::PlayerTimeOffsetResetEvent{});
    EXPECT_EQ(time->Current(), noon.AddSeconds(90));
}

TEST_F(TimeProviderTest, KeepsEverySecondAtAnOffsetOfMonths) {
    Clock::Advance(90.5);
    // That is 34,560,003 seconds, which a 32-bit float would round to 34,560,004.
    const int offset = 400 * 86'400 + 3;
    store->Dispatch(State::PlayerTimerOffsetChangedEvent{.Delta = offset});
    EXPECT_EQ(time->Current(), noon.AddSeconds(90.5).AddSeconds(offset));
}

TEST_F(TimeProviderTest, KnowsWhenTheDayTurns) {
    EXPECT_EQ(time->NextDayStart(), DateTime(2030, 6, 2, 3));
    // The day turns at 03:00, 15 hours after noon.
    EXPECT_EQ(time->SecondsTilNextDay(), 15 * 3600);
    // A time exactly at the turn still counts as the day before.
    EXPECT_TRUE(time->IsDayChangedSinceTime(DateTime(2030, 6, 1, 3)));
    EXPECT_FALSE(time->IsDayChangedSinceTime(DateTime(2030, 6, 1, 4)));
    // With 11:00 as the day start, the turn falls between 04:00 and noon.
    EXPECT_TRUE(time->IsDayChangedSinceTime(DateTime(2030, 6, 1, 4), DateTime(2000, 1, 1, 11)));
}

TEST_F(TimeProviderTest, ForwardsTheBattlesTimeWhileThereIsOne) {
    struct Battle final : Core::IBattleTimeProvider {
        double ElapsedTime() const override { return 1; }
        double ServerTime() const override { return 2; }
    };
    const auto battle = MakeRef<Battle>();
    double serverTime = -1;
    time->RegisterBattleTimeProvider(battle);
    EXPECT_EQ(time->CurrentBattleTime(), 1);
    EXPECT_TRUE(time->TryGetCurrentServerTime(serverTime));
    EXPECT_EQ(serverTime, 2);

    // Unregistering a different object still ends the battle's time.
    time->UnregisterBattleTimeProvider(MakeRef<Battle>());
    EXPECT_EQ(time->CurrentServerTime(), 9'999'999);
    EXPECT_FALSE(time->TryGetCurrentServerTime(serverTime));
    EXPECT_EQ(serverTime, 0);
}

} // namespace
} // namespace Orvane::Services
