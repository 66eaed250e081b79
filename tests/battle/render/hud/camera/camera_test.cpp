#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/module.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"
#include "support/render/stage.h"

namespace Orvane::Battle {
namespace {

struct BattleCamera : Testing::ContainerTest {
    BattleCamera() { TypeRegistry::AddModule("orvane.battle.render.hud", &RegisterHudTypes); }
};

TEST_F(BattleCamera, DrawsNothingWhileOffAndItsOwnLayersAgainAfter) {
    const Handle<Render::Camera> camera = Testing::AddCamera({0, 10, -10}, {});
    camera->CullingMask = 0b1011;
    camera->Owner().SetParent(group, true);
    const Handle<MainCamera> main = camera->Owner().AddComponent<MainCamera>();
    StepFrames(2);
    ASSERT_EQ(group->Cast<MainCamera>(), Ref<MainCamera>(&*main));

    main->SetEnabled(false);
    EXPECT_EQ(camera->CullingMask, 0);
    main->SetEnabled(true);
    EXPECT_EQ(camera->CullingMask, 0b1011);
}

TEST_F(BattleCamera, FindsWhereToStandToLookAtAPoint) {
    const Handle<Render::Camera> camera = Testing::AddCamera({0, 10, -10}, {});
    const Vector3 position = CameraUtil::GetCameraPosLookAtPoint(camera->GetTransform(), {4, 0, 4});
    EXPECT_NEAR(position.x, 4, 1e-4);
    EXPECT_NEAR(position.y, 10, 1e-4);
    EXPECT_NEAR(position.z, -6, 1e-4);

    // Looking level, no height difference can be kept.
    const Handle<Render::Camera> level = Testing::AddCamera({0, 1, -10}, {0, 1, 0});
    const Testing::ExpectedLog expected(LogLevel::Error, "Couldn't look at point with the same y coord");
    const Vector3 unchanged = CameraUtil::GetCameraPosLookAtPoint(level->GetTransform(), {4, 0, 4});
    EXPECT_NEAR(unchanged.z, -10, 1e-4);
}

} // namespace
} // namespace Orvane::Battle
