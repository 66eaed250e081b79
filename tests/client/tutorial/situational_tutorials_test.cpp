/*
 * Checks when the situational tutorials begin, wait and end, by driving their controllers through
 * the store. A test puts a controller into the scene from a line of markup, dispatches the events
 * that a screen, a quest or a location would raise, and then reads the active steps and the stored
 * tutorial state. Some starts show right after the dispatch, while others need a frame or a
 * stretch of time, so the frames stepped between two checks are part of what is tested. The
 * station tests build on the same fixture and add a quest service, a recorder of dialogues and a
 * recorder of forced interactions.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/tutorial/situational/module.h"
#include "client/tutorial/situational/screen_tutorial_controllers.h"
#include "client/tutorial/situational/station_tutorial_controllers.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_in_game_state.h"
#include "model/class_selection/class_change_state.h"
#include "model/crafting/force_interact_equipment.h"
#include "model/crafting/free_craft_state.h"
#include "model/flow/flow_events.h"
#include "model/flow/load_operations_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/locations/location_progress_state.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/client_core/tutorial_step_registry.h"
#include "rules/items/equipment_item_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "services/quests/quest_service.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/player/player_location_state.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"
#include "state/tutorial/tutorial_state.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"
#include "support/player_items/test_player.h"
#include "support/reputation/open_reputation.h"

namespace Orvane::Client::Tutorial {
namespace {

using Core::IdOf;
using Rules::ScreenType;

Core::TutorialStepId Step(int id) {
    return Core::TutorialStepId(id);
}

// This value is both the player's id in the in-game state and the key of the unit in the lookup.
// The two have to match for the player to have a unit.
const Relay::NetworkObjectId Self{1, true, 7, 0};

// A player whose unit stands alive in a location, with steps 1 to 9 on any screen but step 5, which is only for the
// storage window, and step 6, which is only for the world with no screen open.
struct SituationalTutorials : Testing::ContainerTest {
    // The states have to be in the store before a controller is put or an event is dispatched, so
    // all of this is done in the constructor, ahead of the test's body.
    SituationalTutorials() {
        // Put names controllers by their markup tag, so their types are registered before the
        // first markup is loaded.
        TypeRegistry::AddModule("orvane.client.tutorial.situational", &RegisterSituationalTutorialTypes);
        auto inGame = MakeRef<Model::PlayerInGameState>();
        inGame->Id = Self;
        // SetLife later edits the units object kept by the fixture and sends an event without
        // data, so it counts on the store holding this very object.
        store->Dispatch(
            InitializeState::Of<State::TutorialState>(), InitializeState::Of<Model::ActiveTutorialStepsState>(),
            InitializeState(inGame), InitializeState(units), InitializeState::Of<Model::ScreenState>(),
            InitializeState::Of<Model::NotificationState>(), InitializeState::Of<State::QuestsState>(),
            InitializeState::Of<State::PlayerStorageState>(), InitializeState::Of<State::DiariesTrackingState>(),
            InitializeState(MakeRef<State::PlayerLocationState>()),
            InitializeState::Of<Model::LocationProgressState>());
        // Comes after the dispatch above, since it announces a change of the units that were only
        // just put in the store.
        SetLife(Battle::LifeCycleType::Alive);
        // Only steps 1 to 6 and 9 have an entry, so a test that wants another number has to add it
        // here.
        group->Define(Testing::MakeRegistry<Rules::TutorialStepRegistry>(
            R"({"1": {}, "2": {}, "3": {}, "4": {}, "5": {"Conditions": {"NotificationTypes": ["PlayerStorage"]}},
                "6": {"Conditions": {"Screens": ["None"]}}, "9": {}})"));
    }

    // Creates the unit on the first call and changes it in place afterwards. The event carries no
    // unit, so a listener has to read the lookup again. The revision grows with each call: the
    // constructor's call gives 1, a test's first call gives 2.
    void SetLife(Battle::LifeCycleType life) {
        Battle::UnitState& unit = units->LookupRef().GetOrCreateRef(Self);
        unit.Revision = ++revision;
        unit.LifeCycleType = life;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::UnitStates>{});
    }

    // Adds the markup to the catalog as a blueprint and instantiates it under the group. The
    // counter gives each blueprint a path of its own, ending in 0.blueprint, then 1.blueprint, so
    // two objects of one test do not share an entry.
    Handle<SceneObject> Put(std::string_view markup) {
        const std::string path = fmt::format("situational_tutorials/{0}.blueprint", count++);
        Catalog::Get().AddFile(path, std::string(markup));
        const Handle<SceneObject> object =
            Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(path)), SceneParent(group));
        // Gives the new object a frame to start in, so a caller can dispatch events or check the
        // result of the start as soon as this returns.
        StepFrame();
        return object;
    }

    // Closing a screen is opening ScreenType::None. No frame is stepped here, so a check right
    // after it sees only what happens during the dispatch itself.
    void Open(ScreenType screen) { store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen}); }
    void Deactivate(int step) { store->Dispatch(Model::TutorialStepDeactivatedEvent{.StepId = Step(step)}); }
    // Adds a step directly, without a controller, for tests that need a step the tutorial under
    // test did not begin.
    void Activate(int step, int priority) {
        Model::TutorialUtils::AddTutorialStep(*store, *store->Get<Model::ActiveTutorialStepsState>(), Step(step),
                                              priority);
    }
    // Keeps the order of the state, so a comparison with an expected list checks the order of the
    // steps as well as their ids and priorities.
    std::vector<std::pair<Core::TutorialStepId, int>> ActiveSteps() const {
        std::vector<std::pair<Core::TutorialStepId, int>> steps;
        for (const Model::ActiveStep& step : store->Get<Model::ActiveTutorialStepsState>()->ActiveSteps) {
            steps.emplace_back(step.Id, step.Priority);
        }
        return steps;
    }
    const State::TutorialState& Tutorial() const { return *store->Get<State::TutorialState>(); }
    bool Viewed(std::string_view id) const { return State::IsTutorialViewed(Tutorial(), id); }
    // Tells whether the tutorial is stored as active, which is not the same as having steps in
    // ActiveSteps: the diary tutorial is active while its step still waits for the screen to
    // close.
    bool Active(std::string_view id) const { return State::IsActive(Tutorial(), id); }

    Ref<Battle::UnitStates> units = MakeRef<Battle::UnitStates>();
    std::int64_t revision = 0;
    int count = 0;
};

TEST_F(SituationalTutorials, EachScreensTutorialRunsOnceTheFirstTimeItsScreenOpensAndIsStoredAsSeen) {
    struct Case {
        std::string_view Controller;
        ScreenType Screen;
        std::string_view Id;
        int Priority;
    };
    // The priority belongs to the controller and is not in the markup, so it is part of the
    // expected result: 999 for four of these tutorials and 1 for the other three.
    const Case cases[] = {
        {"AltarDesiresTutorialController", ScreenType::AltarDesires, "AltarDesires", 1},
        {"InventoryTutorialController", ScreenType::Preset, "inventory_tutorial", 999},
        {"RarityExtractionTutorialController", ScreenType::NpcItemRarityExtraction, "rarity_extraction_tutorial", 999},
        {"RerollModificatorTutorialController", ScreenType::NpcItemReroll, "rerollModificator_tutorial", 1},
        {"UpgradeRarityTutorialController", ScreenType::NpcItemRarityUpgrade, "upgradeRarity_tutorial", 1},
        {"ClassesTutorialController", ScreenType::ClassChange, "classes_tutorial", 999},
        {"ClassUpgradeTutorialController", ScreenType::ClassRankUpgrade, "class_upgrade_tutorial", 999},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Id);
        const Handle<SceneObject> controller = Put(fmt::format(R"(<{0} steps="1, 2"/>)", each.Controller));
        // The diary is not the screen of any case, so this shows that the controller answers to
        // its own screen and not to just any change.
        Open(ScreenType::Diary);
        EXPECT_TRUE(ActiveSteps().empty());
        Open(each.Screen);
        EXPECT_EQ(ActiveSteps(), (std::vector{std::pair{Step(1), each.Priority}, {Step(2), each.Priority}}));
        EXPECT_FALSE(Viewed(each.Id));
        // Ended in the order of the steps attribute. Step 2 is the last one, and its end is what
        // stores the tutorial as seen.
        Deactivate(1);
        Deactivate(2);
        EXPECT_TRUE(Viewed(each.Id));

        // The screen is still open from the first run, so it is closed first to make the second
        // opening a real change of screen.
        Open(ScreenType::None);
        Open(each.Screen);
        EXPECT_TRUE(ActiveSteps().empty());
        // The cases share one store and the same steps 1 and 2. The controller is destroyed and
        // the screen closed so that nothing of this case answers to the events of the next.
        controller->Destroy();
        StepFrame();
        Open(ScreenType::None);
    }
}

// Its last step waits on the Mend button, which only a worn piece makes usable: with nothing worn it does not begin,
// and is not stored as seen; with a worn piece it runs once, as any screen's tutorial.
TEST_F(SituationalTutorials, TheRepairsTutorialWaitsForSomethingWorn) {
    const Testing::TestPlayer player{store};
    player.DefineIn(*group);
    Put(R"(<NpcRepairTutorialController steps="1, 2"/>)");
    // The sword keeps the durability that ItemOf gives it, and the check below shows that this
    // does not count as worn.
    player.Put(Testing::InPocket(0), Testing::ItemOf("sword"));
    Open(ScreenType::NpcRepair);
    EXPECT_TRUE(ActiveSteps().empty()) << "nothing worn, and the tutorial began";
    EXPECT_FALSE(Viewed("npcRepair_tutorial"));
    // The first opening stored nothing, so closing the screen here lets the same controller try
    // again with the next opening.
    Open(ScreenType::None);

    State::Item worn = Testing::ItemOf("axe");
    // Half durability is enough to count as worn. The sword stays in its pocket, so one worn piece
    // among others is all the tutorial needs.
    worn.Durability = 0.5f;
    player.Put(Testing::InPocket(1), worn);
    Open(ScreenType::NpcRepair);
    EXPECT_EQ(ActiveSteps(), (std::vector{std::pair{Step(1), 1}, {Step(2), 1}}));
    Deactivate(1);
    Deactivate(2);
    EXPECT_TRUE(Viewed("npcRepair_tutorial"));
    Open(ScreenType::None);
    Open(ScreenType::NpcRepair);
    EXPECT_TRUE(ActiveSteps().empty());
}

TEST_F(SituationalTutorials, ATutorialOfTheHighestPriorityGoesBeforeTheQuestsStepsAndEndsWithItsLastStep) {
    Put(R"(<InventoryTutorialController steps="1, 2, 3"/>)");
    // Step 9 is active before the tutorial begins, yet it is expected last: the list is ordered by
    // priority, 999 before 0, and not by time of arrival.
    Activate(9, 0);
    Open(ScreenType::Preset);
    EXPECT_EQ(ActiveSteps(), (std::vector{std::pair{Step(1), 999}, {Step(2), 999}, {Step(3), 999}, {Step(9), 0}}));
    // The last step ends it; the others stay until something ends them.
    Deactivate(3);
    // Steps 1 and 2 are still active here, so it is the end of the last listed step that counts
    // and not an empty list.
    EXPECT_TRUE(Viewed("inventory_tutorial"));
    EXPECT_EQ(ActiveSteps(), (std::vector{std::pair{Step(1), 999}, {Step(2), 999}, {Step(9), 0}}));
}

// Its steps outlive the scene whose controller began them; the controller of the next scene stores the end.
TEST_F(SituationalTutorials, ATutorialBegunInAnEarlierSceneIsStoredAsSeenWhenItsLastStepEndsInTheNext) {
    const Handle<SceneObject> earlier = Put(R"(<InventoryTutorialController steps="1, 2"/>)");
    Open(ScreenType::Preset);
    ASSERT_EQ(ActiveSteps().size(), 2u);
    earlier->Destroy();
    StepFrame();
    // The next controller has to start with its screen closed. Otherwise the steps could come from
    // a new start and not from the earlier scene.
    Open(ScreenType::None);
    Put(R"(<InventoryTutorialController steps="1, 2"/>)");
    // The second controller did not begin these steps itself, yet it knows step 2 as the last of
    // its own list and stores the end.
    Deactivate(2);
    EXPECT_TRUE(Viewed("inventory_tutorial"));
    // Removes the step left over from the earlier scene, so that an empty list below can only mean
    // that the tutorial did not begin again.
    Deactivate(1);
    Open(ScreenType::Preset);
    EXPECT_TRUE(ActiveSteps().empty()) << "the tutorial is told again";
}

TEST_F(SituationalTutorials, NothingBeginsWhileThePlayerIsDownOrHasNoUnit) {
    Put(R"(<AltarDesiresTutorialController steps="1"/>)");
    SetLife(Battle::LifeCycleType::Knockdown);
    Open(ScreenType::AltarDesires);
    EXPECT_TRUE(ActiveSteps().empty());
    Open(ScreenType::None);
    // No unit was ever created under this id. SetLife still writes to the unit of Self, so a
    // living unit exists but it is not the player's, and the tutorial has to stay away.
    store->Dispatch(Model::PlayerNetworkObjectIdChangedEvent{.Id = {2, false, 7, 0}});
    SetLife(Battle::LifeCycleType::Alive);
    Open(ScreenType::AltarDesires);
    EXPECT_TRUE(ActiveSteps().empty());
}

TEST_F(SituationalTutorials, TheDiaryWaitsForTheWorldWithNoScreenAndForAnotherTutorialToEnd) {
    Put(R"(<DiaryTutorialController completedQuest="first_hub" steps="4"/>)");
    Open(ScreenType::Preset);
    // The quest is added before it is completed within one dispatch, and its id is the
    // controller's completedQuest.
    store->Dispatch(State::QuestAddedEvent{.QuestId = IdOf<Core::QuestId>("first_hub")},
                    State::QuestCompletedEvent{.QuestId = IdOf<Core::QuestId>("first_hub")});
    // Completing the quest stores the tutorial as active at once, even with a screen open. Only
    // its steps are held back.
    EXPECT_TRUE(Active("diary_tutorial"));
    StepFrames(2);
    EXPECT_TRUE(ActiveSteps().empty());
    // Closing the screen does not start the steps during the dispatch, unlike the tutorials of a
    // screen. They come with the frame stepped below.
    Open(ScreenType::None);
    EXPECT_TRUE(ActiveSteps().empty()) << "not before the next frame";
    StepFrame();
    EXPECT_EQ(ActiveSteps(), (std::vector{std::pair{Step(4), 1}}));
    Deactivate(4);
    EXPECT_TRUE(Viewed("diary_tutorial"));
    EXPECT_FALSE(Active("diary_tutorial"));
}

TEST_F(SituationalTutorials, ADiaryTutorialStoredAsActiveBeginsAtTheNextStartAndWhenAnotherEnds) {
    // Both events come before the controller is put, so it meets them as stored state at its start
    // and cannot hear them as events.
    store->Dispatch(State::SetTutorialActiveEvent{.TutorialId = "diary_select_tutorial"});
    store->Dispatch(State::DiaryTrackingIdChangedEvent{.DiaryId = IdOf<Core::DiaryId>("hunters")});
    Put(R"(<DiarySelectTutorialController completedQuest="first_hub" defaultDiaryId="wardens" steps="4, 5"/>)");
    // At its start the controller replaces the tracked diary with its defaultDiaryId, so hunters
    // gives way to wardens.
    EXPECT_EQ(store->Get<State::DiariesTrackingState>()->DiaryId, IdOf<Core::DiaryId>("wardens"));
    EXPECT_EQ(ActiveSteps().size(), 2u);
    // Step 4 ended meanwhile; when another tutorial ends, the ended steps come back.
    Deactivate(4);
    // Any other tutorial's id would do as long as it is not the one under test. Step 5 is still
    // active and keeps its place, and step 4 is added again behind it with the same priority.
    store->Dispatch(State::TutorialViewedEvent{.TutorialId = "AltarDesires"});
    EXPECT_EQ(ActiveSteps(), (std::vector{std::pair{Step(5), 1}, {Step(4), 1}}));
}

TEST_F(SituationalTutorials, TheStorageTutorialBeginsOnceTheStorageHoldsSomethingWhereItsFirstStepIsShown) {
    Put(R"(<StorageTutorialController steps="6, 5"/>)");
    group->Define(Model::LoadCompleted::Instance());
    StepFrame();
    Open(ScreenType::Preset);
    // The storage now holds something, but step 6 allows only ScreenType::None and the Preset
    // screen is open, so the start is put off and not lost.
    store->Dispatch(State::PlayerStorageElementAddedEvent{.Element = {.Id = 3}});
    EXPECT_TRUE(ActiveSteps().empty()) << "its first step is for the world with no screen";
    Open(ScreenType::None);
    // Closing the screen is enough to begin, with no second element added. The steps come in the
    // order of the markup, 6 before 5, at priority 0.
    EXPECT_EQ(ActiveSteps(), (std::vector{std::pair{Step(6), 0}, {Step(5), 0}}));
    // Opening the storage is what it asks for, so that is seen at once; its steps go on to their end.
    Deactivate(6);
    EXPECT_FALSE(Viewed("storage_tutorial"));
    // The notification stores the tutorial as seen while step 5 is still active, so here being
    // seen does not depend on the end of the last step.
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::PlayerStorage});
    EXPECT_TRUE(Viewed("storage_tutorial"));
    EXPECT_EQ(ActiveSteps(), (std::vector{std::pair{Step(5), 0}}));
}

TEST_F(SituationalTutorials, OpeningTheStorageWhileItsTutorialCannotBeginMarksItSeen) {
    Put(R"(<StorageTutorialController steps="6, 5"/>)");
    group->Define(Model::LoadCompleted::Instance());
    StepFrame();
    // The storage is still empty, so the tutorial has not begun. Opening the window marks it as
    // seen all the same, and the element added afterwards starts nothing.
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::PlayerStorage});
    EXPECT_TRUE(Viewed("storage_tutorial"));
    store->Dispatch(State::PlayerStorageElementAddedEvent{.Element = {.Id = 3}});
    EXPECT_TRUE(ActiveSteps().empty());
}

// The location is chosen before it loads, behind the transition screen, and its task may be known only later still, as
// where another member computes its world: the second is counted from the moment both the load and the task have come.
TEST_F(SituationalTutorials, ALocationsGoalIsExplainedASecondAfterThePlayerSeesItsTask) {
    Put(R"(<LocationGoalTutorialController locationId="lantern_camp" steps="2"/>)");
    // Sets the location and the unfinished load in one dispatch. Each visit is thus entered as
    // still loading until loaded is called.
    const auto enter = [&](std::string_view location) {
        store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = IdOf<Core::LocationId>(location)},
                        Model::GameLogicLoadStateChangedEvent{.IsCompleted = false});
    };
    const auto loaded = [&] { store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true}); };
    // A total of 0 opponents stands for a task that is not known yet, and any larger number makes
    // it known.
    const auto task = [&](std::uint16_t opponents) {
        store->Dispatch(Model::LocationProgressChangedEvent{.Value = {.OpponentsTotal = opponents}});
    };
    enter("sunken_keep");
    loaded();
    task(5);
    // 1.2 seconds is past the one second of waiting, so an empty list afterwards means that the
    // tip was held back and not that it was checked too early.
    StepSeconds(1.2);
    EXPECT_TRUE(ActiveSteps().empty());

    // Left before the task was known: the tip waits for the next visit.
    task(0);
    enter("lantern_camp");
    loaded();
    StepSeconds(1.2);
    EXPECT_TRUE(ActiveSteps().empty()) << "told before the task was known";
    // Leaves the camp with the tip untold. The task that becomes known here belongs to the other
    // location and must not start the camp's count.
    enter("sunken_keep");
    task(5);
    StepSeconds(1.2);
    EXPECT_TRUE(ActiveSteps().empty()) << "the camp's tip was told in another location";

    // Known before the load has ended, as in a world computed here.
    task(0);
    enter("lantern_camp");
    task(4);
    StepSeconds(1.2);
    EXPECT_TRUE(ActiveSteps().empty()) << "told while the camp was still loading";
    loaded();
    // The count starts with the load, the later of the two conditions. The 1.2 seconds spent
    // loading do not count: 0.8 is still short of a second, and 0.8 + 0.4 = 1.2 is past it.
    StepSeconds(0.8);
    EXPECT_TRUE(ActiveSteps().empty());
    StepSeconds(0.4);
    EXPECT_EQ(ActiveSteps(), (std::vector{std::pair{Step(2), 999}}));
}

// Where the task comes with the first news of the member that computes the world, long after the load.
TEST_F(SituationalTutorials, ALocationsGoalWaitsForItsTaskToBeKnown) {
    Put(R"(<LocationGoalTutorialController locationId="lantern_camp" steps="2"/>)");
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = IdOf<Core::LocationId>("lantern_camp")},
                    Model::GameLogicLoadStateChangedEvent{.IsCompleted = false});
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
    // Five seconds without a task must neither begin the tutorial nor store it as seen, or the tip
    // would be lost for good.
    StepSeconds(5);
    EXPECT_TRUE(ActiveSteps().empty()) << "told with no task to point at";
    EXPECT_FALSE(State::IsTutorialViewed(Tutorial(), "location_goal_tutorial"));
    // The second starts here and the five seconds before are not credited: nothing after 0.8, the
    // step after 1.2.
    store->Dispatch(Model::LocationProgressChangedEvent{.Value = {.OpponentsTotal = 6}});
    StepSeconds(0.8);
    EXPECT_TRUE(ActiveSteps().empty());
    StepSeconds(0.4);
    EXPECT_EQ(ActiveSteps(), (std::vector{std::pair{Step(2), 999}}));
    Deactivate(2);
    EXPECT_TRUE(State::IsTutorialViewed(Tutorial(), "location_goal_tutorial"));
}

TEST_F(SituationalTutorials, ChangingSkillsIsExplainedForAClassThatPairsWithAMulticlass) {
    // Only the warden has an entry, so choosing the ranger must leave the tutorial alone.
    group->Define(Testing::MakeRegistry<Rules::ClassMulticlassPairRegistry>(R"({"warden": {}})"));
    auto classChange = MakeRef<Model::ClassChangeState>();
    store->Dispatch(InitializeState(classChange));
    Put(R"(<ClassSkillChangeTutorialController steps="3"/>)");
    // Replaces the whole class change state with a new one holding the chosen class, so the
    // controller has to answer to a state that is initialized again and not only to a change
    // event.
    const auto select = [&](std::string_view name) {
        auto changed = MakeRef<Model::ClassChangeState>();
        changed->SelectedClass = IdOf<Core::ClassId>(name);
        store->Dispatch(InitializeState(changed));
    };
    select("ranger");
    EXPECT_TRUE(ActiveSteps().empty());
    select("warden");
    EXPECT_EQ(ActiveSteps(), (std::vector{std::pair{Step(3), 999}}));
}

// Shows each dialogue it is told to force.
struct Dialogues final : Data, Model::IDialogueService {
    // Both ways of giving a dialogue are recorded in the same list, so a count of that list covers
    // either call.
    void AddDialogue(Model::DialogueParameters parameters) override { Forced.push_back(parameters); }
    void ForceDialogue(Model::DialogueParameters parameters) override { Forced.push_back(parameters); }

    std::vector<Model::DialogueParameters> Forced;
};

// The chest of home, station 7, and a workbench, station 5, in a location.
struct StationTutorials : SituationalTutorials {
    // Runs after the base constructor, which has already filled the store with the common states.
    // The equipment state is added first because the events below create stations in it.
    StationTutorials() {
        store->Dispatch(InitializeState::Of<State::EquipmentsState>(),
                        InitializeState::Of<Model::InteractableObjectSelectionState>(),
                        InitializeState::Of<Model::QuestTrackingRuntimeState>(),
                        InitializeState::Of<Model::FreeCraftRecipesState>());
        // The container id is the number by which tests name a station: Repair(7) is the chest and
        // Repair(5) the workbench.
        store->Dispatch(State::EquipmentCreatedEvent{.ContainerId = 7, .EquipmentId = IdOf<Core::ItemId>("home_chest")},
                        State::EquipmentCreatedEvent{.ContainerId = 5, .EquipmentId = IdOf<Core::ItemId>("workbench")});
        // The goal of 3 is what a finished quest shows as progress in the tests below.
        group->Define(Testing::MakeRegistry<Rules::QuestRegistry>(R"({"mend_the_chest": {"Type": 0, "Goal": 3}})"));
        // The craft time of 10 is the length that the speed-up tests measure their waits against.
        group->Define(Testing::MakeRegistry<Rules::EquipmentItemRegistry>(
            R"({"workbench": {"TierConfigs": [{"CraftConfig": {"CraftRecipes": [{"RecipeId": "plank", "CraftTime": 10}]}}]}})"));
        quests = DefineNew<Services::QuestService>(store);
        dialogues = DefineNew<Dialogues>();
        // Records the forced interactions, so a test can check that a station was opened and which
        // one it was.
        interactions = Add<Testing::Heard<Model::ForceInteractEquipment>>();
    }

    void Repair(int station) { store->Dispatch(State::EquipmentRepairedEvent{.ContainerId = station}); }
    // Looks the quest up by its id, so it is meant to be called after the quest has been added.
    int Progress() const {
        return store->Get<State::QuestsState>()->Quests.At(IdOf<Core::QuestId>("mend_the_chest")).Progress;
    }

    static constexpr std::string_view Chest = R"(<RepairedHomeChestTutorialController targetId="home_chest"
        questId="mend_the_chest" npcId="smith" startQuestDialogueId="mend_it" completeQuestDialogueId="thanks"
        steps="1, 2"/>)";
    // Step 1 is the craft button and step 2 the speed-up. Step 3 has no role of its own in the
    // markup, but it is last in the list and so ends the tutorial.
    static constexpr std::string_view Craft = R"(<EquipmentCraftTutorialController requiredQuestId="first_craft"
        equipmentId="workbench" targetRecipeId="plank" craftButtonTutorialStepId="1" speedUpButtonTutorialStepId="2"
        steps="1, 2, 3"/>)";

    Ref<Services::QuestService> quests;
    Ref<Dialogues> dialogues;
    Handle<Testing::Heard<Model::ForceInteractEquipment>> interactions;
};

TEST_F(StationTutorials, AQuestOfAChestRepairedAlreadyIsDoneInTheNextFrameWithoutAWord) {
    // The repair comes before the controller exists, so the controller can learn of it only from
    // the stored state of the station.
    Repair(7);
    Put(Chest);
    quests->AddQuest(IdOf<Core::QuestId>("mend_the_chest"), State::QuestSource::Tutorial);
    // Adding the quest does not finish it during the call. One frame later the progress jumps from
    // 0 to the goal of 3.
    EXPECT_EQ(Progress(), 0);
    StepFrame();
    EXPECT_EQ(Progress(), 3);
    EXPECT_TRUE(dialogues->Forced.empty());
}

TEST_F(StationTutorials, TheRepairOfTheChestOpensItWithItsTutorialAndTheCharactersThanks) {
    Put(Chest);
    quests->AddQuest(IdOf<Core::QuestId>("mend_the_chest"), State::QuestSource::Tutorial);
    // With the chest still broken, the start dialogue is forced as soon as the quest is added,
    // before any frame is stepped.
    ASSERT_EQ(dialogues->Forced.size(), 1u);
    EXPECT_EQ(dialogues->Forced[0].DialogueIds, std::vector{IdOf<Core::DialogueId>("mend_it")});
    StepFrame();
    EXPECT_EQ(Progress(), 0);

    Repair(5);
    StepFrame();
    EXPECT_TRUE(ActiveSteps().empty()) << "another station";
    // The repair makes the tutorial active at once, while the opening of the chest, the steps and
    // the thanks are checked after the next frame.
    Repair(7);
    EXPECT_TRUE(Active("repaired_home_chest"));
    StepFrame();
    ASSERT_EQ(interactions->Events.size(), 1u);
    EXPECT_EQ(interactions->Events[0].StationId, 7);
    EXPECT_EQ(ActiveSteps(), (std::vector{std::pair{Step(1), 999}, {Step(2), 999}}));
    ASSERT_EQ(dialogues->Forced.size(), 2u);
    EXPECT_EQ(dialogues->Forced[1].DialogueIds, std::vector{IdOf<Core::DialogueId>("thanks")});
}

TEST_F(StationTutorials, TheSpeedUpStepEndsByItselfOnceTheCraftWouldHaveFinished) {
    Put(Craft);
    // The selected station ties the open screen to the workbench. This alone is not enough, as the
    // required quest is not tracked yet.
    store->Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = 5});
    Open(ScreenType::EquipmentCraft);
    EXPECT_TRUE(ActiveSteps().empty()) << "not during another quest";
    Open(ScreenType::None);
    // Tracking requiredQuestId is the one condition that was lacking. The screen was closed first,
    // so the opening below is a new one.
    store->Dispatch(Model::QuestTrackingRuntimeSetQuestTrackingEvent{.QuestId = IdOf<Core::QuestId>("first_craft")});
    Open(ScreenType::EquipmentCraft);
    EXPECT_EQ(ActiveSteps().size(), 3u);
    EXPECT_TRUE(Active("equipment_craft_tutorial"));

    // Ending the craft button's step is taken as the start of the craft: it is stored as a
    // completed step and starts the timer of the speed-up.
    Deactivate(1);
    EXPECT_TRUE(State::IsStepComplete(Tutorial(), EquipmentCraftTutorialController::CraftStartedTutorialStep));
    // 9.5 is short of the craft time of 10, so steps 2 and 3 are both left. One more second makes
    // 10.5, and step 2 is gone without having been pressed.
    StepSeconds(9.5);
    EXPECT_EQ(ActiveSteps().size(), 2u);
    StepSeconds(1);
    EXPECT_EQ(ActiveSteps(), (std::vector{std::pair{Step(3), 999}}));
    Deactivate(3);
    EXPECT_TRUE(Viewed("equipment_craft_tutorial"));

    // Once the craft has begun, opening the station again only ends the free craft of the recipe.
    store->Dispatch(Model::FreeCraftRecipeAddedEvent{.Recipe = IdOf<Core::RecipeId>("plank")});
    Open(ScreenType::None);
    Open(ScreenType::EquipmentCraft);
    // The controller still answers to the screen after its tutorial has been seen: it removes the
    // recipe from the free crafts but adds no steps.
    EXPECT_TRUE(store->Get<Model::FreeCraftRecipesState>()->Recipes.empty());
    EXPECT_TRUE(ActiveSteps().empty());
}

TEST_F(StationTutorials, UsingTheSpeedUpFirstStopsItsTimer) {
    Put(Craft);
    store->Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = 5},
                    Model::QuestTrackingRuntimeSetQuestTrackingEvent{.QuestId = IdOf<Core::QuestId>("first_craft")});
    Open(ScreenType::EquipmentCraft);
    Deactivate(1);
    Deactivate(2);
    // Step 2 is put back by hand as a probe, at priority 0 to tell it from the tutorial's own. A
    // timer still running would end it after 10 seconds, so finding it after 11 shows that the
    // timer was stopped.
    Activate(2, 0);
    StepSeconds(11);
    EXPECT_EQ(ActiveSteps(), (std::vector{std::pair{Step(3), 999}, {Step(2), 0}}));
}

// The start tutorial opens the shop of rerolls when told to, and no other.
struct OpenedReroll final : Data, Rules::ITutorialQuestChainRestrictionProvider {
    // Answers tier 1 for the reroll shop while IsOpen is set and 0 in all other cases, so the
    // extraction and rarity shops stay closed throughout.
    int GetNpcShopTier(Core::NpcShopId shopId, const State::TutorialState&) const override {
        return IsOpen && shopId == IdOf<Core::NpcShopId>("reroll") ? 1 : 0;
    }
    // This and the next answer are constant, so IsOpen is the only thing a test can change here.
    int GetTutorialQuestChainIndexRestriction(Core::NpcShopId) const override { return 0; }
    bool IsEnoughTutorialProgress(int, const State::TutorialState&) const override { return true; }

    bool IsOpen = false;
};

TEST_F(StationTutorials, TheNewCraftsAreToldOfOnceInASafePlaceWhenOneOfTheirShopsIsOpen) {
    group->Define(Testing::MakeRegistry<Rules::LocationRegistry>(
        R"({"lantern_camp": {"LocationType": "Home"}, "sunken_keep": {"LocationType": "Battle"}})"));
    group->Define(MakeRef<Testing::OpenReputation>());
    group->Define(Model::LoadCompleted::Instance());
    const auto reroll = DefineNew<OpenedReroll>();
    constexpr std::string_view tutorial = R"(<NewCraftMechanicsTutorialController rerollShopId="reroll"
        extractionShopId="extraction" rarityUpgradeShopId="rarity" npcId="smith" startDialogueId="new_crafts"/>)";
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = IdOf<Core::LocationId>("lantern_camp")});
    // Put steps a frame, which is enough for the controller to decide. Destroying it afterwards
    // makes each later Put a fresh start, as when a scene is entered anew.
    Put(tutorial)->Destroy();
    EXPECT_TRUE(dialogues->Forced.empty()) << "no shop is open yet";

    reroll->IsOpen = true;
    // The shop is open now and only the type of the location stands in the way, Battle instead of
    // Home.
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = IdOf<Core::LocationId>("sunken_keep")});
    Put(tutorial)->Destroy();
    EXPECT_TRUE(dialogues->Forced.empty()) << "not in a battle";

    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = IdOf<Core::LocationId>("lantern_camp")});
    Put(tutorial)->Destroy();
    // Seen as soon as the dialogue is forced: this tutorial has no steps whose end it could wait
    // for.
    EXPECT_TRUE(Viewed("newCraftMechanics_tutorial"));
    ASSERT_EQ(dialogues->Forced.size(), 1u);
    EXPECT_EQ(dialogues->Forced[0].NpcId, IdOf<Core::NpcId>("smith"));
    EXPECT_TRUE(ActiveSteps().empty());
    // All the conditions still hold at this start, so only the stored mark keeps the dialogue from
    // being forced a second time.
    Put(tutorial);
    EXPECT_EQ(dialogues->Forced.size(), 1u);
}

} // namespace
} // namespace Orvane::Client::Tutorial
