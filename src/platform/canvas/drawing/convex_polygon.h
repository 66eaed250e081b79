#pragma once

#include <array>
#include <initializer_list>

#include "platform/base/math/rect.h"

namespace Orvane::Canvas {

// A small convex polygon that can be cut down without allocating. A corner is anything that Lerp accepts.
template <class Corner>
class ConvexPolygon {
public:
    ConvexPolygon() = default;
    ConvexPolygon(std::initializer_list<Corner> initial) {
        for (const Corner& corner : initial) {
            Add(corner);
        }
    }

    int Count() const { return count; }
    bool IsEmpty() const { return count < 3; }
    const Corner& operator[](int index) const { return corners[static_cast<std::size_t>(index)]; }

    // Keeps the part where `distance`, a linear function of a corner, is not negative.
    template <class Distance>
    void Keep(Distance distance) {
        const ConvexPolygon before = *this;
        count = 0;
        for (int at = 0; at < before.count; ++at) {
            const Corner& from = before[at];
            const Corner& to = before[(at + 1) % before.count];
            const float fromDistance = distance(from);
            const float toDistance = distance(to);
            if (fromDistance >= 0) {
                Add(from);
            }
            // Always measured from the inside, so that two polygons cut their common edge at the very same point.
            if (fromDistance > 0 && toDistance < 0) {
                Add(Lerp(from, to, fromDistance / (fromDistance - toDistance)));
            } else if (fromDistance < 0 && toDistance > 0) {
                Add(Lerp(to, from, toDistance / (toDistance - fromDistance)));
            }
        }
    }

    // Keeps the part whose `position`, a linear function of a corner, is inside the rectangle.
    template <class Position>
    void KeepInside(const Rect& rect, Position position) {
        for (const int axis : {0, 1}) {
            Keep([&](const Corner& corner) { return position(corner)[axis] - rect.Min()[axis]; });
            Keep([&](const Corner& corner) { return rect.Max()[axis] - position(corner)[axis]; });
        }
    }

private:
    void Add(const Corner& corner) {
        if (count < static_cast<int>(corners.size())) {
            corners[static_cast<std::size_t>(count++)] = corner;
        }
    }

    std::array<Corner, 16> corners;
    int count = 0;
};

} // namespace Orvane::Canvas
