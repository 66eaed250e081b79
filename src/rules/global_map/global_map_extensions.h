#pragma once

#include <vector>

#include "core/store/event_source.h"
#include "rules/global_map/node_registry.h"
#include "state/global_map/global_map_state.h"

// What unlocking a node of the global map brings with it.
namespace Orvane::Rules::GlobalMapExtensions {

// Every transition target of the node and, through every chain of unlocked targets, their targets too, in the order
// of the walk. A locked target is listed but not walked past. A target may be listed more than once; a node that a
// cycle of unlocked nodes leads back to is walked once. Throws KeyNotFoundException for a node missing from the
// registry.
std::vector<Core::GlobalMapNodeId> GetUnlockedTransitions(const GlobalMapNodeRegistry& registry,
                                                          const State::GlobalMapState& state,
                                                          Core::GlobalMapNodeId node);

// One NodeEnabledEvent for each id, in order.
StoreEvents GetNodeEnableEvents(std::span<const Core::GlobalMapNodeId> nodeIds);

// The node unlocked, then every node behind it enabled, as of the state before the batch.
StoreEvents GetUnlockEvents(const GlobalMapNodeRegistry& registry, const State::GlobalMapState& state,
                            Core::GlobalMapNodeId node);

} // namespace Orvane::Rules::GlobalMapExtensions
