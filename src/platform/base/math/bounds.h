#pragma once

#include "platform/base/math/vector.h"

namespace Orvane {

// An axis-aligned box. Its faces count as inside.
struct Bounds {
    Vector3 Center{};
    Vector3 Extents{}; // half the size

    ORVANE_FIELDS(Center, Extents)

    static Bounds FromSize(const Vector3& center, const Vector3& size) { return {center, size * 0.5f}; }
    static Bounds FromCorners(const Vector3& min, const Vector3& max) {
        return FromSize((min + max) * 0.5f, max - min);
    }

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Vector3 Size() const { return Extents * 2.0f; }

    bool Contains(const Vector3& point) const { return Intersects({point, Vector3{}}); }

    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
    }

    Vector3 NearestPoint(const Vector3& point) const { return glm::clamp(point, Min(), Max()); }

    // Grows the box just enough to hold the other box or the point.
    void Include(const Bounds& other) {
        *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    void Include(const Vector3& point) { Include({point, Vector3{}}); }

    // The smallest axis-aligned box around this one once it is transformed.
    Bounds Transformed(const Matrix4& matrix) const {
        const Vector4 extents =
            glm::abs(matrix[0]) * Extents.x + glm::abs(matrix[1]) * Extents.y + glm::abs(matrix[2]) * Extents.z;
        return {TransformPoint(matrix, Center), Vector3(extents)};
    }

    bool operator==(const Bounds&) const = default;
};

} // namespace Orvane
