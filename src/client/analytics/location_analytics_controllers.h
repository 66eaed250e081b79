#pragma once

#include <optional>

#include "battle/core/interaction/interaction_components.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/analytics/analytics_controller_base.h"
#include "client/match_flow/game_in_group_analytics_provider.h"
#include "client/match_flow/location_exit_service.h"
#include "configuration/core/item_registry.h"
#include "core/container/group_builder.h"
#include "model/flow/load_operations_state.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_progress_state.h"
#include "model/match/battle_exit_events.h"
#include "model/rewards/reward_events.h"
#include "platform/ecs/query.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/locations/location_registry.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/player_inventory_state.h"

namespace Orvane::Client::Analytics {

// Reports that a location begins to load and, once its logic has loaded for an initialised player, that it has
// loaded. Then it takes itself away, so the second report comes once a scene.
class LocationLoadAnalyticsController final : public AnalyticsControllerBase {
    void Init() override;
    void OnGameLogicLoaded(const Model::GameLogicLoadStateChangedEvent& loaded);
    void SendLoadEvent(std::string_view eventId);

    Need<Model::LoadOperationsState> loadOperations;
    Need<State::PlayerClassState> playerClass;
    Need<GroupBuilderState> builderState;
    Optional<State::PlayerInventoryState> inventoryState;

    ORVANE_FIELDS(loadOperations, playerClass, builderState, inventoryState)
    ORVANE_HANDLERS(OnGameLogicLoaded)
};

// In the locations whose kind asks for it: how much of the location the player has cleared, at each boss that falls
// and when the battle is left.
class LocationProgressAnalyticsController final : public AnalyticsControllerBase {
    void OnFirstFrame() override;
    void OnUnitStatesChanged(const StateChanged<Battle::UnitStates>&) { wasChanged = true; }
    void OnLateFrame() override;
    void OnBattleExit(const Model::BeforeBattleExit&);
    int CountCollectedMines() const;
    void SendProgressEvent(std::string_view trigger);

    using MineQuery = Ecs::Query<Battle::InteractionObjectState>;

    Need<Battle::UnitStates> unitStates;
    Need<Model::CurrentLocationId> currentLocationId;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::LocationKindRegistry> locationKindRegistry;
    Need<Battle::EcsWorld> ecsWorld;
    Need<MatchFlow::LocationExitService> locationExitService;
    Need<MatchFlow::GameInGroupAnalyticsProvider> gameInGroupAnalyticsProvider;
    bool wasChanged = false;
    bool isActive = false;
    int totalUnitCount = 0;
    int totalMineCount = 0;
    int deadBossCount = 0;
    int deadUnitCount = 0;
    int mineCollected = 0;
    int gameInGroup = 0;
    std::optional<MineQuery> mineQuery;

    ORVANE_FIELDS(unitStates, currentLocationId, locationRegistry, locationKindRegistry, ecsWorld, locationExitService,
                  gameInGroupAnalyticsProvider)
    ORVANE_HANDLERS(OnUnitStatesChanged, OnBattleExit)
};

// In the locations whose kind asks for it: the final box appearing, its screen opened, and what it was paid with.
class CatacombsAnalyticsController final : public AnalyticsControllerBase {
    void Init() override;
    void OnCanTakeRewards(const Model::LocationCanTakeRewardsStateChangedEvent& changed);
    void OnTerminalInteracted(const Model::CatacombsFinalTerminalInteracted&);
    void OnContainerOpened(const Model::CatacombsFinalContainerOpenedEvent& opened);
    void SendBoxEvent(std::string_view eventId, const Enrich& enrich = NoAdditionalParameters);

    Need<Configuration::ItemRegistry> itemRegistry;
    Need<MatchFlow::GameInGroupAnalyticsProvider> gameInGroupAnalyticsProvider;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::LocationKindRegistry> locationKindRegistry;
    Need<Model::CurrentLocationId> currentLocationId;
    std::uint32_t itemCount = 0;
    std::uint32_t itemCost = 0;
    int gameInGroup = 0;
    bool isActive = false;

    ORVANE_FIELDS(itemRegistry, gameInGroupAnalyticsProvider, playerLocationState, locationRegistry,
                  locationKindRegistry, currentLocationId)
    ORVANE_HANDLERS(OnCanTakeRewards, OnTerminalInteracted, OnContainerOpened)
};

} // namespace Orvane::Client::Analytics
