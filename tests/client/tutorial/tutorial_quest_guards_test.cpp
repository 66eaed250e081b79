/*
 * Tests how tutorial quests and steps steer the client: blocking or redirecting the exit from a
 * location, choosing craft recipes, and holding the global map's camera. Three fixtures fill a
 * shared store with initial states and define small JSON registries; the tests then add
 * controllers, dispatch events and read the resulting state back from the store. Cause and effect
 * meet in the store or in a lookup by interface on the group, so the order of dispatches is part
 * of what is tested.
 */
#include <gtest/gtest.h>

#include "client/match_flow/location_exit_service.h"
#include "client/tutorial/tutorial_quest_guards.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "model/crafting/crafting_block_state.h"
#include "model/crafting/player_craft_state.h"
#include "model/flow/flow_events.h"
#include "model/flow/location_exit_intent_state.h"
#include "model/global_map/selection_state.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::Tutorial {
namespace {

using Core::IdOf;

// Ids made from equal text compare equal, so a name given here matches the same name in the JSON
// registries. The id type keeps quest "keep" apart from location "keep".
Core::QuestId Quest(std::string_view name) {
    return IdOf<Core::QuestId>(name);
}

Core::LocationId Location(std::string_view name) {
    return IdOf<Core::LocationId>(name);
}

// A tutorial whose first quest keeps the player in the keep and whose second leads on to the camp once the keep is
// cleared.
struct TutorialGuards : Testing::ContainerTest {
    TutorialGuards() {
        store->Dispatch(InitializeState::Of<Model::QuestTrackingRuntimeState>(),
                        InitializeState::Of<State::TutorialState>(), InitializeState::Of<State::PlayerLocationState>(),
                        InitializeState::Of<Model::LocationProgressState>(),
                        InitializeState::Of<Model::LocationExitIntentState>());
        // The four quests differ by one condition at a time: "keep" blocks a named location while
        // "anywhere" blocks with no list, and "golem" and "stay" share the target "camp" but
        // "stay" lacks the fast travel flag and the completion requirement.
        group->Define(Testing::MakeSingletonRegistry<Rules::StartTutorialRegistry>(R"({"QuestSequence": [
            {"QuestId": "keep", "BlockLocationExit": true, "BlockedLocations": ["keep"]},
            {"QuestId": "golem", "EnableFastTravel": true, "TargetLocation": "camp", "RequireLocationComplete": true},
            {"QuestId": "stay", "TargetLocation": "camp"},
            {"QuestId": "anywhere", "BlockLocationExit": true}]})"));
        group->Define(Model::LoadCompleted::Instance());
        game = Spawn<GameGroup>(group);
        EnterLocation("keep");
    }

    // Announces the quest through two events, the general quest tracking and the tutorial's own
    // state, so that both states agree on the current quest.
    void Track(std::string_view quest) {
        store->Dispatch(Model::QuestTrackingRuntimeSetQuestTrackingEvent{.Source = Model::QuestTrackingSource::Tutorial,
                                                                         .QuestId = Quest(quest)});
        store->Dispatch(State::TutorialQuestChangedEvent{.QuestId = Quest(quest)});
    }
    void EnterLocation(std::string_view location) {
        store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Location(location)});
    }
    // The constructor does not initialize the block state, so a missing state counts as not
    // blocked. Looking for this controller's own message id keeps a block raised for another
    // reason from satisfying the tests.
    bool IsExitBlocked() const {
        const auto block = store->Get<Model::LocationExitBlockState>();
        return block && block->BlockMessages.Contains(std::string(BlockLocationExitController::MessageId));
    }

    Handle<GameGroup> game;
};

TEST_F(TutorialGuards, TheExitIsBlockedOnlyInTheLocationsTheQuestNamesAndFreedForAnotherQuest) {
    // The quest is tracked before the controller exists, so the controller has to pick up a quest
    // already under way, and does so by the first frame.
    Track("keep");
    Spawn<BlockLocationExitController>(game);
    EXPECT_FALSE(IsExitBlocked()) << "before the first frame";
    StepFrame();
    EXPECT_TRUE(IsExitBlocked());
    // No frame is stepped from here on: after the first one, a quest change takes effect within
    // the dispatch itself.
    Track("golem");
    EXPECT_FALSE(IsExitBlocked());

    // The location is read again only when the quest changes.
    EnterLocation("camp");
    // The player now stands in "camp", which is not among the blocked locations ["keep"], so the
    // same quest that blocked before leaves the exit free.
    Track("keep");
    EXPECT_FALSE(IsExitBlocked());
    // Without a BlockedLocations list the block holds wherever the player is, here in "camp".
    Track("anywhere");
    EXPECT_TRUE(IsExitBlocked());
}

