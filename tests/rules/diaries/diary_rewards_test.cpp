/*
 * Builds two small diaries from registries and checks how positions are looked up in them and
 * which reward packs a progress is owed. The provider indexes the diaries, and the collect service
 * reads from it to answer for a whole diary, one stage or one chain. A pack is due when the
 * position has passed its owner and it is not yet marked as collected. The expected lists are
 * compared in order.
 */
#include <gtest/gtest.h>

#include "rules/diaries/diary_rewards.h"
#include "support/configuration/registries.h"

namespace Orvane::Rules {
namespace {

using namespace Core;
using State::DiaryProgress;
using Testing::MakeRegistry;
using Packs = std::vector<int>;

// Diary 1 has stage 10 (chains 100, 101) and stage 11 (chain 102); diary 2 has stage 20 (chain 200).
// A free reward is numbered ten times its owner, the premium one 1 higher and the complete one 2 higher.
struct Diaries : testing::Test {
    Ref<DiariesProvider> provider = MakeRef<DiariesProvider>(
        MakeRegistry<DiaryRegistry>(R"({"1": {"Stages": [10, 11], "FractionId": 1, "Order": 2},
                                        "2": {"Stages": [20], "FractionId": 2, "Order": 1}})"),
        MakeRegistry<DiaryStageRegistry>(R"({
            "10": {"RewardId": 100, "PremiumRewardId": 101, "CompleteRewardId": 102, "QuestChains": [
                {"QuestChainId": 100, "RewardId": 1000, "PremiumRewardId": 1001},
                {"QuestChainId": 101, "RewardId": 1010, "PremiumRewardId": 1011}]},
            "11": {"QuestChains": [{"QuestChainId": 102}]},
            "20": {"RewardId": 200, "QuestChains": [{"QuestChainId": 200, "RewardId": 2000}]}})"),
        MakeRegistry<QuestChainRegistry>(
            R"({"100": {"Quests": [1, 2, 3]}, "101": {"Quests": [4, 5]}, "102": {"Quests": [6]}, "200": {}})"));
    // Members are initialised in the order they are declared, so the provider must stay above the
    // service that receives it.
    Ref<DiaryRewardsCollectService> service = MakeRef<DiaryRewardsCollectService>(provider);
    const DiaryId diary{1};
};

Packs PacksOf(const DiaryRewardsCollectResult& result) {
    return {result.GoodsPackConfigIds.begin(), result.GoodsPackConfigIds.end()};
}

TEST_F(Diaries, AreIndexed) {
    // The ids are sorted by Order and not by id: diary 2 has Order 1 and comes first.
    EXPECT_EQ(provider->GetDiaryIds(), (std::vector{DiaryId(2), DiaryId(1)}));
    EXPECT_EQ(provider->TryGetDiaryQuest(diary, {0, 1, 0}), QuestId(4));
    EXPECT_FALSE(provider->TryGetDiaryQuest(diary, {0, 2, 0}));
    EXPECT_FALSE(provider->TryGetDiaryStageDataByIndex(diary, -1));
    // A quest is completed once the position is past it. At {0, 1, 0} quest 4 is the active one,
    // and from stage 1 on it lies behind.
    EXPECT_FALSE(DiaryQuestUtils::IsDiaryQuestCompleted(QuestId(4), *provider, {0, 1, 0}));
    EXPECT_TRUE(DiaryQuestUtils::IsDiaryQuestCompleted(QuestId(4), *provider, {1, 0, 0}));

    const auto state = MakeRef<State::DiariesState>();
    const std::array fractions{FractionId(2), FractionId(1)};
    EXPECT_EQ(provider->SelectDiaryWithMaxProgress(fractions, *state), DiaryId());
    // Both diaries stand at stage 3, and the tie goes to diary 2, which is first in the fractions
    // given and by Order too. Without any stored progress the default id came back.
    state->DiaryProgressStates = {{DiaryId(1), {3}}, {DiaryId(2), {3}}};
    EXPECT_EQ(provider->SelectDiaryWithMaxProgress(fractions, *state), DiaryId(2));
}

TEST_F(Diaries, GiveAllThatIsFinished) {
    const auto all = [&](DiaryProgress progress, bool hasPremium) {
        return PacksOf(service->GetDiaryRewardsCollectResult(diary, progress, hasPremium));
    };
    // The numbers are stage, chain and quest. At {0, 1, 0} chain 100 is behind and gives 1000,
    // while stage 10 still has a chain to go.
    EXPECT_EQ(all({0, 1, 0}, false), Packs{1000});
    // A finished stage gives its own pack, then those of its chains, and the complete one last.
    // Premium adds each owner's second pack right after the free one.
    EXPECT_EQ(all({0, 2, 0}, false), (Packs{100, 1000, 1010, 102}));
    EXPECT_EQ(all({0, 2, 0}, true), (Packs{100, 101, 1000, 1001, 1010, 1011, 102}));
    // Once the position has left stage 10, its open packs are still given, but the complete reward
    // 102 is not.
    EXPECT_EQ(all({1, 0, 0}, false), (Packs{100, 1000, 1010}));
    EXPECT_EQ(all({-1, 0, 0}, true), Packs{});

    // The free packs of stage 10 are marked as collected, yet the premium ones remain due after
    // the stage has been left: 101, 1001 and 1011.
    const DiaryProgress premiumBoughtLater{.ActiveStageIndex = 1,
                                           .CollectedQuestChainRewards = {QuestChainId(100), QuestChainId(101)},
                                           .CollectedDiaryStageRewards = {DiaryStageId(10)}};
    EXPECT_EQ(all(premiumBoughtLater, true), (Packs{101, 1001, 1011}));
}

TEST_F(Diaries, GiveTheCompleteRewardOnceWithTheLastOtherOne) {
    // Chain 101 holds the last open pack of the stage, so collecting it brings 102 along. Asking
    // for the stage again gives nothing, as does asking for the whole diary once chain 101 is
    // marked.
    DiaryProgress progress{.ActiveChainIndex = 2,
                           .CollectedQuestChainRewards = {QuestChainId(100)},
                           .CollectedDiaryStageRewards = {DiaryStageId(10)}};
    EXPECT_FALSE(service->GetStageRewardsCollectResult(diary, DiaryStageId(10), progress, false).IsValid());
    EXPECT_EQ(PacksOf(service->GetQuestChainRewardsCollectResult(diary, QuestChainId(101), progress, false)),
              (Packs{1010, 102}));

    progress.CollectedQuestChainRewards.Add(QuestChainId(101));
    EXPECT_FALSE(service->GetDiaryRewardsCollectResult(diary, progress, false).IsValid());
}

TEST_F(Diaries, GiveNothingOfAnotherDiary) {
    // The position lies past stage 0, so progress is not what stands in the way: stage 20 and
    // chain 200 belong to diary 2.
    EXPECT_FALSE(service->GetStageRewardsCollectResult(diary, DiaryStageId(20), {1, 0, 0}, false).IsValid());
    EXPECT_FALSE(service->GetQuestChainRewardsCollectResult(diary, QuestChainId(200), {1, 0, 0}, false).IsValid());
}

} // namespace
} // namespace Orvane::Rules
