/*
 * Checks how the tutorial answers quest and step events. The fixture dispatches the states to a
 * store and defines a start tutorial and a fake dialogue service in its group; a test then adds
 * the controller it is about, dispatches events and reads what came of them from the states, the
 * fake service or the analytics lines. Setting up comes first because a controller may act on what
 * is there the moment it is added. Quests and steps are named by strings, and the same string
 * gives the same id in the configuration and in the events.
 */
#include <gmock/gmock.h>

#include "client/tutorial/module.h"
#include "client/tutorial/quest_tutorial_controllers.h"
#include "core/ids/id_of_name.h"
#include "model/flow/flow_events.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "state/global_map/global_map_state.h"
#include "support/analytics/analytics_fixture.h"

namespace Orvane::Client::Tutorial {
namespace {

using Core::IdOf;

Core::QuestId Quest(std::string_view name) {
    return IdOf<Core::QuestId>(name);
}

Core::TutorialStepId Step(std::string_view name) {
    return IdOf<Core::TutorialStepId>(name);
}

// Notes the dialogues it is asked to force, and those it is asked to queue.
struct Dialogues final : Data, Model::IDialogueService {
    void AddDialogue(Model::DialogueParameters parameters) override { Queued.push_back(std::move(parameters)); }
    void ForceDialogue(Model::DialogueParameters parameters) override { Forced.push_back(std::move(parameters)); }

    std::vector<Model::DialogueParameters> Forced;
    std::vector<Model::DialogueParameters> Queued;
};

// A start tutorial of three quests, the first two with steps and the second with dialogues and a node to open.
struct TutorialQuestReactions : Testing::AnalyticsTest {
    // The order counts: the states, then the tutorial's configuration, then the dialogue service,
    // and the end of loading is defined last, when the rest is in place.
    TutorialQuestReactions() {
        store->Dispatch(InitializeState::Of<Model::ActiveTutorialStepsState>(),
                        InitializeState::Of<Model::QuestTrackingRuntimeState>(),
                        InitializeState::Of<State::TutorialState>(), InitializeState::Of<State::QuestsState>(),
                        InitializeState::Of<Model::NPCDialogueState>());
        // The gaps in this table are test cases: "first" has no dialogues, "second" ends with
        // dialogue id 0, which counts as missing, and "third" has no steps at all. Changing an
        // entry changes what several tests expect.
        group->Define(Testing::MakeSingletonRegistry<Rules::StartTutorialRegistry>(R"({"QuestSequence": [
            {"QuestId": "first", "TutorialSteps": ["walk", "strike"]},
            {"QuestId": "second", "TutorialSteps": ["open"],
             "DialogueAtStart": {"Npc": "elder", "Dialogue": "welcome"},
             "DialogueAtComplete": {"Npc": "elder", "Dialogue": 0}},
            {"QuestId": "third"}],
            "UnlockLocationsOnQuestCompleted": [{"Quest": "second", "Locations": ["camp", "map"]},
                                                {"Quest": "third", "Locations": ["hub"]}]})"));
        dialogues = DefineNew<Dialogues>();
        group->Define(Model::LoadCompleted::Instance());
    }

    // Keeps the order of the state, so a comparison with a list checks the order of the steps as
    // well as their presence.
    std::vector<Core::TutorialStepId> Steps() const {
        std::vector<Core::TutorialStepId> ids;
        for (const Model::ActiveStep& step : store->Get<Model::ActiveTutorialStepsState>()->ActiveSteps) {
            ids.push_back(step.Id);
        }
        return ids;
    }
    // Sets the tracked quest without a QuestAddedEvent, so a test can have a quest under way
    // before its controller exists.
    void Track(std::string_view quest) {
        store->Dispatch(Model::QuestTrackingRuntimeSetQuestTrackingEvent{.Source = Model::QuestTrackingSource::Tutorial,
                                                                         .QuestId = Quest(quest)});
    }
    void AddQuest(std::string_view quest) { store->Dispatch(State::QuestAddedEvent{.QuestId = Quest(quest)}); }
    void Complete(std::string_view quest) { store->Dispatch(State::QuestCompletedEvent{.QuestId = Quest(quest)}); }

