/*
 * Exercises the controllers that carry the tutorial through its locations: greetings after a
 * completed location, stored steps, the generator's zone, gifts and the way home. The fixture
 * provides the states, a small step registry, a dialogue service that opens dialogues at once and
 * a listener for stored steps. A test instantiates one controller from markup, changes the store
 * or sends an event, and reads the outcome from the state or from those two recorders. Some
 * controllers answer at once and others wait a frame or for screens to close, so the place of a
 * StepFrame is often part of what is checked.
 */
#include <gtest/gtest.h>

#include "battle/client/units/damaged_event.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/tutorial/location_tutorials/location_tutorial_dialogue_controllers.h"
#include "client/tutorial/location_tutorials/module.h"
#include "client/tutorial/location_tutorials/tutorial_flow_controllers.h"
#include "client/tutorial/location_tutorials/tutorial_step_triggers.h"
#include "core/ids/id_of_name.h"
#include "model/flow/flow_events.h"
#include "model/global_map/global_map_markers.h"
#include "model/goods_packs/gift_received.h"
#include "model/locations/current_location_id.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "rules/client_core/tutorial_step_registry.h"
#include "state/global_map/global_map_state.h"
#include "state/locations/location_rewards_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"

namespace Orvane::Client::Tutorial {
namespace {

using Core::IdOf;
using State::TutorialStep;

Core::TutorialStepId Step(int id) {
    return Core::TutorialStepId(id);
}

Core::LocationId Location(std::string_view name) {
    return IdOf<Core::LocationId>(name);
}

// Opens each dialogue that it is told to force, as the orchestrator does.
struct Dialogues final : Data, Model::IDialogueService {
    explicit Dialogues(Ref<IStore> store) : store(std::move(store)) {}

    // There is no queue here: an added dialogue opens at once, just as a forced one does, and is
    // counted in Forced too.
    void AddDialogue(Model::DialogueParameters parameters) override { ForceDialogue(std::move(parameters)); }
    void ForceDialogue(Model::DialogueParameters parameters) override {
        // Recorded before the dispatch, so that a listener reacting to the change already finds
        // the dialogue in the list.
        Forced.push_back(parameters);
        store->Dispatch(Model::NpcDialogueChangedEvent{.Parameters = parameters});
    }

    Ref<IStore> store;
    std::vector<Model::DialogueParameters> Forced;
};

// A player of the tutorial in a location of it, with steps 1 to 9 on any screen and step 7 only in the inventory.
struct LocationTutorials : Testing::ContainerTest {
    LocationTutorials() {
        TypeRegistry::AddModule("orvane.client.tutorial.location_tutorials", &RegisterLocationTutorialTypes);
        store->Dispatch(InitializeState::Of<State::TutorialState>(), InitializeState::Of<State::GlobalMapState>(),
                        InitializeState::Of<State::LocationsMaxRewardLevelState>(),
                        InitializeState::Of<Model::ActiveTutorialStepsState>(),
                        InitializeState::Of<Model::NPCDialogueState>(), InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Battle::PlayerAttackTargetState>(),
                        InitializeState::Of<Model::QuestTrackingRuntimeState>());
        // The condition of step 7 names the Preset screen; the test of the hit relies on it, and
        // on the other steps having no condition.
        group->Define(Testing::MakeRegistry<Rules::TutorialStepRegistry>(
            R"({"1": {}, "2": {}, "3": {}, "7": {"Conditions": {"Screens": ["Preset"]}}, "9": {}})"));
        // Defined in the group before a test puts any controller there, so that the controllers
        // can find the service.
        dialogues = DefineNew<Dialogues>(store);
        // Hears every stored step, including those that a test dispatches itself, so the expected
        // counts have to include them.
        completions = Add<Testing::Heard<State::TutorialStepCompletedEvent>>();
    }

