#pragma once

#include <string_view>
#include <vector>

#include "battle/core/world/ecs_world.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/battle/interactable_object_type.h"
#include "model/crafting/free_craft_state.h"
#include "model/flow/location_exit_block_state.h"
#include "model/flow/location_exit_operation.h"
#include "model/global_map/global_map_markers.h"
#include "model/locations/location_progress_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "rules/client_core/start_tutorial_registry.h"
#include "rules/client_core/tutorial_step_registry.h"
#include "rules/exchange/config/recipe_registries.h"
#include "state/classes/player_class_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_location_state.h"
#include "state/quests/quests_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::MatchFlow {
class LocationExitService;
}

namespace Orvane::Model {
class LoadCompleted;
}

namespace Orvane::Client::Tutorial {

// Which recipe, and which fraction's tab, the craft screen is held to while a quest is tracked.
struct BlockRecipeConfig {
    Core::QuestId quest;
    Core::RecipeId recipe;
    Core::FractionId fraction;

    ORVANE_FIELDS(quest, recipe, fraction)
};

// Holds the craft screen to the recipe that the tracked quest asks for, and lets it go for any other quest.
class BlockCraftingRecipeController final : public ObjectComponent {
    void Init() override { Update(); }
    void OnTrackingChanged(const StateChanged<Model::QuestTrackingRuntimeState>&) { Update(); }
    void Update();

    Need<IStore> store;
    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<Model::QuestTrackingRuntimeState> trackingState;
    Optional<Configuration::ILocalizationProvider> localizationProvider;
    Optional<Configuration::LocalizationState> localizationState;
    Core::UILocalizationId messageId;
    std::vector<BlockRecipeConfig> blockCraftingRecipes;

    ORVANE_FIELDS(store, recipeRegistry, trackingState, localizationProvider, localizationState, messageId,
                  blockCraftingRecipes)
    ORVANE_HANDLERS(OnTrackingChanged)
};

// Selects on the craft screen the recipe that the tracked tutorial quest has for the player's class.
class AutoSelectQuestRecipeController final : public ObjectComponent {
    void Init() override { Select(); }
    void OnTrackingChanged(const StateChanged<Model::QuestTrackingRuntimeState>&) { Select(); }
    void OnScreenChanged(const StateChanged<Model::ScreenState>& change);
    void Select();

    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<Model::QuestTrackingRuntimeState> trackingState;
    Need<State::PlayerClassState> playerClassState;
    Need<IStore> store;
    Need<Rules::StartTutorialRegistry> startTutorialRegistry;

    ORVANE_FIELDS(itemRegistry, recipeRegistry, trackingState, playerClassState, store, startTutorialRegistry)
    ORVANE_HANDLERS(OnTrackingChanged, OnScreenChanged)
};

// Makes a tutorial quest's recipes free from its start to its completion.
class FreeCraftQuestController final : public ObjectComponent {
    void Init() override;
    void OnQuestAdded(const State::QuestAddedEvent& event) { Change(event.QuestId, true); }
    void OnQuestCompleted(const State::QuestCompletedEvent& event) { Change(event.QuestId, false); }
    void Change(Core::QuestId questId, bool added);

    Need<Rules::StartTutorialRegistry> startTutorialRegistry;
    Need<IStore> store;
    Need<Model::QuestTrackingRuntimeState> trackingState;
    Need<Model::FreeCraftRecipesState> freeCraftState;

    ORVANE_FIELDS(startTutorialRegistry, store, trackingState, freeCraftState)
    ORVANE_HANDLERS(OnQuestAdded, OnQuestCompleted)
};

// The kinds of world object that the player may not use while one of these quests is tracked.
struct BlockObjectsConfig {
    std::vector<Core::QuestId> Quests;
    Model::InteractableObjectType BlockedTypesMask{};

    ORVANE_FIELDS(Quests, BlockedTypesMask)
};

// Keeps the player from the kinds of object that the tracked quest has no use for yet.
class BlockInteractableObjectsController final : public ObjectComponent {
    void Init() override { Update(); }
    void OnTrackingChanged(const StateChanged<Model::QuestTrackingRuntimeState>&) { Update(); }
    void Update();

    Need<Battle::EcsWorld> world;
    Need<Model::QuestTrackingRuntimeState> trackingState;
    std::vector<BlockObjectsConfig> configs;

