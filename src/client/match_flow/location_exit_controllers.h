#pragma once

#include <optional>
#include <string>

#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/match_flow/location_exit_service.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/flow/flow_events.h"
#include "model/flow/location_exit_block_state.h"
#include "model/flow/location_exit_intent_state.h"
#include "model/flow/location_exit_operation.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_events.h"
#include "model/locations/location_progress_state.h"
#include "platform/scene/routine.h"
#include "rules/battle/interaction_config.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/screens/notification_type.h"

namespace Orvane::Client::MatchFlow {

// The last step of every exit: asks where to go, asks to confirm leaving rewards behind, or leaves for the map at once.
class ExitFromLocationController final : public ObjectComponent, public Model::ILocationExitOperation {
public:
    int Priority() const override { return Model::LocationExitPriorities::ExitFromLocation; }
    bool Interrupt() const override { return false; }
    void ExecuteLocationExit() override;

private:
    void Init() override { locationExitService->RegisterOperation(Ref<Model::ILocationExitOperation>(this)); }
    void Prepare(bool shouldWaitForInteractionFinish);
    void Open(Rules::NotificationType notification);

    Need<IStore> store;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;
    Need<Model::CurrentLocationId> currentLocationId;
    Need<LocationExitService> locationExitService;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Model::LocationExitIntentState> locationExitIntentState;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Optional<Model::LocationProgressState> locationProgressState;

    ORVANE_FIELDS(store, globalMapNodeRegistry, currentLocationId, locationExitService, locationRegistry,
                  locationExitIntentState, globalMapProvider, locationProgressState)
};

// Keeps the destination of this location's exit, and loads it once the exit is over.
class LocationExitIntentController final : public ObjectComponent {
    void Init() override { store->Dispatch(InitializeState::Of<Model::LocationExitIntentState>()); }
    // Heard before the store applies it.
    void OnDestinationSelected(const Model::LocationExitIntentDestinationSelectedEvent&);
    void OnExitFinished(const Model::ExitFromLocationFinishedEvent&);

    Need<IStore> store;
    Optional<Model::LocationExitIntentState> locationExitIntentState;

    ORVANE_FIELDS(store, locationExitIntentState)
    ORVANE_HANDLERS(OnDestinationSelected, OnExitFinished)
};

// Counts down the exit interaction in a popup, says when it was broken off, and ends the exit when it is done.
class LocationExitProgressController final : public ObjectComponent {
    void Init() override;
    void OnExitStart(const Model::LocationExitStart&);
    void OnExitInterrupt(const Model::LocationExitInterrupt&);
    void OnExitDone(const Model::LocationExitDone&) { FinishAtTheEndOfTheFrame(); }
    Routine FinishAtTheEndOfTheFrame();
    void ShowPopup(Core::UILocalizationId message, bool isMessageOnly, float seconds);

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::LocalizationState> localizationState;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::InteractionConfigRegistry> interactionConfigRegistry;
    float exitInterruptedPopupDurationSec = 2;
    Core::UILocalizationId stayToExitId;
    Core::UILocalizationId exitWasInterruptedId;
    float exitTime = 0;

    ORVANE_FIELDS(store, timeProvider, localizationState, localizationProvider, interactionConfigRegistry,
                  exitInterruptedPopupDurationSec, stayToExitId, exitWasInterruptedId)
    ORVANE_HANDLERS(OnExitStart, OnExitInterrupt, OnExitDone)
};

// Starts the exit when the player walks into an exit zone, or says why the way out is closed.
class LocationExitZoneController final : public ObjectComponent {
    void OnLocationExit(const Model::LocationExitEvent&);
    Routine StartNextFrame();

    Need<IStore> store;
    Need<Model::LocationExitBlockState> locationExitBlockState;

    ORVANE_FIELDS(store, locationExitBlockState)
    ORVANE_HANDLERS(OnLocationExit)
};

// A rule that closes the exit for a reason of its own, under its own id.
class ExitBlockRule {
protected:
    // Tells the store only of a change.
    void SetLocked(IStore& store, std::string_view id, bool locked, const std::string& message);

    std::optional<bool> isLocked;
};

// Nobody leaves with no health left.
class ExitLocationHealthBlockController final : public ObjectComponent, ExitBlockRule {
public:
    static constexpr std::string_view Id = "ExitLocationHealthBlockController";

private:
    void Init() override { Update(*playerHealthState); }
    void OnHealthChanged(const StateChanged<Battle::PlayerHealthState>& change) { Update(*change.State); }
    void Update(const Battle::PlayerHealthState& health);

    Need<IStore> store;
    Need<Model::LoadCompleted> loadCompleted;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::LocalizationState> localizationState;
    Need<Battle::PlayerHealthState> playerHealthState;
    Core::UILocalizationId messageId;

    ORVANE_FIELDS(store, loadCompleted, localizationProvider, localizationState, playerHealthState, messageId)
    ORVANE_HANDLERS(OnHealthChanged)
};

// Nobody leaves while fighting other players.
class ExitLocationPVPBlockController final : public ObjectComponent, ExitBlockRule {
public:
    static constexpr std::string_view Id = "ExitLocationPVPBlockController";

private:
    void OnUnitStates(const StateChanged<Battle::UnitStates>& change);
    void OnSwitchedOff() override;

    Need<IStore> store;
    Need<Model::PlayerInGameState> playerInGameState;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::LocalizationState> localizationState;
    Need<Battle::UnitStates> unitStates;
    Core::UILocalizationId messageId;

    ORVANE_FIELDS(store, playerInGameState, localizationProvider, localizationState, unitStates, messageId)
    ORVANE_HANDLERS(OnUnitStates)
};

// Hands the start of the exit interaction to the battle world.
class LocationExitAuthoring final : public ObjectComponent {
    void Init() override;
    void OnExitStart(const Model::LocationExitStart&);

    Need<Battle::EcsWorld> world;
    Ecs::Entity inputEntity;

    ORVANE_FIELDS(world)
    ORVANE_HANDLERS(OnExitStart)
};

} // namespace Orvane::Client::MatchFlow
