/*
 * Gives the see-through panels a fresh list of screen boxes each late frame. OnLateFrame walks the
 * nodes of the shared state, has ShownBoxOf project each one through the main camera, and passes
 * on the boxes that are not empty.
 */
#include "client/global_map/nodes/nodes_clearance.h"

#include <array>

#include "client/global_map/nodes/node_view.h"
#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "ui/layout/see_through_over_target.h"

namespace Orvane::Client::GlobalMap {

// The node stands up from the ground at a slant, so its far edge is seen narrower than its near one: the box is taken
// round all four corners.
Rect GlobalMapNodesClearance::ShownBoxOf(const Render::Camera& camera, const SceneObject& node, float reachAbove) {
    const Canvas::RectTransform* rect = Canvas::RectTransform::Of(node);
    if (!rect || !node.IsActiveInHierarchy()) {
        return {};
    }
    const Rect local = rect->LocalRect();
    const Vector2 low = local.Min();
    // Added in the node's local units before projection, so the reach shrinks with distance like
    // the node itself: a top at 50 with a reach of 60 is projected from 110.
    const Vector2 high = local.Max() + Vector2{0, reachAbove};
    Vector2 seenLow{};
    Vector2 seenHigh{};
    bool first = true;
    for (const Vector2& corner : std::array{low, high, Vector2{low.x, high.y}, Vector2{high.x, low.y}}) {
        const Vector3 seen = camera.WorldToScreen(rect->PointToWorld({corner, 0}));
        if (seen.z <= 0) {
            // One corner behind the camera drops the whole box, since its projection would not be
            // a usable screen position.
            return {};
        }
        const Vector2 point{seen.x, seen.y};
        // The first corner seeds both bounds; starting from zero would stretch a box at x 400 to
        // 500 back to x 0.
        seenLow = first ? point : glm::min(seenLow, point);
        seenHigh = first ? point : glm::max(seenHigh, point);
        first = false;
    }
    return Rect::FromCorners(seenLow, seenHigh);
}

void GlobalMapNodesClearance::OnLateFrame() {
    boxes.clear();
    const Handle<Render::Camera> camera = Render::Camera::Main();
    if (globalMapNodesState && camera) {
        for (const auto& [id, node] : globalMapNodesState->Nodes) {
            const Rect box = node ? ShownBoxOf(*camera, node->Owner(), reachAbove) : Rect{};
            if (!box.IsEmpty()) {
                boxes.push_back(box);
            }
        }
    }
    // Called even without a camera or nodes, so that an empty list replaces the boxes of the frame
    // before.
    UI::SeeThroughOverTarget::FollowBoxes(boxes, Clock::DeltaTime());
}

} // namespace Orvane::Client::GlobalMap
