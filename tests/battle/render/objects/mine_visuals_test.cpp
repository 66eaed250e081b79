/*
 * Checks how a vein's figure follows its mine: the animator triggers fired for strokes,
 * interruption, collection and return, and whether the figure is shown at all. Tests send events
 * to the mine's group, and the controller on the vein below it answers through the animator or by
 * hiding the vein. The stage object is shared between fixture and group, so a test changes the
 * stage first and then sends the event that tells of it.
 */
#include <gtest/gtest.h>

#include "battle/render/objects/mine_objects.h"
#include "battle/render/objects/mine_visuals.h"
#include "battle/render/objects/systems/module.h"
#include "model/items/loot_events.h"
#include "platform/animation/animator.h"
#include "platform/animation/graph.h"
#include "platform/animation/module.h"
#include "platform/base/types/registry.h"
#include "platform/scene/scene_object.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Battle {
namespace {

// Holds whatever stage the test writes into Current; UpdateStage does nothing, so the stage
// changes only when a test says so.
struct Stage final : IInteractionStageProvider {
    InteractionStage Value() const override { return Current; }
    void UpdateStage() override {}
    InteractionStage Current = InteractionStage::First;
};

// A vein whose figure is an object below its group, with the animator of its strokes.
struct MineVisuals : Testing::ContainerTest {
    MineVisuals() {
        TypeRegistry::AddModule("animation", &Animation::RegisterAnimationTypes);
        TypeRegistry::AddModule("battle_objects", &RegisterBattleObjectTypes);
        const Handle<SceneObject> root = SceneObject::Create("MineRoot", group->Owner());
        mine = root->AddComponent<GroupComponent>();
        vein = SceneObject::Create("Vein", root);
        // The graph declares the parameters the tests look at but has a single state and no
        // transitions, so nothing uses up a trigger and it stays set until Fired takes it back.
        animator = vein->AddComponent<Animation::Animator>(Animation::Graph::Parse(R"(
trigger Spawn
trigger Collect
trigger Unavailable
trigger Tick
trigger Interrupt
bool LastTick
layer Base
  Idle
)",
                                                                                   "vein"));
        // The animator is put into the controller's field by way of its type description, so the
        // module must be registered first, and the cast has to match the field's exact type.
        controller = vein->AddComponent<MineStagedVisualController>();
        *static_cast<Handle<Animation::Animator>*>(
            TypeOf<MineStagedVisualController>().FindField("animator")->In(controller.Get())) = animator;
    }

    // The stage is set before the provider is defined, and the frame lets the controller take it
    // up before the test goes on.
    void Start(InteractionStage at) {
        stage->Current = at;
        mine->Define(Ref<IInteractionStageProvider>(stage));
        StepFrame();
    }

    void Become(InteractionStage next) {
        // The new stage is in place before the event goes out, so a listener that asks the
        // provider sees the new one and learns the old one from the event.
        const InteractionStage previous = std::exchange(stage->Current, next);
        mine->Send(InteractionStageChangedEvent{.PreviousInteractionStage = previous});
    }

    // Whether the trigger was fired since the last look; it is taken back for the next.
    bool Fired(std::string_view trigger) const {
        // A trigger is read as a number, nonzero while it is set.
        const bool fired = animator->GetFloat(Animation::NameId(trigger)) != 0;
        animator->ResetTrigger(Animation::NameId(trigger));
        return fired;
    }

    Ref<Stage> stage = MakeRef<Stage>();
    Handle<GroupComponent> mine;
    Handle<SceneObject> vein;
    Handle<Animation::Animator> animator;
    Handle<MineStagedVisualController> controller;
};

TEST_F(MineVisuals, ThreeStrokesTickInStepAndOnlyTheLastIsTheLast) {
    Start(InteractionStage::First);
    // Three strokes in 1.5 s are 0.5 s apart, and the loop looks every 0.25 s, so they show at
    // looks 0, 2 and 4 with an empty look between them. The first comes with the event itself,
    // before any time has passed.
    mine->Send(ObjectInteractionStarted{.TickCount = 3, .InteractionTime = 1.5f});
    std::vector<std::string> strokes;
    for (int step = 0; step < 6; ++step) {
        // LastTick is read only when a stroke was fired, as it says something about that stroke
        // alone.
        strokes.push_back(Fired("Tick") ? (animator->GetBool(Animation::NameId("LastTick")) ? "last" : "tick") : "-");
        StepSeconds(0.25);
    }
    EXPECT_EQ(strokes, (std::vector<std::string>{"tick", "-", "tick", "-", "last", "-"}));

    mine->Send(ObjectInteractionInterrupted{});
    EXPECT_TRUE(Fired("Interrupt"));
    // The third stroke had set it, so the interruption must clear it or the next round would begin
    // as a last stroke.
    EXPECT_FALSE(animator->GetBool(Animation::NameId("LastTick")));
    Become(InteractionStage::Disabled);
    EXPECT_TRUE(Fired("Collect"));
    // Sent again in the Disabled stage, where the same event must fire nothing.
    mine->Send(ObjectInteractionInterrupted{});
    EXPECT_FALSE(Fired("Interrupt")) << "a spent vein";
    Become(InteractionStage::First);
    EXPECT_TRUE(Fired("Spawn"));
}

// A vein met already spent, or one that rolled nothing, is hidden until it holds something again.
TEST_F(MineVisuals, AVeinHiddenWhileItHoldsNothingShowsOnceItIsRolledAgain) {
    Start(InteractionStage::Disabled);
    EXPECT_FALSE(vein->IsActiveSelf());
    stage->Current = InteractionStage::First;
    // The controller sits on the vein that is hidden, so it has to hear the mine's events while
    // its own object is inactive.
    mine->Send(InteractionStageChangedEvent{.PreviousInteractionStage = InteractionStage::Disabled});
    mine->Send(Model::LootItemsGeneratedEvent::WithValue(true));
    EXPECT_TRUE(vein->IsActiveSelf());

    // The stage is still First here, so the empty roll alone hides the vein, and the next full one
    // brings it back without a change of stage.
    mine->Send(Model::LootItemsGeneratedEvent::WithValue(false));
    EXPECT_FALSE(vein->IsActiveSelf());
    mine->Send(Model::LootItemsGeneratedEvent::WithValue(true));
    EXPECT_TRUE(vein->IsActiveSelf());
}

} // namespace
} // namespace Orvane::Battle
