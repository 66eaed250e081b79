/*
 * Checks how progress along the tutorial's quest sequence opens shop tiers, and how the next
 * tutorial quest is picked. The fixture joins two registries: the sequence names a reward for some
 * quests, and the shop packs say which tier that reward brings. The tests then describe a player
 * by a TutorialState or a QuestsState and ask the provider or TutorialQuestUtils for the outcome.
 */
#include <gtest/gtest.h>

#include "core/ids/id_of_name.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "support/configuration/registries.h"

namespace Orvane::Rules {
namespace {

using Core::IdOf;

Core::QuestId Quest(std::string_view name) {
    return IdOf<Core::QuestId>(name);
}

// A sequence Q0..Q4 whose Q1 reward raises the smith's shop to tier 1 and whose Q3 reward to tier 2.
struct TutorialQuestChain : testing::Test {
    TutorialQuestChain() {
        const auto packs = Testing::MakeRegistry<UnpackingNpcShopConfigRegistry>(
            R"({"q1_reward": {"Upgrades": [{"ShopId": "smith", "Tier": 1}]},
                "q3_reward": {"Upgrades": [{"ShopId": "smith", "Tier": 2}]}})");
        tutorials = Testing::MakeSingletonRegistry<StartTutorialRegistry>(R"({"QuestSequence": [
            {"QuestId": "q0"}, {"QuestId": "q1", "RewardId": "q1_reward"}, {"QuestId": "q2"},
            {"QuestId": "q3", "RewardId": "q3_reward"}, {"QuestId": "q4"}]})");
        provider = MakeRef<TutorialQuestChainRestrictionProvider>(tutorials, packs);
    }

    int Tier(const State::TutorialState& tutorial) const {
        return provider->GetNpcShopTier(IdOf<Core::NpcShopId>("smith"), tutorial);
    }
    // The started flag has to be set along with the quest, since a state that was not started
    // earns no tier.
    static State::TutorialState At(std::string_view quest) {
        State::TutorialState tutorial;
        tutorial.ActiveQuestId = Quest(quest);
        tutorial.IsTutorialStarted = true;
        return tutorial;
    }
    // No active quest is set, so the full tier has to follow from the completed flag and not from
    // a place in the sequence.
    static State::TutorialState Completed() {
        State::TutorialState tutorial;
        tutorial.IsTutorialStarted = true;
        tutorial.IsTutorialCompleted = true;
        return tutorial;
    }

    Ref<StartTutorialRegistry> tutorials;
    Ref<TutorialQuestChainRestrictionProvider> provider;
};

TEST_F(TutorialQuestChain, AShopTierIsGrantedOnceTheQuestWhoseRewardGivesItLiesBehind) {
    EXPECT_EQ(Tier(State::TutorialState()), 0);
    // While q1 is still the active quest its reward does not count; from q2 on it does. Tiers
    // replace one another, so behind q3 the tier is 2 and not 1 + 2.
    EXPECT_EQ(Tier(At("q1")), 0);
    EXPECT_EQ(Tier(At("q2")), 1);
    EXPECT_EQ(Tier(At("q4")), 2);
    EXPECT_EQ(Tier(Completed()), 2);
    // The result is the index of the last quest that raises the shop, q3, and not of q1. A shop
    // that no reward mentions gets 0.
    EXPECT_EQ(provider->GetTutorialQuestChainIndexRestriction(IdOf<Core::NpcShopId>("smith")), 3);
    EXPECT_EQ(provider->GetTutorialQuestChainIndexRestriction(IdOf<Core::NpcShopId>("baker")), 0);

    // Index 0 still asks for a started tutorial. Otherwise the active quest must lie past the
    // index: q3 is at 3 and fails, q4 is at 4 and passes.
    EXPECT_FALSE(provider->IsEnoughTutorialProgress(0, State::TutorialState()));
    EXPECT_FALSE(provider->IsEnoughTutorialProgress(3, At("q3")));
    EXPECT_TRUE(provider->IsEnoughTutorialProgress(3, At("q4")));
    EXPECT_TRUE(provider->IsEnoughTutorialProgress(3, Completed()));
}

TEST_F(TutorialQuestChain, TheNextQuestIsTheEarliestOfTheSequenceNotYetDone) {
    const auto quests = Testing::MakeRegistry<QuestRegistry>(
        R"({"q1": {"Type": 0, "Goal": 2}, "q3": {"Type": 0, "Goal": 2}, "side": {"Type": 0, "Goal": 2}})");
    State::QuestsState state;
    // With no quest in the player's state there is nothing to pick, and the default id comes back.
    EXPECT_EQ(TutorialQuestUtils::GetNextTutorialQuest(tutorials->GetSingleton(), *quests, state), Core::QuestId());
    state.Quests.Add(Quest("side"), {});
    state.Quests.Add(Quest("q3"), {});
    State::QuestState done;
    // Progress 2 equals the goal of 2, so q1 is done and is skipped. The side quest is ignored
    // because it is not in the sequence, and q0 and q2 are passed over because the player does not
    // have them.
    done.Progress = 2;
    state.Quests.Add(Quest("q1"), done);
    EXPECT_EQ(TutorialQuestUtils::GetNextTutorialQuest(tutorials->GetSingleton(), *quests, state), Quest("q3"));
}

} // namespace
} // namespace Orvane::Rules
