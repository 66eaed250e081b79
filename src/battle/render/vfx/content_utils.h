#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/base/collections/fixed_text.h"
#include "platform/base/math/bounds.h"
#include "platform/base/math/color.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Battle {

namespace ContentUtils {

// False for a missing reference and for one without an asset GUID.
bool HasGUID(const AssetReference* reference);
inline bool HasGUID(const AssetReference& reference) {
    return HasGUID(&reference);
}
// Entities keep a reference as its asset GUID in a fixed text.
bool IsSameAsset(const AssetReference& reference, const FixedText<64>& guid);

} // namespace ContentUtils

namespace DebugUtils {

using Edge = std::pair<Vector3, Vector3>;

// The twelve edges of a box: the top face, the bottom face, then the verticals.
std::array<Edge, 12> EnumerateEdges(const Bounds& box);
// Draws those edges as development lines of the frame.
void DrawAABB(const Bounds& box, const Color& color);

} // namespace DebugUtils

} // namespace Orvane::Battle
