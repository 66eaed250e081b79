/*
 * Creates the starting global map state through the load handlers the container collects, then
 * reads it back from the store. The node registry supplies two nodes, the handlers turn them into
 * creation events, and dispatching those fills GlobalMapState.
 */
#include <gtest/gtest.h>

#include "rules/global_map/module.h"
#include "rules/global_map/node_registry.h"
#include "state/global_map/global_map_state.h"
#include "state/meta_store/load_handler.h"
#include "state/meta_store/loader_registry.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Rules {
namespace {

using GlobalMapLoading = Testing::ContainerTest;

TEST_F(GlobalMapLoading, ANewPlayerSeesOnlyTheNodesThatStartEnabled) {
    TypeRegistry::AddModule("orvane.rules.global_map", &RegisterGlobalMapRuleTypes);
    group->Define(Testing::MakeRegistry<GlobalMapNodeRegistry>(
        R"({"5": {"IsEnabled": true, "StartRank": 2}, "3": {"IsLocked": true, "StartRank": 7}})"));
    Install([](DependencyTree& tree) {
        tree.RegisterMultiple<State::IMetaStateLoadHandler>(State::MetaStateLoadHandlersCollector::GetHandlers());
    });

    store->Dispatch(group->Cast<State::IMetaStateLoadHandler>()->GetCreateEvents());

    // Values come in the order of the configuration, so node 5 stands ahead of node 3. The enabled
    // node also has its fog cleared, and StartRank becomes Rank.
    EXPECT_EQ(store->Get<State::GlobalMapState>()->NodeStates.Values(),
              (std::vector<State::NodeState>{{.IsEnabled = true, .IsFogDisabled = true, .Rank = 2},
                                             {.IsLocked = true, .Rank = 7}}));
}

} // namespace
} // namespace Orvane::Rules
