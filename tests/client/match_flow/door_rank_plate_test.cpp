/*
 * Loads the built door asset into a turned wall, lets the scene run with a camera in it, and
 * checks that the plate over the door points the same way as the camera.
 */
#include <gtest/gtest.h>

#include "client/match_flow/module.h"
#include "client/npc/module.h"
#include "platform/animation/module.h"
#include "platform/base/math/vector.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/module.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/navigation/module.h"
#include "platform/render/camera.h"
#include "platform/render/module.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "support/built_assets/built_assets.h"
#include "support/render/stage.h"
#include "support/scene/scene_test_fixture.h"
#include "ui/module.h"

namespace Orvane::Client::MatchFlow {
namespace {

// The sample game's door of a location part, as the client shows it, standing in a wall that runs along the camera's
// view: the rank that its plate asks for is read over the door whichever way the wall runs.
struct DoorRankPlate : Testing::SceneTest {
    DoorRankPlate() {
        // The modules are registered before the door is loaded, so that the component types its
        // asset names can be found by then.
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.platform.animation", &Animation::RegisterAnimationTypes);
        TypeRegistry::AddModule("orvane.platform.navigation", &Navigation::RegisterNavigationTypes);
        TypeRegistry::AddModule("orvane.platform.canvas", &Canvas::RegisterCanvasTypes);
        TypeRegistry::AddModule("orvane.ui", &UI::RegisterUITypes);
        TypeRegistry::AddModule("orvane.client.npc", &Npc::RegisterNpcTypes);
        TypeRegistry::AddModule("orvane.client.match_flow", &RegisterMatchFlowTypes);
        Testing::MountBuiltAssets();
    }
};

TEST_F(DoorRankPlate, FacesTheCameraInAWallThatRunsAlongTheView) {
    const Handle<SceneObject> wall = SceneObject::Create("Wall");
    // A quarter turn about the vertical axis, which the door inherits as a child of the wall. A
    // plate that merely kept the door's rotation would be seen from its edge.
    wall->GetTransform().SetRotation(RotationFromEuler({0, 90, 0}));
    const Handle<SceneObject> door = Instantiate(*Content::Load<SceneObject>("battle/client_part_door"), wall);
    const Handle<Render::Camera> camera = Testing::AddCamera({0, 9, -7}, {0, 1, 0});
    // The frames run after both the door and the camera exist, which gives the plate time to turn.
    StepFrames(2);

    const Handle<SceneObject> plate = door->FindChild("RequiredRank")->FindChild("Canvas");
    ASSERT_TRUE(plate);
    const Vector3 facing = plate->GetTransform().Forward();
    const Vector3 view = camera->Owner().GetTransform().Forward();
    // Both vectors have length 1, so the dot product is the cosine of the angle between them:
    // above 0.99 means less than about 8 degrees apart.
    EXPECT_GT(Dot(facing, view), 0.99f) << "the plate is square to the camera, not edge-on along the wall";
    // The test added this camera itself and takes it away again, so that it does not linger after
    // the check.
    camera->Owner().Destroy();
}

} // namespace
} // namespace Orvane::Client::MatchFlow
