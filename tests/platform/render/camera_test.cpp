/*
 * Checks the camera's projections, the rigs that move it and the safe area of the screen. The rig
 * tests drive the clock by hand in steps of 0.02 seconds and run one frame after each, so lags,
 * glides and shakes can be expected at exact frame counts.
 */
#include <gtest/gtest.h>

#include "platform/base/clock.h"
#include "platform/render/camera.h"
#include "platform/render/camera_rig.h"
#include "platform/render/screen.h"
#include "platform/scene/frame_loop.h"
#include "support/render/stage.h"

namespace Orvane::Render {
namespace {

TEST(CameraTest, ProjectsBothWays) {
    Screen::SetSize(800, 400);
    const auto camera = Testing::AddCamera({0, 0, -10}, {}, 90);
    // With 90 degrees the view is 10 high to either side at depth 10, and 20 wide as the screen is
    // twice as wide as high. The point is halfway out on both axes: 400 + 200 = 600 and 200 + 100
    // = 300. The third number is the depth, negative behind the camera.
    EXPECT_LT(Distance(camera->WorldToScreen({10, 5, 0}), Vector3(600, 300, 10)), 0.01f);
    EXPECT_LT(camera->WorldToScreen({0, 0, -11}).z, 0);

    camera->GetTransform().SetPositionAndRotation({3, 9, -4}, RotationFromEuler({50, 30, 0}));
    const Vector3 point(5, 1, 2);
    for (const bool isOrthographic : {false, true}) {
        camera->IsOrthographic = isOrthographic;
        const Vector3 onScreen = camera->WorldToScreen(point);
        EXPECT_LT(Distance(camera->ScreenToWorld(onScreen), point), 0.001f);
        const Ray ray = camera->ScreenRay(Vector2(onScreen));
        // Holds only if the ray's direction has length one, since the distance is used as its
        // parameter.
        EXPECT_LT(Distance(ray.PointAt(Distance(ray.Origin, point)), point), 0.001f);
        const Vector4 clip = camera->GetView().ViewProjection * Vector4(point, 1);
        // Clip coordinates run from -1 to 1. Adding 1 and multiplying by half the screen size must
        // give the same pixel as WorldToScreen.
        EXPECT_LT(Distance((Vector2(clip) / clip.w + 1.0f) * Vector2(400, 200), Vector2(onScreen)), 0.01f);
    }
}

class CameraRigTest : public testing::Test {
protected:
    CameraRigTest() {
        // Must come before the first Run, which advances the clock itself.
        Clock::Drive();
        camera->Owner().AddComponent<CameraDirector>();
    }

    Handle<CameraRig> AddRig(const Vector3& offset) {
        const auto rig = SceneObject::Create("Rig")->AddComponent<CameraRig>();
        rig->Follow = rig->LookAt = &target;
        rig->FollowOffset = offset;
        return rig;
    }

    // Where the camera is afterwards.
    Vector3 Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Clock::Advance(0.02);
            FrameLoop::RunFrame();
        }
        return camera->GetTransform().Position();
    }

    Handle<Camera> camera = Testing::AddCamera({}, Axis::Forward);
    Transform& target = SceneObject::Create("Target")->GetTransform();
};

TEST_F(CameraRigTest, FollowsWithALagWithoutTurningAndJumpsAfterAWarp) {
    const auto rig = AddRig({0, 10, -10});
    // The first frame puts the camera straight on the rig's place; lag begins with later moves.
    EXPECT_EQ(Run(1), Vector3(0, 10, -10));

    target.SetPosition({10, 0, 0});
    const float lagging = Run(1).x;
    EXPECT_TRUE(lagging > 0 && lagging < 5) << lagging;
    // The direction stays that of the offset. Looking at the target from the lagging position
    // would turn the camera sideways.
    EXPECT_LT(Distance(camera->GetTransform().Forward(), Normalize(Vector3(0, -1, 1))), 0.001f);
    EXPECT_NEAR(Run(100).x, 10, 0.01f);

    target.SetPosition({-50, 0, 0});
    // Without this call the camera would trail across 60 units as it does after the move above.
    rig->WarpTo(target.Position(), IdentityRotation);
    EXPECT_NEAR(Run(1).x, -50, 0.01f);
}

TEST_F(CameraRigTest, GlidesToTheRigThatGoesLive) {
    const auto low = AddRig({0, 10, -10});
    Run(1);
    const auto high = AddRig({0, 20, -10});
    high->FieldOfView = 20;
    // The newer rig takes over. After 20 frames, 0.4 seconds, the camera is midway between 10 and
    // 20, and after 41 it has arrived.
    EXPECT_NEAR(Run(20).y, 15, 0.1f);
    EXPECT_NEAR(Run(21).y, 20, 0.001f);
    EXPECT_EQ(camera->FieldOfView, 20);

    // A higher priority outweighs having gone live later, so the camera glides back.
    low->Priority = 1;
    EXPECT_NEAR(Run(41).y, 10, 0.001f);
}

TEST_F(CameraRigTest, AShakeDiesAway) {
    AddRig({0, 10, -10});
    const Vector3 calm = Run(1);
    target.Owner().AddComponent<ImpulseSource>()->GenerateImpulse();
    EXPECT_GT(Distance(Run(2), calm), 0.05f);
    // Compared exactly: the shake must end altogether within 17 frames, not just fade to something
    // small.
    EXPECT_EQ(Run(15), calm);
}

TEST(ScreenTest, TheSafeAreaFollowsTheSize) {
    Screen::SetSafeInsets(60, 0, 60, 10);
    Screen::SetSize(2400, 1080);
    // The width is 2400 - 60 - 60 = 2280 and the height 1080 - 10 = 1070. The insets were set
    // before the size and must be applied to the new one.
    EXPECT_EQ(Screen::SafeArea(), (Rect{60, 0, 2280, 1070}));
}

} // namespace
} // namespace Orvane::Render
