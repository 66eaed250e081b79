/*
 * Feeds scenarios written as JSON into the index, adds the triggers under test, and then changes
 * the store or sends events to see which scenarios run. Each scenario built by the helper carries
 * one action that adds a quest, whose id serves as a mark. The fixture's action writes every run
 * to Done as "scenario:mark", so "2:20" means that scenario 2 ran with mark 20. The index has to
 * be defined before a trigger is added, and some triggers fire at the moment they are added.
 */
#include <gtest/gtest.h>

#include "client/scenarios/activation_triggers.h"
#include "client/scenarios/diary_triggers.h"
#include "client/scenarios/location_triggers.h"
#include "client/scenarios/quest_triggers.h"
#include "client/scenarios/world_triggers.h"
#include "support/scenarios/scenario_fixture.h"

namespace Orvane::Client::Scenarios {
namespace {

using Strings = std::vector<std::string>;

// A scenario that adds quest `mark` when its trigger fires: {"id": {"Triggers": [...], "Actions": [add mark]}}.
std::string Scenario(int id, std::string_view triggers, int mark, std::string_view conditions = "") {
    // Doubled braces come out as single ones. The triggers and conditions are pasted in as they
    // are, so a caller joins several with commas. The result is one member such as "1": {...}, and
    // the caller adds the outer braces of the whole registry.
    return fmt::format(R"("{0}": {{"Triggers": [{1}], "Conditions": [{3}],
        "Actions": [{{"Type": 12, "Parameters": {{"QuestId": {2}}}}}]}})",
                       id, triggers, mark, conditions);
}

// The default "{}" needs no doubling, because it is an argument and not part of the format string.
std::string Trigger(int type, std::string_view parameters = "{}") {
    return fmt::format(R"({{"Type": {0}, "Parameters": {1}}})", type, parameters);
}

struct ScenarioTriggers : Testing::ScenarioTest {
    ScenarioTriggers() {
        store->Dispatch(InitializeState::Of<State::QuestsState>());
        store->Dispatch(InitializeState::Of<State::PlayerLocationState>());
        store->Dispatch(InitializeState::Of<State::DiariesTrackingState>());
    }

    // All the quests go out in a single dispatch, so the triggers see them as one batch and not as
    // one change after another.
    void AddQuests(std::initializer_list<int> quests) {
        StoreEvents events;
        for (const int quest : quests) {
            events.push_back(State::QuestAddedEvent{.QuestId = Core::QuestId(quest)});
        }
        store->Dispatch(std::move(events));
    }
};

TEST_F(ScenarioTriggers, RunScenariosInRegistryOrderOncePerValidTriggerWhileTheirConditionsHold) {
    // Scenario 2 is written before 1 to tell the order of the text from the order of ids. Scenario
    // 1 has the same trigger twice and so runs twice, 3 waits for another quest, 4 needs a
    // condition that does not hold yet, and 5 names a condition kind with no object in this group.
    DefineIndex("{" + Scenario(2, Trigger(3, R"({"QuestId": 7})"), 20) + "," +
                Scenario(1, Trigger(3, R"({"QuestId": 7})") + "," + Trigger(3, R"({"QuestId": 7})"), 10) + "," +
                Scenario(3, Trigger(3, R"({"QuestId": 8})"), 30) + "," +
                Scenario(4, Trigger(3, R"({"QuestId": 7})"), 40, R"({"Type": 3, "Parameters": {"QuestId": 7}})") + "," +
                Scenario(5, Trigger(3, R"({"QuestId": 7})"), 50, R"({"Type": 1, "Parameters": {}})") + "}");
    Add<QuestAddedTrigger>();
    AddQuests({7});
    EXPECT_EQ(action->Done, (Strings{"2:20", "1:10", "1:10"}));

    // The condition now holds; the condition kind that has no object here never does.
    action->Done.clear();
    condition->Quests = {Core::QuestId(7)};
    // Quest 7 leaves first, so that adding it again is a new addition for the trigger to see.
    store->Dispatch(State::QuestRemovedEvent{.QuestId = Core::QuestId(7)});
    AddQuests({7});
    EXPECT_EQ(action->Done, (Strings{"2:20", "1:10", "1:10", "4:40"}));
}

TEST_F(ScenarioTriggers, AnActionKindWithoutAnObjectHereIsPassedOverAndTheOthersStillRun) {
    // The kind without an object stands first in the list, so a run of the second action shows
    // that the missing one is skipped and does not end the scenario.
    DefineIndex(R"({"1": {"Triggers": [{"Type": 3, "Parameters": {"QuestId": 7}}], "Actions": [
        {"Type": 14, "Parameters": {}}, {"Type": 12, "Parameters": {"QuestId": 70}}]}})");
    Add<QuestAddedTrigger>();
    AddQuests({7});
    EXPECT_EQ(action->Done, Strings{"1:70"});
}

