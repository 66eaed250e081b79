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
    EXPECT_EQ(GetTotalKeys(energy, now, 600, 5), 3);
    EXPECT_EQ(GetTotalKeys(energy, now.AddSeconds(-301), 600, 5), 2);
    EXPECT_EQ(GetTotalKeys(energy, now.AddDays(-1), 600, 5), 0);
    EXPECT_EQ(GetTimeToNextKey(energy, now + TimeSpan::FromTicks(4000), 600), TimeSpan::FromSeconds(300));
    EXPECT_EQ(GetTimeToAllKeys(energy, now, 600, 5), TimeSpan::FromSeconds(900));
    EXPECT_EQ(CalculateRestoreTime(energy, now, 600, 5), DateTime(2025, 1, 6, 13, 20));
}

TEST(Energy, ANewStateIsFull) {
    const EnergyState energy;
    const DateTime now = DateTime(2025, 1, 6) + TimeSpan::FromTicks(1);
    EXPECT_EQ(GetTotalKeys(energy, now, 600, 5), 5);
    EXPECT_EQ(GetTotalKeys(energy, now, 1, 5), 5);
    EXPECT_EQ(CalculateRestoreTime(energy, now, 600, 5), now);
    EXPECT_THROW(GetTotalKeys(energy, now, 600, -1), ArgumentException);
    EXPECT_THROW(CalculateRestoreTime(energy, now, 0, 5), ArgumentException);
}

} // namespace
} // namespace Orvane::State
