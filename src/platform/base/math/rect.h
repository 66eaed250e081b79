#pragma once

#include "platform/base/math/vector.h"

namespace Orvane {

// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    ORVANE_FIELDS(X, Y, Width, Height)

    static Rect FromCorners(const Vector2& min, const Vector2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Center() const { return PointAt({0.5f, 0.5f}); }
    bool IsEmpty() const { return Width <= 0.0f || Height <= 0.0f; }

    // (0, 0) is the lowest corner and (1, 1) the highest.
    Vector2 PointAt(const Vector2& fraction) const { return Min() + Size() * fraction; }

    // The low edges are inside and the high ones are not, so neighbours never share a point.
    bool Contains(const Vector2& point) const {
        return point.x >= X && point.x < X + Width && point.y >= Y && point.y < Y + Height;
    }

    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    // Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vector2 min = glm::max(Min(), other.Min());
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Orvane