TEST_F(ScenarioTriggers, EveryQuestAddedInOneBatchFiresOnceInOrder) {
    DefineIndex("{" + Scenario(1, Trigger(3, R"({"QuestId": 7})"), 70) + "," +
                Scenario(2, Trigger(3, R"({"QuestId": 8})"), 80) + "," +
                Scenario(3, Trigger(3, R"({"QuestId": 9})"), 90) + "}");
    Add<QuestAddedTrigger>();
    // Added as 8 then 7, against the order of the registry. The expected "2:80" before "1:70"
    // shows that the quests of a batch are taken in the order they were added, and scenario 3
    // stays silent because 9 is not among them.
    AddQuests({8, 7});
    EXPECT_EQ(action->Done, (Strings{"2:80", "1:70"}));

    // A later change of the quests fires nothing again.
    store->Dispatch(State::QuestProgressChangedEvent{.QuestId = Core::QuestId(7), .Delta = 1});
    EXPECT_EQ(action->Done.size(), 2u);
}

TEST_F(ScenarioTriggers, QuestsCompletedInOneFrameFireAfterItInCompletionOrderIncludingThoseOfTheDrain) {
    DefineIndex("{" + Scenario(1, Trigger(4, R"({"QuestId": 7})"), 70) + "," +
                Scenario(2, Trigger(4, R"({"QuestId": 8})"), 80) + "," +
                Scenario(3, Trigger(4, R"({"QuestId": 9})"), 90) + "}");
    // Completes quest 9 from inside the run of scenario 2, while the trigger is still working
    // through the completions of the frame.
    action->OnDone = [this](Core::QuestId mark) {
        if (mark == Core::QuestId(80)) {
            store->Dispatch(State::QuestCompletedEvent{.QuestId = Core::QuestId(9)});
        }
    };
    Add<QuestCompletedScenarioTrigger>();
    AddQuests({7, 8, 9});
    store->Dispatch(State::QuestCompletedEvent{.QuestId = Core::QuestId(8)});
    store->Dispatch(State::QuestCompletedEvent{.QuestId = Core::QuestId(7)});
    // A completion is only noted when it is dispatched. The scenarios wait for the frame step.
    EXPECT_TRUE(action->Done.empty());
    StepFrame();
    // Quest 8 was completed before 7. Quest 9 joined during the drain, so it comes after both, yet
    // still within the same frame.
    EXPECT_EQ(action->Done, (Strings{"2:80", "1:70", "3:90"}));

    action->Done.clear();
    action->OnDone = nullptr;

    // A frame with no new completion must fire nothing, as the single entry at the end shows.
    // Completing quest 7 a second time does fire its scenario again.
    StepFrame();
    store->Dispatch(State::QuestCompletedEvent{.QuestId = Core::QuestId(7)});
    StepFrame();
    EXPECT_EQ(action->Done, Strings{"1:70"});
}

TEST_F(ScenarioTriggers, EnteringALocationFiresOnceAndAnUnspecifiedLocationMatchesEveryOne) {
    DefineIndex("{" + Scenario(1, Trigger(1), 10) + "," + Scenario(2, Trigger(1, R"({"LocationId": 5})"), 20) + "," +
                Scenario(3, Trigger(1, R"({"LocationId": 6})"), 30) + "," + Scenario(4, Trigger(2), 40) + "}");
    // The location and the load mark are in place before the triggers are added, because these two
    // triggers look at the current place when they join the group.
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(5)});
    group->Define(Model::LoadCompleted::Instance());
    Add<LocationEnteredTrigger>();
    Add<GlobalMapEnteredTrigger>();
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(6)});
    // Scenario 1 names no location and matches 5, and 2 names it outright. The later move to 6
    // fires nothing, so "3:30" is absent, and so is the map's "4:40".
    EXPECT_EQ(action->Done, (Strings{"1:10", "2:20"}));

    action->Done.clear();
    // With the map active it is the other way round: the new location trigger stays silent and the
    // new map trigger fires.
    store->Dispatch(State::GlobalMapIsActiveStateChangedEvent{.IsActive = true});
    Add<LocationEnteredTrigger>();
    Add<GlobalMapEnteredTrigger>();
    EXPECT_EQ(action->Done, Strings{"4:40"});
}

