#include <gtest/gtest.h>

#include "core/ids/id_of_name.h"
#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/grpc/rpc_exception.h"
#include "state/containers/module.h"
#include "state/diaries/diary_events.h"
#include "state/diaries/module.h"
#include "state/global_map/global_map_state.h"
#include "state/global_map/module.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/load_handler.h"
#include "state/inventory/module.h"
#include "support/backend/backend_global_map.h"
#include "support/backend/online_store_test_fixture.h"
#include "support/backend/wire_bytes.h"
#include "support/built_content/built_content.h"
#include "support/expected_log.h"

// The test backend's node ranks as a client reaches them, by the paths and the answers' bytes of the map's goods pack
// service, on the sample game's keep: its step from rank 0 costs 20 gold, and it starts at rank 0.
namespace Orvane {
namespace {

namespace Wire = meta::goodspack::public_;

constexpr const char* UpgradePath = "/meta.goodspack.public.GoodsPackGlobalMapService/UpgradeNodeRank";
constexpr const char* DowngradePath = "/meta.goodspack.public.GoodsPackGlobalMapService/DowngradeNodeRank";

const Core::GlobalMapNodeId Keep = Core::IdOf<Core::GlobalMapNodeId>("sunken_keep");

struct BackendNodeRanks : Testing::OnlineStoreTest {
    BackendNodeRanks() {
        TypeRegistry::AddModule("orvane.state.containers", &State::RegisterContainerStateTypes);
        TypeRegistry::AddModule("orvane.state.inventory", &State::RegisterInventoryStateTypes);
        TypeRegistry::AddModule("orvane.state.global_map", &State::RegisterGlobalMapStateTypes);
        TypeRegistry::AddModule("orvane.state.diaries", &State::RegisterDiaryStateTypes);
        StartOnline();
        Testing::MountBuiltContent();
        Server().Change(user, State::PlayerInventoryLoadHandler().GetCreateEvents());
        Server().Change(user, {State::NodeInitEvent{.NodeId = Keep, .IsEnabled = true}});
        backend.Get<Testing::BackendGlobalMap>();
    }

    // The answer's bytes: field 1 the status, Success 1, NoCurrency 2, NoResources 3, InvalidArguments 4.
    std::string Raise(int tier, Core::GlobalMapNodeId node = Keep) {
        Wire::UpgradeNodeRankRequest request; // field 1 the node (sint32), 2 the tier
        request.set_nodeid(node.Value);
        request.set_tier(static_cast<std::uint32_t>(tier));
        return Testing::Hex(
            Await(connector->Call(
                      Services::UnaryMethod<Wire::UpgradeNodeRankRequest, Wire::UpgradeNodeRankResponse>{{UpgradePath}},
                      request))
                .SerializeAsString());
    }
    std::string Lower() {
        Wire::DowngradeNodeRankRequest request; // field 1 the node
        request.set_nodeid(Keep.Value);
        return Testing::Hex(
            Await(connector->Call(
                      Services::UnaryMethod<Wire::DowngradeNodeRankRequest, Wire::DowngradeNodeRankResponse>{
                          {DowngradePath}},
                      request))
                .SerializeAsString());
    }
    int Rank(Core::GlobalMapNodeId node = Keep) {
        return Server().Get<State::GlobalMapState>(user)->NodeStates.At(node).Rank;
    }
    std::uint32_t Gold() {
        return Server().Get<State::CurrencyState>(user)->Currency.GetOrDefault(Core::IdOf<Core::ItemId>("gold"));
    }
};

// A refusal changes nothing; a step up takes its price once; a step down gives nothing back and stops at the start.
TEST_F(BackendNodeRanks, ARankIsRaisedForItsPriceAndLoweredToItsStart) {
    const std::uint32_t gold = Gold();
    Server().Change(user, {State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"),
                                                             .Delta = 19 - static_cast<int>(gold)}});
    EXPECT_EQ(Raise(0), "08 02") << "19 gold of 20";
    EXPECT_EQ(Rank(), 0);
    EXPECT_EQ(Gold(), 19u);
    Server().Change(user, {State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 1}});
    EXPECT_EQ(Raise(0), "08 01");
    EXPECT_EQ(Rank(), 1);
    EXPECT_EQ(Gold(), 0u);
    EXPECT_EQ(Raise(0), "08 03") << "the step from rank 1 asks for bones too";
    EXPECT_EQ(Lower(), "08 01");
    EXPECT_EQ(Rank(), 0);
    EXPECT_EQ(Gold(), 0u) << "a step down gives nothing back";
    EXPECT_EQ(Lower(), "08 04") << "below the start";
    EXPECT_EQ(backend.Get<Testing::BackendGlobalMap>().Raised, 1);
    EXPECT_EQ(backend.Get<Testing::BackendGlobalMap>().Lowered, 1);
    Settle();
}

// The tier sets the price: the keep's second tier asks 60 gold for its first step, the first 20. A new player has
// earned no renown for the second, so a client that names it is refused, whatever it holds.
TEST_F(BackendNodeRanks, AStepAtATierThePlayerHasNotEarnedIsRefused) {
    const std::uint32_t gold = Gold();
    Server().Change(user, {State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"),
                                                             .Delta = 60 - static_cast<int>(gold)}});
    for (const int tier : {1, 2, 255}) {
        EXPECT_EQ(Raise(tier), "08 04") << "tier " << tier;
    }
    EXPECT_EQ(Rank(), 0);
    EXPECT_EQ(Gold(), 60u);
    EXPECT_EQ(Raise(0), "08 01") << "the tier that the backend works out";
    EXPECT_EQ(Gold(), 40u);
    EXPECT_EQ(backend.Get<Testing::BackendGlobalMap>().Raised, 1);
    Settle();
}

