#include "battle/render/vfx/content_utils.h"

#include <algorithm>

namespace Orvane::Battle {

FixedString64 FixedString64::From(std::string_view text) {
    FixedString64 fixed;
    std::size_t length = std::min(text.size(), fixed.Bytes.size() - 1);
    // A cut through a character of several bytes would leave half of it.
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xc0) == 0x80) {
        --length;
    }
    std::copy_n(text.begin(), length, fixed.Bytes.begin());
    return fixed;
}

std::string_view FixedString64::View() const {
    return {Bytes.data()};
}

namespace ContentUtils {

bool HasGUID(const AssetReference* reference) {
    return reference && !reference->AssetGuid().empty();
}

bool IsSameAsset(const AssetReference& reference, const FixedString64& guid) {
    return FixedString64::From(reference.AssetGuid()) == guid;
}

} // namespace ContentUtils

namespace DebugUtils {

std::array<Edge, 12> EnumerateEdges(const Bounds& box) {
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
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

} // namespace DebugUtils

} // namespace Orvane::Battle
