/*
 * Checks that units' events and life states drive the animator as they should, first on a figure
 * without a body and then on a real model with bones. Attack and life changes are sent to or
 * defined on the unit, and after some frames the tests read the animator's parameters and the
 * current state of a named layer. The model's tests fell a fresh figure for each direction and
 * measure how its body lies against the camera's sight. The last test needs no scene: it checks
 * the arithmetic that fits a looping clip into a given time.
 */
#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/animation/animation_state.h"
#include "battle/render/units/body/unit_bones.h"
#include "battle/render/units/systems/module.h"
#include "core/container/module.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/animation/module.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/relay/records/network_object_id.h"
#include "platform/render/camera.h"
#include "platform/render/module.h"
#include "support/built_assets/built_assets.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Battle {
namespace {

using Animation::Animator;

// A figure with the units' animator and the components that drive it, without a body to move.
struct UnitAnimation : Testing::ContainerTest {
    UnitAnimation() {
        TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
        TypeRegistry::AddModule("orvane.platform.animation", &Animation::RegisterAnimationTypes);
        TypeRegistry::AddModule("orvane.battle.render.units", &RegisterUnitVisualTypes);
        // The animator controller and the attack clip come from the mounted content, while the
        // figure around them is written out below.
        Catalog::Get().Mount("content/assets");
        Catalog::Get().AddFile("test/figure.blueprint", R"(
            <GroupComponent name="Unit">
              <Animator name="Figure" controller="battle/animation/unit"
                  AnimationOverrideController.animator="." AnimationActionController.animator="."
                  AnimationDeadController.animator="." AnimationKnockdownController.animator="."
                  AttackAnimationLoader.enabled="true" CustomAnimationLoader.enabled="true"/>
            </GroupComponent>)");
        const Handle<SceneObject> figure = Instantiate(*Content::Load<SceneObject>("test/figure"), group);
        unit = figure->GetComponent<GroupComponent>();
        // The identity is defined before the first frame, so the components have it when they
        // first run.
        unit->Define(Relay::NetworkObjectId(7, true, 1, 1));
        animator = figure->GetComponentInChildren<Animator>();
        StepFrame();
    }

    Animation::NameId StateOf(std::string_view layer) const {
        return animator->CurrentState(animator->FindLayer(layer)).Name;
    }

    Handle<GroupComponent> unit;
    Handle<Animator> animator;
};

TEST_F(UnitAnimation, AnAttackFillsItsActionAndReturns) {
    const AttackAnimationParameters simple{.AnimationTime = 0.8f, .AnimationType = UnitAttackAnimationType::Simple};
    unit->Send(AttackAnimation{.Animations = {.AttackClipRef = "clips/upright#Slash"}, .Parameters = simple});
    StepFrames(3);

    const Ref<Animation::Clip> slash = Content::Load<Animation::Clip>("clips/upright#Slash");
    // The parameter is the clip's length over the time asked for: a clip of 1.6 seconds squeezed
    // into 0.8 would give 2.
    EXPECT_FLOAT_EQ(animator->GetFloat("ActionTime"), slash->Length() / 0.8f);
    EXPECT_EQ(StateOf("UpperBody"), Animation::NameId("Attack"));
    EXPECT_EQ(StateOf("FullBody"), Animation::NameId("Attack")) << "standing still, the legs strike too";
    // A second is longer than the 0.8 the attack was given, so the upper body has had time to
    // return.
    StepSeconds(1);
    EXPECT_EQ(StateOf("UpperBody"), Animation::NameId("Empty"));
}

TEST_F(UnitAnimation, FallsDownIsRaisedAndDies) {
    unit->Define(MakeRef<Knockdown>());
    StepFrames(2);
    EXPECT_EQ(animator->GetInteger("MoveMode"), 3);
    EXPECT_EQ(StateOf("Life"), Animation::NameId("KnockedDown"));

    unit->Send(Resurrect{});
    StepSeconds(0.5);
    EXPECT_EQ(animator->GetInteger("MoveMode"), 0);
    EXPECT_EQ(StateOf("Life"), Animation::NameId("Alive"));

    // The unit is knocked down a second time so that death finds it on the ground, which leads to
    // DeadDowned.
    unit->Define(MakeRef<Knockdown>());
    StepFrames(2);
    unit->Define(MakeRef<Dead>());
    StepFrames(2);
    EXPECT_EQ(animator->GetInteger("DeadIndex"), 4) << "a unit without a unit id dies as it lies";
    EXPECT_EQ(StateOf("Life"), Animation::NameId("DeadDowned"));
}

TEST_F(UnitAnimation, AUnitThatWasDeadAlreadyLiesInItsLastPoseAtOnce) {
    // The flag marks a death that happened before the figure was seen. A normalized time of 1 or
    // more after one frame means the clip is already at its end.
    unit->Define(MakeRef<Dead>(true));
    StepFrame();
    const Animation::StateInfo life = animator->CurrentState(animator->FindLayer("Life"));
    EXPECT_EQ(life.Name, Animation::NameId("DeadDowned"));
    EXPECT_GE(life.NormalizedTime, 1) << "no fall to watch";
}

// The keep's cultist, with its bones, seen from above and behind as the battle camera sees it.
struct FelledFigure : Testing::ContainerTest {
    FelledFigure() {
        TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
        TypeRegistry::AddModule("orvane.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.platform.animation", &Animation::RegisterAnimationTypes);
        TypeRegistry::AddModule("orvane.battle.render.units", &RegisterUnitVisualTypes);
        Testing::MountBuiltAssets();
        Catalog::Get().AddFile("test/cultist.blueprint", R"(
            <GroupComponent name="Unit">
              <Animator name="Figure" controller="battle/animation/unit" AnimationOverrideController.animator="."
                  AnimationDeadController.animator="." UnitAvatarBones.head="Model/Root/Hips/Spine/Head"
                  UnitAvatarBones.pelvis="Model/Root/Hips">
                <Use from="models/units/cultist" name="Model"/>
              </Animator>
            </GroupComponent>)");
        const Handle<SceneObject> camera = SceneObject::Create("Camera", group->Owner());
        camera->GetTransform().SetPositionAndRotation({0, 13, -9}, RotationFromEuler({55, 0, 0}));
        // The direction is kept because the test compares every fall with it; the camera does not
        // move afterwards.
        sight = camera->GetTransform().Forward();
        camera->AddComponent<Render::Camera>();
    }

