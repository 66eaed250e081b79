#pragma once

#include <array>

#include "platform/base/math/bounds.h"

namespace Orvane::Render {

// The part of the world that a view can see.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection) {
        const Matrix4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes[axis * 2] = rows[3] + rows[axis];
            planes[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    // Errs towards true for a box just outside a corner.
    bool Touches(const Bounds& box) const {
        for (const Vector4& plane : planes) {
            const Vector3 normal(plane);
            if (Dot(normal, box.Center) + Dot(glm::abs(normal), box.Extents) + plane.w < 0) {
                return false;
            }
        }
        return true;
    }

private:
    std::array<Vector4, 6> planes; // facing inwards
};

} // namespace Orvane::Render
