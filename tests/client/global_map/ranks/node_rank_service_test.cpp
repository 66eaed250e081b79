/*
 * Runs the rank service against the embedded backend and checks its bounds, prices, free raises,
 * lowering and the analytics of rank changes. The fixture sets up node 5 at rank 1 with a maximum
 * of 3, and puts a counting wrapper between the service and the backend, so that a test can tell a
 * refusal by the backend from one made before it was asked. Results are read from the store and
 * from a listener in the scene, not only from the status returned.
 */
#include <gtest/gtest.h>

#include "client/global_map/ranks/node_rank_analytics.h"
#include "client/global_map/ranks/node_rank_service.h"
#include "model/crafting/free_craft_state.h"
#include "model/flow/flow_events.h"
#include "model/global_map/node_rank_change.h"
#include "model/user/session_service.h"
#include "model/user/user_storage.h"
#include "rules/global_map/node_registry.h"
#include "rules/goods_packs/config/node_rank_registry.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "rules/maze/maze_registry.h"
#include "services/goods_packs/embedded_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/classes/player_class_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_state.h"
#include "support/goods_packs/goods_pack_test_fixture.h"
#include "support/reputation/open_reputation.h"
#include "support/time/test_time.h"

namespace Orvane::Client::GlobalMap {
namespace {

using Rules::GoodsPackUnpackStatus;
using enum Rules::GoodsPackUnpackStatus;

constexpr Core::GlobalMapNodeId Node{5};

// Ranks 1 to 3 at tier 2; each step costs one more gold than the last, and the step from 2 a piece of wood.
constexpr const char* Ranks = R"({"5": {"LocationMaxRank": [{"Tier": 2, "MaxRank": 3}],
    "UpgradeConfigs": [{"Tier": 2, "UpgradeCurrencyByRank": [{"Id": "gold", "Count": 1}, {"Id": "gold", "Count": 2},
                                                              {"Id": "gold", "Count": 3}],
                        "UpgradeItemCostByRank": [[], [], [{"Id": "wood", "Count": 1}]]}]}})";

// Keeps the announced changes in order, so that a test can check both that a change was announced
// and that a refused one was not.
struct RankChanges final : ObjectComponent {
    void OnRankChange(const Model::GlobalMapNodeRankChange& change) { Seen.emplace_back(change.NodeId, change.Rank); }

    std::vector<std::pair<Core::GlobalMapNodeId, std::uint16_t>> Seen;

    ORVANE_HANDLERS(OnRankChange)
};

// Counts the calls that reach the backend, and answers as the local backend does.
struct CountedApi final : Services::IGoodsPackGlobalMapServiceApi {
    explicit CountedApi(Ref<Services::IGoodsPackGlobalMapServiceApi> inner) : inner(std::move(inner)) {}

    Task<GoodsPackUnpackStatus> UpgradeNodeRankAsync(Core::GlobalMapNodeId nodeId, std::uint8_t tier) override {
        ++Calls;
        return inner->UpgradeNodeRankAsync(nodeId, tier);
    }
    Task<GoodsPackUnpackStatus> DowngradeNodeRankAsync(Core::GlobalMapNodeId nodeId) override {
        ++Calls;
        return inner->DowngradeNodeRankAsync(nodeId);
    }

    // Goes up before the inner call, so a call that ends in a refusal is counted too.
    int Calls = 0;
    Ref<Services::IGoodsPackGlobalMapServiceApi> inner;
};

struct NodeRanks : Testing::GoodsPackTest {
    NodeRanks() {
        Configure<Rules::GlobalMapNodeRegistry>(R"({"5": {"StartRank": 1}})");
        // The price lists are indexed by the rank that a step leaves: from 1 to 2 costs entry 1, 2
        // gold; from 2 to 3 costs entry 2, 3 gold and the wood.
        Configure<Rules::GlobalMapNodeRankRegistry>(Ranks);
        DefineStates<State::GlobalMapState>();
        store->Dispatch(State::NodeInitEvent{.NodeId = Node, .StartRank = 1});
        // The tier has to be the 2 that `Ranks` is written for, as the maximum and the prices are
        // listed by tier.
        DefineNew<Testing::OpenReputation>(std::uint8_t{2});
        DefineNew<Services::StubMetaStoreTransactionOrchestrator>();
        // The wrapper is what the group holds, and the embedded API is reached through it, so it
        // has to be in place before the service is built.
        api = DefineNew<CountedApi>(CreateInstance<Services::EmbeddedGoodsPackGlobalMapServiceApi>(*group));
        service = Build<GlobalMapNodeRankService>(group);
    }

