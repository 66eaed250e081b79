/*
 * Controllers that turn tutorial progress into limits and shortcuts elsewhere in the client. The
 * crafting, object and exit-blocking ones start from the tracked quest, the fast exit from the
 * active quest of the tutorial state, and the two global map ones from the step that would be
 * shown now. Their handlers work the outcome out afresh from current state instead of applying a
 * difference, so running one again is expected. Results mostly leave as store events; the object
 * mask is written into the battle world's singleton, and the camera block exists as a defined
 * object.
 */
#include "client/tutorial/tutorial_quest_guards.h"

#include "battle/client/interaction/player_interaction.h"
#include "client/match_flow/location_exit_service.h"
#include "model/crafting/crafting_block_state.h"
#include "model/crafting/player_craft_state.h"
#include "model/flow/flow_events.h"
#include "model/flow/location_exit_intent_state.h"
#include "model/global_map/selection_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/collections/list.h"
#include "platform/base/exception.h"

namespace Orvane::Client::Tutorial {
namespace {

Core::QuestId TrackedQuest(const Model::QuestTrackingRuntimeState& tracking) {
    return Model::QuestTrackingUtils::GetCurrentTrackingQuest(tracking);
}

// Quest id 0 stands for no quest and never reaches the registry. Null therefore covers both no
// quest and a quest without a tutorial entry, and callers treat the two alike.
const Rules::TutorialQuestConfig* TutorialQuest(const Rules::StartTutorialRegistry& registry, Core::QuestId questId) {
    return questId.Value != 0 ? registry.GetSingleton().TryGetTutorialQuest(questId) : nullptr;
}

// Without a provider the text is empty, but the caller's block still goes out.
std::string Localized(const Optional<Configuration::ILocalizationProvider>& provider, Core::UILocalizationId id) {
    return provider ? provider->GetLocalizedString(id) : std::string();
}

// The entry of the step that the overlay would show now; none without one.
const Rules::TutorialStepEntry* ShownStep(const Model::ActiveTutorialStepsState& steps,
                                          const Rules::TutorialStepRegistry& registry, Rules::ScreenType screen,
                                          Rules::NotificationType notification) {
    const Core::TutorialStepId step = Model::TutorialUtils::GetSuitableStep(steps, screen, notification, registry);
    return step.Value != 0 ? registry.TryGet(step) : nullptr;
}

} // namespace

void BlockCraftingRecipeController::Update() {
    const Core::QuestId quest = TrackedQuest(*trackingState);
    // The first matching entry wins, so a second entry for the same quest has no effect.
    const auto found = std::ranges::find_if(blockCraftingRecipes,
                                            [quest](const BlockRecipeConfig& config) { return config.quest == quest; });
    if (found == blockCraftingRecipes.end()) {
        // An event with default fields lifts the block. It goes out on every update without a
        // match, whether or not a block was set.
        store->Dispatch(Model::CraftingBlockUpdatedEvent{});
        return;
    }
    store->Dispatch(Model::CraftingBlockUpdatedEvent{.Recipe = found->recipe,
                                                     .Message = Localized(localizationProvider, messageId)});
    // The block alone does not move the selection, so the recipe and its fraction are selected as
    // well.
    store->Dispatch(Model::PlayerCraftRecipeSelectionChangedEvent{.RecipeId = found->recipe});
    store->Dispatch(Model::PlayerCraftFractionSelectionChangedEvent{.FractionId = found->fraction});
}

void AutoSelectQuestRecipeController::OnScreenChanged(const StateChanged<Model::ScreenState>& change) {
    if (change.State->ActiveScreen == Rules::ScreenType::PlayerCraft) {
        Select();
    }
}

// A class without a recipe of its own selects none.
void AutoSelectQuestRecipeController::Select() {
    const Rules::TutorialQuestConfig* quest = TutorialQuest(*startTutorialRegistry, TrackedQuest(*trackingState));
    if (!quest || quest->QuestCrafting.ClassReceipe.empty()) {
        return;
    }
    const std::vector<Rules::ClassRecipe>& recipes = quest->QuestCrafting.ClassReceipe;
    // With entries for classes 1 and 2 and a player of class 3, the search reaches the end, the
    // recipe id stays default, and both events below still go out, replacing whatever was selected
    // before.
    const auto own = std::ranges::find(recipes, playerClassState->CurrentClassId, &Rules::ClassRecipe::Class);
    const Core::RecipeId recipe = own != recipes.end() ? own->AutoSelectRecipe : Core::RecipeId();
    Core::FractionId fraction;
    // The fraction is that of the recipe's first result item. It stays default when the recipe is
    // unknown, yields nothing, or its item is not registered.
    if (const Rules::RecipeEntry* entry = recipeRegistry->TryGet(recipe); entry && !entry->ResultItems.empty()) {
        if (const auto* item = itemRegistry->TryGet(entry->ResultItems.front().Id)) {
            fraction = item->Fraction;
        }
    }
    store->Dispatch(Model::PlayerCraftRecipeSelectionChangedEvent{.RecipeId = recipe});
    store->Dispatch(Model::PlayerCraftFractionSelectionChangedEvent{.FractionId = fraction});
}

void FreeCraftQuestController::Init() {
    const Core::QuestId quest = TrackedQuest(*trackingState);
    // Covers a quest that was already tracked before this component began to listen. A list that
    // already holds recipes is left alone, so they are not added a second time.
    if (quest.Value != 0 && freeCraftState->Recipes.empty()) {
        Change(quest, true);
    }
}

void FreeCraftQuestController::Change(Core::QuestId questId, bool added) {
    const Rules::TutorialQuestConfig* quest = TutorialQuest(*startTutorialRegistry, questId);
    if (!quest || quest->QuestCrafting.FreeRecipes.empty()) {
        return;
    }
    // The changes are gathered and dispatched together, in the order of the quest's list.
    StoreEvents events;
    for (const Core::RecipeId recipe : quest->QuestCrafting.FreeRecipes) {
        if (added) {
            events.emplace_back(Model::FreeCraftRecipeAddedEvent{.Recipe = recipe});
        } else {
            events.emplace_back(Model::FreeCraftRecipeRemovedEvent{.Recipe = recipe});
        }
    }
    store->Dispatch(std::move(events));
}

void BlockInteractableObjectsController::Update() {
    if (!world->IsCreated()) {
        return;
    }
    Ecs::EntityManager& entities = world->EntityManager();
    const Battle::BlockInteractableObjects* current = entities.FindSingleton<Battle::BlockInteractableObjects>();
    if (!current) {
        // Once the world exists the singleton is a precondition, so its absence is raised as an
        // error instead of passing as nothing blocked.
        throw InvalidOperationException("Required entity has not been created yet");
    }
    const Core::QuestId quest = TrackedQuest(*trackingState);
    // Stays empty when no config names the tracked quest, which unblocks everything. Otherwise the
    // first config that lists the quest decides; masks of later ones are not merged in.
    Model::InteractableObjectType mask{};
    for (const BlockObjectsConfig& config : configs) {
        if (Contains(config.Quests, quest)) {
            mask = config.BlockedTypesMask;
            break;
        }
    }
    // Compared through the read access first, so the singleton is opened for writing only when the
    // mask differs.
    if (current->Mask != mask) {
        entities.WriteSingleton<Battle::BlockInteractableObjects>().Mask = mask;
    }
}

void BlockLocationExitController::OnFirstFrame() {
    EnsureBlockState();
    Update();
}

void BlockLocationExitController::OnTrackingChanged(const StateChanged<Model::QuestTrackingRuntimeState>&) {
    EnsureBlockState();
    Update();
}

void BlockLocationExitController::EnsureBlockState() {
    // The flag is set on the first call whatever follows, so initialization is requested at most
    // once per component.
    if (std::exchange(blockStateEnsured, true)) {
        return;
    }
    if (!store->Get<Model::LocationExitBlockState>()) {
        store->Dispatch(InitializeState::Of<Model::LocationExitBlockState>());
    }
}

void BlockLocationExitController::Update() {
    const auto block = store->Get<Model::LocationExitBlockState>();
    // The presence of this controller's own message is its only record of blocking, so messages
    // under other ids are neither counted nor removed.
    const bool blocked = block && block->BlockMessages.Contains(std::string(MessageId));
    const Rules::TutorialQuestConfig* quest = TutorialQuest(*startTutorialRegistry, TrackedQuest(*trackingState));
    if (!quest || !quest->BlockLocationExit) {
        if (blocked) {
            store->Dispatch(Model::LocationExitBlockMessageRemovedEvent{.Id = std::string(MessageId)});
        }
        return;
    }
    // An empty list means every location. With a list of only location 5, a player in 5 is blocked
    // and one in 7 is not.
    const bool shouldBlock =
        quest->BlockedLocations.empty() || Contains(quest->BlockedLocations, playerLocationState->CurrentLocationId);
    if (shouldBlock == blocked) {
        return;
    }
    if (shouldBlock) {
        store->Dispatch(Model::LocationExitBlockMessageAddedEvent{
            .Id = std::string(MessageId), .Message = Localized(localizationProvider, messageId)});
    } else {
        store->Dispatch(Model::LocationExitBlockMessageRemovedEvent{.Id = std::string(MessageId)});
    }
}

void TutorialFastMoveLocationController::Init() {
    locationExitService->RegisterOperation(Ref<Model::ILocationExitOperation>(this));
}

void TutorialFastMoveLocationController::ExecuteLocationExit() {
    // Judged at the moment of leaving, since progress may have changed; Interrupt() then reports
    // the result left in isActive.
    UpdateState(false);
    if (isActive) {
        Travel();
    }
}

bool TutorialFastMoveLocationController::TryLeadOn() {
    // Passing true skips only the final chest check; the quest's other conditions still apply.
    UpdateState(true);
    if (isActive) {
        Travel();
    }
    return isActive;
}

void TutorialFastMoveLocationController::Travel() {
    store->Dispatch(Model::LocationExitIntentPreparedEvent{.ShouldWaitForInteractionFinish = false});
    store->Dispatch(Model::LocationExitIntentDestinationSelectedEvent::ToLocation(targetLocation));
}

// A target of 0 leads to the global map.
void TutorialFastMoveLocationController::UpdateState(bool chestLeftBehind) {
    // Reset first, so that each early return below leaves the operation inactive with no stale
    // target.
    isActive = false;
    targetLocation = {};
    const Rules::TutorialQuestConfig* quest = TutorialQuest(*startTutorialRegistry, tutorialState->ActiveQuestId);
    if (!quest || !quest->EnableFastTravel || quest->TargetLocation == playerLocationState->CurrentLocationId) {
        return;
    }
    // Not while the final chest waits, unless the player has agreed to leave it: the ordinary exit asks first.
    if (!chestLeftBehind && locationProgressState && Model::IsFinalChestWaiting(*locationProgressState)) {
        return;
    }
    // Missing progress counts as not completed: such a location is left this way only if the quest
    // does not require completion.
    const bool completed = locationProgressState && locationProgressState->LocationCompleted;
    if (completed || !quest->RequireLocationComplete) {
        isActive = true;
        targetLocation = quest->TargetLocation;
    }
}

void FocusGlobalMapTutorialLocationController::Init() {
    // A screen already at None brings no change event, so the starting state is checked here.
    if (screenState->ActiveScreen == Rules::ScreenType::None) {
        Focus();
    }
}

void FocusGlobalMapTutorialLocationController::OnScreenChanged(const StateChanged<Model::ScreenState>& change) {
    if (change.State->ActiveScreen == Rules::ScreenType::None) {
        Focus();
    }
}

void FocusGlobalMapTutorialLocationController::OnStepsChanged(const StateChanged<Model::ActiveTutorialStepsState>&) {
    if (screenState->ActiveScreen == Rules::ScreenType::None) {
        Focus();
    }
}

void FocusGlobalMapTutorialLocationController::Focus() {
    const Rules::TutorialStepEntry* entry =
        ShownStep(*stepsState, *stepRegistry, Rules::ScreenType::None, notificationState->ActiveNotification);
    // A step without a focus location leaves the current selection as it is.
    if (entry && entry->GlobalMap.FocusLocation.Value != 0) {
        store->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = entry->GlobalMap.FocusLocation});
    }
}

// Judged again only when the steps change.
void BlockGlobalMapCameraMovementInputTutorialController::Update() {
    const Rules::TutorialStepEntry* entry =
        ShownStep(*stepsState, *stepRegistry, screenState->ActiveScreen, notificationState->ActiveNotification);
    const bool shouldBlock = entry && entry->GlobalMap.BlockInput;
    // The held reference doubles as the blocked flag, so a blocker is neither defined twice nor
    // withdrawn when none exists.
    if (shouldBlock == static_cast<bool>(defined)) {
        return;
    }
    if (shouldBlock) {
        defined = MakeRef<Model::GlobalMapCameraMovementInputBlocker>();
        Define(defined);
    } else {
        // The exchange empties the field before Undefine runs, while the old reference is still
        // passed to it.
        Undefine(std::exchange(defined, nullptr));
    }
}

} // namespace Orvane::Client::Tutorial
