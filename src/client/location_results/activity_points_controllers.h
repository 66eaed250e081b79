#pragma once

#include <vector>

#include "battle/client/locations/activity_points_state.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "configuration/core/generator_registries.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/battle/player_in_game_state.h"
#include "model/flow/flow_events.h"
#include "model/locations/location_progress_state.h"
#include "model/match/battle_exit_events.h"
#include "model/match/battle_ticket.h"
#include "model/screens/ui_state_queue_state.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/location_registry.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::LocationResults {

// Activity points belong to one visit: leaving for the global map or for another location empties them.
class ActivityPointsClearController final : public ObjectComponent {
    void OnGoToGlobalMap(const Model::GoToGlobalMap&) { ClearPoints(); }
    // Reaches it before the store applies it: the state still names the location being left.
    void OnLocationChanged(const State::PlayerCurrentLocationChangedEvent& changed);
    void ClearPoints();

    Need<IStore> store;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodes;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Battle::ActivityPointsState> activityPoints;
    Need<Rules::GlobalMapProvider> globalMapProvider;

    ORVANE_FIELDS(store, globalMapNodes, playerLocationState, activityPoints, globalMapProvider)
    ORVANE_HANDLERS(OnGoToGlobalMap, OnLocationChanged)
};

// In a location that has a location quest, queues the window that tells its task, once a visit. Once the battle is
// being left it queues nothing: the progress that the exit resets would queue the window again, and the map, where it
// would come up, has no window to show or close it, so the notification would stay active there.
class LocationProgressRewardsController final : public ObjectComponent {
    void Init() override { ShowNotifications(); }
    void OnBeforeBattleExit(const Model::BeforeBattleExit&) { leaving = true; }
    void OnProgressChanged(const StateChanged<Model::LocationProgressState>&) { ShowNotifications(); }
    void OnUnitsChanged(const StateChanged<Battle::UnitStates>&) { ShowNotifications(); }
    void ShowNotifications();

    Need<IStore> store;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Model::LocationProgressState> locationProgress;
    Need<Model::PlayerInGameState> playerInGame;
    Need<Battle::UnitStates> unitStates;
    Need<Battle::ActivityPointsState> activityPoints;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodes;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::LocationKindRegistry> locationKindRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::LocalizationState> localizationState;
    Need<Model::LoadCompleted> loadCompleted;
    Need<Configuration::GeneratorConfigRegistry> generatorsRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Model::BattleTicket> battleTicket;
    Optional<Model::UIStateQueueState> queueState;

    ORVANE_FIELDS(store, playerLocationState, locationProgress, playerInGame, unitStates, activityPoints,
                  globalMapNodes, locationRegistry, locationKindRegistry, localizationProvider, localizationState,
                  loadCompleted, generatorsRegistry, itemRegistry, battleTicket, queueState)
    ORVANE_HANDLERS(OnProgressChanged, OnUnitsChanged, OnBeforeBattleExit)

    bool leaving = false;
};

} // namespace Orvane::Client::LocationResults
