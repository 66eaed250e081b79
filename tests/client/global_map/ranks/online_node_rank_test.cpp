/*
 * Runs the rank service against a served backend over its gRPC API, and checks the requests on the
 * wire, the statuses passed back and the ranks on both sides. A paid raise or a lowering goes to a
 * handler that changes the user's state on the server, and the change has to be in the client's
 * store by the time the call ends. A free raise goes the other way: the client's store changes
 * first and the server follows. The fixture registers types, rules and handlers before it goes
 * online.
 */
#include <gtest/gtest.h>

#include "client/global_map/ranks/node_rank_service.h"
#include "model/crafting/free_craft_state.h"
#include "model/global_map/node_rank_change.h"
#include "rules/global_map/module.h"
#include "rules/global_map/node_registry.h"
#include "rules/goods_packs/config/node_rank_registry.h"
#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/goods_packs/grpc_apis.h"
#include "state/containers/module.h"
#include "state/global_map/global_map_state.h"
#include "state/global_map/module.h"
#include "state/inventory/module.h"
#include "support/backend/online_store_test_fixture.h"
#include "support/backend/wire_bytes.h"
#include "support/player_items/test_player.h"
#include "support/reputation/open_reputation.h"

namespace Orvane::Client::GlobalMap {
namespace {

namespace Wire = meta::goodspack::public_;
using enum Rules::GoodsPackUnpackStatus;

constexpr Core::GlobalMapNodeId Node{5};

// The backend's paths and the bytes of its requests, as it speaks them.
constexpr const char* UpgradePath = "/meta.goodspack.public.GoodsPackGlobalMapService/UpgradeNodeRank";
constexpr const char* DowngradePath = "/meta.goodspack.public.GoodsPackGlobalMapService/DowngradeNodeRank";
// Field 1 is nodeId (sint32: 5 goes as the zigzag 10), field 2 tier (uint32).
constexpr const char* UpgradeOfNode5AtTier2 = "08 0a 10 02";
constexpr const char* DowngradeOfNode5 = "08 0a";

struct RankChanges final : ObjectComponent {
    void OnRankChange(const Model::GlobalMapNodeRankChange& change) { Ranks.push_back(change.Rank); }

    std::vector<int> Ranks;

    ORVANE_HANDLERS(OnRankChange)
};

// A backend that moves the rank by a step, refusing an upgrade while `Refusal` is set, as the backend's own rule would.
struct OnlineNodeRanks : Testing::OnlineStoreTest {
    OnlineNodeRanks() {
        // The global map's types are needed on both sides here, as the rank changes on the server
        // and is read in the client's store.
        TypeRegistry::AddModule("orvane.state.global_map", &State::RegisterGlobalMapStateTypes);
        // The rank's price is paid from the currencies, whose state the transaction may load as it ends, with the
        // containers that the player's inventory is made of.
        TypeRegistry::AddModule("orvane.state.containers", &State::RegisterContainerStateTypes);
        TypeRegistry::AddModule("orvane.state.inventory", &State::RegisterInventoryStateTypes);
        TypeRegistry::AddModule("orvane.rules.global_map", &Rules::RegisterGlobalMapRuleTypes);
        Configure<Rules::GlobalMapNodeRegistry>(R"({"5": {"StartRank": 1, "IsEnabled": true}})");
        Configure<Rules::GlobalMapNodeRankRegistry>(R"({"5": {"LocationMaxRank": [{"Tier": 2, "MaxRank": 3}],
            "UpgradeConfigs": [{"UpgradeCurrencyByRank": [{"Id": "gold", "Count": 1}, {"Id": "gold", "Count": 1}]}]}})");
        // `Refusal` is read when a call comes in, not when the handler is set, so a test can
        // change the answer between calls.
        backend.Serve(Wire::GoodsPackGlobalMapService::UpgradeNodeRank,
                      [this](const Wire::UpgradeNodeRankRequest&, const Testing::BackendCall&) {
                          return Step<Wire::UpgradeNodeRankResponse>(+1, Refusal);
                      });
        // A lowering is given no refusal, so `Refusal` has no say in it.
        backend.Serve(Wire::GoodsPackGlobalMapService::DowngradeNodeRank,
                      [this](const Wire::DowngradeNodeRankRequest&, const Testing::BackendCall&) {
                          return Step<Wire::DowngradeNodeRankResponse>(-1, std::nullopt);
                      });
        StartOnline();
        player.DefineIn(*group);
        // The tier that the raise sends as its second field, and the one that the maximum above is
        // listed under.
        DefineNew<Testing::OpenReputation>(std::uint8_t{2});
        Build<Services::GoodsPackGlobalMapServiceApiGrpc>(CancellationToken());
        service = Build<GlobalMapNodeRankService>(group);
    }

