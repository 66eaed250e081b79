#pragma once

#include <span>
#include <vector>

#include "platform/base/math/bounds.h"

namespace Orvane::Navigation {

// Bit N stands for the ground of area N.
using AreaMask = int;
inline constexpr AreaMask AllAreas = -1;
inline constexpr int AreaCount = 16;

// Triangles to walk on. Those that are too steep, or face down, are in the way instead.
struct Ground {
    // Three to a triangle, clockwise seen from its front.
    std::vector<Vector3> Vertices;
    int Area = 0;

    void AddTriangles(std::span<const Vector3> vertices, std::span<const int> indexes, const Matrix4& placement);
    void AddBox(const Bounds& box, const Matrix4& placement = IdentityMatrix);
    Bounds Extent() const;

    bool operator==(const Ground&) const = default;
};

// An upright prism that nobody can walk through or stand in.
struct Barrier {
    // Convex, as (x, z).
    std::vector<Vector2> Outline;
    float Bottom = 0;
    float Top = 0;

    // A tilted box blocks all the ground that it covers.
    static Barrier Box(const Bounds& box, const Matrix4& placement = IdentityMatrix);
    static Barrier Cylinder(const Vector3& center, float radius, float height);
    Bounds Extent() const;

    bool operator==(const Barrier&) const = default;
};

// A position as (x, z).
inline Vector2 OnPlane(const Vector3& position) {
    return {position.x, position.z};
}

inline Vector3 InSpace(const Vector2& onPlane) {
    return {onPlane.x, 0.0f, onPlane.y};
}

// Positive when `b` lies counter-clockwise of `a`.
inline float Turn(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

// False for what is no place in any location: infinite, not a number, or absurdly far out.
bool IsPlausible(const Vector3& position);

} // namespace Orvane::Navigation
