#pragma once

#include "platform/base/math/bounds.h"

namespace Orvane::Battle {

// The region around the local player in which mines and units are drawn.
struct PlayerScreenBounds {
    Bounds Value{{}, {14, 14, 14}};
    // From the player to the centre of the region.
    Vector3 Offset{3, 0, 2};
};

} // namespace Orvane::Battle