    // Instantiates the markup under a path of its own and lets one frame pass, so the controller
    // has started when this returns. Whatever it should find at its start must be set up before
    // the call.
    Handle<SceneObject> Put(std::string_view markup) {
        const std::string path = fmt::format("location_tutorials/{0}.blueprint", count++);
        Catalog::Get().AddFile(path, std::string(markup));
        const Handle<SceneObject> object =
            Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(path)), SceneParent(group));
        StepFrame();
        return object;
    }

    const State::TutorialState& Tutorial() const { return *store->Get<State::TutorialState>(); }
    // Lists all the active steps in order, also those whose condition keeps them off the current
    // screen.
    std::vector<Core::TutorialStepId> ActiveSteps() const {
        std::vector<Core::TutorialStepId> ids;
        for (const Model::ActiveStep& step : store->Get<Model::ActiveTutorialStepsState>()->ActiveSteps) {
            ids.push_back(step.Id);
        }
        return ids;
    }
    void Deactivate(int step) { store->Dispatch(Model::TutorialStepDeactivatedEvent{.StepId = Step(step)}); }
    // Reports a reward of the given level. The tests use it both before a controller starts, as
    // past progress, and afterwards, as a fresh collection.
    void Collect(std::string_view location, int level) {
        store->Dispatch(State::LocationRewardCollectedEvent{.LocationId = Location(location), .RewardLevel = level});
    }
    // Builds the id as the controllers are expected to, from the tutorial's name and the
    // location's number, so each location is marked as seen separately.
    bool Viewed(std::string_view location) const {
        return State::IsTutorialViewed(
            Tutorial(), LocationTutorialUtil::GetTutorialId(Location(location), "location_tutorial_completed"));
    }

    Ref<Dialogues> dialogues;
    Handle<Testing::Heard<State::TutorialStepCompletedEvent>> completions;
    int count = 0;
};

// The crypt has a dialogue and two steps, the pines a step alone. The camp, which the tests also
// reward, is left out on purpose as the location without a tutorial.
constexpr std::string_view CompletedTutorials = R"(<CompletedLocationTutorialDialogueController>
  <set.tutorials>
    <item Location="crypt" Npc="elder" Dialogue="crypt_done" TutorialSteps="1, 2"/>
    <item Location="pines" TutorialSteps="3"/>
  </set.tutorials>
</CompletedLocationTutorialDialogueController>)";

TEST_F(LocationTutorials, TheViewedIdOfALocationIsTheTutorialsIdAndTheLocationsNumber) {
    // The number follows the name after an underscore, so location 42 gives a name ending in _42.
    // The result is stored in the player's tutorial state, so a change of format would make seen
    // tutorials count as unseen.
    EXPECT_EQ(LocationTutorialUtil::GetTutorialId(Core::LocationId(42), "location_tutorial_completed"),
              "location_tutorial_completed_42");
}

TEST_F(LocationTutorials, ALocationRewardedWellEnoughGreetsThePlayerOnceWhoHasSeenItWhenTheDialogueMovesOn) {
    // The reward comes before the controller, which has to find it in the state when it starts.
    // Level 2 is enough; the cases further down show that level 1 is not.
    Collect("crypt", 2);
    Put(CompletedTutorials);
    ASSERT_EQ(dialogues->Forced.size(), 1u);
    EXPECT_EQ(dialogues->Forced[0],
              Model::DialogueParameters(IdOf<Core::DialogueId>("crypt_done"), IdOf<Core::NpcId>("elder")));
    EXPECT_EQ(ActiveSteps(), (std::vector{Step(1), Step(2)}));
    // These steps are to come before others, so they are added with high priority.
    EXPECT_EQ(store->Get<Model::ActiveTutorialStepsState>()->ActiveSteps[0].Priority, Model::TutorialPriority::High);
    // The dialogue that the tutorial opened is not yet seen; its closing is.
    EXPECT_FALSE(Viewed("crypt"));
    // Steps 1 and 2 are still active here, so where there is a dialogue, its closing alone marks
    // the location as seen.
    Model::NpcDialoguesUtil::HideNpcDialogue(*store);
    EXPECT_TRUE(Viewed("crypt"));

    // The next time the location has been seen.
    Put(CompletedTutorials);
    // A new copy of the controller starts from the same state, and it is the viewed mark that
    // keeps the dialogue from opening a second time.
    EXPECT_EQ(dialogues->Forced.size(), 1u);
}

