/*
 * Samples an animation channel by finding the keys around a time and blending them as the
 * channel's mode and target demand.
 */
#include "platform/render/model_data.h"

#include <algorithm>

namespace Orvane::Render {
namespace {

Quaternion AsRotation(const Vector4& value) {
    return QuaternionFromXyzw(value.x, value.y, value.z, value.w);
}

Vector4 Hermite(const Vector4& from, const Vector4& fromSlope, const Vector4& to, const Vector4& toSlope, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0.5 the weights are 0.5, 0.125, 0.5 and -0.125.
    return from * (2 * t3 - 3 * t2 + 1) + fromSlope * (t3 - 2 * t2 + t) + to * (3 * t2 - 2 * t3) + toSlope * (t3 - t2);
}

} // namespace

Vector4 ClipChannel::Sample(float time) const {
    const auto valueOf = [this](std::size_t key) { return Values[Mode == Interpolation::Cubic ? key * 3 + 1 : key]; };
    // Finds the first key later than the time: for times 0, 1, 2 and time 1 that is key 2, so key
    // 1 applies. The span below is therefore above zero, even with duplicate times.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(Times, time) - Times.begin());
    if (next == 0) {
        return valueOf(0);
    }
    const std::size_t key = next - 1;
    if (next == Times.size() || Mode == Interpolation::Step) {
        return valueOf(key);
    }

    const float span = Times[next] - Times[key];
    const float t = (time - Times[key]) / span;
    if (Mode == Interpolation::Cubic) {
        const Vector4 value =
            Hermite(valueOf(key), Values[key * 3 + 2] * span, valueOf(next), Values[next * 3] * span, t);
        // Blending by component does not keep a quaternion at unit length.
        return Target == ChannelTarget::Rotation ? Normalize(value, valueOf(key)) : value;
    }
    if (Target != ChannelTarget::Rotation) {
        return Lerp(Values[key], Values[next], t);
    }
    const Quaternion rotation = Slerp(AsRotation(Values[key]), AsRotation(Values[next]), t);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

} // namespace Orvane::Render
