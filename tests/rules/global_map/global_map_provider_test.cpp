/*
 * Builds the map provider from node, maze and biome registries and checks the lookups between
 * nodes and locations. The links are worked out in the constructor, so conflicting data fails
 * there and not at a later lookup.
 */
#include <gtest/gtest.h>

#include "platform/base/exception.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/maze/maze_registry.h"
#include "support/configuration/registries.h"

namespace Orvane::Rules {
namespace {

using Core::GlobalMapNodeId;
using Core::LocationId;

// Location 50 serves two sizes of one biome, which is accepted because both lead to maze node 9.
Ref<GlobalMapProvider> MapOf(std::string_view nodes) {
    return MakeRef<GlobalMapProvider>(
        Testing::MakeRegistry<GlobalMapNodeRegistry>(nodes),
        Testing::MakeSingletonRegistry<MazeRegistry>(R"({"GlobalMapNodeId": 9})"),
        Testing::MakeRegistry<MazeBiomLocationsRegistry>(
            R"({"1": {"SmallLocationId": 50, "MediumLocationId": 50, "BigLocationId": 51}})"));
}

TEST(GlobalMapProvider, MapsTheLocationsOfEveryRankAndOfTheMaze) {
    const auto map = MapOf(R"({
        "1": {"LocationByRank": {"DefaultValue": 1754512197, "Intervals": [
            {"Interval": {"IncludeStartIndex": 1, "ExcludeEndIndex": 4}, "Value": 11},
            {"Interval": {"IncludeStartIndex": 4, "ExcludeEndIndex": 8}, "Value": 12}]}},
        "2": {"AlwaysDisabled": true, "LocationByRank": {"DefaultValue": 11}}})");

    // The interval values make up the list, without the default. Node 2 is always disabled, so its
    // claim on 11 does not clash with node 1.
    EXPECT_EQ(map->NodeToLocationIds().At(GlobalMapNodeId(1)), (std::vector{LocationId(11), LocationId(12)}));
    // Location 11 covers ranks 1 to 3, as the end is excluded, so rank 6 is brought down to 3.
    // Location 12 starts at 4, and rank 2 gives 0.
    EXPECT_EQ(map->GetSelectedLocationRank(GlobalMapNodeId(1), LocationId(11), 6), 3);
    EXPECT_EQ(map->GetSelectedLocationRank(GlobalMapNodeId(1), LocationId(12), 2), 0);
    EXPECT_EQ(map->GetGlobalMapNodeByLocationId(LocationId(51)), GlobalMapNodeId(9));
    // Maze locations lead to node 9, but the node does not list them in return.
    EXPECT_TRUE(map->GetLocationIdsByGlobalMapNode(GlobalMapNodeId(9)).empty());
    EXPECT_FALSE(map->TryGetGlobalMapNodeByLocationId(LocationNone));
}

TEST(GlobalMapProvider, RefusesALocationThatIsClaimedTwice) {
    // Location 50 already belongs to the maze node.
    EXPECT_THROW(MapOf(R"({"1": {"LocationByRank": {"DefaultValue": 50}}})"), ArgumentException);
}

} // namespace

} // namespace Orvane::Rules
