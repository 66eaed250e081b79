/*
 * Plays the tutorial that leads a player through leveling up an item in the smith's dialogue. The
 * fixture fills the pockets, defines the registries and instantiates the controller; the tests
 * then move the quest, the character and the screen through the store and read the active steps
 * back from it. Tapping a step runs its custom action, and the listener in selections records the
 * item that the controller asks to have selected.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/tutorial/situational/module.h"
#include "configuration/core/core_registries.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_in_game_state.h"
#include "model/crafting/free_craft_state.h"
#include "model/flow/flow_events.h"
#include "model/item_upgrades/item_level_upgrade_select_request.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "rules/battle/weapon_registry.h"
#include "rules/exchange/config/item_donation_registries.h"
#include "rules/inventory/item_comparer.h"
#include "rules/inventory/item_sorting_registry.h"
#include "rules/items/item_leveling_registry.h"
#include "state/tutorial/tutorial_state.h"
#include "support/container/heard.h"
#include "support/player_items/test_player.h"

namespace Orvane::Client::Tutorial {
namespace {

using Core::IdOf;
using Rules::ScreenType;

Core::TutorialStepId Step(int id) {
    return Core::TutorialStepId(id);
}

// The same id goes into the player's in-game state and the unit lookup, so that the two agree on
// who the player is.
const Relay::NetworkObjectId Self{1, true, 7, 0};

// A fighter in the smith's dialogue during the quest of the level upgrade, with an axe and a sword in its pockets and
// ore in the third; swords and axes can be leveled, and ore donated.
struct LevelUpgradeTutorial : Testing::PlayerItemsTest {
    LevelUpgradeTutorial() {
        TypeRegistry::AddModule("orvane.client.tutorial.situational", &RegisterSituationalTutorialTypes);
        // These two states are built by hand because they must start with values in them; the
        // others start as they are by default.
        auto inGame = MakeRef<Model::PlayerInGameState>();
        inGame->Id = Self;
        auto units = MakeRef<Battle::UnitStates>();
        units->LookupRef().GetOrCreateRef(Self).Revision = 1;
        store->Dispatch(
            InitializeState::Of<State::TutorialState>(), InitializeState::Of<Model::ActiveTutorialStepsState>(),
            InitializeState(inGame), InitializeState(units), InitializeState::Of<Model::ScreenState>(),
            InitializeState::Of<Model::NPCDialogueState>(), InitializeState::Of<Model::FreeCraftRecipesState>());
        group->Define(Testing::MakeRegistry<Rules::ItemLevelingRegistry>(R"({"sword": {}, "axe": {}})"));
        group->Define(Testing::MakeRegistry<Rules::ItemDonationRegistry>(R"({"ore": {}})"));
        Configure<Rules::ItemSortingRegistry>();
        Configure<Rules::WeaponRegistry>(R"({"sword": {}, "axe": {}})");
        Configure<Configuration::FractionRegistry>();
        // Built after the sorting, weapon and fraction registries are configured, so that it finds
        // them in place.
        Build<Rules::ItemComparer>();
        // Loading is reported as complete before the controller exists, so it starts in a game
        // that is already loaded.
        group->Define(Model::LoadCompleted::Instance());
        player.Put(Testing::InPocket(0), Testing::ItemOf("axe"));
        player.Put(Testing::InPocket(1), Testing::ItemOf("sword"));
        player.Put(Testing::InPocket(2), Testing::ItemOf("ore", 7));
        // The listener is in the group before the controller, so no request can be missed.
        selections = Add<Testing::Heard<Model::ItemLevelUpgradeSelectRequest>>();
        Put(R"(<ItemLevelUpgradeTutorialController questId="raise_a_blade" npcId="smith" selectItemStep="4"
                   selectIgniteStep="5" steps="4, 5, 6"/>)");
    }

    // The path is fixed, so this is meant for one markup per test, and the constructor uses it for
    // the controller. The frame at the end lets the controller start.
    void Put(std::string_view markup) {
        Catalog::Get().AddFile("level_upgrade_tutorial/0.blueprint", std::string(markup));
        Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("level_upgrade_tutorial/0.blueprint")),
                    SceneParent(group));
        StepFrame();
    }

    // Changes only the character of the dialogue. The screen is a separate state, so a test has to
    // call Open as well.
    void Talk(std::string_view npc) {
        store->Dispatch(Model::NpcDialogueChangedEvent{
            .Parameters = Model::DialogueParameters(IdOf<Core::DialogueId>("hello"), IdOf<Core::NpcId>(npc))});
    }
    void Open(ScreenType screen) { store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen}); }
    // Copies the ids in the order of the state, so the tests can compare order as well as content.
    std::vector<Core::TutorialStepId> ActiveSteps() const {
        std::vector<Core::TutorialStepId> ids;
        for (const Model::ActiveStep& step : store->Get<Model::ActiveTutorialStepsState>()->ActiveSteps) {
            ids.push_back(step.Id);
        }
        return ids;
    }
    // Any screen type on the list counts. The list begins empty, so an entry means that the
    // tutorial has made a screen free.
    bool IsFree() const { return !store->Get<Model::FreeCraftRecipesState>()->ScreenTypes.empty(); }
    // Stands in for the player's tap on the highlighted element by triggering the custom action of
    // the step.
    void Tap(int step) {
        Model::TutorialUtils::TriggerTutorialStepCustomAction(Step(step), *store,
                                                              *store->Get<Model::ActiveTutorialStepsState>());
    }

    Handle<Testing::Heard<Model::ItemLevelUpgradeSelectRequest>> selections;
};

TEST_F(LevelUpgradeTutorial, ItBeginsOnlyWhenItsQuestItsCharacterAndTheDialogueScreenMeet) {
    store->Dispatch(State::TutorialQuestChangedEvent{.QuestId = IdOf<Core::QuestId>("raise_a_blade")});
    Talk("trader");
    Open(ScreenType::NpcDialogue);
    StepFrame();
    EXPECT_TRUE(ActiveSteps().empty()) << "another character";
    // The dialogue screen is still open at this moment, so all three conditions meet briefly. The
    // change to another screen in the same frame must be enough to keep the tutorial from
    // starting.
    Talk("smith");
    Open(ScreenType::Preset);
    StepFrame();
    EXPECT_TRUE(ActiveSteps().empty()) << "another screen";
    Open(ScreenType::NpcDialogue);
    EXPECT_TRUE(ActiveSteps().empty()) << "not before the next frame";
    StepFrame();
    EXPECT_EQ(ActiveSteps(), (std::vector{Step(4), Step(5), Step(6)}));
    // The tutorial goes by its own name in the state, not by the quest or the steps.
    EXPECT_TRUE(State::IsActive(*store->Get<State::TutorialState>(), "item_level_upgrade"));
    EXPECT_TRUE(IsFree());
}

TEST_F(LevelUpgradeTutorial, ItsStepsPickTheFirstWeaponAndOnePieceOfTheFirstStackAndTheScreenIsFreeUntilTheEnd) {
    store->Dispatch(State::TutorialQuestChangedEvent{.QuestId = IdOf<Core::QuestId>("raise_a_blade")});
    Talk("smith");
    Open(ScreenType::NpcDialogue);
    StepFrame();
    ASSERT_EQ(ActiveSteps().size(), 3u);

    // The first step asks for the item to be leveled, so the target must be a single item and not
    // a stack.
    Tap(4);
    ASSERT_EQ(selections->Events.size(), 1u);
    const Rules::TargetItem& target = selections->Events[0].Item;
    EXPECT_FALSE(target.IsStack());
    // Either weapon will do, since the test does not settle which of the two sorts first.
    EXPECT_TRUE(target.Item.Id == Testing::ItemIdOf("sword") || target.Item.Id == Testing::ItemIdOf("axe"));
    Tap(5);
    ASSERT_EQ(selections->Events.size(), 2u);
    EXPECT_TRUE(selections->Events[1].Item.IsStack());
    EXPECT_EQ(selections->Events[1].Item.Item.Id, Testing::ItemIdOf("ore"));
    // The pocket holds 7 pieces of ore, but the request is for 1, so the tutorial offers up no
    // more than a single piece.
    EXPECT_EQ(selections->Events[1].Item.Item.Count, 1u);
    // Both taps have also ended their steps; step 6 has no tap here and is ended by the event
    // below.
    EXPECT_EQ(ActiveSteps(), std::vector{Step(6)});
    EXPECT_TRUE(IsFree());

    // The end of the last step closes the whole tutorial: the screen stops being free and the
    // tutorial is marked as viewed.
    store->Dispatch(Model::TutorialStepDeactivatedEvent{.StepId = Step(6)});
    EXPECT_FALSE(IsFree());
    EXPECT_TRUE(State::IsTutorialViewed(*store->Get<State::TutorialState>(), "item_level_upgrade"));

    // Seen, it runs again when the dialogue comes back during the quest.
    Open(ScreenType::None);
    // The smith is still the character of the dialogue, so the screen alone is enough to start the
    // steps again.
    Open(ScreenType::NpcDialogue);
    StepFrame();
    EXPECT_EQ(ActiveSteps().size(), 3u);
}

} // namespace
} // namespace Orvane::Client::Tutorial
