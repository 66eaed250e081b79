#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/math/vector.h"

// The skeleton and the clips of a model file as plain data, already turned into our left-handed space.
namespace Orvane::Render {

// A parent comes before its children.
struct ModelNode {
    std::string Name;
    std::string Path; // the names from the top down, joined by '/'; relative to the object the model is put under
    int Parent = -1;
    Vector3 Position{0};
    Quaternion Rotation = IdentityRotation;
    Vector3 Scale{1};
    int Mesh = -1;
    std::vector<int> Bones; // the nodes that move a skinned mesh, in the order of its bind poses
};

enum class ChannelTarget : std::uint8_t { Position, Rotation, Scale };
enum class Interpolation : std::uint8_t { Step, Linear, Cubic };

// The keys of one local value of one node.
struct ClipChannel {
    std::string Path; // ModelNode::Path
    ChannelTarget Target = ChannelTarget::Position;
    Interpolation Mode = Interpolation::Linear;
    std::vector<float> Times; // seconds, ascending, never empty
    // (x, y, z, w) of a rotation, otherwise (x, y, z, 0). One to a key; with Cubic three: in-tangent, value,
    // out-tangent.
    std::vector<Vector4> Values;

    // Holds the first and the last key outside their range.
    Vector4 Sample(float time) const;
};

struct ClipData {
    std::string Name;
    float Length = 0; // seconds
    std::vector<ClipChannel> Channels;
    std::string
        Extras; // the clip's "extras" as JSON text, or empty: room for what the file format lacks, such as events
};

} // namespace Orvane::Render