    // Reads the stored state and not the service's answer, so a status of success without a stored
    // change would show.
    std::uint16_t Rank() const { return store->Get<State::GlobalMapState>()->NodeStates.At(Node).Rank; }
    // An exception from the service comes out of this call, which the checks with `EXPECT_THROW`
    // rely on.
    GoodsPackUnpackStatus Upgrade() { return Await(service->UpgradeRankAsync(Node)); }
    GoodsPackUnpackStatus Downgrade() { return Await(service->DowngradeRankAsync(Node)); }

    // Added by its initializer, before the constructor's body runs, so it already listens when the
    // node is set up. The lists expected below hold no entry for that first rank.
    Handle<RankChanges> changes = Add<RankChanges>();
    Ref<CountedApi> api;
    Ref<GlobalMapNodeRankService> service;
};

TEST_F(NodeRanks, KnowTheBoundsOfTheNodeAtItsTier) {
    EXPECT_EQ(service->GetMinRank(Node), 1);
    EXPECT_EQ(service->GetMaxRank(Node), 3);
    EXPECT_EQ(service->GetCurrentRank(Node), 1);
    EXPECT_NO_THROW(service->ValidateRank(Node, 3));
    struct Case {
        std::uint16_t Rank;
        const char* Message;
    };
    // One below the minimum, one above the maximum, and 65535, which is what 0 - 1 becomes in 16
    // bits: the upper bound has to catch it.
    for (const Case& refused : {Case{0, "Rank 0 less than minimum 1 for GlobalMapNodeId(5)"},
                                Case{4, "Rank 4 exceeds maximum 3 for GlobalMapNodeId(5)"},
                                Case{65535, "Rank 65535 exceeds maximum 3 for GlobalMapNodeId(5)"}}) {
        try {
            service->ValidateRank(Node, refused.Rank);
            // Reached only if nothing was thrown. The try block is used because the message is
            // checked as well as the type.
            ADD_FAILURE() << refused.Rank;
        } catch (const ArgumentOutOfRangeException& error) {
            EXPECT_STREQ(error.what(), refused.Message);
        }
    }
    try {
        // Only node 5 was set up in the store, so node 6 has no state to read.
        service->GetCurrentRank(Core::GlobalMapNodeId(6));
        ADD_FAILURE();
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "Node state not found for nodeId: GlobalMapNodeId(6)");
    }
}

TEST_F(NodeRanks, RaiseForThePriceAndChangeNothingWhenItCannotBePaid) {
    EXPECT_EQ(Upgrade(), NoCurrency);
    EXPECT_EQ(Rank(), 1);
    player.Give("gold", 2);
    EXPECT_EQ(Upgrade(), Success);
    EXPECT_EQ(Rank(), 2);
    EXPECT_EQ(player.Count("gold"), 0u);

    player.Give("gold", 5);
    // The 5 gold cover the 3 that the step asks, so the wood alone is wanting. The gold must still
    // be whole afterwards: a price is not taken in part.
    EXPECT_EQ(Upgrade(), NoResources) << "the step from 2 asks for wood";
    EXPECT_EQ(player.Count("gold"), 5u);
    EXPECT_EQ(Rank(), 2);
    player.Put(Testing::InPocket(0), Testing::ItemOf("wood", 1));
    EXPECT_EQ(Upgrade(), Success);
    EXPECT_EQ(Rank(), 3);
    EXPECT_EQ(player.Count("wood"), 0u);
    EXPECT_EQ(player.Count("gold"), 2u);

    // Two refusals and two raises. The next raise would make rank 4, past the maximum, and is
    // thrown out before the call.
    EXPECT_EQ(api->Calls, 4);
    EXPECT_THROW(Upgrade(), ArgumentOutOfRangeException) << "at the maximum";
    EXPECT_EQ(api->Calls, 4) << "the backend is not asked";
    EXPECT_EQ(changes->Seen, (std::vector<std::pair<Core::GlobalMapNodeId, std::uint16_t>>{{Node, 2}, {Node, 3}}));
}

TEST_F(NodeRanks, RaiseForNothingWhereTheLocationScreenIsFree) {
    // The player holds no gold in this test, so a raise that asked its price would end in
    // `NoCurrency`.
    store->Dispatch(Model::FreeCraftScreenAddedEvent{.ScreenType = Rules::ScreenType::LocationInfo});
    EXPECT_EQ(Upgrade(), Success);
    EXPECT_EQ(Rank(), 2);
    // The screen's freedom is taken away together with the switch to free recipes, so the second
    // raise rests on that flag alone.
    store->Dispatch(Model::FreeCraftScreenRemovedEvent{.ScreenType = Rules::ScreenType::LocationInfo},
                    Model::AllCraftRecipesFreeChangedEvent{.IsFree = true});
    EXPECT_EQ(Upgrade(), Success);
    EXPECT_EQ(Rank(), 3);
    // A free raise passes the backend by, yet the listener hears of it as of a paid one.
    EXPECT_EQ(api->Calls, 0);
    EXPECT_EQ(changes->Seen.size(), 2u);
}

