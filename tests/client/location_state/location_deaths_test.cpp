#include <vector>

#include <gtest/gtest.h>

#include "battle/core/units/unit_tags.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "client/location_state/location_state_provider_activator.h"
#include "platform/content/catalog.h"
#include "rules/locations/room_config.h"
#include "state/locations/locations_state.h"
#include "support/configuration/registries.h"
#include "support/shown_location/shown_location.h"

namespace Orvane::Client::LocationState {
namespace {

// The yard as the client shows it, seen before and played solo, so that its deaths go to stored state; its one room
// is open and holds one unit.
struct LocationDeaths : Testing::ShownLocationTest {
    LocationDeaths() {
        Catalog::Get().AddFile("test/dummy_visual.blueprint", R"(<Object name="DummyVisual"/>)");
        Configure<Battle::UnitVisualRegistry>(R"({"1": {"Visual": "test/dummy_visual"}})");
        YardEntry.Rooms = {Testing::ReadEntry<Rules::RoomConfig>(
            R"({"Id": 1, "Spawners": [{"InstanceId": 7, "UnitId": 1, "Position": {"z": 9}}]})")};
        store->Dispatch(InitializeState(MakeRef<State::LocationsState>()));
        store->Dispatch(State::LocationResetEvent{.LocationId = Yard});
        const auto locations = store->Get<State::LocationsState>();
        group->Define(MakeRef<LocationSpawnRestriction>(
            Ref<const State::LocationState>(&locations->Locations.At(Yard), locations.Get())));
    }

    const State::LocationState& Stored() const { return store->Get<State::LocationsState>()->Locations.At(Yard); }
};

TEST_F(LocationDeaths, OnlyAUnitOfASpawnerIsKeptFromComingBackAndThePlayersDeathIsNotStored) {
    Enter();
    StepFor(0.5);
    const std::vector<Ecs::Entity> enemies =
        Ecs::Query<Ecs::With<Battle::UnitTag>, Ecs::Without<Battle::Player>>(World()).Entities();
    ASSERT_EQ(enemies.size(), 1U);
    Kill(enemies[0]);
    EXPECT_EQ(Stored().KilledUnits, (OrderedSet<int>{7}));

    // The player's group is numbered after its relay id, which a spawner of the location may carry as well.
    Kill(PlayerUnit());
    StepFor(0.5);
    EXPECT_EQ(Stored().KilledUnits, (OrderedSet<int>{7}));
}

} // namespace
} // namespace Orvane::Client::LocationState
