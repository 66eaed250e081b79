/*
 * Checks the shared list and the values that vary by rank or rarity, some read from JSON and some
 * built in place. Ranked values are asked for one rank at a time through GetByRank, as a whole run
 * through GetSource, or both ways, and the expected runs pin where each step falls. The last test
 * sends one progression through the relay's codecs and back.
 */
#include <gmock/gmock.h>

#include "configuration/values/progressive.h"
#include "configuration/values/rarity_value.h"
#include "platform/base/json/json.h"
#include "relay/codecs/codec_registry.h"
#include "support/relay/wire.h"

namespace Orvane::Configuration {
namespace {

using testing::ElementsAre;
using enum ProgressionType;

static_assert(IRankedValue<IntervalValue<int>, int> && IRankedValue<MultiProgressiveFloat, float>);
static_assert(IRankedValue<PeriodicProgressiveInt, std::optional<int>> && IRarityValue<RarityValue<int>, int>);

// Asks for ranks 0 to count - 1 one by one, to set beside the run that GetSource builds.
auto ByRank(const auto& value, int count) {
    return Tabulate(count, [&](std::uint16_t rank) { return value.GetByRank(rank); });
}

TEST(ConfigNativeList, CopiesShareTheirElementsAndIndexesAreChecked) {
    auto list = FromJson<ConfigNativeList<int>>("[1, 2, 3, 2]");
    const ConfigNativeList<int> copy = list;
    // The list goes from [1,2,3,2] to [1,9,2,3,2], then loses its first 2. The copy shows both
    // changes, and with four elements left, index 4 is the first out of range.
    InsertAt(list, 1, 9);
    EXPECT_TRUE(RemoveFirst(list, 2));
    EXPECT_EQ(ToJson(copy), "[1,9,3,2]");
    EXPECT_THROW(copy[4], ArgumentOutOfRangeException);

    auto empty = FromJson<ConfigNativeList<int>>("null");
    EXPECT_EQ(ToJson(empty), "[]");
    EXPECT_THROW(empty.pop_back(), ArgumentOutOfRangeException);
    InsertAt(empty, 0, 5);
    EXPECT_THAT(empty, ElementsAre(5));
}

TEST(RankedValues, TheFirstMatchingIntervalOrRarityHolds) {
    const auto intervals = FromJson<IntervalValue<int>>(R"({"DefaultValue": 1, "Intervals": [
        {"Interval": {"IncludeStartIndex": 3, "ExcludeEndIndex": 6}, "Value": 5},
        {"Interval": {"IncludeStartIndex": 5, "ExcludeEndIndex": 8}, "Value": 7}]})");
    // Both intervals cover rank 5 and the first one wins; rank 8 is excluded from the second and
    // falls back to the default.
    EXPECT_THAT(intervals.GetSource(9), ElementsAre(1, 1, 1, 5, 5, 5, 7, 7, 1));
    // Contains looks at values, not ranks: 3 starts an interval but is no value.
    EXPECT_TRUE(intervals.Contains(7));
    EXPECT_FALSE(intervals.Contains(3));
    EXPECT_EQ((IntervalValue<int>{1, {{{}, 1}, {{}, 2}}}.ToHashSet().Count()), 2);

    const auto rarities = FromJson<RarityValue<int>>(R"({"Rarities": [{"Rarity": 200, "Value": 9}]})");
    EXPECT_EQ(rarities.GetByRarity(200), 9);
    EXPECT_EQ(rarities.GetByRarity(Core::RarityType::Legendary), 0);
}

TEST(RankedValues, ClosedFormAndAddedStepsAgree) {
    // From rank 1 on, a step falls where rank + 1 is divisible by the step length: length 3 steps
    // at ranks 2 and 5, and length 0 never steps. Fractions are kept until the end: -0.75, -1.5
    // and -2.25 truncate to 0, -1 and -2.
    const std::pair<ProgressiveInt, std::vector<int>> cases[]{
        {{10, {ARITHMETIC, 1, 5}}, {10, 15, 20, 25}},     {{10, {ARITHMETIC, 3, 5}}, {10, 10, 15, 15, 15, 20}},
        {{100, {GEOMETRIC, 2, 2}}, {100, 200, 200, 400}}, {{10, {GEOMETRIC, 0, 2}}, {10, 10, 10}},
        {{0, {ARITHMETIC, 1, -0.75f}}, {0, 0, -1, -2}},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(ByRank(value, CountOf(expected)), expected);
        EXPECT_EQ(value.GetSource(CountOf(expected)), expected);
    }
    const ProgressiveFloat unknown{1, {ProgressionType{7}, 1, 1}};
    // Rank 0 takes no step, so the unknown type goes unnoticed until rank 1.
    EXPECT_EQ(unknown.GetByRank(0), 1);
    EXPECT_THROW(unknown.GetByRank(1), ArgumentOutOfRangeException);
}

