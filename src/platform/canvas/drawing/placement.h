#pragma once

#include "platform/base/math/rect.h"

namespace Orvane::Canvas {

// A transformation of the plane: where the origin and the two unit steps of one space lie in another.
struct Placement {
    Vector2 Right{1, 0};
    Vector2 Up{0, 1};
    Vector2 Origin{0, 0};

    Vector2 operator()(const Vector2& point) const { return Origin + Right * point.x + Up * point.y; }

    // The upright box around the placed rectangle.
    Rect operator()(const Rect& rect) const {
        const Vector2 reach = (glm::abs(Right * rect.Width) + glm::abs(Up * rect.Height)) * 0.5f;
        const Vector2 center = (*this)(rect.Center());
        return Rect::FromCorners(center - reach, center + reach);
    }

    // The inner placement, then this one.
    Placement operator*(const Placement& inner) const {
        return {Right * inner.Right.x + Up * inner.Right.y, Right * inner.Up.x + Up * inner.Up.y,
                (*this)(inner.Origin)};
    }

    // Squeezed into a line or a point; such a placement has no inverse.
    bool IsFlat() const { return !(std::abs(Area()) > 1e-12f); }

    Placement Inverse() const {
        const Vector2 right = Vector2(Up.y, -Right.y) / Area();
        const Vector2 up = Vector2(-Up.x, Right.x) / Area();
        return {right, up, -(right * Origin.x + up * Origin.y)};
    }

    bool operator==(const Placement&) const = default;

private:
    float Area() const { return Right.x * Up.y - Right.y * Up.x; }
};

} // namespace Orvane::Canvas
