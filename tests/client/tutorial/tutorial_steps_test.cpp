/*
 * Checks the life of a tutorial step, from being added by priority, through being bound to a
 * target on the screen, to being ended by a press. The fixture sets up the states and a registry
 * of steps, each naming an interactive area and, for some, conditions. The tests add steps through
 * the utilities, show buttons that carry an area provider, and read the list of active steps and
 * the map from step to provider. Frames matter: a press in the frame in which a step began does
 * not end it, so tests step a frame where they need one.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/render/presentation/presentation_states.h"
#include "client/tutorial/active_tutorial_interaction_areas_controller.h"
#include "client/tutorial/module.h"
#include "client/tutorial/tutorial_interaction_area_provider.h"
#include "core/ids/id_of_name.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_interaction_areas_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Tutorial {
namespace {

using Core::IdOf;
using Model::TutorialUtils::AddTutorialStep;
using Model::TutorialUtils::AddTutorialSteps;
using Model::TutorialUtils::DeactivateTutorialStep;
using Model::TutorialUtils::GetSuitableStep;
using Rules::NotificationType;
using Rules::ScreenType;

Core::TutorialStepId Step(std::string_view name) {
    return IdOf<Core::TutorialStepId>(name);
}

// Counts the changes of the active steps.
class StepChanges final : public ObjectComponent {
public:
    // Starts at 0 when the component is added; changes made before that are not counted.
    int Count = 0;

private:
    void OnChanged(const StateChanged<Model::ActiveTutorialStepsState>&) { ++Count; }

    ORVANE_HANDLERS(OnChanged)
};

// Steps of an attack button, of a dialogue option for either of two shops, and of the inventory.
struct TutorialSteps : Testing::UITest {
    TutorialSteps() {
        // ShowTarget names the provider as text in its markup, so the module's types must be
        // registered before a target is shown.
        TypeRegistry::AddModule("orvane.client.tutorial", &RegisterTutorialTypes);
        store->Dispatch(InitializeState::Of<Model::ActiveTutorialStepsState>(),
                        InitializeState::Of<Model::ActiveTutorialInteractionAreasState>(),
                        InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>());
        // "attack", "later" and "strike" share one area and differ only in their conditions, so a
        // test can tell whether a step was refused for its area or for its condition. "attack" has
        // no condition and fits any screen.
        Configure<Rules::TutorialStepRegistry>(R"({
            "attack": {"InteractiveArea": "AttackButton"},
            "shop": {"InteractiveArea": "NpcDialogueShopTab", "Conditions": {"NpcShopIds": [5, 7]}},
            "bag": {"InteractiveArea": "InventoryView", "Conditions": {"Screens": ["Preset"]}},
            "later": {"InteractiveArea": "AttackButton", "Conditions": {"Screens": ["Preset"]}},
            "strike": {"InteractiveArea": "AttackButton", "Conditions": {"HasAttackTarget": true}},
            "pull": {"InteractiveArea": "InteractionButton", "Conditions": {"Interactions": ["pull_lever"]}}})");
    }

    // Looks the state up at each call, so the utilities are handed the list as it stands after the
    // latest dispatch.
    const Model::ActiveTutorialStepsState& Steps() const { return *store->Get<Model::ActiveTutorialStepsState>(); }
    std::vector<Core::TutorialStepId> StepIds() const {
        std::vector<Core::TutorialStepId> ids;
        for (const Model::ActiveStep& step : Steps().ActiveSteps) {
            ids.push_back(step.Id);
        }
        return ids;
    }
    // Returns null when the map holds no provider for the step, which is how the tests see that a
    // step is not bound.
    Component* BoundTo(std::string_view step) const {
        const Handle<Component>* provider =
            store->Get<Model::ActiveTutorialInteractionAreasState>()->ActiveProviders.Find(Step(step));
        return provider ? provider->Get() : nullptr;
    }
    // The provider sits on the button itself, so the tests reach the button to press through the
    // provider. Showing a target also runs a frame, which ages the steps that are already active.
    Handle<TutorialInteractionAreaProvider> ShowTarget(std::string_view name, std::string_view areaType) {
        return Show(fmt::format(R"(<Button name="{0}" size="100 60" with="TutorialInteractionAreaProvider"
                                   TutorialInteractionAreaProvider.areaType="{1}"
                                   TutorialInteractionAreaProvider.completeButton="."/>)",
                                name, areaType))
            ->GetComponent<TutorialInteractionAreaProvider>();
    }
    // Asks with no notification showing, so only the screen and the order of the active steps
    // decide.
    Core::TutorialStepId Shown(ScreenType screen) const {
        return GetSuitableStep(Steps(), screen, NotificationType::None, *group->Cast<Rules::TutorialStepRegistry>());
    }
};

// The three steps are added with the highest priority in the middle: "bag" must move ahead of
// "later", while "attack" goes behind "later", its equal.
TEST_F(TutorialSteps, TheHighestPriorityComesFirstAndEqualsKeepTheOrderTheyCameIn) {
    AddTutorialStep(*store, Steps(), Step("later"), Model::TutorialPriority::Default);
    AddTutorialStep(*store, Steps(), Step("bag"), Model::TutorialPriority::Max);
    AddTutorialStep(*store, Steps(), Step("attack"), Model::TutorialPriority::Default);
    EXPECT_EQ(StepIds(), (std::vector{Step("bag"), Step("later"), Step("attack")}));

    // All three steps fit this screen, as "attack" sets no condition, so the answer rests on "bag"
    // being first in the list.
    EXPECT_EQ(Shown(ScreenType::Preset), Step("bag"));
    // Among the steps that fit the screen the first wins.
    EXPECT_EQ(Shown(ScreenType::None), Step("attack"));
    DeactivateTutorialStep(Step("attack"), *store, Steps());
    // "bag" and "later" are still active but both need the Preset screen. With no fitting step the
    // answer is a default id.
    EXPECT_EQ(Shown(ScreenType::None), Core::TutorialStepId());
}

TEST_F(TutorialSteps, AddingSeveralTakesOnlyThoseNotActiveInOneChange) {
    AddTutorialStep(*store, Steps(), Step("bag"), Model::TutorialPriority::Default);
    // Added after "bag" has been, so its count covers only the calls under test.
    const auto changes = Add<StepChanges>();
    const std::vector steps{Step("attack"), Step("bag"), Step("later")};
    // "bag" is active already and is passed over; "attack" and "later" go in together, in the
    // order given, with one change and not two.
    AddTutorialSteps(*store, Steps(), steps, Model::TutorialPriority::Default);
    EXPECT_EQ(StepIds(), (std::vector{Step("bag"), Step("attack"), Step("later")}));
    EXPECT_EQ(changes->Count, 1);

    // Nothing new, nothing dispatched; and so for a step that is not active.
    AddTutorialSteps(*store, Steps(), steps, Model::TutorialPriority::High);
    // A higher priority does not move a step that is already active: the call leaves the state
    // alone.
    AddTutorialStep(*store, Steps(), Step("bag"), Model::TutorialPriority::High);
    DeactivateTutorialStep(Step("shop"), *store, Steps());
    EXPECT_EQ(changes->Count, 1);
}

TEST_F(TutorialSteps, ACustomActionRunsWhileItsOwnerLives) {
    // The action holds this counter by reference, so it has to outlive the calls that trigger the
    // action.
    int runs = 0;
    const auto owner = MakeRef<Data>();
    // Dispatches the event itself to attach an action, which the AddTutorialStep calls in these
    // tests do not do. The action comes paired with an owner, kept here to the end of the test so
    // that the action may run each time.
    store->Dispatch(
        Model::TutorialStepActivatedEvent{.StepId = Step("attack"), .CustomAction = {owner, [&] { ++runs; }}});
    Model::TutorialUtils::TriggerTutorialStepCustomAction(Step("attack"), *store, Steps());
    // "bag" was never activated, so triggering it does nothing and the count stays at 1.
    Model::TutorialUtils::TriggerTutorialStepCustomAction(Step("bag"), *store, Steps());
    EXPECT_EQ(runs, 1);
    // Running the action does not use it up: a second trigger runs it again.
    Model::TutorialUtils::TriggerTutorialStepCustomAction(Step("attack"), *store, Steps());
    EXPECT_EQ(runs, 2);
}

TEST_F(TutorialSteps, AStepIsBoundToItsTargetWhenEitherComesAndLetGoWhenEitherGoes) {
    // The step comes first and waits unbound; the target binds when it appears. Afterwards each
    // side is taken away in turn, the target and then the step, and either must clear both the map
    // entry and the provider's active flag.
    Add<ActiveTutorialInteractionAreasController>();
    AddTutorialStep(*store, Steps(), Step("attack"), Model::TutorialPriority::Default);
    EXPECT_EQ(BoundTo("attack"), nullptr);

    // A step that waits for its screen is bound once the screen's target is switched on.
    const auto attack = ShowTarget("Attack", "AttackButton");
    EXPECT_EQ(BoundTo("attack"), attack.Get());
    EXPECT_TRUE(attack->IsActive());

    // Hiding the target ends only the binding. The step stays in the list, which is why it can be
    // bound again when the target returns.
    attack->Owner().SetActive(false);
    EXPECT_EQ(BoundTo("attack"), nullptr);
    EXPECT_FALSE(attack->IsActive());
    EXPECT_EQ(StepIds(), std::vector{Step("attack")});

    attack->Owner().SetActive(true);
    EXPECT_EQ(BoundTo("attack"), attack.Get());
    DeactivateTutorialStep(Step("attack"), *store, Steps());
    EXPECT_EQ(BoundTo("attack"), nullptr);
    EXPECT_FALSE(attack->IsActive());
}

TEST_F(TutorialSteps, ATargetServesOnlyTheStepsOfItsKindAndOfWhatItShows) {
    Add<ActiveTutorialInteractionAreasController>();
    const auto tab = ShowTarget("Tab", "NpcDialogueShopTab");
    // The shop step accepts the ids 5 and 7, so 6 lies between them and is refused: the list is a
    // set of values, not a range.
    tab->SetParameterId(6);
    const auto& registry = *group->Cast<Rules::TutorialStepRegistry>();
    EXPECT_FALSE(tab->IsSuitable(registry.Get(Step("shop"))));
    tab->SetParameterId(7);
    EXPECT_TRUE(tab->IsSuitable(registry.Get(Step("shop"))));
    // The tab's id plays no part here; "attack" asks for another area.
    EXPECT_FALSE(tab->IsSuitable(registry.Get(Step("attack"))));

    const auto attack = ShowTarget("Attack", "AttackButton");
    EXPECT_TRUE(attack->IsSuitable(registry.Get(Step("attack"))));
    // Both targets are on the screen when the step is added, and the tab has id 7 by now. The step
    // must pick the tab and pass over the attack button.
    AddTutorialStep(*store, Steps(), Step("shop"), Model::TutorialPriority::Default);
    EXPECT_EQ(BoundTo("shop"), tab.Get());
}

TEST_F(TutorialSteps, PressingTheBoundTargetEndsTheStepAndPressingAnUnboundOneDoesNothing) {
    Add<ActiveTutorialInteractionAreasController>();
    const auto attack = ShowTarget("Attack", "AttackButton");
    // No step is active yet, so there is nothing for the press to end.
    attack->GetComponent<Canvas::Button>()->Click();
    EXPECT_TRUE(StepIds().empty());

    AddTutorialStep(*store, Steps(), Step("attack"), Model::TutorialPriority::Default);
    // Besides offering a target of the wrong area, showing this one runs a frame. Without that
    // frame the last press would fall in the frame in which the step began and would not end it.
    const auto other = ShowTarget("Other", "InventoryView");
    other->GetComponent<Canvas::Button>()->Click();
    EXPECT_EQ(StepIds(), std::vector{Step("attack")});
    attack->GetComponent<Canvas::Button>()->Click();
    EXPECT_TRUE(StepIds().empty());
}

// A press in the frame that begins the step of its target, as the press on a raid's way in begins the tip of the
// panel's next opening, does not end it: the step was never seen. A press in a later frame does.
TEST_F(TutorialSteps, APressInTheFrameThatBeginsTheStepOfItsTargetDoesNotEndIt) {
    Add<ActiveTutorialInteractionAreasController>();
    // The target is shown before the step is added, so that no frame passes between the step's
    // beginning and the first press.
    const auto attack = ShowTarget("Attack", "AttackButton");
    AddTutorialStep(*store, Steps(), Step("attack"), Model::TutorialPriority::Default);
    attack->GetComponent<Canvas::Button>()->Click();
    EXPECT_EQ(StepIds(), std::vector{Step("attack")});
    StepFrame();
    attack->GetComponent<Canvas::Button>()->Click();
    EXPECT_TRUE(StepIds().empty());
}

// A step shown only while the player has a foe to strike is not ended by a press it could not be seen for: a tap with
// nothing in reach leaves it waiting, and the first strike at a foe ends it.
TEST_F(TutorialSteps, AStepAboutAFoeEndsOnlyOnAPressWithAFoeInReach) {
    Add<ActiveTutorialInteractionAreasController>();
    const auto attack = ShowTarget("Attack", "AttackButton");
    AddTutorialStep(*store, Steps(), Step("strike"), Model::TutorialPriority::Default);
    // Leaves the step's first frame behind, so that the refused press can only be due to the
    // missing foe.
    StepFrame();
    attack->GetComponent<Canvas::Button>()->Click();
    EXPECT_EQ(StepIds(), std::vector{Step("strike")}) << "a tap with no foe ended the step";

    // Gives the player a target, which fulfils HasAttackTarget; the same press on the same button
    // now ends the step.
    store->Dispatch(Battle::PlayerAttackTargetIdChangedEvent{.Id = Relay::NetworkObjectId::CreateRoomObjectId(7)});
    attack->GetComponent<Canvas::Button>()->Click();
    EXPECT_TRUE(StepIds().empty());
}

// A step shown only while the interact button offers one thing is not ended by a press at another: the chest opened on
// the way leaves the lever's step waiting, and the pull of the lever ends it.
TEST_F(TutorialSteps, AStepAboutAnInteractionEndsOnlyOnAPressThatOffersIt) {
    Add<ActiveTutorialInteractionAreasController>();
    const auto press = ShowTarget("Press", "InteractionButton");
    AddTutorialStep(*store, Steps(), Step("pull"), Model::TutorialPriority::Default);
    // As with the foe, the frame rules out that the press is refused merely for coming too early.
    StepFrame();
    // Changes only which interaction is offered. There is a target in both cases, so the step is
    // decided by the interaction's id and not by the mere presence of something to use.
    const auto offer = [this](std::string_view interaction) {
        store->Dispatch(Battle::InteractionTargetStateChangedEvent{
            .HasTarget = true, .InteractionId = IdOf<Core::InteractionId>(interaction)});
    };
    offer("open_chest");
    press->GetComponent<Canvas::Button>()->Click();
    EXPECT_EQ(StepIds(), std::vector{Step("pull")}) << "a press at the chest ended the lever's step";

    offer("pull_lever");
    press->GetComponent<Canvas::Button>()->Click();
    EXPECT_TRUE(StepIds().empty());
}

TEST_F(TutorialSteps, ATargetIsReadyOneFrameAfterItIsSwitchedOn) {
    const auto attack = ShowTarget("Attack", "AttackButton");
    // Show runs a frame.
    EXPECT_TRUE(attack->IsReady());
    // Spawned directly, without the frame that showing a target runs, so the moment before it is
    // ready can be seen.
    const auto late = Spawn<TutorialInteractionAreaProvider>(canvas);
    EXPECT_FALSE(late->IsReady());
    StepFrame();
    EXPECT_TRUE(late->IsReady());
}

} // namespace
} // namespace Orvane::Client::Tutorial