TEST_F(TutorialGuards, TheWayOutLeadsToTheQuestsTargetOnceTheLocationIsCompletedAndItsChestOpenedOrLeftBehind) {
    const Handle<MatchFlow::LocationExitService> service = Spawn<MatchFlow::LocationExitService>(game);
    const Handle<TutorialFastMoveLocationController> fastMove = Spawn<TutorialFastMoveLocationController>(game);
    ASSERT_EQ(service->OperationCount(), 1u);
    Track("golem");
    // Interrupt reports the outcome of the preceding ExecuteLocationExit: true when the tutorial
    // has taken over the exit, false when the ordinary exit should go on. The two calls therefore
    // stay paired in this order throughout the test.
    fastMove->ExecuteLocationExit();
    EXPECT_FALSE(fastMove->Interrupt());

    // Before the location is completed, leaving its rewards behind leads on to the choice of where to go.
    const Ref<Model::ILocationExitAfterConfirmation> afterConfirmation =
        game->Cast<Model::ILocationExitAfterConfirmation>();
    ASSERT_TRUE(afterConfirmation) << "the question of the exit cannot find the tutorial's way on";
    EXPECT_FALSE(afterConfirmation->TryLeadOn());
    EXPECT_EQ(store->Get<Model::LocationExitIntentState>()->DestinationLocationId, Core::LocationId());

    store->Dispatch(Model::LocationCompleteStateChangedEvent{.IsCompleted = true});
    // The final chest stands closed: the ordinary exit, which asks first, runs instead; the chest left behind when
    // asked, the question leads on to the target.
    store->Dispatch(Model::LocationCanTakeRewardsStateChangedEvent{.Value = true});
    fastMove->ExecuteLocationExit();
    EXPECT_FALSE(fastMove->Interrupt());
    EXPECT_EQ(store->Get<Model::LocationExitIntentState>()->DestinationLocationId, Core::LocationId());
    // The wait flag is raised first so that the check for false below proves that leading on
    // clears it, rather than finding it at its default.
    store->Dispatch(Model::LocationExitIntentPreparedEvent{.ShouldWaitForInteractionFinish = true});
    EXPECT_TRUE(afterConfirmation->TryLeadOn());
    EXPECT_EQ(store->Get<Model::LocationExitIntentState>()->DestinationLocationId, Location("camp"));
    EXPECT_FALSE(store->Get<Model::LocationExitIntentState>()->ShouldWaitForInteractionFinish);
    // Resets the intent, since "camp" left over from TryLeadOn would let the destination check
    // below pass even if ExecuteLocationExit did nothing.
    store->Dispatch(InitializeState::Of<Model::LocationExitIntentState>());
    store->Dispatch(Model::LocationIsRewardsInteractedStateChangedEvent{.Value = true});
    fastMove->ExecuteLocationExit();
    EXPECT_TRUE(fastMove->Interrupt());
    EXPECT_EQ(store->Get<Model::LocationExitIntentState>()->DestinationLocationId, Location("camp"));
    EXPECT_FALSE(store->Get<Model::LocationExitIntentState>()->ShouldWaitForInteractionFinish);

    // In the target itself the ordinary exit runs, and so it does for a quest that does not enable fast travel.
    EnterLocation("camp");
    fastMove->ExecuteLocationExit();
    EXPECT_FALSE(fastMove->Interrupt());
    EnterLocation("keep");
    // The location is still completed and its chest still opened, and "camp" is again a different
    // place, so the missing EnableFastTravel is what keeps the exit ordinary.
    Track("stay");
    fastMove->ExecuteLocationExit();
    EXPECT_FALSE(fastMove->Interrupt());
    EXPECT_FALSE(afterConfirmation->TryLeadOn());
}