TEST_F(LocationTutorials, ATutorialOfStepsAloneIsSeenWhenItsLastStepEnds) {
    Collect("pines", 3);
    Put(CompletedTutorials);
    EXPECT_TRUE(dialogues->Forced.empty());
    EXPECT_EQ(ActiveSteps(), std::vector{Step(3)});
    // With no dialogue to close, the end of step 3 is what marks the location as seen.
    Deactivate(3);
    EXPECT_TRUE(Viewed("pines"));
}

TEST_F(LocationTutorials, OnlyTheFirstLocationNotYetSeenIsAskedAboutPassingOverThoseWithoutATutorial) {
    // The rewards are collected in the order listed, and that order decides which location is
    // asked about first.
    struct Case {
        std::vector<std::pair<std::string_view, int>> Rewards;
        std::vector<Core::TutorialStepId> Shown;
    };
    // In the last case the camp is passed over, the crypt becomes the first to be asked about, and
    // its level 1 holds back the pines although their level 2 would do.
    const Case cases[] = {
        // A level too low holds back the locations after it.
        {{{"crypt", 1}, {"pines", 3}}, {}},
        // A location that has no tutorial would never be seen, and would hold back the others for good.
        {{{"camp", 3}, {"pines", 2}}, {Step(3)}},
        {{{"camp", 3}, {"crypt", 1}, {"pines", 2}}, {}},
    };
    for (const Case& each : cases) {
        // Clears the rewards and the steps of the case before. The viewed marks need no reset,
        // because no case ends a step or closes a dialogue.
        store->Dispatch(InitializeState::Of<State::LocationsMaxRewardLevelState>(),
                        InitializeState::Of<Model::ActiveTutorialStepsState>());
        for (const auto& [location, level] : each.Rewards) {
            Collect(location, level);
        }
        // The controller does its work within the frame that Put steps. It is destroyed before the
        // next case, so it cannot react when the states are cleared and filled again.
        Put(CompletedTutorials)->Destroy();
        EXPECT_EQ(ActiveSteps(), each.Shown) << each.Rewards.size() << " " << each.Rewards[0].first;
    }
}

TEST_F(LocationTutorials, EnteringOrCompletingALocationStoresItsStepOnce) {
    // The controllers below compare against this location, so only rewards of the keep may
    // complete their step.
    DefineNew<Model::CurrentLocationId>(Location("keep"));
    group->Define(Model::LoadCompleted::Instance());
    Put(R"(<TutorialEnterLocationController stepToComplete="VisitHomeLocation"/>)");
    // The second controller finds the step already stored and must not store it again, as the
    // single event shows.
    Put(R"(<TutorialEnterLocationController stepToComplete="VisitHomeLocation"/>)");
    EXPECT_EQ(completions->Events.size(), 1u);
    EXPECT_TRUE(State::IsStepComplete(Tutorial(), TutorialStep::VisitHomeLocation));

    Put(R"(<TutorialCompleteLocationController stepToComplete="HomeLocationCompleted"/>)");
    // The first collection is in the right place but of too low a level, the second is high enough
    // but in another location. Neither may complete the step.
    Collect("keep", 1);
    Collect("crypt", 3);
    EXPECT_FALSE(State::IsStepComplete(Tutorial(), TutorialStep::HomeLocationCompleted));
    Collect("keep", 2);
    // Level 2 has completed the step already, so this higher reward must add nothing; the total of
    // two is one event for each of the two steps.
    Collect("keep", 3);
    EXPECT_TRUE(State::IsStepComplete(Tutorial(), TutorialStep::HomeLocationCompleted));
    EXPECT_EQ(completions->Events.size(), 2u);
}