// The crypt's step from rank 3 asks the wardens' favour at level 1 as well as its price. A player without it is refused
// before the price is looked at, and keeps what he holds; once earned, the step goes on to its price (2 crystals,
// which he lacks).
TEST_F(BackendNodeRanks, AStepWhoseRenownThePlayerHasNotEarnedIsRefused) {
    const Core::GlobalMapNodeId crypt = Core::IdOf<Core::GlobalMapNodeId>("hollow_crypt");
    Server().Change(user, {State::NodeInitEvent{.NodeId = crypt, .StartRank = 3, .IsEnabled = true}});
    const std::uint32_t gold = Gold();
    Server().Change(user, {State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"),
                                                             .Delta = 500 - static_cast<int>(gold)}});
    EXPECT_EQ(Raise(0, crypt), "08 04") << "no renown with the wardens";
    EXPECT_EQ(Rank(crypt), 3);
    EXPECT_EQ(Gold(), 500u);
    Server().Change(user, {State::DiaryStageIndexChangedEvent{.DiaryId = Core::IdOf<Core::DiaryId>("wardens_diary"),
                                                              .StageIndexDelta = 1}});
    EXPECT_EQ(Raise(0, crypt), "08 03") << "the wardens' favour earned, the crystals still lacking";
    EXPECT_EQ(Rank(crypt), 3);
    EXPECT_EQ(Gold(), 500u);
    EXPECT_EQ(backend.Get<Testing::BackendGlobalMap>().Raised, 0);
    Settle();
}

// The client stores the map's unlocks itself, and the backend holds them to the renown that each node asks, as it holds
// the player's diaries. The watchtower asks the wardens' favour at level 1: its unlock batch, sent without the favour,
// is refused with "ACLReject", and nothing of it is stored, not the crypt that the batch reveals either; the refusal is
// fatal to the client, as every refused change is. The town asks no renown and is unlocked freely.
TEST_F(BackendNodeRanks, ANodeUnlockedWithoutTheRenownItAsksIsRefusedWithNothingStored) {
    const Core::GlobalMapNodeId tower = Core::IdOf<Core::GlobalMapNodeId>("old_watchtower");
    const Core::GlobalMapNodeId crypt = Core::IdOf<Core::GlobalMapNodeId>("hollow_crypt");
    const Core::GlobalMapNodeId town = Core::IdOf<Core::GlobalMapNodeId>("greywatch_market");
    Server().Change(user, {State::NodeInitEvent{.NodeId = tower, .StartRank = 1, .IsLocked = true, .IsEnabled = true},
                           State::NodeInitEvent{.NodeId = town, .IsLocked = true, .IsEnabled = true}});
    Settle();
    Await(store->DispatchAsync({State::NodeUnlockedEvent{.NodeId = town}}));
    Settle();
    EXPECT_FALSE(Server().Get<State::GlobalMapState>(user)->NodeStates.At(town).IsLocked);
    const std::uint64_t revision = Server().Revision<State::GlobalMapState>(user);

    const Testing::ExpectedLog refused(LogLevel::Error, "GrpcValidationException: 4100");
    store->Dispatch(State::NodeUnlockedEvent{.NodeId = tower}, State::NodeEnabledEvent{.NodeId = crypt});
    StepSeconds(1);
    const State::GlobalMapState& held = *Server().Get<State::GlobalMapState>(user);
    EXPECT_TRUE(held.NodeStates.At(tower).IsLocked);
    EXPECT_FALSE(held.NodeStates.Contains(crypt)) << "the rest of the refused batch was stored";
    EXPECT_EQ(Server().Revision<State::GlobalMapState>(user), revision);
    EXPECT_EQ(Server().Refused, 1);
    ASSERT_EQ(fatalErrors->Reported.size(), 1u);
    try {
        std::rethrow_exception(fatalErrors->Reported[0]);
    } catch (const Services::GrpcValidationException& refusal) {
        EXPECT_EQ(refusal.ErrorCode, "4100");
    }
}

// Once the backend holds the wardens' favour, the same batch is stored whole.
TEST_F(BackendNodeRanks, ANodeIsUnlockedOnceTheBackendHoldsTheRenownItAsks) {
    const Core::GlobalMapNodeId tower = Core::IdOf<Core::GlobalMapNodeId>("old_watchtower");
    const Core::GlobalMapNodeId crypt = Core::IdOf<Core::GlobalMapNodeId>("hollow_crypt");
    Server().Change(user, {State::NodeInitEvent{.NodeId = tower, .StartRank = 1, .IsLocked = true, .IsEnabled = true}});
    Server().Change(user, {State::DiaryStageIndexChangedEvent{.DiaryId = Core::IdOf<Core::DiaryId>("wardens_diary"),
                                                              .StageIndexDelta = 1}});
    Settle();
    store->Dispatch(State::NodeUnlockedEvent{.NodeId = tower}, State::NodeEnabledEvent{.NodeId = crypt});
    Settle();
    const State::GlobalMapState& held = *Server().Get<State::GlobalMapState>(user);
    EXPECT_FALSE(held.NodeStates.At(tower).IsLocked);
    EXPECT_TRUE(held.NodeStates.At(crypt).IsEnabled);
    EXPECT_EQ(Server().Refused, 0);
    EXPECT_TRUE(fatalErrors->Reported.empty());
}

} // namespace
} // namespace Orvane
