#pragma once

#include <utility>
#include <vector>

#include "core/ids/ids.h"
#include "platform/base/object.h"

namespace Orvane::Rules {

enum class GlobalMapNodeRankSelectionType {
    None,    // there is one rank
    Toggle,  // between the normal and the hard mode
    DropDown // among the ranks of the astral tide
};

// How far the player has come at a node, and what may be played there now.
struct GlobalMapNodeData {
    std::uint8_t StartTier = 0;
    std::uint8_t CurrentTier = 0;
    std::uint16_t StartRank = 0;
    std::uint16_t CurrentRank = 0;
    std::uint16_t SelectedRank = 0;
    std::vector<std::uint16_t> AvailableRanks;
    GlobalMapNodeRankSelectionType SelectionType{};

    bool operator==(const GlobalMapNodeData&) const = default;
};

class IGlobalMapNodeDataProvider : public virtual Object {
public:
    static constexpr std::uint16_t HardModeRankStartNumber = 7;

    static constexpr bool IsHardModeRank(std::uint16_t rank) { return rank >= HardModeRankStartNumber; }

    // Throws KeyNotFoundException for an unknown node.
    virtual GlobalMapNodeData GetGlobalMapNodeData(Core::GlobalMapNodeId nodeId) const = 0;
    // Both are 0 while the player lacks the reputation for the node.
    virtual std::pair<std::uint8_t, std::uint16_t> GetOpenedLocationTierAndRank(Core::GlobalMapNodeId nodeId) const = 0;
    // 0 for a location on no node.
    virtual std::uint16_t GetSelectedRank(Core::LocationId locationId) const = 0;
};

} // namespace Orvane::Rules
