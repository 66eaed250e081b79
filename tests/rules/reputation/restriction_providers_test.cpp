/*
 * Checks how a player's standing with fractions limits classes, recipes, shops and map nodes. A
 * diary lists stages, a stage names its complete reward, and that reward's id is looked up in the
 * unpacking registries, so whatever a pack contains is tied to the stage that grants it. The
 * providers turn this chain into a restriction with a level, which ReputationRestrictionService
 * compares with the progress held in DiariesState. In each test the registries are configured
 * before the provider that reads them is built.
 */
#include "rules/reputation/restriction_providers.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Rules {
namespace {

using namespace Core;

// The diary of fraction 7 has three stages, whose complete rewards are the packs 1 to 3.
struct Reputation : Testing::ContainerTest {
    Reputation() {
        Configure<DiaryRegistry>(R"({"1": {"FractionId": 7, "Stages": [1, 2, 3]}, "2": {"FractionId": 8}})");
        Configure<DiaryStageRegistry>(
            R"({"1": {"CompleteRewardId": 1}, "2": {"CompleteRewardId": 2}, "3": {"CompleteRewardId": 3}})");
        Configure<ReputationRestrictionRegistry>(R"({"70": {"Fractions": [7]}, "71": {"Fractions": [7, 8]},
            "72": {"Fractions": [7, 8], "Rule": "All"}, "73": {"Rule": "Count"}})");
        group->Define(diaries);
        service = Build<ReputationRestrictionService>();
        // This is set after the service is built, and the service still sees it because it reads
        // the shared state. It gives fraction 7 a progress of 2, while fraction 8 has none.
        diaries->DiaryProgressStates[DiaryId(1)].ActiveStageIndex = 2;
    }

    // Member initializers run before the constructor's body, so the state exists by the time it is
    // defined in the group.
    Ref<State::DiariesState> diaries = MakeRef<State::DiariesState>();
    Ref<ReputationRestrictionService> service;
};

TEST_F(Reputation, IsMeasuredByTheRuleOfTheRestriction) {
    // Without a Rule the best fraction decides, which is 2 out of 2 and 0; with All the weakest
    // one does, which is 0. An empty restriction is met even when 99 is asked for.
    EXPECT_EQ(service->GetProgress(ReputationRestrictionId(71)), 2);
    EXPECT_EQ(service->GetProgress(ReputationRestrictionId(72)), 0);
    EXPECT_EQ(service->GetProgress(ReputationRestrictionId(73)), 1);
    EXPECT_TRUE(service->IsEnoughReputation({}, 99));
}

TEST_F(Reputation, TiesClassesAndRecipesToTheStageThatUnlocksThem) {
    Configure<UnpackingClassConfigRegistry>(
        R"({"2": {"UnlockParameters": [{"ClassId": 4, "ClassLevel": 1}, {"ClassId": 5, "ClassLevel": 3}]}})");
    Configure<UnpackingRecipesConfigRegistry>(R"({"1": {"Recipes": [6, 7]}, "3": {"Recipes": [7]}})");
    const auto classes = Build<ClassReputationRestrictionProvider>();
    const auto recipes = Build<RecipesReputationRestrictionProvider>();
    // Restrictions 71 and 72 name fraction 7 too, but only 70 names it alone, and that is the one
    // the providers attach.
    const ReputationRestrictionId fraction(70);
    // Pack 2 is the reward of the second stage, so the level is 2, whatever ClassLevel says.
    // Progress 2 is just enough for it.
    EXPECT_EQ(*classes->TryGetRestriction(ClassId(4)), (ReputationRestriction{fraction, 2}));
    EXPECT_EQ(*classes->TryGetRestriction(ClassId(5)), (ReputationRestriction{fraction, 2}));
    EXPECT_EQ(classes->TryGetRestriction(ClassId(6)), nullptr);
    EXPECT_TRUE(service->IsEnoughReputation(*classes->TryGetRestriction(ClassId(4))));
    EXPECT_EQ(*recipes->TryGetRestriction(RecipeId(6)), (ReputationRestriction{fraction, 1}));
    EXPECT_EQ(*recipes->TryGetRestriction(RecipeId(7)), (ReputationRestriction{fraction, 3})) << "the later stage";
    EXPECT_FALSE(service->IsEnoughReputation(*recipes->TryGetRestriction(RecipeId(7))));
}

TEST_F(Reputation, OpensTheTiersOfAShop) {
    Configure<UnpackingNpcShopConfigRegistry>(
        R"({"1": {"Upgrades": [{"ShopId": 5, "Tier": 1}]}, "3": {"Upgrades": [{"ShopId": 5, "Tier": 2}]}})");
    const auto shops = Build<NpcShopReputationRestrictionProvider>();
    // Progress 2 has passed stage 1 but not stage 3, so the tier is 1. Passing level 3 explicitly
    // gives tier 2 without touching the state.
    EXPECT_EQ(shops->GetNpcShopTier(NpcShopId(5)), 1);
    EXPECT_EQ(shops->GetNpcShopTier(NpcShopId(5), FractionId(7), 3), 2);
    // The lock is the level that first opens the shop, not the one of its highest tier.
    EXPECT_EQ(shops->TryGetLockNpcShopRestriction(NpcShopId(5))->ReputationLevel, 1);
}

TEST_F(Reputation, OpensTheNodesOfTheMap) {
    Configure<UnpackingLocationsConfigRegistry>(R"({"2": {"Locations": [{"LocationId": 11}, {"LocationId": 20}]},
                                                    "3": {"Locations": [{"LocationId": 10}]}})");
    Configure<UnpackingGlobalMapNodeTierRegistry>(R"({"1": {"NodeTiers": [{"GlobalMapNodeId": 1, "Tier": 4}]},
                                                      "3": {"NodeTiers": [{"GlobalMapNodeId": 1, "Tier": 3}]}})");
    Configure<GlobalMapNodeRegistry>(R"({
        "1": {"StartTier": 2, "LocationByRank": {"DefaultValue": 10, "Intervals": [{"Value": 11}]}},
        "2": {"StartTier": 5, "LocationByRank": {"DefaultValue": 20}}})");
    Configure<GlobalMapNodeOverrideUnlockRestrictionRegistry>(R"({"2": {"RestrictionId": 70, "ReputationLevel": 3}})");
    Configure<LocationRestrictionRegistry>("{}");
    const auto map = Build<GlobalMapReputationRestrictionProvider>();
    // Node 1 can lead to location 10, unlocked at level 3, or to 11, unlocked at level 2; the
    // earlier level opens the node.
    EXPECT_EQ(*map->TryGetRestriction(GlobalMapNodeId(1)), (ReputationRestriction{ReputationRestrictionId(70), 2}));
    // The tier from pack 1 takes the place of StartTier 2, and pack 3 is still out of reach.
    EXPECT_EQ(map->GetNodeTier(GlobalMapNodeId(1)), 4);

    const auto state = MakeRef<State::GlobalMapState>();
    state->NodeStates = {{GlobalMapNodeId(1), {true, true}}, {GlobalMapNodeId(2), {true, true}}};
    const auto nodes = group->Cast<GlobalMapNodeRegistry>();
    // Both nodes carry the same flags, so the restrictions decide. Location 20 would open node 2
    // at level 2, but its override asks for 3, which leaves out its StartTier of 5. Node 1 counts
    // with its StartTier of 2, not with the 4 from the pack.
    EXPECT_EQ(LocationTierUtils::GetPlayerTier(*state, map->GlobalMapNodeRestrictions, *service, *nodes), 2);
}

} // namespace
} // namespace Orvane::Rules
