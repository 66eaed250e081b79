/*
 * Checks what a map node reports about its ranks as state changes, and the rule for raising a
 * rank. The first test keeps reading one provider while store events, the tide season and the fake
 * reputation change, so its steps build on each other and their order matters.
 */
#include <gtest/gtest.h>

#include "services/global_map/node_data_provider.h"
#include "services/global_map/node_rank_extensions.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Services {
namespace {

using enum Rules::GlobalMapNodeRankSelectionType;

constexpr Core::GlobalMapNodeId Node{1};
constexpr Core::LocationId Cave{7};

// The node asks for reputation level 1, and is then at tier 2.
class OneRestriction final : public Model::IReputationRestrictionsProvider,
                             public Rules::IReputationRestrictionService {
public:
    // Reported as the progress of whatever restriction is asked for. The table below asks 1, so 1
    // meets it and 0 does not.
    int Level = 1;

private:
    int GetProgress(Core::ReputationRestrictionId) const override { return Level; }
    const OrderedMap<Core::GlobalMapNodeId, Restriction>& GlobalMapNodeRestrictions() const override { return table; }
    const IReputationRestrictionService& RestrictionService() const override { return *this; }
    std::optional<Restriction> TryGetRestriction(Core::GlobalMapNodeId nodeId) const override {
        return *table.Find(nodeId);
    }
    std::optional<Restriction> TryGetRestriction(Core::RecipeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::ClassId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::LocationId) const override { return {}; }
    std::optional<Restriction> TryGetLockNpcShopRestriction(Core::NpcShopId) const override { return {}; }
    int GetNpcShopTier(Core::NpcShopId) const override { return 0; }
    int GetNpcShopTier(Core::NpcShopId, Core::FractionId, int) const override { return 0; }
    std::uint8_t GetNodeTier(Core::GlobalMapNodeId) const override { return 2; }

    OrderedMap<Core::GlobalMapNodeId, Restriction> table{{Node, {Core::ReputationRestrictionId(1), 1}}};
};

struct NodeData : Testing::ContainerTest {};

TEST_F(NodeData, FollowsRankSelectionSeasonAndReputation) {
    DefineNew<Testing::TestTime>();
    const auto reputation = DefineNew<OneRestriction>();
    const auto tide = DefineNew<Rules::AstralTideProvider>(Rules::AstralTideSeasons());
    const auto location = DefineNew<State::PlayerLocationState>();
    location->IsGlobalMapActive = true;
    group->Define(Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>(
        R"({"1": {"LocationByRank": {"DefaultValue": 7}, "StartTier": 1, "StartRank": 1}})"));
    store->Dispatch(Model::GlobalMapSelectionRankChangedEvent{.NodeId = Node, .Rank = 6},
                    State::NodeRankChangedEvent{.NodeId = Node, .Rank = 8});
    // Built after the first events, so it has to take up ranks already in the state; the later
    // steps show that it follows changes too.
    const auto nodes = Build<GlobalMapNodeDataProvider>();

    EXPECT_EQ(nodes->GetGlobalMapNodeData(Node), (Rules::GlobalMapNodeData{1, 2, 1, 8, 6, {8, 6}, Toggle}));
    // The node's rank drops to 5, below the selected 6. The selection comes down with it, and the
    // single rank left gives no choice, hence None.
    store->Dispatch(State::NodeRankChangedEvent{.NodeId = Node, .Rank = 5});
    EXPECT_EQ(nodes->GetGlobalMapNodeData(Node), (Rules::GlobalMapNodeData{1, 2, 1, 5, 5, {5}, None}));
    EXPECT_FALSE(nodes->HasAstralTideTarget());

    // The second mask has bits 2, 4 and 9 set. At node rank 5 that leaves ranks 2 and 4 to choose
    // from, 9 being out of reach, and the selection falls on 4.
    tide->SetData({.CurrentParameters{
        .End = DateTime::Latest(), .LocationsParameters{{Cave, Core::Mask64{0b100}, Core::Mask64{0b10'0001'0100}}}}});
    EXPECT_EQ(nodes->GetGlobalMapNodeData(Node), (Rules::GlobalMapNodeData{1, 2, 1, 5, 4, {2, 4}, DropDown}));
    EXPECT_EQ(nodes->GetSelectedRank(Cave), 4);
    EXPECT_EQ(nodes->GetSelectedRank(Core::LocationId(8)), 0);
    EXPECT_TRUE(nodes->HasAstralTideTarget());
    // No event is dispatched: the progress is read again on the call, and 0 is short of the 1
    // asked.
    reputation->Level = 0;
    EXPECT_FALSE(nodes->HasAstralTideTarget());
}

TEST_F(NodeData, ARankIsRaisedOnlyBelowTheMaximumOfItsTier) {
    // Tier 1 ends at rank 3, so rank 2 can rise and rank 3 cannot. Tier 2 has no entry, which
    // refuses even rank 2.
    const Rules::GlobalMapNodeRankEntry entry{.LocationMaxRank{{1, 3}}};
    const auto state = MakeRef<State::DiariesState>();
    const auto diaries = Testing::MakeRegistry<Rules::DiaryRegistry>("{}");
    EXPECT_TRUE(CanUpgradeRank(entry, {.Rank = 2}, *state, *diaries, 1));
    EXPECT_FALSE(CanUpgradeRank(entry, {.Rank = 3}, *state, *diaries, 1));
    EXPECT_FALSE(CanUpgradeRank(entry, {.Rank = 2}, *state, *diaries, 2));
}

} // namespace
} // namespace Orvane::Services