    // The way from the feet to the head of a figure felled facing `facing` degrees from the camera's sight, on the
    // ground.
    Vector3 FellFacing(float facing) {
        // Each call makes its own figure and removes it again, so no pose carries over from one
        // direction to the next.
        const Handle<SceneObject> figure = Instantiate(*Content::Load<SceneObject>("test/cultist"), group);
        figure->GetTransform().SetRotation(RotationFromEuler({0, facing, 0}));
        const Handle<GroupComponent> unit = figure->GetComponent<GroupComponent>();
        // The unit id is given a frame before death, so it is there when the fall is chosen. The
        // bodiless figure above has none and dies as it lies.
        unit->Define(MakeRef<UnitIdProvider>(Core::UnitId(1)));
        StepFrame();
        unit->Define(MakeRef<Dead>());
        StepSeconds(1.5);
        const Ref<IUnitBonesProvider> bones = unit->Cast<IUnitBonesProvider>();
        // The bones are read before the figure is destroyed. The vector runs from the pelvis to
        // the head, so its horizontal part tells which way the body points.
        const Vector3 body = bones->Head()->Position() - bones->Pelvis()->Position();
        figure->Destroy();
        StepFrame();
        return body;
    }

    Vector3 sight;
};

// Seen end on with its feet nearest, a body on its back looks like a figure that stands facing the player: whichever
// way a figure faced, its fall leaves it across the camera's sight.
TEST_F(FelledFigure, LiesAcrossTheCamerasSightWhicheverWayItFaced) {
    // The camera looks steeply down, so the height is dropped to compare directions on the ground
    // alone.
    const Vector3 ahead = Normalize(Vector3(sight.x, 0, sight.z));
    for (int facing = 0; facing < 360; facing += 15) {
        const Vector3 body = FellFacing(static_cast<float>(facing));
        const Vector3 along(body.x, 0, body.z);
        // Lying means that the body extends further along the ground than upwards, a slope under
        // 45 degrees. Passing this also guarantees a length above zero for the Normalize below.
        ASSERT_LT(std::abs(body.y), Length(along)) << "the figure that faced " << facing << " degrees does not lie";
        // A cosine of 0.77 is an angle of about 40 degrees, so the head has to point at least that
        // far away from straight ahead. A body whose head points towards the camera gives a
        // negative value and passes.
        EXPECT_LT(Dot(Normalize(along), ahead), 0.77f)
            << "the figure that faced " << facing << " degrees lies along the camera's sight, feet first, "
            << "and looks as if it stood: its head lies " << Length(along) << " m from its hips, straight ahead";
    }
}

// Four seconds hold 2.67 cycles of a 1.5 second clip, which become 3 steps; to fit, they play at 3
// × 1.5 / 4 = 1.125 times the speed. Two seconds hold 1.33 cycles and give one step, as does any
// clip here that is not to be cycled.
TEST(AnimationStates, CycleAClipToFillTheirTime) {
    const auto clip = MakeRef<Animation::Clip>("Pose", 1.5f);
    const AnimationState state = AnimationState::Cycled(clip, 4, true);
    EXPECT_EQ(state.steps, 3);
    EXPECT_FLOAT_EQ(state.animationSpeed, 1.125f);
    EXPECT_EQ(AnimationState::Cycled(clip, 2, true).steps, 1) << "fewer than two cycles are one";
    EXPECT_EQ(AnimationState::Cycled(clip, 4, false).steps, 1);
}

} // namespace
} // namespace Orvane::Battle
