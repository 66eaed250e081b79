/*
 * Checks CalculateCraftData, which derives the progress of a batch from its start, end, total and
 * collected count alone, so each row of the table is one state and one moment with the four values
 * expected.
 */
#include <gtest/gtest.h>

#include "state/equipment/equipment_craft.h"

namespace Orvane::State {
namespace {

// Times in the table are seconds after this fixed moment, which is also when each batch starts.
DateTime Second(int count) {
    return DateTime(2025, 1, 6).AddSeconds(count);
}

TEST(EquipmentCraft, Progress) {
    struct Case {
        int Duration, Total, Collected, Now;
        int Waiting, InProgress, NextComplete, CurrentStart;
    };
    // An item takes the duration divided by the total, in whole seconds. In the first row that is
    // 600, so at 1500 two are done, one of them collected, and the third runs from 1200 to 1800.
    // In the fourth row 100 / 3 gives 33, so all three are done at 99. Five items in 4 seconds
    // take 0 seconds each and are done at once, and a total of 0 must not divide by zero.
    const Case cases[]{{3000, 5, 1, 1500, 1, 3, 1800, 1200},
                       {3000, 5, 3, 1500, 0, 2, 1800, 1800}, // more collected than time accounts for
                       {3000, 5, 1, 3000, 4, 0, 3000, 0},
                       {100, 3, 0, 99, 3, 0, 100, 99},
                       {90, 20, 0, 88, 20, 0, 90, 80}, // 22 slots have passed
                       {4, 5, 0, 0, 5, 0, 4, 0},
                       {100, 0, 2, 0, -2, 0, 100, 0}};
    for (const Case& batch : cases) {
        SCOPED_TRACE(&batch - cases);
        const EquipmentCraftState craft{7, Second(0), Second(batch.Duration), batch.Total, batch.Collected};
        const EquipmentCraftProgress progress = EquipmentCraftUtils::CalculateCraftData(craft, Second(batch.Now));
        EXPECT_EQ(progress.NotCollected, batch.Waiting);
        EXPECT_EQ(progress.InProgressCount, batch.InProgress);
        EXPECT_EQ(progress.NextCraftCompleteTime, Second(batch.NextComplete));
        EXPECT_EQ(progress.CurrentCraftStartTime, Second(batch.CurrentStart));
    }
    EXPECT_FALSE(EquipmentCraftUtils::CalculateCraftData({}, Second(0)).IsCraftActive);
}

} // namespace
} // namespace Orvane::State
