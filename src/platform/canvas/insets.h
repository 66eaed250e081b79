#pragma once

#include <string>
#include <string_view>

#include "platform/base/math/rect.h"

namespace Orvane::Canvas {

// Indexes a vector.
enum LayoutAxis : int { Horizontal, Vertical };

// Room at the four edges of a rectangle. Data gives "all", "horizontal vertical" or "left top right bottom".
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static Insets Parse(std::string_view text);
    std::string ToString() const;

    Vector2 Total() const { return {Left + Right, Top + Bottom}; }
    // At the edges where a layout starts.
    Vector2 Leading() const { return {Left, Top}; }
    Rect Shrink(const Rect& rect) const {
        return Rect::FromCorners(rect.Min() + Vector2(Left, Bottom), rect.Max() - Vector2(Right, Top));
    }

    bool operator==(const Insets&) const = default;
};

// The part of its parent that a rectangle is tied to, from (0, 0) at the lower left to (1, 1). Data gives "x y",
// "minX minY maxX maxY" or a name: a point (Center, Left, TopRight, ...), an edge that it stretches along (TopEdge,
// BottomEdge, LeftEdge, RightEdge), a line through the middle (Row, Column) or all of it (Stretch).
struct Anchors {
    Vector2 Min{0, 0};
    Vector2 Max{1, 1};

    static constexpr Anchors At(float x, float y) { return {{x, y}, {x, y}}; }
    static Anchors Parse(std::string_view text);
    std::string ToString() const;

    bool Stretches(LayoutAxis axis) const { return Min[axis] != Max[axis]; }
    bool operator==(const Anchors&) const = default;
};

} // namespace Orvane::Canvas
