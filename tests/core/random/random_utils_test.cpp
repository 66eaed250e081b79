/*
 * Checks the random helpers with generators whose state is chosen so that the next draw is known.
 * Several tests also compare the generator afterwards, because the number of draws is part of the
 * behaviour: one draw more or less would change what follows from the same seed.
 */
#include <gtest/gtest.h>

#include "core/random/random_utils.h"
#include "platform/base/clock.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/exception.h"

namespace Orvane::Core::RandomUtils {
namespace {

using Items = std::vector<WeightedItem<char>>;

TEST(RandomUtils, SeedsFromIdsAndTheTimeOfDay) {
    EXPECT_EQ(CreateFromId(-7).State, 7u);
    // The magnitude of INT32_MIN does not fit into an int, so it has to be taken as unsigned.
    EXPECT_EQ(CreateFromId(INT32_MIN).State, 0x80000000u);
    Clock::Drive();
    // The driven clock stands at noon, and the seed is the milliseconds since midnight, 43200000.
    EXPECT_EQ(CreateFromDateTime(), XorshiftRandom::FromSeed(12 * 3'600'000));
}

TEST(RandomUtils, WeightedPicksDrawOnlyWhenThereIsAChoice) {
    // This state is half of 2^32, so the next draw is 0.5.
    XorshiftRandom half{0x80000000};
    EXPECT_EQ(PickWeightedIndex(Items{}, half), -1);
    EXPECT_EQ(PickWeightedIndex(Items{{'a', 0}}, half), 0);
    // An empty list and a single item leave the state untouched, and the single item is picked
    // even with weight 0.
    EXPECT_EQ(half.State, 0x80000000u);
    // Half of the total 10 is 5, which is no longer below the first weight, so the second item is
    // picked.
    EXPECT_EQ(PickWeightedIndex(Items{{'a', 5}, {'b', 5}}, half), 1);
    EXPECT_EQ(PickWeightedIndex(Items{{'a', 0}, {'b', 0}}, half), -1);
    XorshiftRandom zero;
    // Even a draw of 0 must pass over an item of weight 0.
    EXPECT_EQ(PickWeightedIndex(Items{{'a', 0}, {'b', 5}}, zero), 1);

    Random random(1);
    EXPECT_EQ(GetIndexByWeight(std::array{0.0f, 0.0f}, random), -1);
    EXPECT_EQ(random.NextDouble(), Random(1).NextDouble());
    EXPECT_EQ(GetIndexByWeight(std::array{0.0f, 2.0f, 0.0f}, random), 1);
}

TEST(RandomUtils, ShufflesFromTheBack) {
    std::vector list{1, 2, 3};
    XorshiftRandom random{1};
    Shuffle(list, random);
    // Both draws pick index 0: swapping the last with the first gives 3, 2, 1, and then the middle
    // with the first gives 2, 3, 1.
    EXPECT_EQ(list, (std::vector{2, 3, 1}));
    EXPECT_EQ(random, XorshiftRandom::FromSeed(XorshiftRandom::FromSeed(1).State));
}

TEST(RandomUtils, TheEndsOfAnIntegerRangeComeHalfAsOften) {
    Random random(1);
    std::array<int, 3> counts{};
    for (int draw = 0; draw < 4000; ++draw) {
        ++At(counts, RangeIncludingMax(2, 4, random) - 2);
    }
    // Rounding a fraction between 2 and 4 gives each end half a unit of the two, a quarter of 4000
    // draws.
    EXPECT_NEAR(counts[0], 1000, 120);
    EXPECT_NEAR(counts[2], 1000, 120);
}

TEST(RandomUtils, APointDrawsItsDistanceFirst) {
    const Vector3 center(1, 2, 3);
    XorshiftRandom half{0x80000000};
    EXPECT_NEAR(Distance(RandomPointInCircle(center, 4, half), center), 2.0f, 1e-5f);
    half = {0x80000000};
    const Vector3 inRing = RandomPointInCircle(center, 1, 7, half);
    // In a ring the squares of the radii are interpolated: halfway between 1 and 49 is 25, so the
    // distance is 5. The full circle above scales the radius directly, 4 * 0.5.
    EXPECT_NEAR(Distance(inRing, center), 5.0f, 1e-5f);
    EXPECT_EQ(inRing.y, 2.0f);
}

TEST(RandomUtils, PicksElements) {
    EXPECT_EQ(GetRandomElement(OrderedSet<int>{4}), 4);
    EXPECT_EQ(GetRandomElementOrDefault(std::vector<int>()), 0);
    EXPECT_THROW(GetRandomElement(std::vector<int>()), ArgumentException);
}

} // namespace
} // namespace Orvane::Core::RandomUtils
