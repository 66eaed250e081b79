#include "client/quest_progress/location_quest_controllers.h"

#include "model/quests/quest_location_tiers.h"
#include "rules/quests/quest_logic_utils.h"

namespace Orvane::Client::QuestProgress {
namespace {

// The weapon the player holds: the id of the item in the weapon slot of the worn preset, 0 with empty hands.
Core::WeaponId GetWornWeapon(const State::PlayerInventoryState& inventory) {
    const State::Slot slot = State::GetPresetSlot(inventory, State::PresetSlot::Weapon);
    if (!slot || State::IsEmpty(slot)) {
        return {};
    }
    return Core::WeaponId(slot->Id.Value);
}

} // namespace

bool LocationTierInputs::IsTierSuitable(const std::vector<int>& tiers) const {
    return Model::QuestLogicUtils::IsLocationTierSuitable(tiers, CurrentLocation(), *restrictions, *globalMap);
}

KillUnitQuestProgressController::KillUnitQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<State::PlayerLocationState> playerLocation, Ref<Model::IReputationRestrictionsProvider> restrictions,
    Ref<Rules::GlobalMapProvider> globalMap, Ref<Rules::UnitConfigRegistry> units,
    Ref<State::PlayerInventoryState> inventory)
    : QuestProgressControllerBase(std::move(questService), std::move(questsState)),
      location{std::move(playerLocation), std::move(restrictions), std::move(globalMap)},
      units(std::move(units)),
      inventory(std::move(inventory)) {}

void KillUnitQuestProgressController::OnUnitDead(const LifeCycle::UnitDeadEvent& event) {
    if (!event.WasDamagedByPlayerTeam || !location.IsInLocations(QuestParameters.Locations) ||
        !location.IsTierSuitable(QuestParameters.LocationTiers)) {
        return;
    }
    if (!Rules::QuestLogicUtils::IsUnitSuitable(event.UnitId, QuestParameters.Units, QuestParameters.UnitTypes,
                                                *units)) {
        return;
    }
    if (!Rules::IsEmptyOrContains(QuestParameters.Weapons, GetWornWeapon(*inventory))) {
        return;
    }
    AddProgress(1);
}

MineQuestProgressController::MineQuestProgressController(Ref<Services::IQuestService> questService,
                                                         Ref<State::QuestsState> questsState,
                                                         Ref<State::PlayerLocationState> playerLocation,
                                                         Ref<Model::IReputationRestrictionsProvider> restrictions,
                                                         Ref<Rules::GlobalMapProvider> globalMap)
    : QuestProgressControllerBase(std::move(questService), std::move(questsState)),
      location{std::move(playerLocation), std::move(restrictions), std::move(globalMap)} {}

void MineQuestProgressController::OnMineInteracted(const Model::MineContainerInteracted& event) {
    if (location.IsInLocations(QuestParameters.Locations) &&
        Rules::IsEmptyOrContains(QuestParameters.Generators, event.GeneratorId) &&
        location.IsTierSuitable(QuestParameters.LocationTiers)) {
        AddProgress(1);
    }
}

VisitLocationQuestProgressController::VisitLocationQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<State::PlayerLocationState> playerLocation)
    : QuestProgressControllerBase(std::move(questService), std::move(questsState)),
      playerLocation(std::move(playerLocation)) {}

void VisitLocationQuestProgressController::CountIfInLocations() {
    if (Rules::IsEmptyOrContains(QuestParameters.Locations, playerLocation->CurrentLocationId)) {
        AddProgress(1);
    }
}

} // namespace Orvane::Client::QuestProgress
