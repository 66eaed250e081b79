/*
 * Checks how the battle's camera components share their work through the group, the store and
 * blueprints. A MainCamera is found through the group it stands in, and a canvas in the world is
 * measured against it. Camera rigs take their preset from the store and their aim from the
 * CameraTarget. Both arrive over frames, so the tests dispatch, spawn or move something first,
 * then step, and only then look.
 */
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/module.h"
#include "platform/canvas/module.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/camera_rig.h"
#include "platform/render/module.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"
#include "support/render/stage.h"

namespace Orvane::Battle {
namespace {

// The blueprints below name components such as CameraRigTargetFollow and UICanvas by class name,
// so the modules that register those classes are added before a test loads one.
struct BattleCamera : Testing::ContainerTest {
    BattleCamera() {
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.platform.canvas", &Canvas::RegisterCanvasTypes);
        TypeRegistry::AddModule("orvane.battle.render.hud", &RegisterHudTypes);
    }
};

TEST_F(BattleCamera, DrawsNothingWhileOffAndItsOwnLayersAgainAfter) {
    const Handle<Render::Camera> camera = Testing::AddCamera({0, 10, -10}, {});
    // The mask has a gap in its bits, so that getting it back cannot be mistaken for a mask with
    // everything on. It is set before MainCamera is added, which has to give back this value and
    // not one of its own.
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
    // The camera keeps its height and its direction and only slides. From (0, 10, -10) towards the
    // origin it goes 10 forward for 10 down, so to see (4, 0, 4) from a height of 10 it stands 10
    // behind it: z = 4 - 10 = -6, with x = 4.
    const Vector3 position = CameraUtil::GetCameraPosLookAtPoint(camera->GetTransform(), {4, 0, 4});
    EXPECT_NEAR(position.x, 4, 1e-4);
    EXPECT_NEAR(position.y, 10, 1e-4);
    EXPECT_NEAR(position.z, -6, 1e-4);

    // Looking level, no height difference can be kept.
    const Handle<Render::Camera> level = Testing::AddCamera({0, 1, -10}, {0, 1, 0});
    // The camera at height 1 looks along y = 1, so no distance along its view makes up the 1 down
    // to the point at y = 0. The expected error is declared before the call that logs it, and the
    // position comes back as it was.
    const Testing::ExpectedLog expected(LogLevel::Error, "Couldn't look at point with the same y coord");
    const Vector3 unchanged = CameraUtil::GetCameraPosLookAtPoint(level->GetTransform(), {4, 0, 4});
    EXPECT_NEAR(unchanged.z, -10, 1e-4);
}

// Every rig follows the camera target and only the rigs of the current preset are on; a battle rig starts at the
// target rather than travelling there, while the global map's keeps its own place.
TEST_F(BattleCamera, OnlyTheRigOfThePresetIsOnAndEachFollowsTheTarget) {
    // The preset is in the store before the rigs are spawned, so they come up under Battle and not
    // under a default.
    store->Dispatch(InitializeState::Of<MainCameraState>(),
                    MainCameraPresetChangedEvent{.Preset = Rules::CameraPresetType::Battle});
    const Handle<CameraTarget> target = Add<CameraTarget>();
    // Away from the origin, so that a rig which started at the target can be told from one that
    // stayed at (0, 0, 0).
    target->GetTransform().SetPosition({5, 0, 7});
    Catalog::Get().AddFile("shown/rigs.blueprint", R"(<Object name="Rigs">
        <Object name="Battle" with="CameraRig CameraRigTargetFollow" CameraRigTargetFollow.cameraRigVirtualCamera="."
            CameraRigTargetFollow.targetType="Battle"/>
        <Object name="Map" with="CameraRig CameraRigTargetFollow" CameraRigTargetFollow.cameraRigVirtualCamera="."
            CameraRigTargetFollow.targetType="GlobalMap"/>
      </Object>)");
    const Handle<SceneObject> rigs = Instantiate(*Content::Load<SceneObject>("shown/rigs"), &group->Owner());
    StepFrames(2);
    const Handle<Render::CameraRig> battle = rigs->FindChild("Battle")->GetComponent<Render::CameraRig>();
    const Handle<Render::CameraRig> map = rigs->FindChild("Map")->GetComponent<Render::CameraRig>();
    EXPECT_TRUE(battle->IsEnabled());
    EXPECT_FALSE(map->IsEnabled());
    // The Map rig is off here, yet it must have its target already: following does not wait for
    // the preset to turn a rig on.
    for (const Handle<Render::CameraRig>& rig : {battle, map}) {
        EXPECT_EQ(rig->Follow, Handle<Transform>(&target->GetTransform()));
        EXPECT_EQ(rig->LookAt, Handle<Transform>(&target->GetTransform()));
    }
    EXPECT_EQ(battle->GetTransform().Position(), Vector3(5, 0, 7));
    EXPECT_EQ(map->GetTransform().Position(), Vector3(0, 0, 0));

    store->Dispatch(MainCameraPresetChangedEvent{.Preset = Rules::CameraPresetType::GlobalMap});
    StepFrames(1);
    EXPECT_FALSE(battle->IsEnabled());
    EXPECT_TRUE(map->IsEnabled());
}

// A canvas in the world is pointed at through the main camera, even where another camera draws first; a transform that
// looks the way its target looks follows it every late frame.
TEST_F(BattleCamera, AWorldCanvasTakesTheMainCameraAndATransformLooksTheWayItsTargetLooks) {
    const Handle<Render::Camera> first = Testing::AddCamera({0, 3, -3}, {});
    // The lower order makes this camera draw first, so a canvas that simply took the first camera
    // would fail below.
    first->Order = -5;
    const Handle<Render::Camera> camera = Testing::AddCamera({0, 10, -10}, {});
    camera->Owner().SetParent(group, true);
    camera->Owner().AddComponent<MainCamera>();
    Catalog::Get().AddFile("shown/world_widget.blueprint", R"(<Object name="Widget">
        <UICanvas name="Canvas" space="World" size="260 110" scale="0.01" with="MainCameraSetter"/>
        <LookAtTransform name="Turned" targetTransform="Target"/>
        <Object name="Target" rotation="20 60 0"/>
      </Object>)");
    const Handle<SceneObject> widget = Instantiate(*Content::Load<SceneObject>("shown/world_widget"), group);
    StepFrame();
    const Vector3 point{1, 0, 2};
    const Vector2 seen = widget->FindChild("Canvas")->GetComponent<Canvas::UICanvas>()->WorldToScreen(point);
    EXPECT_LT(Distance(seen, Vector2(camera->WorldToScreen(point))), 0.01f);
    // Without this the match above would prove little: the two cameras must see the point more
    // than 10 apart for 0.01 to single out the main one.
    ASSERT_GT(Distance(seen, Vector2(first->WorldToScreen(point))), 10) << "the other camera sees it elsewhere";

    const Handle<SceneObject> target = widget->FindChild("Target");
    const Handle<SceneObject> turned = widget->FindChild("Turned");
    EXPECT_LT(Distance(turned->GetTransform().Forward(), target->GetTransform().Forward()), 1e-4f);
    // Turning the target after the first match shows that the direction is taken anew and not
    // copied once at the start. Only Forward is compared, so a roll about it would go unnoticed.
    target->GetTransform().SetRotation(RotationFromEuler({0, -90, 0}));
    StepFrame();
    EXPECT_LT(Distance(turned->GetTransform().Forward(), target->GetTransform().Forward()), 1e-4f);
}

} // namespace
} // namespace Orvane::Battle
