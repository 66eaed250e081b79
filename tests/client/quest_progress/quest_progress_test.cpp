/*
 * Follows quest controllers from the moment a quest becomes active until it is completed or
 * removed. The progress and the IsInited flag live in the store's QuestsState and outlast a scene;
 * the manager gives active quests their controllers, which turn messages and state changes into
 * progress. Reaching a goal is announced only when a frame is stepped, so the tests check the
 * progress at once and the completions after StepFrame. Quests must be configured before they are
 * added.
 */
#include <gtest/gtest.h>

#include "battle/client/input/input_devices.h"
#include "client/common/utilities.h"
#include "client/death/life_status_controllers.h"
#include "client/quest_progress/active_quests_provider.h"
#include "client/quest_progress/completed_quest_controller.h"
#include "client/quest_progress/quest_progress_controller_factory.h"
#include "client/quest_progress/quest_progress_controller_manager.h"
#include "core/ids/id_of_name.h"
#include "model/battle_pass/battle_pass_events.h"
#include "model/flow/flow_events.h"
#include "model/items/loot_container_providers.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/units/unit_config_registry.h"
#include "services/meta_store/server_state.h"
#include "services/quests/quest_service.h"
#include "state/inventory/player_inventory_state.h"
#include "state/modules.h"
#include "state/player/player_location_state.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"
#include "support/quests/quest_progress_fixture.h"

namespace Orvane::Client::QuestProgress {
namespace {

using Core::IdOf;
using Core::QuestId;
using State::QuestSource;

const QuestId SlayTwo = IdOf<QuestId>("slay_two");
const QuestId SlayInCrypt = IdOf<QuestId>("slay_in_crypt");
const QuestId DiaryQuest = IdOf<QuestId>("diary_slay");
const QuestId Arrive = IdOf<QuestId>("arrive");
const QuestId Quarry = IdOf<QuestId>("quarry");

struct QuestProgressMachinery : Testing::QuestProgressTest {
    QuestProgressMachinery() {
        ConfigureQuests(R"({
            "slay_two": {"Type": 0, "Goal": 2},
            "slay_in_crypt": {"Type": 0, "Goal": 1, "Parameters": {"Locations": [7]}},
            "diary_slay": {"Type": 0, "Goal": 5},
            "arrive": {"Type": 21, "Goal": 3, "Parameters": {"Locations": [1]}},
            "quarry": {"Type": 9, "Goal": 1, "Parameters": {"Generators": ["ore"]}}})");
        // Ties the diary quest to diary 4, which is what the tracked diary's id is compared with.
        diaries->QuestToDiary.Add(DiaryQuest, Core::DiaryId(4));
    }

