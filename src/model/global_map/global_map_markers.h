#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "platform/base/math/vector.h"

namespace Orvane::Model {

// Defined in the group of the global map once its scene has loaded.
class GlobalMapIsActive final : public SingletonData<GlobalMapIsActive> {};

// While one is defined in the group of the map, dragging does not move the map's camera.
class GlobalMapCameraMovementInputBlocker final : public Data {};

// Where the view of the map is centred, relative to the map.
class GlobalMapPosition final : public Data {
public:
    Vector2 ViewCenterRelative{};
};

// Sent into the static group after every change of a node's rank that succeeded. Read it during the send.
struct GlobalMapNodeRankChange : SingletonEvent<GlobalMapNodeRankChange> {
    static GlobalMapNodeRankChange WithValues(Core::GlobalMapNodeId nodeId, std::uint16_t rank) {
        return {.NodeId = nodeId, .Rank = rank};
    }

    Core::GlobalMapNodeId NodeId;
    std::uint16_t Rank = 0;
};

} // namespace Orvane::Model
