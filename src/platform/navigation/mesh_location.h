#pragma once

#include <cstdint>

#include "platform/base/math/vector.h"

namespace Orvane::Navigation {

// 0 is none. An id is good until the tile of its polygon is baked again.
using PolygonId = std::uint32_t;

// A point on the mesh; false when none was found.
struct MeshLocation {
    Vector3 Position;
    PolygonId Polygon = 0;

    explicit operator bool() const { return Polygon != 0; }
};

} // namespace Orvane::Navigation
