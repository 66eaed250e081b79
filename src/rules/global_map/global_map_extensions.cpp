/*
 * Finds the map nodes that open up when a node is unlocked, and turns them into store events. The
 * search follows transitions depth first and does not continue through locked nodes.
 * GetUnlockEvents runs it from the given node and puts that node's own unlock event in front.
 */
#include "rules/global_map/global_map_extensions.h"

#include "platform/base/collections/ordered_set.h"

namespace Orvane::Rules::GlobalMapExtensions {
namespace {

void AppendUnlockedTransitions(const GlobalMapNodeRegistry& registry, const State::GlobalMapState& state,
                               Core::GlobalMapNodeId node, OrderedSet<Core::GlobalMapNodeId>& walked,
                               std::vector<Core::GlobalMapNodeId>& result) {
    // Marking the node before its targets are visited is what ends the recursion on a map with
    // loops.
    walked.Add(node);
    const std::vector<Core::GlobalMapNodeId>& transitions = registry.Get(node).Transitions;
    // Targets are added before any test, so locked ones are in the result too, and a node with
    // several ways in appears once for each. If A leads to B and C, B to C, and C back to A, a
    // walk from A gives B, C, C, A.
    result.insert(result.end(), transitions.begin(), transitions.end());
    for (const Core::GlobalMapNodeId target : transitions) {
        const State::NodeState* targetState = state.NodeStates.Find(target);
        // A node without a stored state counts as not locked. The start node itself is never
        // tested, so the walk also works while the state still has it locked.
        const bool isLocked = targetState && targetState->IsLocked;
        if (isLocked || walked.Contains(target)) {
            continue;
        }
        AppendUnlockedTransitions(registry, state, target, walked, result);
    }
}

} // namespace

std::vector<Core::GlobalMapNodeId> GetUnlockedTransitions(const GlobalMapNodeRegistry& registry,
                                                          const State::GlobalMapState& state,
                                                          Core::GlobalMapNodeId node) {
    std::vector<Core::GlobalMapNodeId> result;
    OrderedSet<Core::GlobalMapNodeId> walked;
    AppendUnlockedTransitions(registry, state, node, walked, result);
    return result;
}

StoreEvents GetNodeEnableEvents(std::span<const Core::GlobalMapNodeId> nodeIds) {
    StoreEvents events;
    events.reserve(nodeIds.size());
    for (const Core::GlobalMapNodeId id : nodeIds) {
        events.push_back(State::NodeEnabledEvent{.NodeId = id});
    }
    return events;
}

StoreEvents GetUnlockEvents(const GlobalMapNodeRegistry& registry, const State::GlobalMapState& state,
                            Core::GlobalMapNodeId node) {
    const std::vector<Core::GlobalMapNodeId> transitions = GetUnlockedTransitions(registry, state, node);
    StoreEvents events;
    events.reserve(transitions.size() + 1);
    events.push_back(State::NodeUnlockedEvent{.NodeId = node});
    for (StoreEvent& event : GetNodeEnableEvents(transitions)) {
        events.push_back(std::move(event));
    }
    return events;
}

} // namespace Orvane::Rules::GlobalMapExtensions
