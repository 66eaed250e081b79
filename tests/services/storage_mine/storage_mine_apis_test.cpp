/*
 * Covers opening a storage mine in two ways: through the backend, where the wire bytes, the
 * answer's conversion and the handling of overlapping or failed calls matter, and through the
 * embedded implementation, which rolls the loot from local registries and the player's state. Both
 * give the same result type, with an error, rewards, a price and the altars used. The embedded
 * tests also show that opening only reports price and loot, and leaves the player's items as they
 * were.
 */
#include <gtest/gtest.h>

#include "configuration/core/generator_registries.h"
#include "rules/battle/mine_registry.h"
#include "rules/exchange/config/altar_desires_registry.h"
#include "rules/items/item_creation_service.h"
#include "rules/locations/modifiers/location_modifier_activator.h"
#include "rules/locations/modifiers/location_modifier_generation_service.h"
#include "rules/maze/maze_registry.h"
#include "services/contracts/meta.mine.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "services/storage_mine/storage_mine_apis.h"
#include "state/player/player_location_state.h"
#include "state/rewards/altars_state.h"
#include "support/backend/backend_test_fixture.h"
#include "support/backend/test_backend.h"
#include "support/backend/wire_bytes.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"
#include "support/location_rules/location_rules.h"
#include "support/player_items/test_player.h"
#include "support/time/test_time.h"

namespace Orvane::Services {
namespace {

namespace Wire = meta::goodspack::public_;
using Rules::StorageMineOpenError;
using Rules::StorageMineOpenResult;
using Testing::Encoded;

// Written from the backend's table, not from the contract, which the test backend shares.
TEST(StorageMineContract, KeepsItsPathAndItsFieldNumbers) {
    EXPECT_EQ(std::string_view(Wire::StorageMinePublicService::OpenMine.Path),
              "/meta.goodspack.public.StorageMinePublicService/OpenMine");
    // The three request fields are zigzag varints: -3 becomes 5, 2 becomes 4 and 7 becomes 14,
    // written 0e. The bytes 08, 10 and 18 before them are the tags of fields 1, 2 and 3.
    EXPECT_EQ(Encoded<Wire::MineOpenRequest>("id: -3 tier: 2 rank: 7"), "08 05 10 04 18 0e");
    // Here the numbers are plain varints, so id 5 stays 05. The tag 12 and length 04 open a
    // reward, 1a 04 a cost item, and 22 01 09 is the altar list, packed into one byte of content.
    EXPECT_EQ(
        Encoded<Wire::MineOpenResponse>("error: 1 rewards { id: 5 count: 2 } cost { id: 6 count: 1 } usedAltars: 9"),
        "08 01 12 04 08 05 10 02 1a 04 08 06 10 01 22 01 09");
}

// The connector must be in the container before the API is built, since the API reaches the test
// backend through it.
struct OnlineStorageMine : Testing::BackendTest {
    OnlineStorageMine() {
        group->Define(connector);
        api = Build<StorageMineApiGrpc>();
    }

    Ref<StorageMineApiGrpc> api;
};

TEST_F(OnlineStorageMine, ReadsTheBackendsAnswerAndSendsASecondOpenNowhere) {
    Wire::MineOpenResponse response;
    *response.add_rewards() = Converter::Convert(State::Item{.Id = Core::ItemId(5), .Count = 2, .Rank = 1});
    *response.add_cost() = Converter::Convert(State::Item{.Id = Core::ItemId(6), .Count = 3, .Rank = 4});
    response.add_usedaltars(9);
    response.add_usedaltars(4);
    backend.Answer(Wire::StorageMinePublicService::OpenMine, response);
    // Both calls start before any frame is stepped, so the first is still waiting when the second
    // arrives. The second then completes at once with an error instead of queueing or sharing the
    // first one's answer.
    const Task<StorageMineOpenResult> first = api->OpenAsync(Core::MineId(-3), 2, 7);
    const Task<StorageMineOpenResult> second = api->OpenAsync(Core::MineId(-3), 2, 7);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result().Error, StorageMineOpenError::TooManyRequests);

