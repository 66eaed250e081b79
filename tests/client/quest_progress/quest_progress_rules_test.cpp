/*
 * Checks how single quest types turn game events into progress. Most tests configure one quest,
 * start it in a scene, then dispatch state events to the store or send messages to the group and
 * read the progress after each. State that exists before the quest starts matters, because some
 * types compute their initial progress from it and others must ignore it. The controller table and
 * the level count are tested without a scene.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/lookup/player/player_states.h"
#include "client/death/life_status_controllers.h"
#include "client/quest_progress/item_quest_controllers.h"
#include "client/quest_progress/quests_client_utils.h"
#include "configuration/core/item_registry.h"
#include "core/ids/id_of_name.h"
#include "model/crafting/player_craft_events.h"
#include "model/item_upgrades/item_upgrade_events.h"
#include "model/locations/location_progress_state.h"
#include "model/npc_shops/npc_shop_events.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/quests/quest_registry.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "support/quests/quest_progress_fixture.h"

namespace Orvane::Client::QuestProgress {
namespace {

using Core::IdOf;
using Core::QuestId;
using Rules::QuestType;

// The loop starts from the parameter records, so it finds a quest type without a controller but
// not a controller too many. The two counts of 46 catch that, and both have to change when a quest
// type is added.
TEST(QuestControllerTable, EveryQuestTypeHasOneControllerOfItsParametersRecord) {
    const auto& controllers = QuestsClientUtils::GetControllerTypesByQuestType();
    const auto& parameters = Rules::QuestsCoreUtils::GetParametersTypesByQuestType();
    EXPECT_EQ(controllers.Count(), 46);
    for (const auto& [questType, parametersType] : parameters) {
        const QuestsClientUtils::QuestControllerType* controller = controllers.Find(questType);
        // Fatal, because the next checks read through the pointer.
        ASSERT_NE(controller, nullptr) << static_cast<int>(questType);
        EXPECT_EQ(controller->Parameters, parametersType) << static_cast<int>(questType);
        EXPECT_EQ(QuestsClientUtils::GetParametersType(controller->Controller), parametersType);
    }
    EXPECT_EQ(QuestsClientUtils::GetQuestControllerTypes().size(), 46U);
}

const QuestId TheQuest = IdOf<QuestId>("the_quest");

// One quest of the type under test, active in a scene.
struct QuestRules : Testing::QuestProgressTest {
    void Start(std::string_view entry) {
        // The text is a fmt pattern: doubled braces come out single, and the one plain pair takes
        // the entry. An entry {"Type": 35} gives {"the_quest": {"Type": 35}}.
        ConfigureQuests(fmt::format(R"({{"the_quest": {}}})", entry));
        StartQuestsInScene();
        AddQuest(TheQuest);
        ASSERT_NE(manager->FindController(TheQuest), nullptr);
    }
    // This hides the base's Progress that takes an id, so tests with other quests have to call
    // QuestProgressTest::Progress by its full name.
    int Progress() const { return QuestProgressTest::Progress(TheQuest); }
};

TEST_F(QuestRules, SpendingCountsWhatCurrenciesLoseNeverWhatTheyGain) {
    const Core::ItemId gold = IdOf<Core::ItemId>("gold");
    const Core::ItemId gems = IdOf<Core::ItemId>("gems");
    // The 100 gold is gained before the quest starts and must not show in its progress.
    store->Dispatch(InitializeState::Of<State::CurrencyState>(),
                    State::PlayerCurrencyChangedEvent{.Id = gold, .Delta = 100});
    Start(R"({"Type": 35, "Goal": 1000})");
    // Losses of all currencies go into one sum: 30 gold makes 30, the gains of 50 gold and 5 gems
    // change nothing, and the loss of 5 gems makes 35.
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = gold, .Delta = -30});
    EXPECT_EQ(Progress(), 30);
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = gold, .Delta = 50});
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = gems, .Delta = 5});
    EXPECT_EQ(Progress(), 30);
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = gems, .Delta = -5});
    EXPECT_EQ(Progress(), 35);
}

TEST_F(QuestRules, ACraftCountsOnlyWhenEveryItemItYieldsIsAsked) {
    Configure<Configuration::ItemRegistry>(R"({"plank": {}, "nail": {}})");
    // The recipe "planks" lists the same item in two entries, whose counts add up to 2 + 1 = 3.
    // The recipe "mixed" also yields a nail, which the quest does not ask for, so the craft counts
    // 0 and not even its 2 planks.
    Configure<Rules::RecipeRegistry>(R"({
        "planks": {"ResultItems": [{"Id": "plank", "Count": 2}, {"Id": "plank", "Count": 1}]},
        "mixed": {"ResultItems": [{"Id": "plank", "Count": 2}, {"Id": "nail", "Count": 4}]}})");
    Start(R"({"Type": 7, "Goal": 10, "Parameters": {"Items": ["plank"]}})");
    group->Send(Model::PlayerItemCraftedEvent{.Recipe = IdOf<Core::RecipeId>("mixed")});
    EXPECT_EQ(Progress(), 0);
    group->Send(Model::PlayerItemCraftedEvent{.Recipe = IdOf<Core::RecipeId>("planks")});
    EXPECT_EQ(Progress(), 3);
}

TEST(QuestLevelUpgrades, TheLevelsReachedCountAsTheirIndexPlusOne) {
    struct Case {
        bool OnlyMaxLevels;
        std::vector<int> UpgradedLevels;
        std::uint16_t StartLevel, NewLevel, MaxLevel;
        int Expected;
    };
    // Going from level 2 to 5 reaches 3, 4 and 5, so an empty list counts 3 and the list {4, 5}
    // counts 2; counting the indices 2, 3 and 4 themselves would give 1 there. With OnlyMaxLevels
    // only the level equal to MaxLevel counts, and it must still pass the list: {5} gives 1 and
    // {4} gives 0. An upgrade that stops at 4 of 5 gives 0.
    const Case cases[]{
        {false, {}, 2, 5, 9, 3}, {false, {4, 5}, 2, 5, 9, 2}, {false, {9}, 2, 5, 9, 0}, {true, {}, 2, 5, 5, 1},
        {true, {5}, 2, 5, 5, 1}, {true, {4}, 2, 5, 5, 0},     {true, {}, 2, 4, 5, 0},
    };
    for (const Case& test : cases) {
        Rules::ItemTypedLevelUpgradeQuestParameters parameters;
        parameters.OnlyMaxLevels = test.OnlyMaxLevels;
        parameters.UpgradedLevels = test.UpgradedLevels;
        Model::ItemLevelUpgradeCompleted event;
        event.StartLevel = test.StartLevel;
        event.Delta.LevelUpResult.NewLevel = test.NewLevel;
        event.Delta.MaxLevel = test.MaxLevel;
        EXPECT_EQ(ItemTypedLevelUpgradeQuestProgressController::CountLevels(parameters, event), test.Expected)
            << test.StartLevel << " to " << test.NewLevel;
    }
}

TEST_F(QuestRules, TheSumOfClassRanksIsOnlyEverRaised) {
    Configure<Rules::ClassConfigRegistry>(R"({"1": {}, "2": {}, "3": {}, "4": {}})");
    store->Dispatch(InitializeState(MakeRef<State::PlayerClassState>()));
    // Class 4 is configured but never opened. The opened classes add nothing by themselves: with
    // ranks raised by 1 and 3 the sum at the start is 4.
    for (const int id : {1, 2, 3}) {
        store->Dispatch(State::PlayerClassOpenedEvent{.ClassId = Core::ClassId(id)});
    }
    store->Dispatch(State::PlayerClassRankChangedEvent{.ClassId = Core::ClassId(2), .LevelDelta = 1},
                    State::PlayerClassRankChangedEvent{.ClassId = Core::ClassId(3), .LevelDelta = 3});
    Start(R"({"Type": 31, "Goal": 10})");
    EXPECT_EQ(Progress(), 4);
    // The sum falls to 2, but the progress already reached stays.
    store->Dispatch(State::PlayerClassRankChangedEvent{.ClassId = Core::ClassId(3), .LevelDelta = -2});
    EXPECT_EQ(Progress(), 4);
    // The ranks are now 3, 1 and 1. Progress rises to that sum of 5, whereas adding the change of
    // 3 to the old progress would give 7.
    store->Dispatch(State::PlayerClassRankChangedEvent{.ClassId = Core::ClassId(1), .LevelDelta = 3});
    EXPECT_EQ(Progress(), 5);
}

// Signed in, a diary's experience reaches the client as the backend's copy of the classes, with no event of the level
// it brought: the level quest counts it all the same.
TEST_F(QuestRules, AClassLevelThatTheBackendsCopyOfTheClassesBringsIsCounted) {
    Configure<Rules::ClassConfigRegistry>(R"({"1": {}, "2": {}})");
    Configure<Rules::ClassMulticlassPairRegistry>();
    store->Dispatch(InitializeState(MakeRef<State::PlayerClassState>()));
    store->Dispatch(State::PlayerClassOpenedEvent{.ClassId = Core::ClassId(1)});
    Start(R"({"Type": 48, "Goal": 1, "Parameters": {"ClassTypes": "Default", "RequiredLevel": 5}})");
    EXPECT_EQ(Progress(), 0);
    // As the meta store's updater applies it: the copy over the state, and the state initialized again.
    const Snapshot<State::PlayerClassState> classes = store->GetSnapshot<State::PlayerClassState>();
    // Exactly the required level, so reaching it is enough and it need not be passed.
    classes.State->ClassLevels.Set(Core::ClassId(1), 5);
    store->Dispatch(InitializeState(classes.State, classes.Revision + 1));
    EXPECT_EQ(Progress(), 1);
}

TEST_F(QuestRules, AKillWithEmptyHandsCountsForAnyWeaponAndForWeaponZero) {
    for (const std::string_view weapons : {"[]", "[0]", "[77]"}) {
        // The length of the list's text names the quest: "[]" gives kill_2, "[0]" gives kill_3 and
        // "[77]" gives kill_4. A further list needs a length of its own or it would take the id of
        // another. The test also relies on each call keeping the quests configured before it.
        ConfigureQuests(fmt::format(R"({{"kill_{}": {{"Type": 0, "Goal": 5, "Parameters": {{"Weapons": {}}}}}}})",
                                    weapons.size(), weapons));
    }
    StartQuestsInScene();
    for (const int size : {2, 3, 4}) {
        AddQuest(IdOf<QuestId>(fmt::format("kill_{}", size)));
    }
    // The event names no weapon. That suits the empty list, which takes any weapon, and the list
    // with 0, but not the one with 77.
    group->Send(LifeCycle::UnitDeadEvent{.UnitId = Core::UnitId(1), .WasDamagedByPlayerTeam = true});
    EXPECT_EQ(QuestProgressTest::Progress(IdOf<QuestId>("kill_2")), 1);
    EXPECT_EQ(QuestProgressTest::Progress(IdOf<QuestId>("kill_3")), 1);
    EXPECT_EQ(QuestProgressTest::Progress(IdOf<QuestId>("kill_4")), 0);
}

TEST_F(QuestRules, ACompletedLocationCountsAgainInEachSceneItIsEnteredIn) {
    store->Dispatch(InitializeState::Of<Model::LocationProgressState>());
    Start(R"({"Type": 22, "Goal": 5, "Parameters": {"Locations": [1]}})");
    store->Dispatch(Model::LocationCompleteStateChangedEvent{.IsCompleted = true});
    EXPECT_EQ(Progress(), 1);
    EndScene();
    // The quest is not added again: it and the location's completed state are still in the store,
    // and starting the new scene alone raises the progress from 1 to 2. Being inited already does
    // not stop this type from counting, unlike the arrival quest, whose initial progress is given
    // once.
    StartQuestsInScene();
    EXPECT_EQ(Progress(), 2);
    EXPECT_TRUE(Quest(TheQuest).IsInited);
}

TEST_F(QuestRules, DamageCountsTheQuestsOneKindOfWeapon) {
    Start(R"({"Type": 4, "Goal": 100, "Parameters": {"WeaponType": 2}})");
    // The three amounts differ, so the result tells which was taken: only the melee damage counts,
    // and 7.9 is cut to 7, not rounded to 8.
    group->Send(Battle::DamageQuestsProgressEvent{
        .UnarmedDamageFromPlayer = 5, .MeleeDamageFromPlayer = 7.9f, .RangeDamageFromPlayer = 3});
    EXPECT_EQ(Progress(), 7);
}

TEST_F(QuestRules, AnExchangeCountsWhatWasHandedInOrWhatCameOfIt) {
    const Core::ItemId ore = IdOf<Core::ItemId>("ore");
    Model::NpcItemsExchangedEvent exchange;
    // Ore stands on both sides with different counts, so that mixing up the modes shows: mode 0
    // counts the 4 handed in, mode 1 the 2 received. The 9 wood is not in ItemIds and is left out.
    exchange.SourceItems = {{ore, 4}, {IdOf<Core::ItemId>("wood"), 9}};
    exchange.ResultItems = {{.Id = ore, .Count = 2}};
    Start(R"({"Type": 19, "Goal": 100, "Parameters": {"Mode": 0, "ItemIds": ["ore"]}})");
    group->Send(exchange);
    EXPECT_EQ(Progress(), 4);
    // The first quest stays active and hears the second exchange too, so the new one has an id of
    // its own and is read by that.
    ConfigureQuests(R"({"obtain": {"Type": 19, "Goal": 100, "Parameters": {"Mode": 1, "ItemIds": ["ore"]}}})");
    AddQuest(IdOf<QuestId>("obtain"));
    group->Send(exchange);
    EXPECT_EQ(QuestProgressTest::Progress(IdOf<QuestId>("obtain")), 2);
}

} // namespace
} // namespace Orvane::Client::QuestProgress
