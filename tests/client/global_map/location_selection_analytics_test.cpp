/*
 * Checks which location id goes to analytics as the selection on the map changes. The fixture sets
 * up the states first, then the providers over a registry with a single node, and last adds the
 * controller and steps a frame so that it runs before a test begins. The tests drive it with store
 * events alone, and the fake Sent collects the ids that come out.
 */
#include <gtest/gtest.h>

#include "client/global_map/location_selection_analytics.h"
#include "model/user/session_service.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "rules/maze/maze_registry.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_state.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/reputation/open_reputation.h"
#include "support/time/test_time.h"

namespace Orvane::Client::GlobalMap {
namespace {

constexpr Core::GlobalMapNodeId Node{1};

struct Sent final : Model::IAnalytics {
    void SendEvent(const std::string& name, const Model::AnalyticsParameterMap& parameters) override {
        // Events of other names are dropped, so the size of locations counts selections only.
        if (name == "orvane_location_info") {
            EXPECT_EQ(std::get<std::string>(parameters.At("event_id")), "location_info_selected");
            locations.push_back(std::get<std::int32_t>(parameters.At("selected_location_id")));
        }
    }
    void SendLevelUp(Core::ClassId, int, const OrderedMap<std::string, std::int64_t>&) override {}
    void SendAdRevenueEvent(const Model::AdRevenueInfo&) override {}

    std::vector<int> locations;
};

struct OneSession final : Model::ISessionService {
    Core::Session GetCurrentSession() const override { return {}; }
};

struct LocationSelection : Testing::ContainerTest {
    LocationSelection() {
        DefineNew<Testing::TestTime>();
        DefineNew<Testing::OpenReputation>();
        DefineNew<Rules::AstralTideProvider>(Rules::AstralTideSeasons());
        DefineNew<Model::UserStorage>(Model::UserAuthResult());
        DefineNew<OneSession>();
        store->Dispatch(InitializeState::Of<State::PlayerClassState>(), InitializeState::Of<State::PlayerState>(),
                        InitializeState::Of<State::PlayerLocationState>(),
                        InitializeState::Of<Model::GlobalMapSelectionState>(),
                        InitializeState::Of<State::GlobalMapState>());
        // An interval includes its start and excludes its end: ranks 3 to 6 give location 30,
        // ranks 7 to 98 give 70, and the others fall back to 10.
        const auto nodes = Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>(R"({"1": {"StartTier": 1, "StartRank": 1,
            "LocationByRank": {"DefaultValue": 10, "Intervals": [{"Interval": {"IncludeStartIndex": 7, "ExcludeEndIndex": 99}, "Value": 70},
                                      {"Interval": {"IncludeStartIndex": 3, "ExcludeEndIndex": 7}, "Value": 30}]}}})");
        group->Define(nodes);
        group->Define(Testing::MakeSingletonRegistry<Rules::MazeRegistry>(R"({"GlobalMapNodeId": 9})"));
        group->Define(MakeRef<Rules::MazeBiomLocationsRegistry>());
        group->Define(Build<Rules::GlobalMapProvider>());
        group->Define(Build<Services::GlobalMapNodeDataProvider>());
        Add<LocationSelectionAnalyticsController>();
        StepFrame();
    }

    // Defined by its initializer, ahead of the constructor body, so the fake is in the container
    // before the controller is added.
    Ref<Sent> analytics = DefineNew<Sent>();
};

TEST_F(LocationSelection, ReportsTheLocationOfTheRankThatWouldBePlayed) {
    store->Dispatch(State::NodeRankChangedEvent{.NodeId = Node, .Rank = 8});
    EXPECT_TRUE(analytics->locations.empty()) << "no node is selected";
    // No rank has been picked yet, so the node's own rank 8 decides and gives 70.
    store->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = Node});
    // A picked rank wins over the node's own: 6 lies in the interval from 3 to 7 and gives 30.
    store->Dispatch(Model::GlobalMapSelectionRankChangedEvent{.NodeId = Node, .Rank = 6});
    // Selecting the same node again is reported again, still with the picked rank, hence the
    // second 30.
    store->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = Node});
    EXPECT_EQ(analytics->locations, (std::vector{70, 30, 30}));
    // An event without a node clears the selection and must not add a report.
    store->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{});
    EXPECT_EQ(analytics->locations.size(), 3u);
}

} // namespace
} // namespace Orvane::Client::GlobalMap
