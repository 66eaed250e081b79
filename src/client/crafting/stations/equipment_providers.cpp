/*
 * Looks up a station's configuration once and tracks whether its marker needs redrawing. Init
 * takes the first reading of the repaired flag, which later events are compared with.
 */
#include "client/crafting/stations/equipment_providers.h"

#include "rules/client_core/equipment_utils.h"
#include "state/quests/quests_state.h"

namespace Orvane::Client::Crafting {

void EquipmentConfigProvider::Init() {
    config = registry->TryGet(equipmentId);
}

void EquipmentTargetMarkerProvider::Init() {
    isRepaired = ReadRepaired();
}

void EquipmentTargetMarkerProvider::OnDestroyed() {
    isDestroyed = true;
    AutoDefineComponent::OnDestroyed();
}

bool EquipmentTargetMarkerProvider::ReadRepaired() const {
    return Rules::EquipmentUtils::IsRepaired(*equipmentsState, interactableObjectId->Value());
}

void EquipmentTargetMarkerProvider::OnEquipmentsChanged(const StateChanged<State::EquipmentsState>&) {
    // The event may concern another station, so only a changed flag marks this one dirty.
    if (const bool repaired = ReadRepaired(); repaired != isRepaired) {
        isRepaired = repaired;
        isDirty = true;
    }
}

} // namespace Orvane::Client::Crafting
