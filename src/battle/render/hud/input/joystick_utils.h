#pragma once

#include "platform/base/math/vector.h"

namespace Orvane {
class Transform;
}

namespace Orvane::Battle::JoystickUtils {

// The stick's deflection turned into a direction on the ground (x, z), as seen from the camera: pushing up walks away
// from the camera, whichever way it looks.
Vector2 CalculatePlayerInputVectors(const Transform& camera, const Vector2& joystick);

// Of length 1 when the direction is longer than the limit, else the direction over the limit.
Vector2 ClampDirection(const Vector2& direction, float limit);

// The value of a stick of that travel for a displacement: zero inside the dead zone, at least minMagnitude just
// outside it and 1 at the limit.
Vector2 ValueOf(const Vector2& clamped, float zeroSensibilityRadius, float minInputMagnitude);

} // namespace Orvane::Battle::JoystickUtils
