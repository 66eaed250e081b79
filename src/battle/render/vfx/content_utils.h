#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/base/math/bounds.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Battle {

// The asset GUID of a reference as entities keep it: a fixed text of 64 bytes, of which up to 61 are used.
struct FixedString64 {
    std::array<char, 62> Bytes{};

    static FixedString64 From(std::string_view text);
    std::string_view View() const;
    bool operator==(const FixedString64&) const = default;
};

namespace ContentUtils {

// False for a missing reference and for one without an asset GUID.
bool HasGUID(const AssetReference* reference);
inline bool HasGUID(const AssetReference& reference) {
    return HasGUID(&reference);
}
bool IsSameAsset(const AssetReference& reference, const FixedString64& guid);

} // namespace ContentUtils

namespace DebugUtils {

using Edge = std::pair<Vector3, Vector3>;

// The twelve edges of a box: the top face, the bottom face, then the verticals.
std::array<Edge, 12> EnumerateEdges(const Bounds& box);

} // namespace DebugUtils

} // namespace Orvane::Battle
