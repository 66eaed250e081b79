#pragma once

#include <cstdint>

#include "core/container/data.h"
#include "core/ids/ids.h"

namespace Orvane::Model {

// A node's rank went up or down. Sent into the static group after every change that succeeded; read it only while it
// is being sent.
struct GlobalMapNodeRankChange : Event {
    static GlobalMapNodeRankChange WithValues(Core::GlobalMapNodeId nodeId, std::uint16_t rank) {
        return {.NodeId = nodeId, .Rank = rank};
    }

    Core::GlobalMapNodeId NodeId;
    std::uint16_t Rank = 0;
};

} // namespace Orvane::Model