TEST_F(LocationTutorials, TheGeneratorIsBrokenOnceWhenThePlayerComesCloseAfterTheBridgeAndStaysOffThereafter) {
    // The test moves this camera target in place of a player walking towards the generator.
    const Handle<Battle::CameraTarget> camera = Add<Battle::CameraTarget>();
    constexpr std::string_view zone = R"(<TutorialGeneratorZoneTriggerController root="Zone" triggerPoint="Point"
                                             distance="3">
                                           <Object name="Zone"><Object name="Point" position="10 0 0"/></Object>
                                         </TutorialGeneratorZoneTriggerController>)";
    // Before the bridge the zone is off.
    EXPECT_FALSE(Put(zone)->FindChild("Zone")->IsActiveSelf());

    // The zone put before this event is not looked at again; the test puts a fresh copy, which
    // finds the bridge completed at its start.
    store->Dispatch(State::TutorialStepCompletedEvent{.Step = TutorialStep::CompleteBridge});
    const Handle<SceneObject> armed = Put(zone);
    EXPECT_TRUE(armed->FindChild("Zone")->IsActiveSelf());
    // The point is at x 10 and the distance is 3. At x 6 the camera is 4 away, which is still
    // outside.
    camera->GetTransform().SetPosition({6, 0, 0});
    StepFrames(2);
    EXPECT_FALSE(State::IsStepComplete(Tutorial(), TutorialStep::GeneratorBroken));
    // Now 2 away and so inside. The next move to x 9 stays inside and must not break the generator
    // a second time.
    camera->GetTransform().SetPosition({8, 0, 0});
    StepFrames(2);
    camera->GetTransform().SetPosition({9, 0, 0});
    StepFrames(2);
    EXPECT_TRUE(State::IsStepComplete(Tutorial(), TutorialStep::GeneratorBroken));
    // One event is the bridge that the test dispatched, the other is the generator.
    EXPECT_EQ(completions->Events.size(), 2u);

    // The step is stored now, so a copy that starts later keeps its zone off, as one did before
    // the bridge.
    EXPECT_FALSE(Put(zone)->FindChild("Zone")->IsActiveSelf());
}

TEST_F(LocationTutorials, ObjectsFollowWhetherTheirStepIsDoneAtTheStartAndWhenItIsDone) {
    // The markup has both objects the wrong way round, the chest on and the rubble off, so the
    // controller has to set both at its start and cannot pass by doing nothing.
    const Handle<SceneObject> root = Put(R"(<TutorialObjectEnablerController completedStep="RepairedChest"
                                                showIfComplete="Chest" hideIfComplete="Rubble">
                                              <Object name="Chest"/><Object name="Rubble" active="false"/>
                                            </TutorialObjectEnablerController>)");
    EXPECT_FALSE(root->FindChild("Chest")->IsActiveSelf());
    EXPECT_TRUE(root->FindChild("Rubble")->IsActiveSelf());
    // Another step being completed must leave the objects as they are.
    store->Dispatch(State::TutorialStepCompletedEvent{.Step = TutorialStep::GeneratorBroken});
    EXPECT_FALSE(root->FindChild("Chest")->IsActiveSelf());
    store->Dispatch(State::TutorialStepCompletedEvent{.Step = TutorialStep::RepairedChest});
    EXPECT_TRUE(root->FindChild("Chest")->IsActiveSelf());
    EXPECT_FALSE(root->FindChild("Rubble")->IsActiveSelf());
}

