#pragma once

#include "platform/base/math/vector.h"

namespace Orvane::Ecs {

// Where an entity is. Entities have no parents, so this is its place in the world.
struct LocalTransform {
    Vector3 Position;
    Quaternion Rotation;
    float Scale = 1;

    Vector3 Forward() const { return Rotation * Axis::Forward; }
    Vector3 Right() const { return Rotation * Axis::Right; }

    bool operator==(const LocalTransform&) const = default;
};

} // namespace Orvane::Ecs
