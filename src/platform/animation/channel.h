#pragma once

#include <string>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/base/math/vector.h"

namespace Orvane {
class Outline;
}

// The lines that clips and timelines are made of.
namespace Orvane::Animation {

enum class PropertyKind : std::uint8_t { Position, Rotation, Scale, Active, Field };

inline Vector4 RotationToVector(const Quaternion& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quaternion RotationOfVector(const Vector4& value) {
    return QuaternionFromXyzw(value.x, value.y, value.z, value.w);
}

struct Key {
    float Time = 0;
    Vector4 Value;
    Ease Approach = Ease::Linear; // from the key before
};

// The course of one value of one object. Every value is four numbers; a rotation is a quaternion's x, y, z and w.
struct Channel {
    // Reads "PATH PROPERTY TIME:VALUE[:EASE]...".
    static Channel Read(Outline& line);

    // Holds the first and the last key outside their range.
    Vector4 Sample(float time) const;

    // What a pose reads in every frame comes first, on one line of the cache; the names only bind the channel.
    std::vector<Key> Keys;
    // 1 for each of the four numbers that the channel drives, 0 for those it leaves alone.
    Vector4 Mask{1};
    PropertyKind Kind = PropertyKind::Position;
    // The keys of a rotation are angles in degrees, which can turn further than half a circle.
    bool HasEulerKeys = false;
    std::string Path;
    std::string ComponentType;
    std::string Field;
};

// A moment at which a method is called by name.
struct ClipEvent {
    // Reads "TIME [TYPE.]METHOD [ARGUMENT...] [on=PATH]".
    static ClipEvent Read(Outline& line);

    float Time = 0;
    std::string Path;
    std::string ComponentType;
    std::string Method;
    std::vector<std::string> Arguments;
};

} // namespace Orvane::Animation