TEST_F(LocationTutorials, AnEnemyTargetedDuringItsQuestIsStoredOnce) {
    Put(R"(<EnemyInTargetTutorialStepCompletionController questId="second_room"/>)");
    // An id of 0 stands for losing the target and is sent as the empty id.
    const auto target = [&](std::uint32_t id) {
        store->Dispatch(Battle::PlayerAttackTargetIdChangedEvent{
            .Id = id == 0 ? Relay::NetworkObjectId::Empty : Relay::NetworkObjectId{id, false, 3, 0}});
    };
    // A target picked before the quest does not count.
    target(4);
    EXPECT_TRUE(completions->Events.empty());
    store->Dispatch(State::TutorialQuestChangedEvent{.QuestId = IdOf<Core::QuestId>("second_room")});
    // The quest has begun since target 4 was picked, but neither that earlier pick nor the loss of
    // the target may store the step.
    target(0);
    EXPECT_TRUE(completions->Events.empty());
    target(5);
    // A second enemy during the same quest adds no further event.
    target(6);
    EXPECT_EQ(completions->Events.size(), 1u);
    EXPECT_TRUE(State::IsStepComplete(Tutorial(), TutorialStep::EnemyInSecondRoomInTarget));
}

TEST_F(LocationTutorials, AHitEndsItsStepOnlyWhileThatStepIsTheOneShown) {
    // Both steps are active throughout, with step 7 first. Which one is shown depends on the
    // screen, and the controller has to go by that and not by the list alone.
    Model::TutorialUtils::AddTutorialSteps(*store, *store->Get<Model::ActiveTutorialStepsState>(),
                                           std::vector{Step(7), Step(9)}, 0);
    Put(R"(<EnemyDamagedTutorialController completeStepOnDamaged="9"/>)");
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    EXPECT_EQ(ActiveSteps(), (std::vector{Step(7), Step(9)}));
    // Step 7 is for the inventory, so elsewhere 9 is the one shown.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Preset});
    // On this screen the condition of step 7 is met and it comes first, so the hit must not end
    // step 9, though step 9 is active.
    group->Send(Battle::DamagedEvent{.Delta = 1});
    EXPECT_EQ(ActiveSteps(), (std::vector{Step(7), Step(9)}));
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    // With no screen open step 7 cannot be shown, step 9 takes its place, and the same hit now
    // ends it.
    group->Send(Battle::DamagedEvent{.Delta = 1});
    EXPECT_EQ(ActiveSteps(), std::vector{Step(7)});
}

TEST_F(LocationTutorials, EachCollectionAtTheGiftsLocationDuringItsQuestBringsTheDialogueAndTheGift) {
    const auto gifts = Add<Testing::Heard<Model::GiftReceived>>();
    Put(R"(<TutorialGiftController requiredQuest="gifted" requiredLocation="camp" npcId="smith" dialogueId="gift"
            rewardId="starter_kit"/>)");
    // The location is right but the quest is not tracked yet. The frame that follows makes sure
    // that nothing was merely put off.
    Collect("camp", 1);
    StepFrame();
    EXPECT_TRUE(gifts->Events.empty());
    store->Dispatch(Model::QuestTrackingRuntimeSetQuestTrackingEvent{.QuestId = IdOf<Core::QuestId>("gifted")});
    // The crypt is not the gift's location, so it adds nothing. The two collections at the camp
    // fall into one frame and must both be kept until the next, not merged into one.
    Collect("crypt", 1);
    Collect("camp", 1);
    Collect("camp", 2);
    EXPECT_TRUE(gifts->Events.empty()) << "the gift comes in the frame after the collection";
    StepFrame();
    ASSERT_EQ(gifts->Events.size(), 2u);
    EXPECT_EQ(gifts->Events[0].Id, IdOf<Core::GoodsPackConfigId>("starter_kit"));
    // Each gift comes with its own dialogue, so there are two of both.
    EXPECT_EQ(dialogues->Forced.size(), 2u);
}