// Sets up a "ranger" whose entry comes second in the quest's class list, so taking the first entry
// would select "sword" and fail.
struct CraftGuards : Testing::ContainerTest {
    CraftGuards() {
        store->Dispatch(
            InitializeState::Of<Model::QuestTrackingRuntimeState>(), InitializeState::Of<Model::CraftingBlockState>(),
            InitializeState::Of<Model::PlayerCraftState>(), InitializeState::Of<Model::FreeCraftRecipesState>(),
            InitializeState::Of<Model::ScreenState>(), InitializeState(MakeRef<State::PlayerClassState>()));
        store->Dispatch(State::PlayerClassChangedEvent{.ClassId = IdOf<Core::ClassId>("ranger")});
        group->Define(Testing::MakeSingletonRegistry<Rules::StartTutorialRegistry>(R"({"QuestSequence": [
            {"QuestId": "craft", "QuestCrafting": {
                "ClassReceipe": [{"Class": "warden", "AutoSelectRecipe": "sword"}, {"Class": "ranger", "AutoSelectRecipe": "bow"}],
                "FreeRecipes": ["bow", "sword"]}},
            {"QuestId": "plain"}]})"));
        Configure<Configuration::ItemRegistry>(R"({"hunting_bow": {"Fraction": "wardens"}})");
        Configure<Rules::RecipeRegistry>(R"({"bow": {"ResultItems": [{"Id": "hunting_bow", "Count": 1}]}})");
    }

    void Track(std::string_view quest) {
        store->Dispatch(Model::QuestTrackingRuntimeSetQuestTrackingEvent{.Source = Model::QuestTrackingSource::Tutorial,
                                                                         .QuestId = Quest(quest)});
    }
    const Model::PlayerCraftState& Craft() const { return *store->Get<Model::PlayerCraftState>(); }
};

TEST_F(CraftGuards, TheTrackedQuestSelectsTheRecipeOfTheClassAndItsFractionAndMakesItsRecipesFree) {
    // Tracking comes before the controllers are added, so they must apply the quest that is
    // current when they start.
    Track("craft");
    Add<AutoSelectQuestRecipeController>();
    Add<FreeCraftQuestController>();
    EXPECT_EQ(Craft().SelectedRecipeId, IdOf<Core::RecipeId>("bow"));
    // The fraction is reached through the recipe: "bow" yields "hunting_bow", whose item entry
    // names "wardens". It does not come from the player's class, which is "ranger".
    EXPECT_EQ(Craft().SelectedFractionId, IdOf<Core::FractionId>("wardens"));
    EXPECT_EQ(store->Get<Model::FreeCraftRecipesState>()->Recipes.size(), 2u);

    // Completion alone ends the free recipes; no other quest is tracked in between.
    store->Dispatch(State::QuestCompletedEvent{.QuestId = Quest("craft")});
    EXPECT_TRUE(store->Get<Model::FreeCraftRecipesState>()->Recipes.empty());

    // A class without a recipe of its own selects none.
    store->Dispatch(State::PlayerClassChangedEvent{.ClassId = IdOf<Core::ClassId>("mystic")});
    // Opening the craft screen makes the selection run again. "bow" was selected earlier, so an
    // empty id shows that the old choice is cleared and not merely left alone.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::PlayerCraft});
    EXPECT_EQ(Craft().SelectedRecipeId, Core::RecipeId());
}

struct MapGuards : Testing::ContainerTest {
    MapGuards() {
        store->Dispatch(InitializeState::Of<Model::ActiveTutorialStepsState>(),
                        InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<State::GlobalMapState>(),
                        InitializeState::Of<Model::GlobalMapSelectionState>());
        Configure<Rules::TutorialStepRegistry>(R"({
            "focus": {"GlobalMap": {"FocusLocation": "camp", "BlockInput": true}},
            "free": {}})");
        group->Define(Model::GlobalMapIsActive::Instance());
    }

    // Steps are not deactivated in these tests, so the priority decides which of several active
    // steps is shown.
    void Activate(std::string_view step, int priority = 0) {
        store->Dispatch(
            Model::TutorialStepActivatedEvent{.StepId = IdOf<Core::TutorialStepId>(step), .Priority = priority});
    }
    // The block is the presence of an object, not a flag: the camera is held while the group can
    // supply a blocker.
    bool IsCameraBlocked() const {
        return static_cast<bool>(group->Cast<Model::GlobalMapCameraMovementInputBlocker>());
    }
};

TEST_F(MapGuards, AShownStepSelectsItsNodeAndHoldsTheCameraUntilAnotherStepIsShown) {
    Add<FocusGlobalMapTutorialLocationController>();
    Add<BlockGlobalMapCameraMovementInputTutorialController>();
    EXPECT_FALSE(IsCameraBlocked());
    Activate("focus");
    EXPECT_TRUE(IsCameraBlocked());
    EXPECT_EQ(store->Get<Model::GlobalMapSelectionState>()->SelectedNodeId, IdOf<Core::GlobalMapNodeId>("camp"));

    // "focus" stays active at priority 0, but "free" at priority 1 is shown over it. As "free" has
    // no GlobalMap section, the blocker goes away.
    Activate("free", 1);
    EXPECT_FALSE(IsCameraBlocked());
}

} // namespace
} // namespace Orvane::Client::Tutorial
