/*
 * A starting point and a direction, with points found along it.
 */
#pragma once

#include "platform/base/math/vector.h"

namespace Orvane::Render {

struct Ray {
    Vector3 Origin{};
    Vector3 Direction = Axis::Forward;

    // The distance counts in lengths of Direction, which is not normalized here.
    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

} // namespace Orvane::Render