TEST_F(ScenarioTriggers, TheTrackedDiaryFiresItsChangeAndTheStopOfTheOneBefore) {
    // Scenario 1 turns its match around and runs when the tracked diary is not 3. Scenario 3 names
    // no diary and runs on every change, and 4 waits until diary 3 stops being tracked.
    DefineIndex("{" + Scenario(1, Trigger(6, R"({"DiaryId": 3, "DoNotMatch": true})"), 10) + "," +
                Scenario(2, Trigger(6, R"({"DiaryId": 3})"), 20) + "," + Scenario(3, Trigger(6), 30) + "," +
                Scenario(4, Trigger(8, R"({"DiaryId": 3})"), 40) + "}");
    group->Define(Model::LoadCompleted::Instance());
    Add<TrackingDiaryChangedTrigger>();
    Add<TrackingDiaryStoppedTrigger>();
    store->Dispatch(State::DiaryTrackingIdChangedEvent{.DiaryId = Core::DiaryId(3)});
    EXPECT_EQ(action->Done, (Strings{"2:20", "3:30"}));

    action->Done.clear();
    // Tracking the same diary again counts as a change but not as a stop, so scenario 4 stays
    // silent.
    store->Dispatch(State::DiaryTrackingIdChangedEvent{.DiaryId = Core::DiaryId(3)});
    EXPECT_EQ(action->Done, (Strings{"2:20", "3:30"}));

    action->Done.clear();
    // A default id means that no diary is tracked. That is not 3, so scenario 1 runs, and diary 3
    // has stopped, so 4 runs as well.
    store->Dispatch(State::DiaryTrackingIdChangedEvent{.DiaryId = Core::DiaryId()});
    EXPECT_EQ(action->Done, (Strings{"1:10", "3:30", "4:40"}));
}

TEST_F(ScenarioTriggers, AQuestObjectFiresOnlyItsOwnScenarios) {
    DefineIndex("{" + Scenario(1, Trigger(5, R"({"QuestObjectId": 4})"), 10) + "}");
    Add<QuestObjectInteractedTrigger>();
    group->Send(Battle::ObjectInteractedEvent{.QuestObjectId = Core::QuestObjectId(5)});
    // The same number 4, but as a character's id. It must not be taken for the quest object that
    // the scenario waits for.
    group->Send(Battle::ObjectInteractedEvent{.NpcId = Core::NpcId(4)});
    EXPECT_TRUE(action->Done.empty());
    group->Send(Battle::ObjectInteractedEvent{.QuestObjectId = Core::QuestObjectId(4)});
    EXPECT_EQ(action->Done, Strings{"1:10"});
}

// The active quests as the provider gives them, set by the test.
struct ListedActiveQuests final : Data, Model::IActiveQuestsProvider {
    // Returns the live list, so an edit by the test shows at the next call. To notice a change, a
    // trigger has to compare it with a copy of its own.
    const std::vector<Core::QuestId>& GetActiveQuests() override { return Quests; }

    std::vector<Core::QuestId> Quests;
};

TEST_F(ScenarioTriggers, QuestsThatBecomeActiveOrStopBeingSoFireTheirScenarios) {
    DefineIndex("{" + Scenario(1, Trigger(9, R"({"QuestId": 7})"), 70) + "," +
                Scenario(2, Trigger(9, R"({"QuestId": 8})"), 80) + "," +
                Scenario(3, Trigger(10, R"({"QuestId": 7})"), 700) + "}");
    const auto active = DefineNew<ListedActiveQuests>();
    active->Quests = {Core::QuestId(7)};
    group->Define(Model::LoadCompleted::Instance());
    Add<QuestActivatedTrigger>();
    Add<QuestDeactivatedTrigger>();
    EXPECT_EQ(action->Done, Strings{"1:70"}) << "what is active when the scene has loaded counts as activated";

    action->Done.clear();
    active->Quests = {Core::QuestId(8)};
    group->Send(Model::ActiveQuestsUpdatedEvent::Instance());
    // Quest 8 came in and 7 dropped out in one update, so each trigger fires once, for its own
    // side of the difference.
    EXPECT_EQ(action->Done, (Strings{"2:80", "3:700"}));

    action->Done.clear();
    group->Send(Model::ActiveQuestsUpdatedEvent::Instance());
    EXPECT_TRUE(action->Done.empty()) << "nothing changed";
}

TEST_F(ScenarioTriggers, AZoneFiresOnlyItsOwnScenarios) {
    DefineIndex("{" + Scenario(1, Trigger(7, R"({"ZoneId": 701})"), 10) + "}");
    Add<ZoneEnteredTrigger>();
    // A zone is identified by a quest object id, the value matched against ZoneId in the scenario.
    group->Send(Model::PlayerEnteredZoneEvent::WithId(Core::QuestObjectId(702)));
    EXPECT_TRUE(action->Done.empty());
    group->Send(Model::PlayerEnteredZoneEvent::WithId(Core::QuestObjectId(701)));
    EXPECT_EQ(action->Done, Strings{"1:10"});
}

} // namespace
} // namespace Orvane::Client::Scenarios
