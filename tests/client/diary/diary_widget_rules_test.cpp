/*
 * Checks the static rules behind the diary widgets with plain values, without a container, store
 * or canvas: how rewards are merged for display, how a scroll position becomes a level, which
 * stage can be selected, and which state a chain or quest row shows.
 */
#include <gtest/gtest.h>

#include "client/diary/diary_reward_windows.h"
#include "client/diary/diary_stage_elements.h"

namespace Orvane::Client::Diary {
namespace {

using Rules::GoodsPackElement;
using Rules::GoodsPackElementType;

TEST(DiaryWidgetRules, TheStagesRewardsAreCompressedItemsFirstThenTheRestThenAllExperience) {
    // The items have rank 3 so that the check for rank 0 below can tell a freshly made element
    // from a copied one.
    const auto item = [](int id, std::uint32_t count) {
        return GoodsPackElement{.Type = GoodsPackElementType::Item,
                                .Item = {.Id = Core::ItemId(id), .Count = count, .Rank = 3, .Rarity = 100}};
    };
    const GoodsPackElement experience{.Type = GoodsPackElementType::Experience, .Experience = 40};
    const GoodsPackElement recipe{.Type = GoodsPackElementType::Recipe, .RecipeId = Core::RecipeId(9)};
    // Equal items merge at the place of the first one: 2 + 3 + 5 gives 10 of item 7, ahead of item
    // 8. The recipe passes through unchanged, and the two experiences of 40 add up to 80 at the
    // end, although the first of them came second.
    const auto compressed = DiaryRewardNotificationStageRewardsContainerUIComponent::CompressRewards(
        {item(7, 2), experience, item(8, 1), recipe, item(7, 3), experience, item(7, 5)});
    ASSERT_EQ(compressed.size(), 4u);
    EXPECT_EQ(compressed[0].Item.Id, Core::ItemId(7));
    EXPECT_EQ(compressed[0].Item.Count, 10u);
    EXPECT_EQ(compressed[0].Item.Rank, 0) << "the rank of the collected items is not kept";
    EXPECT_EQ(compressed[0].Item.Durability, 1);
    EXPECT_EQ(compressed[1].Item.Id, Core::ItemId(8));
    EXPECT_EQ(compressed[2], recipe);
    EXPECT_EQ(compressed[3].Experience, 80);
    EXPECT_TRUE(DiaryRewardNotificationStageRewardsContainerUIComponent::CompressRewards(
                    {{.Type = GoodsPackElementType::Experience, .Experience = 0}})
                    .empty())
        << "no experience element for a total of 0";
}

TEST(DiaryWidgetRules, TheLevelNearestTheStripsPositionRoundsHalvesToEven) {
    struct Case {
        float Position;
        int MaxStageIndex;
        int Level;
    };
    // The level is the position times the last index, rounded and kept from 0 to that index. 0.5
    // of 5 is 2.5 and gives 2, where rounding halves up would give 3; 0.5 of 3 is 1.5 and gives 2.
    // 1.2 and -0.3 lie beyond the ends and stop at 3 and 0.
    for (const Case& test :
         {Case{0.5f, 5, 2}, Case{0.5f, 3, 2}, Case{1.2f, 3, 3}, Case{-0.3f, 3, 0}, Case{0.7f, 0, 0}}) {
        EXPECT_EQ(DiaryReputationLevelsDetailsUIComponent::LevelAt(test.Position, test.MaxStageIndex), test.Level)
            << test.Position << " of " << test.MaxStageIndex;
    }
}

// The second argument is the number of stages. With 3 stages the index is kept from 0 to 2, so -1
// becomes 0 and 7 becomes 2; with 0 stages there is no valid index, and the result is empty.
TEST(DiaryWidgetRules, ASelectionComesToAStageOfTheDiaryAndToNoneBeforeADiaryIsSet) {
    EXPECT_EQ(DiaryReputationLevelsDetailsUIComponent::SelectableStage(0, 0), std::nullopt);
    EXPECT_EQ(DiaryReputationLevelsDetailsUIComponent::SelectableStage(2, 0), std::nullopt);
    EXPECT_EQ(DiaryReputationLevelsDetailsUIComponent::SelectableStage(-1, 3), 0u);
    EXPECT_EQ(DiaryReputationLevelsDetailsUIComponent::SelectableStage(1, 3), 1u);
    EXPECT_EQ(DiaryReputationLevelsDetailsUIComponent::SelectableStage(7, 3), 2u);
}

TEST(DiaryWidgetRules, RowsAreDoneUpToThePositionActiveAtItAndLockedAfter) {
    using enum DiaryQuestStates;
    using List = DiaryStageElementsDynamicScrollUIComponent;
    const State::DiaryPosition position{.Stage = 1, .Chain = 1, .Quest = 2};
    // The stage decides before the chain does: chain 5 is beyond the active chain 1, but its stage
    // is behind the player. The next case is the reverse, with chain 0 of a later stage.
    EXPECT_EQ(List::ChainState(0, 5, position), Completed) << "an earlier stage";
    EXPECT_EQ(List::ChainState(2, 0, position), Locked) << "a later stage";
    EXPECT_EQ(List::ChainState(1, 0, position), Completed);
    EXPECT_EQ(List::ChainState(1, 1, position), Active);
    EXPECT_EQ(List::ChainState(1, 2, position), Locked);
    // QuestState gets no stage or chain, so its answer holds for the quests of the active chain
    // alone.
    EXPECT_EQ(List::QuestState(1, position), Completed);
    EXPECT_EQ(List::QuestState(2, position), Active);
    EXPECT_EQ(List::QuestState(3, position), Locked);
}

} // namespace
} // namespace Orvane::Client::Diary
