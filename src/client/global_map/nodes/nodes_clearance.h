#pragma once

#include <vector>

#include "client/global_map/nodes/nodes_state.h"
#include "core/container/object_component.h"
#include "platform/base/math/rect.h"

namespace Orvane::Render {
class Camera;
}

namespace Orvane::Client::GlobalMap {

// Tells the see-through panels over the map where its nodes stand on the screen, each frame as the camera places
// them: a block of the hub, or the group search at the foot of the screen, that a node lies under turns see-through
// while it does, so that the camera's glide to a node never hides another.
class GlobalMapNodesClearance final : public ObjectComponent {
public:
    // A node's box on the screen, in pixels with y up: its icon, the marks over it and its name below; empty while
    // it is not shown or lies behind the camera.
    static Rect ShownBoxOf(const Render::Camera& camera, const SceneObject& node, float reachAbove);

    float ReachAbove() const { return reachAbove; }

private:
    void OnLateFrame() override;

    Optional<GlobalMapNodesState> globalMapNodesState;
    // How far over a node's own rectangle, in its canvas's units, the lock and the quest's sign stand.
    float reachAbove = 60;

    // The boxes of this frame, in a list whose room is kept from frame to frame.
    std::vector<Rect> boxes;

    ORVANE_FIELDS(globalMapNodesState, reachAbove)
};

} // namespace Orvane::Client::GlobalMap
