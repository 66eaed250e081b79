/*
 * Checks how maze floor rewards grow, how a run's time is judged and recorded, which locations a
 * floor draws from and how a set of locations is encoded. Registries are read from inline JSON, so
 * the expected numbers can be worked out from the text beside them. The completion test goes
 * through a store, where a run is judged against the progress left by the runs before it.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/store/store.h"
#include "platform/base/types/registry.h"
#include "rules/maze/maze_completion_utils.h"
#include "rules/maze/maze_floor_rewards_registry.h"
#include "rules/maze/maze_locations_provider.h"
#include "rules/maze/maze_locations_set.h"
#include "rules/maze/module.h"
#include "support/configuration/registries.h"
#include "support/relay/wire.h"

namespace Orvane::Rules {
namespace {

using Core::LocationId;
using Testing::ReadEntry;

TEST(MazeRewards, GrowFloorByFloor) {
    // The step between floors is itself a progression that starts at 10 and grows by 5, hence 10 +
    // 15 + 20 on top of 100 at index 3. A Period of 3 gives the rare item to the third floor,
    // index 2, and not to index 3.
    const auto floors = ReadEntry<MazeFloorRewardsEntry>(R"({
        "ExperienceReward": {"BaseValue": 100,
            "DeltaProgression": {"BaseValue": 10, "Progression": {"IncreaseFrequency": 1, "IncreaseCoefficient": 5}}},
        "CommonReward": {"ItemId": 1, "Progression": {"BaseValue": 4}},
        "RareReward": {"ItemId": 2, "Progression": {"BaseValue": 1, "Period": 3}}})")
                            .GetSource(4);
    EXPECT_EQ(floors[0].Experience, 100);
    EXPECT_EQ(floors[3].Experience, 100 + 10 + 15 + 20);
    EXPECT_EQ(floors[3].CommonReward, (State::Item{Core::ItemId(1), 4}));
    EXPECT_EQ(floors[2].RareReward, (State::Item{Core::ItemId(2), 1}));
    EXPECT_FALSE(floors[3].RareReward);
}

TEST(MazeCompletion, OpensOnlyTheNextFloorAndRecordsEveryBetterTime) {
    using namespace MazeCompletionUtils;
    const auto maze = ReadEntry<MazeEntry>(R"({"TimerParameters": {"DefaultValue": {"FloorTotalTimeSeconds": 60}}})");
    const auto store = MakeRef<Store>();
    const auto progress = store->Get<State::MazeProgressState>();
    const auto run = [&](std::uint16_t floor, float duration) {
        // The result must be worked out before the dispatch, while progress still holds the old
        // record and opened floor.
        const MazeFloorCompletionResult result = CalculateResult(floor, duration, maze, *progress);
        store->Dispatch(GetStoreEventsByResult(floor, duration, result));
        return std::tuple(result.IsSuccess, progress->OpenedFloorIndex, progress->FloorToRecord.At(floor));
    };
    // A run over the 60 second limit opens nothing but still sets the first record. Exactly 60
    // succeeds, and the later 50 does not replace 40.
    EXPECT_EQ(run(0, 70), std::tuple(false, 0, 70));
    EXPECT_EQ(run(0, 60), std::tuple(true, 1, 60));
    EXPECT_EQ(run(0, 40), std::tuple(true, 1, 40));
    EXPECT_EQ(run(0, 50), std::tuple(true, 1, 40));

    const auto floor = MakeRef<MazeFloorState>(0, 3);
    floor->StartTimer(100);
    floor->ChangePauseDuration(20);
    floor->ChangePenaltyDuration(5);
    // 160 - 100 = 60 seconds passed; less 20 paused and plus 5 of penalty makes 45.
    EXPECT_EQ(CalculateDuration(*floor, 160), 45);
}

TEST(MazeLocations, ComeFromEveryBiomeOpenedSoFar) {
    // The entries are not in floor order and one has no biomes. Floor 9 has only biome 1, opened
    // at floor 2; floor 10 adds biome 2 and keeps biome 1.
    const auto maze = Testing::MakeSingletonRegistry<MazeRegistry>(R"({"FloorToBioms": [
        {"FloorIndex": 10, "Bioms": [2]}, {"FloorIndex": 1}, {"FloorIndex": 2, "Bioms": [1]}]})");
    const auto bioms = Testing::MakeRegistry<MazeBiomLocationsRegistry>(R"({
        "1": {"SmallLocationId": 11, "MediumLocationId": 12, "BigLocationId": 21},
        "2": {"SmallLocationId": 21, "MediumLocationId": 22, "BigLocationId": 23}})");
    const auto provider =
        MakeRef<MazeLocationsProvider>(MakeRef<ConfigRegistryProvider<MazeRegistry>>(maze),
                                       MakeRef<ConfigRegistryProvider<MazeBiomLocationsRegistry>>(bioms));
    ASSERT_TRUE(provider->InitializeAsync().IsCompleted());

    EXPECT_TRUE(provider->GetLocations(0).empty());
    EXPECT_TRUE(provider->GetLocations(1).empty());
    EXPECT_EQ(provider->GetLocations(9), (std::vector{LocationId(11), LocationId(12), LocationId(21)}));
    std::set<int> mediums;
    // The choice between biomes varies from call to call, so many draws are collected until both
    // medium locations have turned up.
    for (int draw = 0; draw < 50; ++draw) {
        mediums.insert(provider->GetLocations(10).at(1).Value);
    }
    EXPECT_EQ(mediums, (std::set{12, 22}));

    const auto service = MakeRef<MazeLocationsService>(provider);
    // Location 21 is the big one of biome 1 and the small one of biome 2; Small is what must be
    // reported.
    EXPECT_EQ(service->GetLocationStage(LocationId(21)), MazeStage::Small);
    EXPECT_EQ(service->GetLocationStage(LocationId(23)), MazeStage::Big);
    EXPECT_EQ(service->GetLocationStage(LocationId(5)), MazeStage::None);
    EXPECT_FALSE(service->IsMazeLocation(LocationId(5)));
}

TEST(MazeLocations, TravelAsThreeIds) {
    TypeRegistry::AddModule("maze", &RegisterMazeRuleTypes);
    const std::vector stages{LocationId(1), LocationId(2), LocationId(-1)};
    // Each id takes four bytes, highest byte first, and -1 becomes all ones.
    EXPECT_EQ(Testing::Encoded(*Relay::CodecRegistryBuilder::Build(), MazeLocationsSet::From(stages)),
              "00 00 00 01 00 00 00 02 FF FF FF FF");
    EXPECT_THROW(MazeLocationsSet::From(std::span(stages).first(2)), ArgumentException);
}

} // namespace
} // namespace Orvane::Rules
