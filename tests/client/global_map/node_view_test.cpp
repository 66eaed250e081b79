/*
 * Hands the details component of a global map node a hand-built state whose registry of looks
 * holds nothing, and checks that the missing look is logged as an error. The fixture fills the
 * group with the built content and sets up the map and diaries states, so that the node, the mazes
 * and the localization are real. The context is built once, while the state is put together anew
 * for each rank and drawn in a frame of its own.
 */
#include <gtest/gtest.h>

#include "client/global_map/nodes/node_context.h"
#include "client/global_map/nodes/node_view.h"
#include "configuration/localization/localization_provider.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "rules/maze/maze_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "support/built_content/built_content.h"
#include "support/expected_log.h"
#include "support/reputation/open_reputation.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::GlobalMap {
namespace {

struct GlobalMapNodeView : Testing::UITest {
    GlobalMapNodeView() {
        Testing::DefineBuiltContent(*group);
        store->Dispatch(InitializeState::Of<State::GlobalMapState>(), InitializeState::Of<State::DiariesState>());
    }
};

// A node whose look is missing fails each time it is shown, and is never drawn from a look that it does not have.
TEST_F(GlobalMapNodeView, ANodeWithoutALookFailsEachTimeAndDoesNotCrash) {
    Show(R"(<UICanvas name="Map"><Use from="ui/global_map/node"/></UICanvas>)");
    const auto view = Named("View").GetComponent<GlobalMapNodeDetailsUIComponent>();

    const auto context = MakeRef<GlobalMapNodeContext>();
    context->LocalizationProvider = group->Cast<Configuration::ILocalizationProvider>();
    context->NodeRegistry = group->Cast<Rules::GlobalMapNodeRegistry>();
    // Made empty here instead of being taken from the group as its neighbours are, so that
    // `sunken_keep` is a known node without a look.
    context->NodeVisualRegistry = MakeRef<Rules::GlobalMapNodeVisualRegistry>();
    context->GlobalMapProvider = MakeRef<Rules::GlobalMapProvider>(
        context->NodeRegistry, group->Cast<Rules::MazeRegistry>(), group->Cast<Rules::MazeBiomLocationsRegistry>());
    context->RestrictionsProvider = MakeRef<Testing::OpenReputation>();
    context->MazeRegistry = group->Cast<Rules::MazeRegistry>();
    const auto keep = Core::IdOf<Core::GlobalMapNodeId>("sunken_keep");
    // The second pass differs in its rank, so the component gets a changed state and has to look
    // up the missing look again.
    for (const std::uint16_t rank : {1, 2}) {
        // Lives for one pass of the loop and stands before the update, so an error logged in the
        // first pass cannot answer for the second.
        const Testing::ExpectedLog missing(LogLevel::Error, "GlobalMapNodeVisualRegistry");
        GlobalMapNodeDetailsCurrentState state;
        state.GlobalMapNodeId = keep;
        state.NodeState = {.IsEnabled = true, .Rank = rank};
        state.GlobalMapState = store->GetSnapshot<State::GlobalMapState>();
        state.DiariesState = store->GetSnapshot<State::DiariesState>();
        state.Context = context;
        UI::UpdateComponent(view, state);
        StepFrame();
    }
}

} // namespace
} // namespace Orvane::Client::GlobalMap
