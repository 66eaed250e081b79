/*
 * Puts the player in a location that counts as maze and checks that durability loss is off until
 * that location is recorded as the place of death. The same provider is asked before and after, so
 * it has to read the player state at the time of the call.
 */
#include "rules/durability/durability_lose_provider.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane {
namespace {

// Every location is maze here, which leaves the recorded death as the one thing that changes the
// answer.
struct AllMaze final : Rules::IMazeLocationsService {
    bool IsMazeLocation(Core::LocationId) const override { return true; }
    Rules::MazeStage GetLocationStage(Core::LocationId) const override { return {}; }
};

struct DurabilityLoss : Testing::ContainerTest {};

TEST_F(DurabilityLoss, IsOffInTheMazeUnlessTheDeathWasRecorded) {
    const Core::LocationId wilds(1);
    DefineNew<AllMaze>();
    group->Define(Testing::MakeRegistry<Rules::LocationRegistry>(R"({"1": {}})"));
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = wilds},
                    InitializeState::Of<State::PlayerState>());
    const auto provider = Build<Rules::DurabilityLoseProvider>();
    EXPECT_FALSE(provider->IsDurabilityLoseActive());

    store->Get<State::PlayerState>()->PlayerDeathLocationId = wilds;
    EXPECT_TRUE(provider->IsDurabilityLoseActive());
}

} // namespace
} // namespace Orvane
