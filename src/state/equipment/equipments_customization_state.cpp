#include "state/equipment/equipments_customization_state.h"

namespace Orvane::State {

// Writes one field of a station's entry per event, so changing the icon keeps the name and the
// other way round.
void EquipmentCustomizationIconChangedEvent::ApplyTo(EquipmentsCustomizationState& state) const {
    state.EquipmentsCustomization[EquipmentId].IconId = IconId;
}

void EquipmentCustomizationNameChangedEvent::ApplyTo(EquipmentsCustomizationState& state) const {
    state.EquipmentsCustomization[EquipmentId].Name = Name;
}

} // namespace Orvane::State
