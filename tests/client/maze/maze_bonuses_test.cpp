/*
 * Checks the sums behind the maze's bonus screen without building any UI: the static functions of
 * its components get small tables of chances and floors, and their results are compared as values.
 * Chances by interval become rises, rises and biomes are merged into milestones, and the bar's
 * place is counted from the milestones' floors.
 */
#include <gtest/gtest.h>

#include "client/maze/maze_bonuses_screen.h"
#include "platform/base/json/json.h"

namespace Orvane::Client::Maze {
namespace {

using Core::RarityType;
using Model::MazeBiomBonus;
using Model::MazeProgressBonusParameter;
using Model::MazeRarityChanceBonus;
using Root = MazeBonusesProgressRootUIComponent;

// The epic multiplier by intervals of five floors, and the rare one steady at 1.
Root::Multipliers Epic(std::initializer_list<float> chances) {
    // Each chance covers five floors with the end left out: Epic({0, 0.5f}) gives 0 on floors 0 to
    // 4 and 0.5 on floors 5 to 9.
    Root::Multipliers multipliers;
    int start = 0;
    for (const float chance : chances) {
        multipliers.Intervals.push_back(
            {.Interval = {.IncludeStartIndex = start, .ExcludeEndIndex = start + 5},
             .Value = {.RarityToChance = {{.RarityType = RarityType::Common, .RarityChance = 1},
                                          {.RarityType = RarityType::Rare, .RarityChance = 1},
                                          {.RarityType = RarityType::Epic, .RarityChance = chance}}}});
        start += 5;
    }
    return multipliers;
}

MazeProgressBonusParameter Rise(int floor, RarityType rarity, float by) {
    return {.MinFloorIndex = floor, .MazeBonus = MazeRarityChanceBonus{.RarityType = rarity, .Chance = by}};
}

MazeProgressBonusParameter Biom(int floor, int id) {
    return {.MinFloorIndex = floor, .MazeBonus = MazeBiomBonus{Core::MazeBiomId(id)}};
}

TEST(MazeBonuses, ARiseAgainstTheBestSoFarIsAMilestoneAndAFallIsNone) {
    // The epic chance falls to 0.3 at floor 10, which gives no entry. The 1.0 at floor 15 is then
    // measured against the best so far, 0.5, and counts as a rise of 0.5, not of 0.7.
    const Root::Parameters rises = Root::GetRarityDeltaParameters(Epic({0, 0.5f, 0.3f, 1.0f}));
    // The rare abilities are there from the first floor; the common ones are never listed.
    EXPECT_EQ(rises, (Root::Parameters{Rise(0, RarityType::Rare, 1), Rise(5, RarityType::Epic, 0.5f),
                                       Rise(15, RarityType::Epic, 0.5f)}));

    // One milestone a floor, a biome before a rarity.
    const Root::Parameters milestones = Root::GetMilestones({Biom(0, 7), Biom(15, 8)}, rises);
    // Floors 0 and 15 have both a biome and a rise, and the biome takes the place; floor 5 has
    // only the epic rise, which stays.
    EXPECT_EQ(milestones, (Root::Parameters{Biom(0, 7), Rise(5, RarityType::Epic, 0.5f), Biom(15, 8)}));
}

TEST(MazeBonuses, TheValuesNowTellARarityThatWasNeverOpenFromOneThatFell) {
    const Root::Multipliers multipliers = Epic({0, 0, 0.5f, 0});
    // The values list the rare chance first, the epic one second and the biomes after them, hence
    // the index 1.
    const auto epicAt = [&](int floor) {
        return std::get<MazeRarityChanceBonus>(Root::GetCurrentValues(multipliers, {}, floor).at(1).MazeBonus);
    };
    const Root::Parameters atStart = Root::GetCurrentValues(multipliers, {Biom(0, 7)}, 2);
    ASSERT_EQ(atStart.size(), 3u);
    EXPECT_EQ(atStart[1].MinFloorIndex, MazeProgressBonusParameter::Never) << "epic never open below floor 2";
    EXPECT_EQ(atStart[2], Biom(0, 7));
    EXPECT_FALSE(epicAt(2).WasChanceAboveZero);
    // At floor 17 the epic multiplier is 0 again, but it was above 0 below: open, at 0.
    const Root::Parameters later = Root::GetCurrentValues(multipliers, {}, 17);
    // The floor asked about, not 15, where its interval starts.
    EXPECT_EQ(later[1].MinFloorIndex, 17);
    EXPECT_TRUE(epicAt(17).WasChanceAboveZero);
    EXPECT_EQ(epicAt(17).Chance, 0);
}

TEST(MazeBonuses, TheBarStandsBetweenMilestonesInFloors) {
    struct Case {
        std::vector<int> Floors;
        int Opened;
        float Progress;
        int Next;
    };
    // Every gap between milestones takes an equal part of the bar, however many floors it spans.
    // With 0, 5 and 20, floor 10 is past the first half and 5 of 15 floors into the second, so
    // about 0.667. Past the last milestone the bar is full and next is -1; before the first one
    // the progress is negative.
    for (const Case& test : {Case{{0, 5, 20}, 10, 0.5f + 0.5f * 5 / 15, 20}, Case{{0, 5, 20}, 25, 1, -1},
                             Case{{4, 8, 12}, 2, -0.25f, 4}, Case{{0, 5}, 0, 0, 5}}) {
        Root::Parameters milestones;
        for (const int floor : test.Floors) {
            milestones.push_back(Biom(floor, floor + 1));
        }
        int next = 0;
        EXPECT_NEAR(MazeProgressUIComponent::Progress(milestones, test.Opened, next), test.Progress, 1e-4)
            << "opened " << test.Opened;
        EXPECT_EQ(next, test.Next);
    }
}

} // namespace
} // namespace Orvane::Client::Maze
