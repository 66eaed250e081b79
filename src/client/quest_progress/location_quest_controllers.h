#pragma once

#include "client/death/life_status_controllers.h"
#include "client/quest_progress/quest_progress_controller_base.h"
#include "model/flow/flow_events.h"
#include "model/items/loot_container_providers.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/quests/world_quest_parameters.h"
#include "rules/units/unit_config_registry.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_location_state.h"

// The quests that count what the player does in a location.
namespace Orvane::Client::QuestProgress {

// What the tier rule of a location quest reads.
struct LocationTierInputs {
    Ref<State::PlayerLocationState> playerLocation;
    Ref<Model::IReputationRestrictionsProvider> restrictions;
    Ref<Rules::GlobalMapProvider> globalMap;

    Core::LocationId CurrentLocation() const { return playerLocation->CurrentLocationId; }
    bool IsInLocations(const std::vector<Core::LocationId>& locations) const {
        return Rules::IsEmptyOrContains(locations, CurrentLocation());
    }
    bool IsTierSuitable(const std::vector<int>& tiers) const;
};

class KillUnitQuestProgressController final : public QuestProgressControllerBase<Rules::KillUnitQuestParameters> {
public:
    KillUnitQuestProgressController(Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
                                    Ref<State::PlayerLocationState> playerLocation,
                                    Ref<Model::IReputationRestrictionsProvider> restrictions,
                                    Ref<Rules::GlobalMapProvider> globalMap, Ref<Rules::UnitConfigRegistry> units,
                                    Ref<State::PlayerInventoryState> inventory);

private:
    void OnUnitDead(const LifeCycle::UnitDeadEvent& event);

    LocationTierInputs location;
    Ref<Rules::UnitConfigRegistry> units;
    Ref<State::PlayerInventoryState> inventory;

    ORVANE_HANDLERS(OnUnitDead)
};

class MineQuestProgressController final : public QuestProgressControllerBase<Rules::MineQuestParameters> {
public:
    MineQuestProgressController(Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
                                Ref<State::PlayerLocationState> playerLocation,
                                Ref<Model::IReputationRestrictionsProvider> restrictions,
                                Ref<Rules::GlobalMapProvider> globalMap);

private:
    void OnMineInteracted(const Model::MineContainerInteracted& event);

    LocationTierInputs location;

    ORVANE_HANDLERS(OnMineInteracted)
};

// Counts a scene that finished loading in one of its locations, and the location the player stands in when the quest
// first counts.
class VisitLocationQuestProgressController final
    : public QuestProgressControllerBase<Rules::VisitLocationQuestParameters> {
public:
    VisitLocationQuestProgressController(Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
                                         Ref<State::PlayerLocationState> playerLocation);

    void CalculateInitialProgress() override { CountIfInLocations(); }

private:
    void OnLoadCompleted(const Model::LoadCompleted&) { CountIfInLocations(); }
    void CountIfInLocations();

    Ref<State::PlayerLocationState> playerLocation;

    ORVANE_HANDLERS(OnLoadCompleted)
};

} // namespace Orvane::Client::QuestProgress
