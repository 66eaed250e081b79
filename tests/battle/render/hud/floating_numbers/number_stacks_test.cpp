#include <vector>

#include <gtest/gtest.h>

#include "battle/render/hud/floating_numbers/number_stacks.h"

namespace Orvane::Battle {
namespace {

constexpr Ecs::Entity Golem{7, 1};
constexpr Ecs::Entity Wolf{8, 1};

struct Pop {
    Ecs::Entity Unit;
    float At = 0;
    int Row = 0; // expected
};

struct StackCase {
    const char* Name;
    std::vector<Pop> Pops;
};

// Rows of the numbers of a fight, at the default hold time of half a second and four rows.
TEST(NumberStacks, ANumberOverOneStillRisingStandsARowHigher) {
    const StackCase cases[] = {
        {"blows in one frame climb", {{Golem, 1, 0}, {Golem, 1, 1}, {Golem, 1, 2}}},
        {"a blow after the last has risen starts at the bottom", {{Golem, 1, 0}, {Golem, 1.2f, 1}, {Golem, 2, 0}}},
        {"each unit has its own stack", {{Golem, 1, 0}, {Wolf, 1, 0}, {Golem, 1.1f, 1}, {Wolf, 1.1f, 1}}},
        {"after the highest row the lowest, long risen, comes again",
         {{Golem, 1, 0}, {Golem, 1.1f, 1}, {Golem, 1.2f, 2}, {Golem, 1.3f, 3}, {Golem, 1.4f, 0}}},
        {"a unit struck first at time 0 starts at the bottom too", {{Golem, 0, 0}, {Golem, 0, 1}}},
    };
    for (const StackCase& fight : cases) {
        SCOPED_TRACE(fight.Name);
        NumberStacks stacks;
        for (const Pop& pop : fight.Pops) {
            EXPECT_EQ(stacks.Take(pop.Unit, pop.At), pop.Row) << "at " << pop.At;
        }
    }
}

// More units struck at once than the stacks hold: the one struck longest ago gives up its place, and those struck
// since keep theirs.
TEST(NumberStacks, AUnitStruckLongAgoGivesUpItsPlaceToANewOne) {
    NumberStacks stacks;
    for (int unit = 1; unit <= NumberStacks::Capacity; ++unit) {
        ASSERT_EQ(stacks.Take({unit, 1}, unit == 1 ? 0.5f : 1.0f), 0);
    }
    EXPECT_EQ(stacks.Take({NumberStacks::Capacity + 1, 1}, 1.1f), 0);
    EXPECT_EQ(stacks.Take({2, 1}, 1.1f), 1) << "a unit struck since kept its stack";
    EXPECT_EQ(stacks.Take({1, 1}, 0.6f), 0) << "the first unit's stack was given up";
}

} // namespace
} // namespace Orvane::Battle
