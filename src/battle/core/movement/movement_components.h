#pragma once

#include <cstddef>
#include <functional>

#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"

// An intent is what input, the AI or an effect wants a unit to do; a "present" is what the unit does. A direction of
// two components lies on the ground: world x, then world z.
namespace Orvane::Battle {

// Walk in a direction. With a Force of 0 the unit only faces it.
struct MoveIntent {
    Vector2 Direction;
    float Force = 0;
    // Where to stop; zero is nowhere.
    Vector3 EndPoint;

    bool operator==(const MoveIntent& other) const {
        const bool isSameForce = Force == other.Force || (std::isnan(Force) && std::isnan(other.Force));
        return isSameForce && Direction == other.Direction && EndPoint == other.EndPoint;
    }
};

// Find a way to a point. While its Force is above 0 it wins over MoveIntent.
struct TargetIntent {
    Vector3 Position;
    float Force = 0;
    float StoppingDistance = 0;
};

struct MovePresent {
    Vector2 Direction;
    float Force = 0;

    bool operator==(const MovePresent&) const = default;
};

// The facing that the unit turns to. The identity means "nothing to turn to"; straight along +z is its negative.
struct RotationPresent {
    Quaternion Rotation;

    bool operator==(const RotationPresent&) const = default;
};

// Where another member's unit is. On while the unit here still has to get there.
struct TargetPosition {
    static constexpr auto Traits = Ecs::Enableable;
    Vector3 Value;

    bool operator==(const TargetPosition&) const = default;
};

// Where another member's unit has warped to. On until the unit here has followed.
struct TargetWarpPosition {
    static constexpr auto Traits = Ecs::Enableable;

    Vector3 Position;
    Vector3 Direction;
};

// A singleton: an agent stands at its unit's position plus this.
struct NavMeshOffset {
    Vector3 Value;
};

} // namespace Orvane::Battle

template <>
struct std::hash<Orvane::Battle::MovePresent> {
    std::size_t operator()(const Orvane::Battle::MovePresent& move) const noexcept {
        const std::hash<float> hashOf;
        return (hashOf(move.Direction.x) * 31 + hashOf(move.Direction.y)) * 31 + hashOf(move.Force);
    }
};