    const StorageMineOpenResult result = Await(first);
    EXPECT_EQ(result.Error, StorageMineOpenError::None);
    EXPECT_EQ(result.Rewards, (State::ItemList{{.Id = Core::ItemId(5), .Count = 2, .Rank = 1}}));
    // The price keeps only id and count: the rank 4 set on the cost item is dropped, while the
    // reward above keeps its rank 1.
    EXPECT_EQ(result.OpenCost, (std::vector<Configuration::ItemPrice>{{Core::ItemId(6), 3}}));
    EXPECT_EQ(result.UsedAltars, (std::vector<Core::AltarId>{Core::AltarId(9), Core::AltarId(4)}));
    // One recorded call proves that the refused open never reached the backend.
    EXPECT_EQ(backend.Calls(Wire::StorageMinePublicService::OpenMine).size(), 1u);
    const Wire::MineOpenRequest& request = backend.LastRequest(Wire::StorageMinePublicService::OpenMine);
    EXPECT_EQ(request.id(), -3);
    EXPECT_EQ(request.tier(), 2);
    EXPECT_EQ(request.rank(), 7);
}

TEST_F(OnlineStorageMine, AnErrorOfTheBackendComesBackAndAFailedCallLetsTheNextOneGo) {
    backend.Answer(Wire::StorageMinePublicService::OpenMine, Testing::MessageFrom<Wire::MineOpenResponse>("error: 7"));
    const StorageMineOpenResult refused = Await(api->OpenAsync(Core::MineId(1), 0, 0));
    // The number 7 passes through unchanged, so a caller can meet an error value other than the
    // ones named in these tests.
    EXPECT_EQ(static_cast<int>(refused.Error), 7);
    EXPECT_TRUE(refused.UsedAltars.empty());

    backend.Fail(Wire::StorageMinePublicService::OpenMine, StatusCode::Internal, "down");
    {
        // The expected warning is scoped to this block, so it covers the failing call and nothing
        // after it.
        const Testing::ExpectedLog failed(LogLevel::Warning, "down");
        const Task<StorageMineOpenResult> broken = api->OpenAsync(Core::MineId(1), 0, 0);
        // Stepping until the task completes leaves the fault on the task, where the next two
        // checks read it.
        StepUntil([&] { return broken.IsCompleted(); });
        EXPECT_TRUE(broken.IsFaulted());
        EXPECT_TRUE(broken.Error());
    }
    backend.Restore(Wire::StorageMinePublicService::OpenMine);
    backend.Answer(Wire::StorageMinePublicService::OpenMine, Testing::MessageFrom<Wire::MineOpenResponse>("error: 1"));
    // Getting NotEnough rather than TooManyRequests shows that a faulted call also releases the
    // guard against overlapping opens.
    EXPECT_EQ(Await(api->OpenAsync(Core::MineId(1), 0, 0)).Error, StorageMineOpenError::NotEnough);
}

// A storage mine of ore that costs two keys, in a location without modifiers, for a player who owns nothing.
struct EmbeddedStorageMine : Testing::ContainerTest {
    // The mine's loot is found by a chain: mine 4 names generator group 1, its tier 1 names
    // generator 1, and that yields 14 ore in one iteration. The tests therefore open with tier 1.
    // The API is built last, when the registries and states it may ask for are in place.
    EmbeddedStorageMine() {
        player.DefineIn(*group);
        group->Define(Testing::MakeSingletonRegistry<Rules::MazeRegistry>(R"({"FloorToBioms": []})"));
        group->Define(MakeRef<Rules::MazeBiomLocationsRegistry>());
        Testing::DefineLocationRuleInputs(*group);
        Install(&Rules::LocationModifierActivator::Install);
        DefineNew<Rules::ItemCreationService>(std::vector<Ref<Rules::IItemEnchanter>>());
        DefineNew<Rules::AltarDesiresRegistry>();
        group->Define(MakeRef<Testing::TestTime>());
        const std::string ore = std::to_string(Testing::ItemIdOf("ore").Value);
        // The potion plays the part of the key. Its id is looked up by name and spliced into the
        // JSON, so the test does not depend on a fixed number.
        const std::string key = std::to_string(Testing::ItemIdOf("potion").Value);
        Configure<Rules::MineRegistry>(R"({"4": {"ContainerType": "StorageMine", "GeneratorGroupId": 1,
            "InteractionConfig": {"interactionCostType": "Item", "CostItem": {"Id": )" +
                                       key + R"(, "Count": 2}}}})");
        Configure<Configuration::GeneratorGroupRegistry>(R"({"1": {"Tiers": [{"Tier": 1, "GeneratorId": 1}]}})");
        Configure<Configuration::GeneratorConfigRegistry>(R"({"1": {"Iterations": 1, "Items": [{"Id": )" + ore +
                                                          R"(, "Count": 14}]}})");
        store->Dispatch(InitializeState(MakeRef<State::PlayerLocationState>()),
                        InitializeState(MakeRef<State::AltarsState>()));
        api = Build<EmbeddedStorageMineApi>();
    }

    // Initialised before the constructor's body runs, which already uses it to define the player's
    // services.
    Testing::TestPlayer player{store};
    Ref<EmbeddedStorageMineApi> api;
};

TEST_F(EmbeddedStorageMine, RollsForAPlayerWhoHoldsThePriceExactlyAndChangesNothing) {
    // The player owns nothing yet, so this also shows that an unconfigured mine is reported ahead
    // of a missing price.
    EXPECT_EQ(api->Open(Core::MineId(9), 1, 0).Error, StorageMineOpenError::UnknownMine);
    player.Put(Testing::InPocket(0), Testing::ItemOf("potion", 1));
    EXPECT_EQ(api->Open(Core::MineId(4), 1, 0).Error, StorageMineOpenError::NotEnough);

    // Putting into the same pocket slot replaces the single potion: the final count is 2, not 3.
    player.Put(Testing::InPocket(0), Testing::ItemOf("potion", 2));
    const StorageMineOpenResult result = Await(api->OpenAsync(Core::MineId(4), 1, 0));
    EXPECT_EQ(result.Error, StorageMineOpenError::None);
    // Fourteen ore come in stacks of ten.
    ASSERT_EQ(result.Rewards.size(), 2u);
    EXPECT_EQ(result.Rewards[0].Id, Testing::ItemIdOf("ore"));
    EXPECT_EQ(result.Rewards[0].Count, 10u);
    EXPECT_EQ(result.Rewards[1].Count, 4u);
    EXPECT_EQ(result.OpenCost, (std::vector<Configuration::ItemPrice>{{Testing::ItemIdOf("potion"), 2}}));
    EXPECT_TRUE(result.UsedAltars.empty());
    // The price is still held and no ore has arrived, so paying and handing out the rewards fall
    // to the caller.
    EXPECT_EQ(player.Count("potion"), 2u);
    EXPECT_EQ(player.Count("ore"), 0u);
}

} // namespace
} // namespace Orvane::Services