// The chest's reward is collected as its screen opens: the gift waits until that screen, and the window that follows
// it, are closed.
TEST_F(LocationTutorials, TheGiftWaitsUntilTheChestsScreensAndWindowsAreClosed) {
    const auto gifts = Add<Testing::Heard<Model::GiftReceived>>();
    Put(R"(<TutorialGiftController requiredQuest="gifted" requiredLocation="camp" npcId="smith" dialogueId="gift"
            rewardId="starter_kit"/>)");
    store->Dispatch(Model::QuestTrackingRuntimeSetQuestTrackingEvent{.QuestId = IdOf<Core::QuestId>("gifted")});
    // No screen is open yet when the reward is collected. The chest's screen opens within the same
    // frame, before the gift would have come.
    Collect("camp", 1);
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::FinalContainerOpen});
    StepFrames(3);
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::BoxContainer});
    StepFrames(3);
    // The window is announced before the screen closes, in one dispatch, so there is no moment
    // between them in which the gift could slip through.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ItemReceived},
                    Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    StepFrames(3);
    EXPECT_TRUE(gifts->Events.empty()) << "the gift came over the chest";
    EXPECT_TRUE(dialogues->Forced.empty());
    // Once the last obstacle is gone the waiting gift comes with this very event; no frame is
    // stepped before the check.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::None});
    ASSERT_EQ(gifts->Events.size(), 1u);
    EXPECT_EQ(dialogues->Forced.size(), 1u);
    // Reporting once more that no screen is open must not bring the gift again, since the
    // collection has been used up.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    StepFrames(3);
    EXPECT_EQ(gifts->Events.size(), 1u) << "one collection, one gift";
}

TEST_F(LocationTutorials, TheWayHomeIsExplainedOnceAMapDuringItsQuestWithNoScreenOpen) {
    // The quest is active from the start, but the open screen holds the dialogue back.
    store->Dispatch(State::TutorialStartedEvent{.QuestId = IdOf<Core::QuestId>("go_home")},
                    Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::LocationInfo});
    group->Define(Model::LoadCompleted::Instance());
    group->Define(Model::GlobalMapIsActive::Instance());
    Put(R"(<ReturnHomeGlobalMapTutorialController activeQuest="go_home" npcId="elder" dialogueId="home"
            steps="1, 2"/>)");
    EXPECT_TRUE(dialogues->Forced.empty());
    // A screen that the map opens on its arrival, in the frame the map is free, comes first: the elder waits for it.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    // This follows the closing of the other screen within the same frame. The controller must look
    // at the screen again when its wait is over, and not rely on what it saw when the wait began.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::MazeFloors});
    StepFrames(3);
    EXPECT_TRUE(dialogues->Forced.empty()) << "the elder spoke over the screen the map opened";
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    // One frame without a screen is enough, and the dialogue and both steps arrive together.
    StepFrames(1);
    EXPECT_EQ(dialogues->Forced.size(), 1u);
    EXPECT_EQ(ActiveSteps(), (std::vector{Step(1), Step(2)}));
    Deactivate(1);
    // Repeats the event that set off the explanation. Neither the dialogue nor step 1, which has
    // just ended, may come back.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    StepFrames(3);
    EXPECT_EQ(dialogues->Forced.size(), 1u);
    EXPECT_EQ(ActiveSteps(), std::vector{Step(2)});
}

TEST_F(LocationTutorials, TheBackStepFollowsTheListedSteps) {
    // Step 9 must wait for both listed steps; step 3 is active as well but not on the list.
    Put(R"(<CloseScreenTutorialController backButtonStep="9" showAfter="1, 2"/>)");
    Model::TutorialUtils::AddTutorialSteps(*store, *store->Get<Model::ActiveTutorialStepsState>(),
                                           std::vector{Step(1), Step(2), Step(3)}, 0);
    // The end of a step that is not listed must not bring the back step.
    Deactivate(3);
    EXPECT_EQ(ActiveSteps(), (std::vector{Step(1), Step(2)}));
    Deactivate(1);
    Deactivate(2);
    // Only after steps 1 and 2 have both ended is step 9 added, and it is then the sole step left.
    EXPECT_EQ(ActiveSteps(), std::vector{Step(9)});
}

} // namespace
} // namespace Orvane::Client::Tutorial
