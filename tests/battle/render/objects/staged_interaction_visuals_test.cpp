/*
 * Drives staged visuals and a fading object through events and stepped frames, then reads back
 * which scene objects are active, which triggers are set and which materials the meshes hold. The
 * chest tests share one stage provider. The events they send name only the previous stage, so the
 * new one has to be in the provider before the event goes out. Whether a frame has been drawn
 * before the first change decides the outcome: afterwards a change plays out with its delays,
 * before it the change is shown at once. The fade test builds its own objects and compares
 * material pointers to tell a private copy from the shared one.
 */
#include <gtest/gtest.h>

#include "battle/render/objects/staged_interaction_visuals.h"
#include "battle/render/objects/systems/module.h"
#include "platform/animation/animator.h"
#include "platform/animation/graph.h"
#include "platform/animation/module.h"
#include "platform/base/types/registry.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Battle {
namespace {

using StagedInteraction::StageVisual;

struct Stage final : IInteractionStageProvider {
    InteractionStage Value() const override { return Current; }
    void UpdateStage() override {}
    InteractionStage Current = InteractionStage::First;
};

// A chest that shows its shut lid while it is closed and its open lid after; the shut lid's animator plays the use.
// The shut lid stays half a second after the change, and the open one comes a quarter of a second after it.
struct StagedVisuals : Testing::ContainerTest {
    // With drawn set, one frame runs after the setup, so the first stage is already on show when a
    // test begins. Without it the test itself decides what happens before the first frame.
    explicit StagedVisuals(bool drawn = true) {
        TypeRegistry::AddModule("animation", &Animation::RegisterAnimationTypes);
        TypeRegistry::AddModule("battle_objects", &RegisterBattleObjectTypes);
        const Handle<SceneObject> chest = SceneObject::Create("Chest", group->Owner());
        object = chest->AddComponent<GroupComponent>();
        shut = SceneObject::Create("Shut", chest);
        open = SceneObject::Create("Open", chest);
        // Switched off here so that finding it active after the first frame proves the controller
        // turned it on.
        shut->SetActive(false);
        // The graph has a single state and no transitions, so no transition uses a trigger up:
        // once set, it stays set until Fired() takes it back.
        animator = shut->AddComponent<Animation::Animator>(Animation::Graph::Parse(R"(
trigger StartFull
trigger StartTick
trigger Interrupt
trigger Complete
trigger Fail
layer Base
  Idle
)",
                                                                                   "lid"));
        // The list is reached by field name through the type registry and cast without a check, so
        // both the name "visuals" and the vector type must match the field in the controller. The
        // second entry names no animator and no delays and keeps the defaults for them.
        const Handle<StagedInteractableObjectVisualController> controller =
            chest->AddComponent<StagedInteractableObjectVisualController>();
        *static_cast<std::vector<StageVisual>*>(
            TypeOf<StagedInteractableObjectVisualController>().FindField("visuals")->In(controller.Get())) = {
            {.stage = InteractionStage::First,
             .visual = shut,
             .animator = animator,
             .disableDelay = 0.5f,
             .enableNextDelay = 0.25f},
            {.stage = InteractionStage::Second, .visual = open}};
        object->Define(Ref<IInteractionStageProvider>(stage));
        if (drawn) {
            StepFrame();
        }
    }

    // Whether the trigger was fired since the last look; it is taken back for the next.
    bool Fired(std::string_view trigger) const {
        // A trigger reads as a number, nonzero while it is set. Because the look also resets it,
        // asking twice in a row gives true and then false.
        const bool fired = animator->GetFloat(Animation::NameId(trigger)) != 0;
        animator->ResetTrigger(Animation::NameId(trigger));
        return fired;
    }

    // The provider is switched first and the event follows with the stage it replaced. Going from
    // First to Second, a listener that reads the provider during Send() already finds Second,
    // while the event carries First.
    void Become(InteractionStage next) {
        const InteractionStage previous = std::exchange(stage->Current, next);
        object->Send(InteractionStageChangedEvent{.PreviousInteractionStage = previous});
    }

    Ref<Stage> stage = MakeRef<Stage>();
    Handle<GroupComponent> object;
    Handle<SceneObject> shut;
    Handle<SceneObject> open;
    Handle<Animation::Animator> animator;
};

TEST_F(StagedVisuals, AUseOfOneStrokePlaysWholeAndOneOfThreeStrokesTicksInStepWithIt) {
    EXPECT_TRUE(shut->IsActiveSelf());
    EXPECT_FALSE(open->IsActiveSelf());

    object->Send(ObjectInteractionStarted{.TickCount = 1, .InteractionTime = 1});
    EXPECT_TRUE(Fired("StartFull"));
    object->Send(ObjectInteractionInterrupted{});
    EXPECT_FALSE(Fired("Interrupt")) << "a use without strokes has nothing to break off";

    // StartFull was taken back by the look above, so finding it unset after this start shows that
    // a use of several strokes does not set it.
    object->Send(ObjectInteractionStarted{.TickCount = 3, .InteractionTime = 1.5f});
    EXPECT_FALSE(Fired("StartFull"));
    std::vector<bool> ticks;
    // Three strokes in 1.5 seconds are 0.5 seconds apart, at 0, 0.5 and 1. Each pass looks before
    // it steps 0.25 seconds, so the looks fall at 0, 0.25, 0.5 and so on up to 1.25, and every
    // second one finds a tick. The first tick comes from the start event itself, before any time
    // has passed.
    for (int step = 0; step < 6; ++step) {
        ticks.push_back(Fired("StartTick"));
        StepSeconds(0.25);
    }
    EXPECT_EQ(ticks, (std::vector<bool>{true, false, true, false, true, false}));
    object->Send(ObjectInteractionInterrupted{});
    EXPECT_TRUE(Fired("Interrupt"));

    object->Send(ObjectStartInteractionUnavailable{});
    EXPECT_TRUE(Fired("Fail"));
}

