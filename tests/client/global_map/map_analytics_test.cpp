/*
 * Checks the analytics lines for leaving a location and for unlocking a node's solo play. The
 * fixture dispatches the states, then spawns a game group with the controller inside it. Exits are
 * sent to that group, while the destination and the node's unlocking go through the store, so the
 * controller has to hear both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/global_map/nodes/analytics.h"
#include "client/match_flow/game_in_group_analytics_provider.h"
#include "core/container/group_component.h"
#include "model/flow/location_exit_intent_state.h"
#include "support/analytics/analytics_fixture.h"

namespace Orvane::Client::GlobalMap {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// A location's game group, as the map's analytics find it on the way out of a location.
struct MapAnalytics : Testing::AnalyticsTest {
    MapAnalytics() {
        store->Dispatch(InitializeState(MakeRef<Battle::UnitStates>()),
                        InitializeState::Of<Model::LocationExitIntentState>());
        game = Spawn<GameGroup>(group);
        Spawn<MatchFlow::GameInGroupAnalyticsProvider>(game);
        Spawn<GlobalMapAnalyticsController>(game);
        StepFrame();
    }

    Handle<GameGroup> game;
};

TEST_F(MapAnalytics, AnExitIsToldWithItsDestinationAndANodeWithItsSoloPlay) {
    // No destination has been selected yet, so this exit falls back to 0.
    game->Send(Model::ExitFromLocationFinishedEvent::Instance());
    // Must come before the second exit, whose line takes its entity_id from the destination
    // selected by then.
    store->Dispatch(Model::LocationExitIntentDestinationSelectedEvent{.DestinationLocationId = Core::LocationId{12}});
    game->Send(Model::ExitFromLocationFinishedEvent::Instance());
    store->Dispatch(State::NodeSoloModeUnlockedEvent{.NodeId = Core::GlobalMapNodeId{5}});

    // Four events give three lines, since selecting a destination writes none. The assertion stops
    // the test here, because the checks below index the lines.
    ASSERT_EQ(analytics->lines.size(), 3u);
    EXPECT_THAT(analytics->lines[0], StartsWith("orvane_location_0 "));
    EXPECT_THAT(analytics->lines[0], HasSubstr("event_id=exit_to_global_map"));
    EXPECT_THAT(analytics->lines[0], HasSubstr("entity_id=0")) << "the global map is location 0";
    EXPECT_THAT(analytics->lines[0], HasSubstr("game_in_group=0"));
    EXPECT_THAT(analytics->lines[1], HasSubstr("event_id=exit_to_global_map"));
    EXPECT_THAT(analytics->lines[1], HasSubstr("entity_id=12"));
    EXPECT_THAT(analytics->lines[2], HasSubstr("event_id=solo_unlocked"));
    EXPECT_THAT(analytics->lines[2], HasSubstr("entity_id=5"));
}

} // namespace
} // namespace Orvane::Client::GlobalMap