TEST(RankedValues, SeveralProgressionsStepFromTheSameValue) {
    const MultiProgressiveInt value{10, {{ARITHMETIC, 1, 1}, {GEOMETRIC, 2, 2}}};
    // At rank 1 both start from 10 and add 1 and 10, giving 21; applied in turn they would give
    // 22. At rank 3, 22 gains 1 and 22.
    EXPECT_THAT(ByRank(value, 4), ElementsAre(10, 21, 22, 45));
    EXPECT_EQ(value.GetSource(4), ByRank(value, 4));
    // The highest 16-bit rank: a 16-bit counter tested with <= would never get past it.
    EXPECT_EQ((MultiProgressiveInt{0, {{ARITHMETIC, 1, 1}, {ARITHMETIC, 1, 1}}}.GetByRank(65535)), 131070);
    // 300.7 truncates to 300, which wraps to 300 - 256 = 44 in a byte.
    EXPECT_EQ((MultiProgressiveByte{0, {{ARITHMETIC, 1, 300.7f}}}.GetByRank(1)), 44);

    const MultiProgressiveFloat milestones{0, {{ARITHMETIC, 1, 1}, {ARITHMETIC, 3, 1}, {ARITHMETIC, 5, 1}}};
    // The result is later than the rank given, though length 5 steps at rank 4 itself. Length 1
    // does not count, or the answer after rank 2 would be 3.
    EXPECT_EQ(milestones.GetNextMilestoneByRank(4), 5);
    EXPECT_EQ(milestones.GetNextMilestoneByRank(2), 4);
    EXPECT_EQ(MultiProgressiveFloat{}.GetNextMilestoneByRank(2), 2147483646);
}

TEST(RankedValues, IntervalsCountFromOneAndPeriodsLeaveGaps) {
    const MultiProgressiveIntervalInt intervals{100, {{{1, 3}, {{ARITHMETIC, 1, 1}}}, {{4, 6}, {{ARITHMETIC, 1, 10}}}}};
    // Rank 0 is position 1, and the end is excluded: {1, 3} covers ranks 0 and 1, {4, 6} ranks 3
    // and 4. Rank 2 lies in the gap and keeps 101.
    EXPECT_THAT(intervals.GetSource(6), ElementsAre(100, 101, 101, 111, 121, 121));

    const PeriodicProgressiveInt periodic{100, 3, {ARITHMETIC, 1, 10}};
    const std::optional<int> none;
    // GetByRank counts a step for each rank, so rank 2 gives 100 + 2 * 10; GetSource counts one
    // for each filled place, so its first is 110.
    EXPECT_THAT(ByRank(periodic, 6), ElementsAre(none, none, 120, none, none, 150));
    EXPECT_THAT(periodic.GetSource(6), ElementsAre(none, none, 110, none, none, 120));
    EXPECT_FALSE(PeriodicProgressiveInt{}.GetByRank(4));
}

TEST(RankedValues, TravelThroughTheRelay) {
    RegisterProgressionCodecs();
    const auto codecs = Relay::CodecRegistryBuilder::Build();
    const ProgressiveInt value{258, {GEOMETRIC, 3, 1.5f}};
    // Big-endian: 258 in four bytes, the type in one, the step length 3 in two, then 1.5 as a
    // four-byte float.
    const std::string wire = "00 00 01 02 01 00 03 3f c0 00 00";
    EXPECT_THAT(Testing::Encoded(*codecs, value), testing::StrCaseEq(wire));
    EXPECT_EQ(Testing::Decoded<ProgressiveInt>(*codecs, wire), value);
}

} // namespace
} // namespace Orvane::Configuration