// The looks come at about 0.15, 0.35 and 0.65 seconds, on either side of the delays of 0.25 and
// 0.5 counted from the change. Between the two delays both lids are active, which the middle look
// checks.
TEST_F(StagedVisuals, AChangeOfStagePlaysTheEndAndHandsOverAfterEachDelay) {
    Become(InteractionStage::Second);
    EXPECT_TRUE(Fired("Complete"));
    StepSeconds(0.15);
    EXPECT_FALSE(open->IsActiveSelf()) << "the open lid before its delay";
    StepSeconds(0.2);
    EXPECT_TRUE(open->IsActiveSelf());
    EXPECT_TRUE(shut->IsActiveSelf()) << "the shut lid before its delay";
    StepSeconds(0.3);
    EXPECT_FALSE(shut->IsActiveSelf());

    // From a stage that shows nothing, the next stage's set comes in the next frame.
    Become(InteractionStage::Disabled);
    StepFrame();
    stage->Current = InteractionStage::First;
    object->Send(InteractionStageChangedEvent{.PreviousInteractionStage = InteractionStage::Disabled});
    // Sending the event does not switch the lid on by itself here; that takes the frame stepped
    // below.
    EXPECT_FALSE(shut->IsActiveSelf());
    StepFrame();
    EXPECT_TRUE(shut->IsActiveSelf());
}

// A chest made open, told so before it is first drawn: it stands open at once and plays nothing.
struct MetVisuals : StagedVisuals {
    MetVisuals() : StagedVisuals(false) {}
};

// The first expectations run before any frame, so the switch has to happen inside Send(). The
// second that follows outlasts both delays of the shut lid, which shows that no handover was left
// waiting to undo the result.
TEST_F(MetVisuals, AStageToldBeforeTheFirstFrameIsShownAtOnceWithoutItsUse) {
    Become(InteractionStage::Second);
    EXPECT_TRUE(open->IsActiveSelf()) << "the chest met open does not stand open";
    EXPECT_FALSE(shut->IsActiveSelf()) << "the chest met open shows shut";
    EXPECT_FALSE(Fired("Complete")) << "the chest met open plays its opening";
    StepSeconds(1);
    EXPECT_TRUE(open->IsActiveSelf());
    EXPECT_FALSE(shut->IsActiveSelf());

    // Once drawn, a change is played as before.
    Become(InteractionStage::First);
    // The entry of the open lid sets no delays, so a single frame is enough for the whole
    // handover.
    StepFrame();
    EXPECT_TRUE(shut->IsActiveSelf());
    EXPECT_FALSE(open->IsActiveSelf());
}

// A lid of two meshes, one of them switched off, fades from opaque over a second after a wait of half a second.
struct FadingObjects : Testing::ContainerTest {};

TEST_F(FadingObjects, FadeEveryMeshThroughItsOwnCopyAndLeaveTheSharedMaterialAsItIs) {
    TypeRegistry::AddModule("battle_objects", &RegisterBattleObjectTypes);
    const Handle<SceneObject> lid = SceneObject::Create("Lid", group->Owner());
    const auto shared = MakeRef<Render::Material>("Orvane/Unlit");
    std::vector<Handle<Render::MeshRenderer>> meshes;
    // The second part is inactive, so the fade has to find meshes on switched-off objects too.
    for (const bool active : {true, false}) {
        const Handle<SceneObject> part = SceneObject::Create("Part", lid);
        part->SetActive(active);
        meshes.push_back(part->AddComponent<Render::MeshRenderer>());
        meshes.back()->SetMaterial(shared);
    }
    const Handle<FadingObject> fading = lid->AddComponent<FadingObject>();

    fading->Hide(1, 0.5f);
    StepFrame();
    for (const auto& mesh : meshes) {
        EXPECT_EQ(mesh->SharedMaterial(), shared) << "the first frame only gathers";
    }
    // After 0.6 seconds the wait of 0.5 is over and about a tenth of the fade is done, so alpha is
    // near 0.9. The bounds of 0.8 and 1 leave room for the length of the frames.
    StepSeconds(0.6);
    for (const auto& mesh : meshes) {
        ASSERT_NE(mesh->SharedMaterial(), shared) << "a fading mesh draws with its own copy";
        const float alpha = mesh->SharedMaterial()->GetColor(Render::PropertyId("_BaseColor")).a;
        EXPECT_GT(alpha, 0.8f);
        EXPECT_LT(alpha, 1.0f);
    }
    EXPECT_EQ(shared->GetColor(Render::PropertyId("_BaseColor")).a, 1.0f) << "the shared material is left as it is";
    // This brings the time to about 1.6 seconds, past the end at 1.5. The comparison is exact, so
    // the fade must finish on 0 and not merely come near it.
    StepSeconds(1);
    for (const auto& mesh : meshes) {
        EXPECT_EQ(mesh->SharedMaterial()->GetColor(Render::PropertyId("_BaseColor")).a, 0.0f);
    }
}

} // namespace
} // namespace Orvane::Battle