    ORVANE_FIELDS(world, trackingState, configs)
    ORVANE_HANDLERS(OnTrackingChanged)
};

// Refuses the way out of a location while the tracked tutorial quest keeps the player there.
class BlockLocationExitController final : public ObjectComponent {
public:
    static constexpr std::string_view MessageId = "BlockLocationExitController";

private:
    void OnFirstFrame() override;
    void OnTrackingChanged(const StateChanged<Model::QuestTrackingRuntimeState>&);
    void EnsureBlockState();
    void Update();

    Need<IStore> store;
    Need<Rules::StartTutorialRegistry> startTutorialRegistry;
    Need<Model::QuestTrackingRuntimeState> trackingState;
    Need<State::PlayerLocationState> playerLocationState;
    Optional<Model::LocationExitBlockState> locationExitBlockState;
    Optional<Configuration::ILocalizationProvider> localizationProvider;
    Optional<Configuration::LocalizationState> localizationState;
    Core::UILocalizationId messageId;

    bool blockStateEnsured = false;

    ORVANE_FIELDS(store, startTutorialRegistry, trackingState, playerLocationState, locationExitBlockState,
                  localizationProvider, localizationState, messageId)
    ORVANE_HANDLERS(OnTrackingChanged)
};

// The way out of a location during the tutorial: straight on to where the active quest leads, once it may. Only a quest
// that enables fast travel leads the way out. While the location's final chest stands closed the ordinary exit asks
// first; the player who then leaves the chest behind is led on from the question.
class TutorialFastMoveLocationController final : public AutoDefineComponent,
                                                 public Model::ILocationExitOperation,
                                                 public Model::ILocationExitAfterConfirmation {
public:
    int Priority() const override { return Model::LocationExitPriorities::TutorialFastTravel; }
    bool Interrupt() const override { return isActive; }
    void ExecuteLocationExit() override;
    bool TryLeadOn() override;

private:
    void Init() override;
    void UpdateState(bool chestLeftBehind);
    void Travel();

    Need<Model::LoadCompleted> loadCompleted;
    Need<IStore> store;
    Need<State::PlayerLocationState> playerLocationState;
    // A location without progress, such as the camp, is never completed.
    Optional<Model::LocationProgressState> locationProgressState;
    Need<MatchFlow::LocationExitService> locationExitService;
    Need<Rules::StartTutorialRegistry> startTutorialRegistry;
    Need<State::TutorialState> tutorialState;

    bool isActive = false;
    Core::LocationId targetLocation;

    ORVANE_FIELDS(loadCompleted, store, playerLocationState, locationProgressState, locationExitService,
                  startTutorialRegistry, tutorialState)
};

// Selects on the global map the node that the shown step points at, while no screen is open over the map.
class FocusGlobalMapTutorialLocationController final : public ObjectComponent {
    void Init() override;
    void OnScreenChanged(const StateChanged<Model::ScreenState>& change);
    void OnStepsChanged(const StateChanged<Model::ActiveTutorialStepsState>&);
    void Focus();

    Need<Model::ActiveTutorialStepsState> stepsState;
    Need<Rules::TutorialStepRegistry> stepRegistry;
    Need<Model::ScreenState> screenState;
    Need<IStore> store;
    Need<Model::GlobalMapIsActive> globalMapIsActive;
    Need<State::GlobalMapState> globalMapState;
    Need<Model::NotificationState> notificationState;

    ORVANE_FIELDS(stepsState, stepRegistry, screenState, store, globalMapIsActive, globalMapState, notificationState)
    ORVANE_HANDLERS(OnScreenChanged, OnStepsChanged)
};

// Stops the global map's camera from being dragged while the shown step asks for it.
class BlockGlobalMapCameraMovementInputTutorialController final : public ObjectComponent {
    void Init() override { Update(); }
    void OnStepsChanged(const StateChanged<Model::ActiveTutorialStepsState>&) { Update(); }
    void Update();

    Need<Model::ActiveTutorialStepsState> stepsState;
    Need<Rules::TutorialStepRegistry> stepRegistry;
    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;
    Optional<Model::GlobalMapCameraMovementInputBlocker> blocker;

    Ref<Model::GlobalMapCameraMovementInputBlocker> defined;

    ORVANE_FIELDS(stepsState, stepRegistry, screenState, notificationState, blocker)
    ORVANE_HANDLERS(OnStepsChanged)
};

} // namespace Orvane::Client::Tutorial
