/*
 * Builds small blueprints from strings and checks what their view components have written to the
 * transforms after a frame. Show files the text in the catalog, loads and instantiates it under
 * the group and steps once, so the components have already had a frame when it returns. AddCamera
 * is left to the tests, because one of them needs to begin without a camera.
 */
#include <gmock/gmock.h>

#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/module.h"
#include "battle/render/vfx/attacks/damage_flash.h"
#include "battle/render/vfx/module.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/camera.h"
#include "platform/render/module.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Battle {
namespace {

MATCHER_P(IsNearVector, expected, "") {
    return Distance(arg, expected) < 1e-3f;
}

// Pieces of effect blueprints that turn to the main camera or keep a pulse in proportion, under a camera high up at
// one side that looks down at the origin.
struct ViewHelpers : Testing::ContainerTest {
    ViewHelpers() {
        TypeRegistry::AddModule("orvane.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        TypeRegistry::AddModule("orvane.battle.render.hud", &RegisterHudTypes);
    }

    void AddCamera() {
        camera = SceneObject::Create("MainCamera", group->Owner());
        camera->GetTransform().SetPosition(CameraAt);
        // Comes after the position is set, since the direction to the origin depends on where the
        // camera stands.
        camera->GetTransform().LookAt({0, 0, 0}, Axis::Up);
        camera->AddComponent<Render::Camera>();
        camera->AddComponent<MainCamera>();
    }

    Handle<SceneObject> Show(const std::string& name, const std::string& blueprint) {
        Catalog::Get().AddFile("test/" + name + ".blueprint", blueprint);
        const Handle<SceneObject> shown =
            Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("test/" + name)), group);
        StepFrame();
        return shown;
    }

    static constexpr Vector3 CameraAt{4, 6, -3};
    Handle<SceneObject> camera;
};

TEST_F(ViewHelpers, ABillboardTurnsOnceOrEveryFrameAndFacesAwayUnlessAskedNotTo) {
    AddCamera();
    const Vector3 at{1, 0, 2};
    const Handle<SceneObject> once = Show("once", R"(<VFXBillBoard name="Once" position="1 0 2"/>)");
    const Handle<SceneObject> always =
        Show("always", R"(<VFXBillBoard name="Always" position="1 0 2" autoUpdate="true" invertZ="false"/>)");
    // From (1, 0, 2) to (4, 6, -3) is (3, 6, -5), height included: a billboard tilts towards a
    // high camera. Without invertZ="false" its forward is the opposite of this.
    const Vector3 toCamera = Normalize(CameraAt - at);
    EXPECT_THAT(once->GetTransform().Forward(), IsNearVector(-toCamera));
    EXPECT_THAT(always->GetTransform().Forward(), IsNearVector(toCamera));

    const Vector3 moved{-4, 6, -3};
    camera->GetTransform().SetPosition(moved);
    StepFrame();
    EXPECT_THAT(once->GetTransform().Forward(), IsNearVector(-toCamera)) << "turned at its start only";
    EXPECT_THAT(always->GetTransform().Forward(), IsNearVector(Normalize(moved - at)));
}

TEST_F(ViewHelpers, FacingTheCameraTurnsOnlyAboutTheUprightAndWaitsForACamera) {
    const Handle<SceneObject> sign = Show("sign", R"(<Face2Camera name="Sign" position="1 2 1"/>)");
    const Quaternion before = sign->GetTransform().Rotation();
    StepFrame();
    // Compared exactly, since without a camera nothing may write the rotation at all.
    EXPECT_EQ(sign->GetTransform().Rotation(), before) << "no camera yet";

    AddCamera();
    StepFrames(2);
    const Vector3 forward = sign->GetTransform().Forward();
    EXPECT_NEAR(forward.y, 0, 1e-4f);
    // The height is dropped before normalizing: (4 - 1, 0, -3 - 1) is (3, 0, -4) of length 5,
    // which gives a forward of (0.6, 0, -0.8), towards the camera.
    EXPECT_THAT(forward, IsNearVector(Normalize(Vector3(CameraAt.x - 1, 0, CameraAt.z - 1))));
}

TEST_F(ViewHelpers, LookingUpTakesTheCamerasForwardEveryLateFrame) {
    AddCamera();
    const Handle<SceneObject> decal = Show("decal", R"(<LookAtUp name="Decal" position="2 0 2"/>)");
    EXPECT_THAT(decal->GetTransform().Forward(), IsNearVector(camera->GetTransform().Forward()));
    // The camera turns without moving, which shows that the decal takes its direction and does not
    // aim at its position.
    camera->GetTransform().LookAt({-3, 0, 5}, Axis::Up);
    StepFrame();
    EXPECT_THAT(decal->GetTransform().Forward(), IsNearVector(camera->GetTransform().Forward()));
}

// A pulse that an animation writes as a scale of 1.5 over a base of 1, on parents of several sizes.
TEST_F(ViewHelpers, APulseKeepsItsFullSizeUpToTheReferenceScaleAndShrinksInProportionPastIt) {
    struct Case {
        float ParentScale;
        float Expected;
    };
    // Up to the reference of 0.3 the pulse stays at 1.5. Past it, the part above 1 is multiplied
    // by 0.3 / scale: at 0.6 that is 1 + 0.5 * 0.5 = 1.25, at 3 it is 1 + 0.5 * 0.1 = 1.05.
    for (const Case& test : {Case{0.2f, 1.5f}, Case{0.3f, 1.5f}, Case{0.6f, 1.25f}, Case{3, 1.05f}}) {
        SCOPED_TRACE(test.ParentScale);
        const Handle<SceneObject> unit = Show(fmt::format("unit_{0}", test.ParentScale), R"(
            <Object name="Unit">
              <RelativeScaleDamping name="Pulse" parent=".." referenceScale="0.3"/>
            </Object>)");
        unit->GetTransform().SetLocalScale(Vector3(test.ParentScale));
        const Handle<Transform> pulse = &unit->FindChild("Pulse")->GetTransform();
        // Stands in for the animation: written before the frame, so that the component finds it
        // and damps it within that same frame.
        pulse->SetLocalScale({1.5f, 1.5f, 1.5f});
        StepFrame();
        EXPECT_NEAR(pulse->LocalScale().x, test.Expected, 1e-4f);
        unit->Destroy();
    }

    // The blueprint names no parent, so there is no scale to measure the pulse against.
    const Handle<SceneObject> loose = Show("loose", R"(<RelativeScaleDamping name="Loose"/>)");
    EXPECT_FALSE(loose->GetComponent<RelativeScaleDamping>()->IsEnabled()) << "off without a parent";
}

} // namespace
} // namespace Orvane::Battle
