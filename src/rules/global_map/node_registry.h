#pragma once

#include "configuration/registry/config_registry.h"
#include "configuration/values/interval_value.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// Stands for no location: a rank that maps to it leads nowhere.
inline constexpr Core::LocationId LocationNone{1754512197};

using LocationByRank = Configuration::IntervalValue<Core::LocationId>;

struct GlobalMapNodeEntry {
    bool AlwaysDisabled = false; // takes no part in the map
    Core::FractionId Fraction;
    Rules::LocationByRank LocationByRank;
    std::uint8_t StartTier = 0;
    std::uint16_t StartRank = 0;
    std::vector<Core::GlobalMapNodeId> Transitions; // enabled when this node is unlocked
    bool IsEnabled = false;                         // how the player's state of the node starts
    bool IsLocked = false;

    ORVANE_FIELDS(AlwaysDisabled, Fraction, LocationByRank, StartTier, StartRank, Transitions, IsEnabled, IsLocked)
};

struct GlobalMapNodeRegistry final : Configuration::ConfigRegistry<Core::GlobalMapNodeId, GlobalMapNodeEntry> {};

namespace GlobalMapNodeRegistryUtils {

// Unlike the GlobalMapProvider, this also finds a node that is always disabled.
inline std::optional<Core::GlobalMapNodeId> TryGetGlobalMapNodeByLocationId(const GlobalMapNodeRegistry& registry,
                                                                            Core::LocationId locationId) {
    for (const auto& [nodeId, node] : registry) {
        if (node.LocationByRank.Contains(locationId)) {
            return nodeId;
        }
    }
    return std::nullopt;
}

} // namespace GlobalMapNodeRegistryUtils

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::GlobalMapNodeEntry)
