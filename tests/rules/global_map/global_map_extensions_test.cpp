/*
 * Checks which map nodes are reached when one node is unlocked, and the events that carry this
 * into the store. The walk follows the transitions from the registry and asks the map state which
 * targets are locked: a locked one is reached but not passed. Finding the targets and building the
 * events change nothing, and the state moves on when the caller dispatches them.
 */
#include <gtest/gtest.h>

#include "core/store/store.h"
#include "rules/global_map/global_map_extensions.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Rules {
namespace {

using Core::GlobalMapNodeId;

struct UnlockBatch : Testing::ContainerTest {
    std::vector<GlobalMapNodeId> Ids(std::initializer_list<int> values) {
        std::vector<GlobalMapNodeId> ids;
        for (const int value : values) {
            ids.push_back(GlobalMapNodeId{value});
        }
        return ids;
    }

    // Left empty, so no node has a state in the cases that use it.
    State::GlobalMapState state;
};

TEST_F(UnlockBatch, WalksThroughUnlockedTargetsAndStopsAtLockedOnes) {
    // A leads to B (locked) and C (unlocked), C to D (locked); B's own roads stay closed.
    const auto registry = Testing::MakeRegistry<GlobalMapNodeRegistry>(
        R"({"1": {"Transitions": [2, 3]}, "2": {"Transitions": [5]}, "3": {"Transitions": [4]}, "4": {}, "5": {}})");
    // Node 1 starts locked but its roads are followed anyway, as it is the node being unlocked.
    // Node 5 gets no state, so that its absence afterwards shows the walk stopped at node 2.
    store->Dispatch(State::NodeInitEvent{.NodeId = GlobalMapNodeId{1}, .IsLocked = true},
                    State::NodeInitEvent{.NodeId = GlobalMapNodeId{2}, .IsLocked = true},
                    State::NodeInitEvent{.NodeId = GlobalMapNodeId{3}},
                    State::NodeInitEvent{.NodeId = GlobalMapNodeId{4}, .IsLocked = true});
    const State::GlobalMapState& before = *store->Get<State::GlobalMapState>();

    EXPECT_EQ(GlobalMapExtensions::GetUnlockedTransitions(*registry, before, GlobalMapNodeId{1}), Ids({2, 3, 4}));

    // The events are built in full from the state before the dispatch, and the state is fetched
    // again afterwards for the checks.
    store->Dispatch(GlobalMapExtensions::GetUnlockEvents(*registry, before, GlobalMapNodeId{1}));
    const auto& nodes = store->Get<State::GlobalMapState>()->NodeStates;
    EXPECT_EQ(nodes.Keys(), Ids({1, 2, 3, 4}));
    // Unlocking clears the lock of node 1 without enabling it, so it equals a default state. The
    // targets are enabled and keep the lock they had: 2 and 4 stay locked, 3 stays open.
    EXPECT_EQ(nodes.At(GlobalMapNodeId{1}), State::NodeState{});
    EXPECT_EQ(nodes.At(GlobalMapNodeId{2}), (State::NodeState{.IsEnabled = true, .IsLocked = true}));
    EXPECT_EQ(nodes.At(GlobalMapNodeId{3}), State::NodeState{.IsEnabled = true});
    EXPECT_EQ(nodes.At(GlobalMapNodeId{4}), (State::NodeState{.IsEnabled = true, .IsLocked = true}));
}

TEST_F(UnlockBatch, ATargetWithoutAStateIsWalkedAsUnlocked) {
    const auto registry = Testing::MakeRegistry<GlobalMapNodeRegistry>(
        R"({"1": {"Transitions": [2]}, "2": {"Transitions": [3]}, "3": {}})");

    // Node 2 has no state and is still passed, or node 3 would not be reached.
    EXPECT_EQ(GlobalMapExtensions::GetUnlockedTransitions(*registry, state, GlobalMapNodeId{1}), Ids({2, 3}));
}

TEST_F(UnlockBatch, ACycleOfUnlockedNodesEnds) {
    // 1 -> 2 -> 3 -> 1, and 3 -> 4 beside it; the walk comes back to 1 and goes no further.
    const auto registry = Testing::MakeRegistry<GlobalMapNodeRegistry>(
        R"({"1": {"Transitions": [2]}, "2": {"Transitions": [3]}, "3": {"Transitions": [1, 4]}, "4": {}})");

    // The starting node is listed as well, because node 3 leads back to it, but each node appears
    // once, and that is what ends the walk.
    EXPECT_EQ(GlobalMapExtensions::GetUnlockedTransitions(*registry, state, GlobalMapNodeId{1}), Ids({2, 3, 1, 4}));
    // From node 2 the walk reaches 3, 1, 4 and 2 itself, which makes four events, and the unlock
    // of node 2 is the fifth.
    EXPECT_EQ(GlobalMapExtensions::GetUnlockEvents(*registry, state, GlobalMapNodeId{2}).size(), 5u);
}

TEST_F(UnlockBatch, ATargetMissingFromTheRegistryDispatchesNothing) {
    const auto registry = Testing::MakeRegistry<GlobalMapNodeRegistry>(R"({"1": {"Transitions": [9]}})");

    // The error comes while the events are being built, so the caller has no partial list that it
    // could dispatch.
    EXPECT_ANY_THROW(GlobalMapExtensions::GetUnlockEvents(*registry, state, GlobalMapNodeId{1}));
}

} // namespace
} // namespace Orvane::Rules