TEST_F(NodeRanks, LowerForNothingDownToTheStartRank) {
    // Goes from 1 to 3 in one step and without a price, and is announced once, as 3. The maximum
    // still holds for it.
    service->SetRank(Node, 3);
    EXPECT_EQ(Rank(), 3);
    EXPECT_THROW(service->SetRank(Node, 4), ArgumentOutOfRangeException);
    EXPECT_EQ(Downgrade(), Success);
    EXPECT_EQ(Downgrade(), Success);
    EXPECT_EQ(Rank(), 1);
    EXPECT_THROW(Downgrade(), ArgumentOutOfRangeException) << "below the start rank";
    // The two lowerings that succeeded. Neither `SetRank` nor the lowering refused at the start
    // rank reaches the backend.
    EXPECT_EQ(api->Calls, 2);
    EXPECT_EQ(changes->Seen,
              (std::vector<std::pair<Core::GlobalMapNodeId, std::uint16_t>>{{Node, 3}, {Node, 2}, {Node, 1}}));

    // Sent straight to the store, past the bounds that the service would keep, as the service
    // itself refuses rank 0.
    store->Dispatch(State::NodeRankChangedEvent{.NodeId = Node, .Rank = 0});
    EXPECT_THROW(Downgrade(), ArgumentOutOfRangeException) << "rank 0 wraps to 65535";
    EXPECT_EQ(api->Calls, 2);
}

// Keeps the node and rank of the one event that the test is about and ignores others. `std::get`
// throws if a parameter holds another type, so the types are checked along with the values.
struct Reported final : Model::IAnalytics {
    void SendEvent(const std::string& name, const Model::AnalyticsParameterMap& parameters) override {
        if (name == "orvane_location_2") {
            EXPECT_EQ(std::get<std::string>(parameters.At("event_id")), "location_rank_upgrade");
            Ranks.emplace_back(std::get<std::int32_t>(parameters.At("global_map_node_id ")),
                               std::get<std::int32_t>(parameters.At("global_map_node_rank")));
        }
    }
    void SendLevelUp(Core::ClassId, int, const OrderedMap<std::string, std::int64_t>&) override {}
    void SendAdRevenueEvent(const Model::AdRevenueInfo&) override {}

    std::vector<std::pair<int, int>> Ranks;
};

struct OneSession final : Model::ISessionService {
    Core::Session GetCurrentSession() const override { return {}; }
};

TEST_F(NodeRanks, ReportEveryChangeAsAnUpgradeOnceLoaded) {
    const auto analytics = DefineNew<Reported>();
    DefineNew<Testing::TestTime>();
    DefineNew<Rules::AstralTideProvider>(Rules::AstralTideSeasons());
    DefineNew<Model::UserStorage>(Model::UserAuthResult());
    DefineNew<OneSession>();
    // The single maze belongs to node 9, so the node whose rank changes here is not a maze's node.
    group->Define(Testing::MakeSingletonRegistry<Rules::MazeRegistry>(R"({"GlobalMapNodeId": 9})"));
    group->Define(MakeRef<Rules::MazeBiomLocationsRegistry>());
    store->Dispatch(InitializeState::Of<State::PlayerClassState>(), InitializeState::Of<State::PlayerState>(),
                    InitializeState::Of<State::PlayerLocationState>(),
                    InitializeState::Of<Model::GlobalMapSelectionState>());
    group->Define(Build<Rules::GlobalMapProvider>());
    group->Define(Build<Services::GlobalMapNodeDataProvider>());
    Add<GlobalMapNodeRankAnalyticsController>();
    StepFrame();

    service->SetRank(Node, 2);
    EXPECT_TRUE(analytics->Ranks.empty()) << "not before loading has completed";
    // Defined between two changes to split them: rank 2 came before it and is not reported later
    // either.
    group->Define(Model::LoadCompleted::Instance());
    service->SetRank(Node, 3);
    EXPECT_EQ(Downgrade(), Success);
    // The lowering from 3 to 2 comes as (5, 2) under the same `event_id` as a raise; the rank is
    // the new one, not the one left.
    EXPECT_EQ(analytics->Ranks, (std::vector<std::pair<int, int>>{{5, 3}, {5, 2}}));
}

} // namespace
} // namespace Orvane::Client::GlobalMap
