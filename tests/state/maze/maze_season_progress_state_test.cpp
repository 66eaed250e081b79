/*
 * Checks that GetSortedClassInfo orders the classes of a season by reward, best first, and returns
 * no more of them than MaxRewardPlacePerPlayer allows.
 */
#include <gtest/gtest.h>

#include "state/maze/maze_season_progress_state.h"

namespace Orvane::State {
namespace {

TEST(MazeSeason, TheBestRewardsAreKept) {
    MazeSeasonProgressState season;
    for (int classId = 0; const int reward : {9, 862874810, 0, 8, -1756472329}) {
        season.ClassToInfo[Core::ClassId(++classId)].Reward = Core::GoodsPackConfigId(reward);
    }
    const auto classesWithin = [&](int places) {
        season.MaxRewardPlacePerPlayer = places;
        std::vector<int> classes;
        for (const auto& [classId, result] : GetSortedClassInfo(season)) {
            classes.push_back(classId.Value);
        }
        return classes;
    };
    // Rewards compare as unsigned numbers: -1756472329 counts as 2538494967 and comes first. Class
    // 3 has reward 0 and is left out.
    EXPECT_EQ(classesWithin(9), (std::vector{5, 2, 1, 4}));
    EXPECT_EQ(classesWithin(1), std::vector{5});
    EXPECT_TRUE(classesWithin(-1).empty());
}

} // namespace
} // namespace Orvane::State
