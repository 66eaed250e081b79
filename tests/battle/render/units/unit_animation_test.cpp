#include "battle/client/units/life_events.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/animation/animation_state.h"
#include "battle/render/units/systems/module.h"
#include "core/container/module.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/animation/module.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/relay/records/network_object_id.h"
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
    EXPECT_FLOAT_EQ(animator->GetFloat("ActionTime"), slash->Length() / 0.8f);
    EXPECT_EQ(StateOf("UpperBody"), Animation::NameId("Attack"));
    EXPECT_EQ(StateOf("FullBody"), Animation::NameId("Attack")) << "standing still, the legs strike too";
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

    unit->Define(MakeRef<Knockdown>());
    StepFrames(2);
    unit->Define(MakeRef<Dead>());
    StepFrames(2);
    EXPECT_EQ(animator->GetInteger("DeadIndex"), 4) << "a unit without a unit id dies as it lies";
    EXPECT_EQ(StateOf("Life"), Animation::NameId("DeadDowned"));
}

TEST_F(UnitAnimation, AUnitThatWasDeadAlreadyLiesInItsLastPoseAtOnce) {
    unit->Define(MakeRef<Dead>(true));
    StepFrame();
    const Animation::StateInfo life = animator->CurrentState(animator->FindLayer("Life"));
    EXPECT_EQ(life.Name, Animation::NameId("DeadDowned"));
    EXPECT_GE(life.NormalizedTime, 1) << "no fall to watch";
}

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
