/*
 * Checks what a finished or abandoned maze floor pays out, in experience and in items. The fixture
 * puts fixed multipliers and rewards into a dependency group, installs MazeRewardsService there
 * and casts it out again. One test asks GetMazeFloorRewards for the amounts alone, the other lets
 * GiveRewardsToPlayer hand them out and counts what the player holds.
 */
#include <gtest/gtest.h>

#include "rules/maze/maze_rewards_service.h"
#include "support/goods_packs/goods_pack_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Rules {
namespace {

using Testing::ItemOf;

// Floor 0 gives 101 experience; its items are 3 gold, 2 wood and 1 ore.
struct MazeFloorRewardsGrant : Testing::GoodsPackTest {
    MazeFloorRewardsGrant() {
        DefineNew<Testing::TestTime>();
        group->Define(Testing::MakeSingletonRegistry<MazeRegistry>(R"({"FailedFloorExperienceMultiplier": 0.5,
            "SecondStageDeathExperienceMultiplier": 0.25, "ThirdStageDeathExperienceMultiplier": 0.75})"));
        // No growth is configured beyond each BaseValue, so floor 1, which the tests ask for, pays
        // these same amounts. A Period of 1 puts ore on every floor.
        group->Define(Testing::MakeSingletonRegistry<MazeFloorRewardsRegistry>(R"({
            "ExperienceReward": {"BaseValue": 101},
            "CommonReward": {"ItemId": "gold", "Progression": {"BaseValue": 3}},
            "MilestoneReward": {"ItemId": "wood", "Progression": {"BaseValue": 2}},
            "RareReward": {"ItemId": "ore", "Progression": {"BaseValue": 1, "Period": 1}}})"));
        Install([](DependencyTree& tree) { tree.Register<MazeRewardsService>(); });
        service = group->Cast<MazeRewardsService>();
    }

    Ref<MazeRewardsService> service;
};

TEST_F(MazeFloorRewardsGrant, ExperienceByHowTheRunEndedAndItemsOnlyForOpeningTheNextFloor) {
    const MazeFloorCompletionResult opened{.IsSuccess = true, .IsNewRecord = true, .IsNextFloorOpened = true};
    // Experience is 101 times the multiplier for the ending, rounded up and not to the nearest:
    // 101 * 0.25 = 25.25 gives 26. Giving up in the Small stage pays nothing.
    const struct {
        MazeFloorCompletionResult result;
        int experience;
        bool items;
    } cases[] = {
        {opened, 101, true},
        {{.IsSuccess = true}, 101, false},                                      // a lower floor again
        {{.IsNewRecord = true}, 51, false},                                     // out of time: 50.5 rounds up
        {{.DeathStage = MazeStage::Small}, 0, false},                           // gave up in the first stage
        {{.DeathStage = MazeStage::Medium}, 26, false},                         // 25.25
        {{.DeathStage = MazeStage::Big}, 76, false},                            // 75.75
        {{.IsNextFloorOpened = true, .DeathStage = MazeStage::Big}, 76, false}, // a give-up never earns items
    };
    for (const auto& test : cases) {
        const MazeFloorRewards rewards = service->GetMazeFloorRewards(1, test.result);
        EXPECT_EQ(rewards.ExperienceReward, test.experience);
        EXPECT_EQ(rewards.ClassExperienceDeltas.TotalExperienceDelta, test.experience);
        // An item id of 0 means that there is no common reward, while the rare reward is an
        // optional that stays empty.
        EXPECT_EQ(rewards.CommonReward.Id.Value != 0, test.items);
        EXPECT_EQ(rewards.RareReward.has_value(), test.items);
    }
}

TEST_F(MazeFloorRewardsGrant, CurrencyGoesToThePurseAndItemsToTheBag) {
    const MazeFloorRewards rewards =
        service->GiveRewardsToPlayer(1, {.IsSuccess = true, .IsNewRecord = true, .IsNextFloorOpened = true});
    EXPECT_EQ(rewards.MilestoneReward, ItemOf("wood", 2));
    EXPECT_EQ(player.Count("gold"), 3u);
    EXPECT_EQ(player.Count("wood"), 2u);
    EXPECT_EQ(player.Count("ore"), 1u);

    // A success that opens no further floor adds no items, so the counts stay where the first
    // grant left them.
    service->GiveRewardsToPlayer(1, {.IsSuccess = true});
    EXPECT_EQ(player.Count("gold"), 3u);
    EXPECT_EQ(player.Count("ore"), 1u);
}

} // namespace
} // namespace Orvane::Rules
