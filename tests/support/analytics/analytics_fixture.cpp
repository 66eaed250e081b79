/*
 * Sets up, in one constructor, the container and store that code under test resolves its
 * dependencies from. Definitions go into the group, states into the store by a single dispatch,
 * and the node data provider is built after both the map provider and those states are there.
 */
#include "support/analytics/analytics_fixture.h"

#include "model/global_map/selection_state.h"
#include "model/user/session_service.h"
#include "model/user/user_storage.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "rules/maze/maze_registry.h"
#include "services/global_map/node_data_provider.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "support/reputation/open_reputation.h"
#include "support/time/test_time.h"

namespace Orvane::Testing {

AnalyticsTest::AnalyticsTest() {
    DefineNew<TestTime>();
    DefineNew<OpenReputation>();
    DefineNew<Rules::AstralTideProvider>(Rules::AstralTideSeasons());
    // Made once and held in a local, so that the container and the map provider share the same
    // node registry.
    const auto nodes = MakeRegistry<Rules::GlobalMapNodeRegistry>();
    group->Define(nodes);
    DefineNew<Rules::GlobalMapProvider>(nodes, MakeSingletonRegistry<Rules::MazeRegistry>(),
                                        MakeRegistry<Rules::MazeBiomLocationsRegistry>());
    store->Dispatch(
        InitializeState(MakeRef<Model::GlobalMapSelectionState>()), InitializeState(MakeRef<State::GlobalMapState>()),
        InitializeState(MakeRef<State::PlayerLocationState>()), InitializeState(MakeRef<State::PlayerState>()));
    Build<Services::GlobalMapNodeDataProvider>();
    // The public member exists before this body runs, so the container holds the very sink that a
    // test reads.
    group->Define(analytics);
    // The id is new for each fixture, so an expected user id has to be read from the storage.
    DefineNew<Model::UserStorage>(Model::UserAuthResult{.UserId = {Guid::New()}});
    group->Define(Ref<Model::ISessionService>(MakeRef<Model::SessionServiceImpl>()));
}

} // namespace Orvane::Testing
