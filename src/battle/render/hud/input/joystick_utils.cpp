#include "battle/render/hud/input/joystick_utils.h"

#include <cmath>

#include "platform/base/math/scalar.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle::JoystickUtils {

namespace {

constexpr float DegreesPerRadian = 57.29578f;

Vector2 Normalized(const Vector2& vector) {
    const float length = Length(vector);
    return length > 0.00001f ? vector / length : Vector2{};
}

} // namespace

// The yaw keeps its sign, so that a camera looking towards -x turns the stick the other way from one looking towards
// +x.
Vector2 CalculatePlayerInputVectors(const Transform& camera, const Vector2& joystick) {
    const Vector3 forward = camera.Forward();
    const float yaw = std::atan2(forward.x, forward.z) * DegreesPerRadian;
    const Vector3 turned = RotationAround(Axis::Up, yaw) * Vector3{joystick.x, 0, joystick.y};
    return {turned.x, turned.z};
}

Vector2 ClampDirection(const Vector2& direction, float limit) {
    return Length(direction) > limit ? Normalized(direction) : direction / limit;
}

Vector2 ValueOf(const Vector2& clamped, float zeroSensibilityRadius, float minInputMagnitude) {
    const float t = Min((Length(clamped) - zeroSensibilityRadius) / (1 - zeroSensibilityRadius), 1.0f);
    const float magnitude = t < 0 ? 0 : minInputMagnitude + t * (1 - minInputMagnitude);
    return Normalized(clamped) * magnitude;
}

} // namespace Orvane::Battle::JoystickUtils
