/*
 * Small helpers in two unrelated groups: checks on asset references by their GUID, and the drawing
 * of a box as debug lines, where DrawAABB draws what EnumerateEdges returns.
 */
#include "battle/render/vfx/content_utils.h"

#include "platform/render/debug_lines.h"

namespace Orvane::Battle {

namespace ContentUtils {

bool HasGUID(const AssetReference* reference) {
    return reference && !reference->AssetGuid().empty();
}

// Two empty GUIDs also count as the same asset; HasGUID tells whether there is one at all.
bool IsSameAsset(const AssetReference& reference, const FixedText<64>& guid) {
    return FixedText<64>(reference.AssetGuid()) == guid;
}

} // namespace ContentUtils

namespace DebugUtils {

std::array<Edge, 12> EnumerateEdges(const Bounds& box) {
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
    // Each flag picks the maximum or the minimum on its axis: for a box from (0, 0, 0) to (2, 3,
    // 4), at(0, 1, 1) is (0, 3, 4).
    const auto at = [&](bool x, bool y, bool z) {
        return Vector3{x ? max.x : min.x, y ? max.y : min.y, z ? max.z : min.z};
    };
    return {{{at(0, 1, 1), at(1, 1, 1)},
             {at(1, 1, 1), at(1, 1, 0)},
             {at(1, 1, 0), at(0, 1, 0)},
             {at(0, 1, 0), at(0, 1, 1)},
             {at(0, 0, 1), at(1, 0, 1)},
             {at(1, 0, 1), at(1, 0, 0)},
             {at(1, 0, 0), at(0, 0, 0)},
             {at(0, 0, 0), at(0, 0, 1)},
             {at(0, 1, 1), at(0, 0, 1)},
             {at(1, 1, 1), at(1, 0, 1)},
             {at(1, 1, 0), at(1, 0, 0)},
             {at(0, 1, 0), at(0, 0, 0)}}};
}

void DrawAABB(const Bounds& box, const Color& color) {
    for (const auto& [from, to] : EnumerateEdges(box)) {
        Render::DebugLines::Draw(from, to, color);
    }
}

} // namespace DebugUtils

} // namespace Orvane::Battle
