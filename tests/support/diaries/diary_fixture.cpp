/*
 * Fills four registries with a small, linked set of diaries: diaries name stages, stages name
 * quest chains, and chains name quests. The ids must agree across the JSON texts, since each level
 * refers to the next by number alone.
 */
#include "support/diaries/diary_fixture.h"

#include "rules/diaries/diary_registry.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/quests/quest_registry.h"

namespace Orvane::Testing {

void ConfigureDiaries(ContainerTest& test) {
    // Diary 1, for example, leads through stage 10 and chain 100 to quests 1 and 2, and through
    // stage 20 and chain 200 to quest 4.
    test.Configure<Rules::DiaryRegistry>(R"({"1": {"Stages": [10, 20], "FractionId": 1, "Order": 0},
        "2": {"Stages": [30], "FractionId": 2, "Order": 1}})");
    test.Configure<Rules::DiaryStageRegistry>(R"({
        "10": {"QuestChains": [{"QuestChainId": 100, "RewardId": "chain100", "PremiumRewardId": "chain_premium100"},
                               {"QuestChainId": 101, "RewardId": "chain101", "PremiumRewardId": "chain_premium101"}],
               "RewardId": "stage10", "PremiumRewardId": "premium10", "CompleteRewardId": "complete10"},
        "20": {"QuestChains": [{"QuestChainId": 200, "RewardId": "chain200", "PremiumRewardId": "chain_premium200"}],
               "RewardId": "stage20", "PremiumRewardId": "premium20", "CompleteRewardId": "complete20"},
        "30": {"QuestChains": [{"QuestChainId": 300, "RewardId": "chain300", "PremiumRewardId": "chain_premium300"}],
               "RewardId": "stage30", "PremiumRewardId": "premium30", "CompleteRewardId": "complete30"}})");
    test.Configure<Rules::QuestChainRegistry>(
        R"({"100": {"Quests": [1, 2]}, "101": {"Quests": [3]}, "200": {"Quests": [4]}, "300": {"Quests": [5]}})");
    // Quests 1 to 5 are exactly those that the chains above list, so a quest added to a chain
    // needs an entry here too.
    test.Configure<Rules::QuestRegistry>(
        R"({"1": {"Type": 0, "Goal": 1}, "2": {"Type": 0, "Goal": 1}, "3": {"Type": 0, "Goal": 1}, "4": {"Type": 0, "Goal": 1}, "5": {"Type": 0, "Goal": 1}})");
}

} // namespace Orvane::Testing