    // With false the death is not the work of the player's team, and it must not count.
    void Kill(bool byPlayer = true) {
        group->Send(LifeCycle::UnitDeadEvent{.UnitId = Core::UnitId(1), .WasDamagedByPlayerTeam = byPlayer});
    }
};

TEST_F(QuestProgressMachinery, KillsCountUpAndTheGoalCompletesOnceAtTheEndOfTheFrame) {
    StartQuestsInScene();
    AddQuest(SlayTwo);
    Kill(false);
    Kill();
    EXPECT_EQ(Progress(SlayTwo), 1);
    // This kill reaches the goal of 2 and the next one passes it within the same frame. Progress
    // is not capped and goes to 3, yet the frame's end brings a single completion.
    Kill();
    Kill();
    EXPECT_EQ(Progress(SlayTwo), 3);
    EXPECT_TRUE(completions.empty());
    StepFrame();
    EXPECT_EQ(completions, std::vector{SlayTwo});
    EXPECT_TRUE(Quest(SlayTwo).IsCompleted);
    EXPECT_EQ(manager->FindController(SlayTwo), nullptr);
    // The controller went with the completion, so nothing is left to count this kill.
    Kill();
    EXPECT_EQ(Progress(SlayTwo), 3);
}

TEST_F(QuestProgressMachinery, ProgressPastTheGoalCompletesAgain) {
    StartQuestsInScene();
    AddQuest(SlayTwo);
    questService->AddQuestProgress(SlayTwo, 2);
    StepFrame();
    // The service adds progress without needing a controller, so a completed quest can still move
    // from 2 to 3. Each frame that ends with new progress at or past the goal completes it again,
    // and listeners must expect repeats.
    questService->AddQuestProgress(SlayTwo, 1);
    StepFrame();
    EXPECT_EQ(completions, (std::vector{SlayTwo, SlayTwo}));
}

TEST_F(QuestProgressMachinery, AQuestDoneWhileNoClientRanIsCompletedAtStartAndIsNotActive) {
    // Both events come before the scene starts, so the manager first meets the quest with its goal
    // already reached. It makes no controller, but the completion still follows with the next
    // frame.
    store->Dispatch(State::QuestAddedEvent{.QuestId = SlayTwo},
                    State::QuestProgressChangedEvent{.QuestId = SlayTwo, .Delta = 2});
    StartQuestsInScene();
    EXPECT_EQ(manager->FindController(SlayTwo), nullptr);
    StepFrame();
    EXPECT_EQ(completions, std::vector{SlayTwo});
}

TEST_F(QuestProgressMachinery, ADiaryQuestCountsOnlyWhileItsDiaryIsTracked) {
    StartQuestsInScene();
    AddQuest(DiaryQuest, QuestSource::Diary);
    Kill();
    EXPECT_EQ(Progress(DiaryQuest), 0);
    // Tracking may change while the controller exists: it counts from here on, stops when diary 5
    // is tracked, and keeps the 1 it has. The kill made before is not counted afterwards.
    store->Dispatch(State::DiaryTrackingIdChangedEvent{.DiaryId = Core::DiaryId(4)});
    Kill();
    EXPECT_EQ(Progress(DiaryQuest), 1);
    store->Dispatch(State::DiaryTrackingIdChangedEvent{.DiaryId = Core::DiaryId(5)});
    Kill();
    EXPECT_EQ(Progress(DiaryQuest), 1);
}

TEST_F(QuestProgressMachinery, LocationListsAndTheMinesGeneratorsAreTested) {
    StartQuestsInScene();
    AddQuest(SlayInCrypt);
    AddQuest(Quarry);
    Kill();
    // Each quest first hears an event that fails its own filter: a kill outside location 7 and a
    // mine of the wrong generator. The same events with the right location and generator then
    // count 1 each, although the mine's message carries a 3.
    group->Send(Model::MineContainerInteracted::WithValues(3, IdOf<Core::GeneratorId>("stone")));
    EXPECT_EQ(Progress(SlayInCrypt), 0);
    EXPECT_EQ(Progress(Quarry), 0);
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(7)});
    Kill();
    group->Send(Model::MineContainerInteracted::WithValues(3, IdOf<Core::GeneratorId>("ore")));
    EXPECT_EQ(Progress(SlayInCrypt), 1);
    EXPECT_EQ(Progress(Quarry), 1);
}

TEST_F(QuestProgressMachinery, InitialProgressIsComputedOncePerPlayerNotOncePerScene) {
    StartQuestsInScene();
    AddQuest(Arrive);
    // Adding the quest gives the initial 1 at once and sets IsInited. Defining LoadCompleted then
    // counts an arrival of its own, which makes 2.
    EXPECT_EQ(Progress(Arrive), 1);
    EXPECT_TRUE(Quest(Arrive).IsInited);
    group->Define(Model::LoadCompleted::Instance());
    EXPECT_EQ(Progress(Arrive), 2);
    // Withdrawn so that defining it in the next scene is a new arrival.
    group->Undefine(Model::LoadCompleted::Instance());

    EndScene();
    StartQuestsInScene();
    // IsInited was kept in the store, so the new scene does not give the initial 1 again; without
    // that flag this would be 3 before any arrival.
    EXPECT_EQ(Progress(Arrive), 2);
    group->Define(Model::LoadCompleted::Instance());
    EXPECT_EQ(Progress(Arrive), 3);
}

TEST_F(QuestProgressMachinery, AControllerWhoseInputIsMissingIsNotMadeAndItsQuestStaysNotInited) {
    // The kill quest's controller needs this registry, so it is taken away before the scene
    // starts. IsInited stays false, which leaves the initial progress still to be given, and the
    // quest can be removed although it never had a controller.
    group->Undefine(group->Cast<Rules::UnitConfigRegistry>());
    StartQuestsInScene();
    AddQuest(SlayTwo);
    EXPECT_EQ(manager->FindController(SlayTwo), nullptr);
    EXPECT_FALSE(Quest(SlayTwo).IsInited);
    questService->RemoveQuest(SlayTwo);
    EXPECT_FALSE(store->Get<State::QuestsState>()->Quests.Contains(SlayTwo));
}

// The stick of the battle's HUD, steered one way or let go.
struct Stick final : Battle::IPlayerInputActions {
    Vector2 MoveIntent() const override { return intent; }
    Vector2 intent{};
};