    // Answers for both calls, with the direction in `delta`. It checks neither price nor bounds,
    // which is why the raises here succeed though no test hands out gold.
    template <class Response>
    Response Step(int delta, std::optional<meta::goodspack::shared::UnpackStatus> refusal) {
        Response response;
        // Returns before the server's state is touched, so a refused call leaves nothing to be
        // sent to the client.
        if (refusal) {
            response.set_status(*refusal);
            return response;
        }
        // Taken from the server's own rank, not the client's: 1 with +1 gives 2, and 2 with -1
        // gives 1. The sum is an `int`, hence the cast back to 16 bits.
        const auto rank =
            static_cast<std::uint16_t>(Server().Get<State::GlobalMapState>(user)->NodeStates.At(Node).Rank + delta);
        // The state changes before the status is set, so a success is not answered for a rank that
        // has not moved.
        Server().Change(user, {State::NodeRankChangedEvent{.NodeId = Node, .Rank = rank}});
        response.set_status(meta::goodspack::shared::Success);
        return response;
    }

    std::uint16_t Rank() const { return store->Get<State::GlobalMapState>()->NodeStates.At(Node).Rank; }

    // Uses the base fixture's `store`, which is built before the members of this class.
    Testing::TestPlayer player{store};
    // Empty means that a raise is accepted.
    std::optional<meta::goodspack::shared::UnpackStatus> Refusal;
    Ref<GlobalMapNodeRankService> service;
    Handle<RankChanges> changes = Add<RankChanges>();
};

TEST_F(OnlineNodeRanks, AskTheBackendAndWaitForTheChangeToBeStored) {
    EXPECT_EQ(Rank(), 1);
    EXPECT_EQ(Await(service->UpgradeRankAsync(Node)), Success);
    EXPECT_EQ(Rank(), 2) << "the backend's change is in the store when the answer comes";
    EXPECT_EQ(Await(service->DowngradeRankAsync(Node)), Success);
    EXPECT_EQ(Rank(), 1);
    // One entry for each step: the stored change is announced once, not a second time for the
    // backend's answer.
    EXPECT_EQ(changes->Ranks, (std::vector{2, 1}));

    const auto& upgrades = backend.Calls(Wire::GoodsPackGlobalMapService::UpgradeNodeRank);
    // Stops the test if the call is missing, as the lines below index the list.
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0].Path, UpgradePath);
    // `08` and `10` are the protobuf tags of fields 1 and 2 as varints (1 * 8 and 2 * 8, in hex),
    // each followed by its value.
    EXPECT_EQ(Testing::Hex(upgrades[0].Request), UpgradeOfNode5AtTier2);
    const auto& downgrades = backend.Calls(Wire::GoodsPackGlobalMapService::DowngradeNodeRank);
    ASSERT_EQ(downgrades.size(), 1u);
    EXPECT_EQ(downgrades[0].Path, DowngradePath);
    // A lowering sends the node alone, without a tier.
    EXPECT_EQ(Testing::Hex(downgrades[0].Request), DowngradeOfNode5);
}

TEST_F(OnlineNodeRanks, PassOnARefusalAndAnnounceNothing) {
    // Statuses beyond a lack of gold are tried too, so the answer has to be the backend's and not
    // a guess from what the player holds.
    for (const auto status : {meta::goodspack::shared::NoCurrency, meta::goodspack::shared::NoResources,
                              meta::goodspack::shared::InvalidArguments, meta::goodspack::shared::Uninitialized}) {
        Refusal = status;
        // The contract and the rules have an enum each, so they are compared as numbers: the two
        // must number their statuses alike.
        EXPECT_EQ(static_cast<int>(Await(service->UpgradeRankAsync(Node))), static_cast<int>(status));
    }
    // Gives a late change time to arrive before the ranks on both sides are found unmoved.
    Settle();
    EXPECT_EQ(Rank(), 1);
    EXPECT_EQ(Server().Get<State::GlobalMapState>(user)->NodeStates.At(Node).Rank, 1);
    EXPECT_TRUE(changes->Ranks.empty());
}

TEST_F(OnlineNodeRanks, RaiseAFreeRankThroughTheEventQueue) {
    store->Dispatch(Model::AllCraftRecipesFreeChangedEvent{.IsFree = true});
    EXPECT_EQ(Await(service->UpgradeRankAsync(Node)), Success);
    // Already 2 in the client's store before `Settle`; the server is read only after it, once the
    // queued change has had time to get there.
    EXPECT_EQ(Rank(), 2);
    Settle();
    EXPECT_EQ(Server().Get<State::GlobalMapState>(user)->NodeStates.At(Node).Rank, 2);
    // The server's rank moved without a call to `UpgradeNodeRank`, whose handler would have raised
    // it a step further.
    EXPECT_TRUE(backend.Calls(Wire::GoodsPackGlobalMapService::UpgradeNodeRank).empty());
}

} // namespace
} // namespace Orvane::Client::GlobalMap
