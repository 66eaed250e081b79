/*
 * Checks the key arithmetic of EnergyStateUtils. The number of keys is not stored as it grows: it
 * is worked out from the stored keys, the last restore time and the current time, given the
 * seconds needed for a key and the maximum.
 */
#include <gtest/gtest.h>

#include "platform/base/exception.h"
#include "state/energy/energy_state.h"

namespace Orvane::State {
namespace {

using namespace EnergyStateUtils;

TEST(Energy, ProgressTowardTheNextKeyCarriesOver) {
    EnergyState energy;
    energy.Keys = 1;
    energy.LastRestoreTime = DateTime(2025, 1, 6, 13, 0);
    const DateTime now(2025, 1, 6, 13, 25);
    // 1500 seconds have passed, which is 2 whole keys of 600 plus the stored one. At 301 seconds
    // less, 1199 give only one key, and a clock set back a day yields 0, not a negative number.
    EXPECT_EQ(GetTotalKeys(energy, now, 600, 5), 3);
    EXPECT_EQ(GetTotalKeys(energy, now.AddSeconds(-301), 600, 5), 2);
    EXPECT_EQ(GetTotalKeys(energy, now.AddDays(-1), 600, 5), 0);
    // Half of the next key is done, and the few extra ticks are rounded away.
    EXPECT_EQ(GetTimeToNextKey(energy, now + TimeSpan::FromTicks(4000), 600), TimeSpan::FromSeconds(300));
    // The fifth key is due 2400 seconds after the last restore, and 1500 of them have passed.
    EXPECT_EQ(GetTimeToAllKeys(energy, now, 600, 5), TimeSpan::FromSeconds(900));
    // The time when the last whole key was completed, so the 5 minutes already spent on the next
    // one are kept.
    EXPECT_EQ(CalculateRestoreTime(energy, now, 600, 5), DateTime(2025, 1, 6, 13, 20));
}

TEST(Energy, ANewStateIsFull) {
    const EnergyState energy;
    const DateTime now = DateTime(2025, 1, 6) + TimeSpan::FromTicks(1);
    EXPECT_EQ(GetTotalKeys(energy, now, 600, 5), 5);
    EXPECT_EQ(GetTotalKeys(energy, now, 1, 5), 5);
    // A full state has no progress to keep, so the result is the current time, exact to the tick.
    EXPECT_EQ(CalculateRestoreTime(energy, now, 600, 5), now);
    EXPECT_THROW(GetTotalKeys(energy, now, 600, -1), ArgumentException);
    EXPECT_THROW(CalculateRestoreTime(energy, now, 0, 5), ArgumentException);
}

// The first and the last date stand for "always full" and "not yet", and the sum must not wrap on the way.
TEST(Energy, TheFirstAndTheLastDatesAreSentinels) {
    const DateTime now(2025, 1, 6, 13, 0);
    struct Case {
        DateTime LastRestoreTime;
        int Keys;
        float SecondsToRestore;
        int Expected;
    };
    // The stored keys must not matter here, not even -1 or 7. One second a key gives 1800 times as
    // many elapsed keys as the slower rate, which tries the sum with very large numbers.
    const Case cases[] = {
        {DateTime(), 3, 1, 5},         {DateTime(), 3, 1800, 5},       {DateTime(), -1, 1, 5},
        {DateTime::Latest(), 3, 1, 0}, {DateTime::Latest(), -1, 1, 0}, {DateTime::Latest(), 7, 1800, 0},
    };
    for (const Case& test : cases) {
        EnergyState energy;
        energy.LastRestoreTime = test.LastRestoreTime;
        energy.Keys = test.Keys;
        EXPECT_EQ(GetTotalKeys(energy, now, test.SecondsToRestore, 5), test.Expected)
            << test.LastRestoreTime.ToString() << " with " << test.Keys << " keys, " << test.SecondsToRestore
            << " s a key";
        // Only ranges are checked from here on: neither result may run off towards the sentinel
        // date, and both must stay within one or two key times of now.
        const TimeSpan next = GetTimeToNextKey(energy, now, test.SecondsToRestore);
        EXPECT_GT(next, TimeSpan()) << test.LastRestoreTime.ToString();
        EXPECT_LE(next, TimeSpan::FromSeconds(2 * test.SecondsToRestore)) << test.LastRestoreTime.ToString();
        const DateTime restore = CalculateRestoreTime(energy, now, test.SecondsToRestore, 5);
        EXPECT_GE(restore, now - TimeSpan::FromSeconds(test.SecondsToRestore)) << test.LastRestoreTime.ToString();
        EXPECT_LE(restore, now + TimeSpan::FromSeconds(test.SecondsToRestore)) << test.LastRestoreTime.ToString();
    }
}

} // namespace
} // namespace Orvane::State