// The HUD with its stick comes after the scene's quests have their controllers, and goes while a screen hides it.
TEST_F(QuestProgressMachinery, AWalkCountsEachSteeredFrameOnceTheStickIsThere) {
    ConfigureQuests(R"({"walk": {"Type": 24, "Goal": 1000}})");
    const QuestId walk = IdOf<QuestId>("walk");
    // The walk is counted by the frame, so this test adds the frame tick as well.
    Add<Common::FrameTickController>();
    StartQuestsInScene();
    AddQuest(walk);
    ASSERT_NE(manager->FindController(walk), nullptr);
    StepFrames(3);
    EXPECT_EQ(Progress(walk), 0);

    // The controller was made without a stick and must take up one that is defined later. Of the
    // frames stepped, only the three with the stick pushed count, one each, although it is pushed
    // just halfway; taking the stick away keeps the 3.
    const Ref<Stick> stick = DefineNew<Stick>();
    StepFrames(3);
    EXPECT_EQ(Progress(walk), 0) << "a stick at rest";
    stick->intent = {0.5f, 0};
    StepFrames(3);
    EXPECT_EQ(Progress(walk), 3);
    group->Undefine(stick);
    StepFrames(3);
    EXPECT_EQ(Progress(walk), 3);
}

// The owner of a quest removes it and adds the next while the completion is still being delivered.
struct NextQuestOnCompletion final : ObjectComponent {
    void OnCompleted(const State::QuestCompletedEvent& event) {
        // Only the awaited quest is replaced; completions of other quests, the replacement among
        // them, pass by.
        if (event.QuestId == Next.first) {
            questService->RemoveQuest(event.QuestId);
            questService->AddQuest(Next.second, QuestSource::Tutorial);
        }
    }

    Need<Services::IQuestService> questService;
    // The quest to wait for and the one that takes its place. The test sets it after adding the
    // component, before the first completion can arrive.
    std::pair<QuestId, QuestId> Next;

    ORVANE_FIELDS(questService)
    ORVANE_HANDLERS(OnCompleted)
};

TEST_F(QuestProgressMachinery, ControllersComeAndGoInsideTheDeliveryOfACompletion) {
    StartQuestsInScene();
    const auto owner = Add<NextQuestOnCompletion>();
    owner->Next = {SlayInCrypt, SlayTwo};
    // The location is set before the kill, which would otherwise fail the quest's filter and
    // complete nothing.
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(7)});
    AddQuest(SlayInCrypt);
    Kill();
    // The completion is delivered inside this step, and the handler removes one quest and adds
    // another before the dispatch returns. The manager's set of controllers must bear being
    // changed at that point.
    StepFrame();
    EXPECT_FALSE(store->Get<State::QuestsState>()->Quests.Contains(SlayInCrypt));
    EXPECT_EQ(manager->FindController(SlayInCrypt), nullptr);
    ASSERT_NE(manager->FindController(SlayTwo), nullptr);
    Kill();
    EXPECT_EQ(Progress(SlayTwo), 1);
}

TEST_F(QuestProgressMachinery, ABattlePassUpdateTellsTheManagersAtOnce) {
    StartQuestsInScene();
    store->Dispatch(State::QuestAddedEvent{.QuestId = SlayTwo, .Source = QuestSource::BattlePass});
    ASSERT_NE(manager->FindController(SlayTwo), nullptr);
    // Added only after the quest has its controller, so that it hears nothing of that change and
    // the single event comes from the battle pass update. No frame is stepped in between: the
    // event must be sent at once.
    const auto listener = Add<Testing::Heard<Model::ActiveQuestsUpdatedEvent>>();
    group->Send(Model::BattlePassUpdated{});
    EXPECT_EQ(listener->Events.size(), 1U);
}

// Signed in, the backend's copy of the quests can replace the client's after the battle pass update that changed them
// was told: a quest that the copy brings is counted, and one that it no longer holds has no controller left.
TEST_F(QuestProgressMachinery, TheBackendsCopyOfTheQuestsGivesAndTakesControllers) {
    State::RegisterStateModules();
    StartQuestsInScene();
    AddQuest(SlayInCrypt, QuestSource::BattlePass);
    group->Send(Model::BattlePassUpdated{});
    ASSERT_NE(manager->FindController(SlayInCrypt), nullptr);

    // The backend's state starts as a copy of the client's and trades one quest for the other. The
    // controllers must follow from UpdateState alone, with no second battle pass update and no
    // frame.
    const auto backends = MakeRef<State::QuestsState>(*store->Get<State::QuestsState>());
    backends->Quests.Remove(SlayInCrypt);
    backends->Quests.Add(SlayTwo, {.Source = QuestSource::BattlePass});
    Services::ServerStateUpdater::UpdateState(*store, *backends);
    EXPECT_EQ(manager->FindController(SlayInCrypt), nullptr);
    ASSERT_NE(manager->FindController(SlayTwo), nullptr);
    Kill();
    EXPECT_EQ(Progress(SlayTwo), 1);
}

} // namespace
} // namespace Orvane::Client::QuestProgress
