/*
 * Drives an interactable object through whole interactions and checks which steps ran and how its
 * stage moved. Interact sends an event to the object's group; the controller there runs the steps
 * one after another, and a frame after the last one the stage provider recomputes the stage. Steps
 * and provider write into one shared string, so a single comparison shows both what happened and
 * in what order. A scripted rule stands in for the stage logic in most tests. The later ones check
 * the container stage providers against a location's state, and components created from blueprint
 * text.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "battle/client/interaction/interaction_stage_providers.h"
#include "battle/client/interaction/interaction_steps.h"
#include "battle/client/interaction/staged_interaction_provider.h"
#include "core/container/group_component.h"
#include "core/store/store.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/locations/location_progress_state.h"
#include "model/locations/location_state_provider.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "state/locations/location_rewards_state.h"
#include "state/locations/locations_state.h"
#include "state/player/player_location_state.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Battle {
namespace {

// Writes its name into the shared log, over as many frames as it is told, and then does what it is told.
class LoggedStep final : public InteractionStep {
public:
    std::int32_t Order() const override { return order; }
    // A step without a set stage runs in whichever stage the object is; the First returned below
    // is then only a filler.
    bool IsSpecificStageRequired() const override { return requiredStage.has_value(); }
    InteractionStage RequiredInteractionStage() const override {
        return requiredStage.value_or(InteractionStage::First);
    }
    void SetRequiredStage(InteractionStage stage) { requiredStage = stage; }
    // The name is logged before the first wait, so the log tells when a step began, not that it
    // ended. With frames at 0 the routine never suspends, and a chain of such steps runs entirely
    // inside Interact. A throw comes before the stage change and the cancel, so a broken step does
    // neither.
    Routine ProcessInteraction(InteractionArguments& args) override {
        *log += name + " ";
        for (int frame = 0; frame < frames; ++frame) {
            co_await NextFrame();
        }
        if (throws) {
            throw std::runtime_error("The step broke");
        }
        if (stageAfter) {
            // The provider handles this during the Send, so its entry in the log stands directly
            // behind this step's name.
            Send(SetInteractionStageEvent{.InteractionStage = *stageAfter});
        }
        // Joined with the old value, so a step that does not cancel leaves a cancel already asked
        // for in place.
        args.ShouldCancelInteraction = args.ShouldCancelInteraction || cancels;
    }

    std::shared_ptr<std::string> log;
    std::string name;
    std::int32_t order = 0;
    int frames = 0;
    bool throws = false;
    bool cancels = false;
    std::optional<InteractionStage> stageAfter;
    std::optional<InteractionStage> requiredStage;
};

// The stage provider's own rule, set by the test, and what it was asked.
class ScriptedStageProvider final : public InteractionStageProvider {
public:
    // Consulted when the stage is recomputed. A SetInteractionStageEvent goes past it, so the held
    // stage and Rule can differ until the next recompute.
    InteractionStage GetStage() const override { return Rule; }

    // Logs the stage that was left, as a number: 0 is First and 1 is Second. It is called for real
    // changes only, so an unchanged stage leaves no trace.
    void OnChanged(const InteractionStageChangedEvent& change) {
        *Log += fmt::format("changed from {} ", static_cast<int>(change.PreviousInteractionStage));
    }

    InteractionStage Rule = InteractionStage::First;
    // OnChanged writes through this pointer, so it must be set before the first change; the
    // fixture does so right after the spawn.
    std::shared_ptr<std::string> Log;

    ORVANE_HANDLERS(OnChanged)
};

// Lists the components that the tests create from blueprint text, where a type is found by its
// name.
void RegisterStagedInteractionTypes(Module& module) {
    module.Add<StagedInteractionProvider, OpenScreenInteractionStep, LocationCompleteInteractionStep>();
}

struct StagedInteraction : Testing::ContainerTest {
    StagedInteraction() {
        // Comes ahead of any Place call, which needs these types to be known.
        TypeRegistry::AddModule("orvane.tests.staged_interaction", &RegisterStagedInteractionTypes);
        object = Spawn<GroupComponent>(group);
        stage = Spawn<ScriptedStageProvider>(object);
        stage->Log = log;
    }

    // The fields are filled in after the spawn, and the tests set further ones through the
    // returned handle, all before the first Interact.
    Handle<LoggedStep> AddStep(const std::string& name, std::int32_t order = 0) {
        Handle<LoggedStep> step = Spawn<LoggedStep>(object);
        step->log = log;
        step->name = name;
        step->order = order;
        return step;
    }

    void Interact() { object->Send(ObjectInteracted{}); }

    // A component of the blueprint's text on a new object of the object's group.
    template <class T>
    Handle<T> Place(const std::string& text) {
        // The counter gives each blueprint of a test its own path, so a second Place does not load
        // the text of the first.
        const std::string path = "tests/staged_interaction_" + std::to_string(++count);
        Catalog::Get().AddFile(path + ".blueprint", text);
        return Instantiate(*Content::Load<T>(path.c_str()), object);
    }

    // Spawned on the first call and returned again on later ones, so a test decides at which point
    // the controller joins the object.
    Handle<StagedInteractionStepsController> Controller() {
        if (!controller) {
            controller = Spawn<StagedInteractionStepsController>(object);
        }
        return controller;
    }

    std::shared_ptr<std::string> log = std::make_shared<std::string>();
    Handle<GroupComponent> object;
    Handle<ScriptedStageProvider> stage;
    Handle<StagedInteractionStepsController> controller;
    int count = 0;
};

TEST_F(StagedInteraction, RunsTheStepsByOrderThenRecomputesTheStageAFrameLater) {
    AddStep("late", 100);
    AddStep("first-of-two");
    AddStep("early", -5);
    AddStep("second-of-two");
    AddStep("in-first", 50);
    Controller();
    // This step and the next are added after the controller was spawned, and still take their
    // place in the run.
    AddStep("mover", 10)->stageAfter = InteractionStage::Second;
    AddStep("");
    StepFrame();

    // The rule says Disabled from here on, but the stage stays First until something recomputes
    // it.
    stage->Rule = InteractionStage::Disabled;
    Interact();
    // Steps of equal order keep the order in which they were added. The mover's change to Second
    // is logged before in-first runs, and all of it happens without a frame passing.
    EXPECT_EQ(*log, "early first-of-two second-of-two  mover changed from 0 in-first late ");
    EXPECT_TRUE(Controller()->IsUpdating());
    // The run does not end with its last step. A frame later the stage goes from the mover's
    // Second, logged as 1, to the rule's Disabled, and only then is the controller free again.
    StepFrame();
    EXPECT_EQ(*log, "early first-of-two second-of-two  mover changed from 0 in-first late changed from 1 ");
    EXPECT_FALSE(Controller()->IsUpdating());
}

TEST_F(StagedInteraction, SkipsAStepOfAnotherStageByTheStageTheRunBeganIn) {
    AddStep("mover")->stageAfter = InteractionStage::Second;
    AddStep("in-second", 1)->SetRequiredStage(InteractionStage::Second);
    Controller();
    StepFrame();

    // Matches what the mover sets, so the recompute at the end of the run finds no difference and
    // the stage stays Second for the next run.
    stage->Rule = InteractionStage::Second;
    Interact();
    StepFrame();
    // The stage was Second by the time in-second had its turn, but the run began in First, so it
    // was passed over.
    EXPECT_EQ(*log, "mover changed from 0 ");

    Interact();
    StepFrame();
    // This run begins in Second, so in-second takes part. The mover sets the stage that is already
    // held, which logs no change.
    EXPECT_EQ(*log, "mover changed from 0 mover in-second ");
}

TEST_F(StagedInteraction, AnObjectWithoutStepsWaitsAFrameAndRecomputes) {
    Controller();
    StepFrame();
    stage->Rule = InteractionStage::Second;
    Interact();
    // Even with nothing to run, the recompute waits for the next frame.
    EXPECT_EQ(*log, "");
    StepFrame();
    EXPECT_EQ(*log, "changed from 0 ");
}

TEST_F(StagedInteraction, ACancelStopsTheChainAndAnInteractionDuringARunIsDropped) {
    AddStep("slow")->frames = 3;
    AddStep("cancel", 1)->cancels = true;
    AddStep("after", 2);
    Controller();
    StepFrame();

    Interact();
    Interact();
    StepFrames(2);
    // The slow step has waited two of its three frames, so this interaction falls into the run as
    // well and is dropped like the second one above.
    Interact();
    StepFrames(5);
    // One slow for three interactions, and nothing from the step behind the cancel. The rule is
    // still First, so the recompute adds no entry.
    EXPECT_EQ(*log, "slow cancel ");
    EXPECT_FALSE(Controller()->IsUpdating());

    // The flag is cleared for the next run.
    Interact();
    StepFrames(5);
    EXPECT_EQ(*log, "slow cancel slow cancel ");
}

TEST_F(StagedInteraction, AStepThatThrowsEndsTheRunAndLetsTheObjectBeUsedAgain) {
    AddStep("broken")->throws = true;
    AddStep("after", 1);
    Controller();
    StepFrame();
    stage->Rule = InteractionStage::Second;
    {
        // In place before Interact, because a step of no frames throws within that very call.
        const Testing::ExpectedLog broke(LogLevel::Error, "The step broke");
        Interact();
        StepFrames(2);
    }
    // The step behind the broken one is skipped, but the recompute still takes place and moves the
    // stage to the rule's Second.
    EXPECT_EQ(*log, "broken changed from 0 ");
    EXPECT_FALSE(Controller()->IsUpdating());
}

TEST_F(StagedInteraction, AnObjectSwitchedOffMidRunCanBeUsedOnceItIsBack) {
    AddStep("slow")->frames = 10;
    AddStep("after", 1);
    Controller();
    StepFrame();

    Interact();
    StepFrames(2);
    // Two of the slow step's ten frames are over, so the run is cut off while it waits.
    object->Owner().SetActive(false);
    StepFrames(2);
    object->Owner().SetActive(true);
    StepFrame();
    EXPECT_FALSE(Controller()->IsUpdating());
    Interact();
    // Twelve frames cover the ten of the slow step and the end of the run.
    StepFrames(12);
    // The first slow belongs to the run that was cut off: its after never came, not even once the
    // object was active again.
    EXPECT_EQ(*log, "slow slow after ");
}

TEST_F(StagedInteraction, TheStageChangesOnlyWhenItDiffers) {
    StepFrame();
    // Neither setting the stage that is already held nor recomputing to the same one raises a
    // change.
    object->Send(SetInteractionStageEvent{.InteractionStage = InteractionStage::First});
    stage->UpdateStage();
    EXPECT_EQ(*log, "");
    object->Send(SetInteractionStageEvent{.InteractionStage = InteractionStage::Disabled});
    EXPECT_EQ(*log, "changed from 0 ");
    EXPECT_EQ(stage->Value(), InteractionStage::Disabled);
}

class FixedObjectId final : public Data, public Model::IInteractableObjectIdProvider {
public:
    explicit FixedObjectId(int value) : value(value) {}
    int Value() const override { return value; }

private:
    int value;
};

TEST_F(StagedInteraction, AContainersStageFollowsWhatTheLocationHoldsOfIt) {
    const auto locations = MakeRef<State::LocationsState>();
    State::LocationState& location = locations->Locations[Core::LocationId{1}];
    const auto memory = MakeRef<Model::LocationStateProvider>();
    // Points at the entry inside the map, with the whole locations state passed along as its
    // owner. Nothing is copied, so what the loop below writes into location is what the providers
    // read.
    memory->State = Ref<const State::LocationState>(&location, locations.Get());
    group->Define(memory);
    const Handle<GroupComponent> box = Spawn<GroupComponent>(group);
    box->Define(MakeRef<FixedObjectId>(7));

    struct Case {
        bool opened;
        // No value means that the location has no record of the container, which is not the same
        // as a record with an empty list.
        std::optional<State::SlotList> items;
        InteractionStage boxStage, mineStage, resourceStage;
    };
    const State::Item ore{.Id = Core::ItemId{5}, .Count = 2};
    // The box looks only at whether it was opened. The resource looks only at the items. The mine
    // looks at both, and the items win: a record without a single item gives Disabled even when
    // the container was never opened, while a missing record counts as not yet emptied.
    const Case cases[] = {
        {false, std::nullopt, InteractionStage::First, InteractionStage::First, InteractionStage::First},
        {true, std::nullopt, InteractionStage::Second, InteractionStage::Second, InteractionStage::First},
        {true, State::SlotList{ore}, InteractionStage::Second, InteractionStage::Second, InteractionStage::First},
        {true, State::SlotList{std::nullopt}, InteractionStage::Second, InteractionStage::Disabled,
         InteractionStage::Disabled},
        {false, State::SlotList{}, InteractionStage::First, InteractionStage::Disabled, InteractionStage::Disabled},
    };
    for (const Case& test : cases) {
        // Wipes what the case before left, so an opened mark or a container cannot carry over.
        location = {};
        if (test.opened) {
            location.OpenedContainers.Add(7);
        }
        if (test.items) {
            location.Containers.Add(7, State::ContainerState{*test.items});
        }
        // Spawned after the location is set up, since the values are read at once, with no
        // recompute asked for.
        const auto boxStage = Spawn<BoxContainerInteractionStageProvider>(box);
        const auto mineStage = Spawn<MineInteractionStageProvider>(box);
        const auto resourceStage = Spawn<ResourceInteractionStageProvider>(box);
        EXPECT_EQ(boxStage->Value(), test.boxStage);
        EXPECT_EQ(mineStage->Value(), test.mineStage);
        EXPECT_EQ(resourceStage->Value(), test.resourceStage);
        // The providers go, and a frame passes, before the next case spawns its own on the same
        // box.
        boxStage->Owner().Destroy();
        mineStage->Owner().Destroy();
        resourceStage->Owner().Destroy();
        StepFrame();
    }
}

TEST_F(StagedInteraction, TheStagedProviderFallsBackToItsOwnInteraction) {
    // The variant reads as stage, interaction id and tick count: in Second the object offers
    // interaction 2 with 5 ticks. Other stages fall back to the component's own 1 and 3.
    const auto provider = Place<StagedInteractionProvider>(
        R"(<StagedInteractionProvider interactionId="1" tickCount="3" interactionVariants="Second 2 5"/>)");
    StepFrame();
    EXPECT_EQ(provider->CurrentInteractionId(), Core::InteractionId{1});
    EXPECT_EQ(provider->TickCount(), 3);
    object->Send(SetInteractionStageEvent{.InteractionStage = InteractionStage::Second});
    EXPECT_EQ(provider->CurrentInteractionId(), Core::InteractionId{2});
    EXPECT_EQ(provider->TickCount(), 5);
    // The variants list both stages whatever the current one is, with First filled from the
    // fallback.
    const InteractionVariants variants = provider->GetInteractionVariants();
    EXPECT_EQ(variants.FirstInteractionId, Core::InteractionId{1});
    EXPECT_EQ(variants.FirstTickCount, 3);
    EXPECT_EQ(variants.SecondInteractionId, Core::InteractionId{2});
    EXPECT_EQ(variants.SecondTickCount, 5);
    // The blueprint names no cost, and the interaction is then free.
    EXPECT_EQ(provider->InteractionCostData().InteractionCostType, Rules::InteractionCostType::Free);
}

TEST_F(StagedInteraction, TheLocationIsCompletedOnTheFirstInteractionOnly) {
    auto where = MakeRef<State::PlayerLocationState>();
    where->CurrentLocationId = Core::LocationId{4};
    store->Dispatch(InitializeState(where), InitializeState::Of<Model::LocationProgressState>(),
                    InitializeState::Of<State::LocationsMaxRewardLevelState>(),
                    InitializeState::Of<Model::ScreenState>());
    Place<LocationCompleteInteractionStep>("<LocationCompleteInteractionStep/>");
    Place<OpenScreenInteractionStep>(R"(<OpenScreenInteractionStep containerScreenType="BoxContainer"/>)");
    Controller();
    StepFrame();

    Interact();
    StepFrame();
    EXPECT_TRUE(store->Get<Model::LocationProgressState>()->IsRewardsInteracted);
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::BoxContainer);
    // The reward level is recorded under the player's current location, 4, and starts at 0.
    EXPECT_EQ(store->Get<State::LocationsMaxRewardLevelState>()->MaxLocationRewards.At(Core::LocationId{4}), 0);

    // The flag is put back by hand, so a second completion would show as true. It stays false,
    // which proves that the step did nothing this time.
    store->Dispatch(Model::LocationIsRewardsInteractedStateChangedEvent{.Value = false});
    Interact();
    StepFrame();
    EXPECT_FALSE(store->Get<Model::LocationProgressState>()->IsRewardsInteracted);
}

} // namespace
} // namespace Orvane::Battle
