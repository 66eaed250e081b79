/*
 * Checks what entering a location does: the tier and rank of the place and of the match become
 * readable from the fixture's group, and an entrance fee waiting in the store is taken from the
 * player's items. Enter defines the optional ticket and the location in a new game group before it
 * spawns the two controllers there.
 */
#include "client/location_entry/location_data_controller.h"
#include "client/location_entry/location_paid_entrance_controller.h"
#include "core/container/static_group.h"
#include "rules/maze/maze_registry.h"
#include "support/configuration/registries.h"
#include "support/player_items/test_player.h"
#include "support/scripted_map/scripted_map.h"
#include "support/time/test_time.h"

namespace Orvane::Client {
namespace {

constexpr Core::LocationId OnTheMap{1};
constexpr Core::LocationId InTheMaze{2};
constexpr Core::LocationId Nowhere{3};

struct LocationEntry : Testing::PlayerItemsTest {
    LocationEntry() {
        DefineNew<Rules::GlobalMapProvider>(
            Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>(R"({"1": {"LocationByRank": {"DefaultValue": 1}}})"),
            Testing::MakeSingletonRegistry<Rules::MazeRegistry>(),
            Testing::MakeRegistry<Rules::MazeBiomLocationsRegistry>(R"({"1": {"BigLocationId": 2}})"));
        DefineNew<Testing::ScriptedMap>(InTheMaze);
        DefineNew<Testing::TestTime>();
        store->Dispatch(State::PlayerCurrentLocationChangedEvent{});
    }

    // Without a rank no ticket is defined, and the location's own tier and rank serve for the
    // match too.
    Handle<GameGroup> Enter(Core::LocationId location, std::optional<std::uint16_t> ticketRank = {}) {
        const auto game = Add<GameGroup>();
        if (ticketRank) {
            game->Define(Model::BattleTicket{.LocationTier = 4, .LocationRank = *ticketRank});
        }
        game->Define(MakeRef<Model::CurrentLocationId>(location));
        game->Define(Model::LoadCompleted::Instance());
        Spawn<LocationDataController>(game);
        Spawn<LocationPaidEntranceController>(game);
        return game;
    }
};

// The numbers are tier, rank, location tier and location rank. On the map, ticket rank 8 replaces
// the node's 3 while 6 leaves it; a place in neither registry takes the ticket's 4 and 5, or zeros
// without one.
TEST_F(LocationEntry, TheRankIsTheNodesUnlessTheMatchImposesItsOwn) {
    const struct {
        Core::LocationId Location;
        std::optional<std::uint16_t> TicketRank;
        std::array<int, 4> Expected;
    } cases[] = {
        {OnTheMap, 8, {2, 8, 4, 8}},  {OnTheMap, 6, {2, 3, 4, 6}}, {OnTheMap, {}, {2, 3, 2, 3}},
        {InTheMaze, 1, {2, 1, 4, 1}}, {Nowhere, 5, {4, 5, 4, 5}},  {Nowhere, {}, {0, 0, 0, 0}},
    };
    for (const auto& [location, ticketRank, expected] : cases) {
        const auto game = Enter(location, ticketRank);
        const auto data = group->Cast<Model::ILocationDataProvider>();
        EXPECT_EQ((std::array<int, 4>{data->Tier, data->Rank, data->LocationTier, data->LocationRank}), expected);
        // The data leaves with its game, so the next case cannot read this one's.
        game->Owner().DestroyNow();
        EXPECT_FALSE(group->Cast<Model::ILocationDataProvider>());
    }
}

TEST_F(LocationEntry, AFeeIsChargedOnceAndStaysOwedByWhoeverLacksIt) {
    player.Put(Testing::InPocket(0), Testing::ItemOf("ore", 5));
    store->Dispatch(State::SetEntranceFeeEvent{.Id = OnTheMap, .Price = {Testing::ItemIdOf("ore"), 2}});
    store->Dispatch(State::SetMazeEntranceFeeEvent{.Price = {Testing::ItemIdOf("ore"), 4}});
    // The first entry pays 2 of 5 ore, the second owes nothing more, and the maze's 4 is beyond
    // the 3 left, so nothing is taken.
    for (const Core::LocationId location : {OnTheMap, OnTheMap, InTheMaze}) {
        Enter(location)->Owner().DestroyNow();
        EXPECT_EQ(player.Count("ore"), 3u);
    }

    player.Put(Testing::InPocket(1), Testing::ItemOf("ore", 1));
    // The extra ore makes 4 over two pockets, which pays the fee still owed and clears it.
    Enter(InTheMaze);
    EXPECT_EQ(player.Count("ore"), 0u);
    EXPECT_FALSE(store->Get<State::LocationEnterPriceState>()->MazeLocationEnterPrice);
}

} // namespace

} // namespace Orvane::Client