    Ref<Dialogues> dialogues;
};

TEST_F(TutorialQuestReactions, AQuestsStepsComeWithItAndGoWhenItIsCompletedAndComeBackAfterARestart) {
    // Tracked before the controller is added, as after a restart: no quest event is left to bring
    // the steps, so the controller has to take "walk" and "strike" from the tracked quest when it
    // starts.
    Track("first");
    Add<QuestTutorialsController>();
    EXPECT_EQ(Steps(), (std::vector{Step("walk"), Step("strike")}));

    AddQuest("second");
    // "third" lists no steps, so only "open" of "second" joins the list, behind the steps already
    // active.
    AddQuest("third");
    EXPECT_EQ(Steps(), (std::vector{Step("walk"), Step("strike"), Step("open")}));
    // Takes "walk" away early, so that completing "first" meets a step that is already gone. It
    // must still remove "strike" and leave "open", which belongs to another quest.
    Model::TutorialUtils::DeactivateTutorialStep(Step("walk"), *store, *store->Get<Model::ActiveTutorialStepsState>());
    Complete("first");
    EXPECT_EQ(Steps(), std::vector{Step("open")});
}

TEST_F(TutorialQuestReactions, TheDialoguesOfAQuestOpenAtItsStartAndEndUnlessOneOfTheirIdsIsMissing) {
    Add<QuestDialoguesController>();
    // "first" has no opening dialogue, so the single forced dialogue below can only come from
    // "second".
    AddQuest("first");
    AddQuest("second");
    // An assertion rather than an expectation, because the next check reads element 0 and must not
    // run on an empty list.
    ASSERT_EQ(dialogues->Forced.size(), 1u);
    EXPECT_EQ(dialogues->Forced[0],
              Model::DialogueParameters(IdOf<Core::DialogueId>("welcome"), IdOf<Core::NpcId>("elder")));
    // The closing dialogue of "second" has a character but the id 0, so nothing may be forced and
    // the count stays at 1.
    Complete("second");
    EXPECT_EQ(dialogues->Forced.size(), 1u);
}

// Talking to the elder completes one quest and starts the next with his own line: it follows his greeting instead of
// cutting into it. Another character's line still takes the screen.
TEST_F(TutorialQuestReactions, AQuestsOpeningLineWaitsForWhatItsCharacterIsSaying) {
    const Model::DialogueParameters line(IdOf<Core::DialogueId>("welcome"), IdOf<Core::NpcId>("elder"));
    Add<QuestDialoguesController>();
    // Makes the elder the one who is speaking before the quest arrives; the opening line of
    // "second" is his too, and so it is queued and not forced.
    store->Dispatch(Model::NpcDialogueChangedEvent{
        .Parameters = Model::DialogueParameters(IdOf<Core::DialogueId>("greeting"), IdOf<Core::NpcId>("elder"))});
    AddQuest("second");
    EXPECT_TRUE(dialogues->Forced.empty());
    EXPECT_EQ(dialogues->Queued, std::vector{line});

    // The quest is removed so that it can be added a second time, and the trader becomes the
    // speaker. The elder's line now belongs to someone other than the speaker and is forced.
    store->Dispatch(State::QuestRemovedEvent{.QuestId = Quest("second")},
                    Model::NpcDialogueChangedEvent{.Parameters = Model::DialogueParameters(
                                                       IdOf<Core::DialogueId>("trade"), IdOf<Core::NpcId>("trader"))});
    AddQuest("second");
    EXPECT_EQ(dialogues->Forced, std::vector{line});
    // The one queued line is left from the first round; the second round adds none.
    EXPECT_EQ(dialogues->Queued.size(), 1u);
}

TEST_F(TutorialQuestReactions, ACompletedQuestStoresItsStepsAndOpensItsNodes) {
    // The fixture does not set up the map state, which this test reads and the location controller
    // changes.
    store->Dispatch(InitializeState::Of<State::GlobalMapState>());
    // The module's types are registered before the blueprint is instantiated, since the blueprint
    // names its controller as text.
    TypeRegistry::AddModule("orvane.client.tutorial", &RegisterTutorialTypes);
    // The attribute holds pairs of quest and step, parted by semicolons. "second" stands in two
    // pairs that are not next to each other, so the parsing must gather both steps and not keep
    // just one of them.
    Catalog::Get().AddFile("test/quest_steps.blueprint", R"(
        <QuestTutorialStepsController name="Steps"
            unlockStepsOnComplete="second, TalkWithElder; third, VisitNeutralCapitalLocation; second, CatacombCompleted"/>)");
    Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("test/quest_steps")), group);
    Add<UnlockQuestLocationController>();
    // "first" appears in neither the step pairs nor the location list, so its completion must
    // leave both states empty.
    Complete("first");
    EXPECT_TRUE(store->Get<State::GlobalMapState>()->NodeStates.empty());
    EXPECT_TRUE(store->Get<State::TutorialState>()->CompletedSteps.empty());
    Complete("second");
    // Two steps come from the two pairs of "second"; the step of "third" would make it 3.
    EXPECT_EQ(store->Get<State::TutorialState>()->CompletedSteps.Count(), 2);
    EXPECT_TRUE(State::IsStepComplete(*store->Get<State::TutorialState>(), State::TutorialStep::CatacombCompleted));
    const auto& nodes = store->Get<State::GlobalMapState>()->NodeStates;
    EXPECT_TRUE(nodes.Find(IdOf<Core::GlobalMapNodeId>("camp"))->IsEnabled);
    EXPECT_TRUE(nodes.Find(IdOf<Core::GlobalMapNodeId>("map"))->IsEnabled);
    // A node that was not opened has no entry at all, rather than an entry that is switched off;
    // "hub" waits for "third".
    EXPECT_EQ(nodes.Find(IdOf<Core::GlobalMapNodeId>("hub")), nullptr);
}

TEST_F(TutorialQuestReactions, EveryEndedStepIsReportedAndQuestsOnlyWhileTheTutorialRuns) {
    Add<TutorialAnalyticsController>();
    // The activation writes no line. The deactivation after it does, even though the tutorial has
    // not been started yet, and becomes the first line.
    store->Dispatch(Model::TutorialStepActivatedEvent{.StepId = Step("walk")});
    store->Dispatch(Model::TutorialStepDeactivatedEvent{.StepId = Step("walk")});
    // Three quests are completed: before the start, during the tutorial and after its end. Only
    // the middle one is reported, although "outside" is not in the quest sequence: what counts is
    // when a quest ends, not whether the tutorial lists it.
    Complete("first");
    store->Dispatch(State::TutorialStartedEvent{.QuestId = Quest("first")});
    Complete("outside");
    store->Dispatch(State::TutorialCompletedEvent{});
    Complete("third");
    const std::vector<std::string> lines = analytics->Of("orvane_tutor");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], testing::HasSubstr("event_id=tutor_step_completed"));
    EXPECT_THAT(lines[0], testing::HasSubstr(fmt::format("tutorial_step_id={0}", Step("walk").Value)));
    EXPECT_THAT(lines[1], testing::HasSubstr("event_id=tutor_quest_completed"));
    EXPECT_THAT(lines[1], testing::HasSubstr(fmt::format("quest_id={0}", Quest("outside").Value)));
}

} // namespace
} // namespace Orvane::Client::Tutorial
