#include <cmath>

#include <gtest/gtest.h>

#include "battle/render/hud/input/joystick_utils.h"
#include "platform/scene/scene_object.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Battle {
namespace {

struct Joystick : Testing::SceneTest {
    // A camera looking down at the ground from behind, turned by the yaw.
    Transform& CameraAt(float yawDegrees) {
        Transform& camera = SceneObject::Create("Camera")->GetTransform();
        camera.SetRotation(RotationFromEuler({50, yawDegrees, 0}));
        return camera;
    }
};

// Pushing the stick up walks where the camera looks, and right walks to the camera's right, for any yaw.
TEST_F(Joystick, WalksTheWayTheCameraLooks) {
    for (const float yaw : {0.0f, 30.0f, 90.0f, 135.0f, 180.0f, -45.0f, -90.0f, -150.0f}) {
        SCOPED_TRACE(yaw);
        Transform& camera = CameraAt(yaw);
        const Vector3 forward = camera.Forward();
        const Vector2 ahead = Normalize(Vector2{forward.x, forward.z});
        const Vector2 right = Normalize(Vector2{camera.Right().x, camera.Right().z});

        const Vector2 up = JoystickUtils::CalculatePlayerInputVectors(camera, {0, 1});
        EXPECT_NEAR(up.x, ahead.x, 1e-4);
        EXPECT_NEAR(up.y, ahead.y, 1e-4);
        const Vector2 side = JoystickUtils::CalculatePlayerInputVectors(camera, {1, 0});
        EXPECT_NEAR(side.x, right.x, 1e-4);
        EXPECT_NEAR(side.y, right.y, 1e-4);
    }
}

TEST_F(Joystick, HasADeadZoneAndAMinimumJustOutsideIt) {
    struct Case {
        Vector2 Displacement;
        float Length;
    };
    // A travel of 100, a dead zone of a fifth, and at least 0.3 outside it.
    for (const Case& row : {Case{{10, 0}, 0}, Case{{0, -19}, 0}, Case{{20.01f, 0}, 0.3f}, Case{{60, 0}, 0.65f},
                            Case{{0, 100}, 1}, Case{{300, 400}, 1}}) {
        const Vector2 clamped = JoystickUtils::ClampDirection(row.Displacement, 100);
        const Vector2 value = JoystickUtils::ValueOf(clamped, 0.2f, 0.3f);
        EXPECT_NEAR(Length(value), row.Length, 1e-3) << row.Displacement.x << " " << row.Displacement.y;
    }
}

} // namespace
} // namespace Orvane::Battle
