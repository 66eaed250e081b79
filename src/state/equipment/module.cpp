/*
 * Adds the equipment types to a module, each under a GUID string of its own. The two states are
 * each followed by the events whose ApplyTo changes them. The GUIDs are literals, not derived from
 * the type names, so renaming a type leaves its GUID as it is.
 */
#include "state/equipment/module.h"

#include "platform/base/types/registry.h"
#include "state/equipment/equipments_customization_state.h"
#include "state/equipment/equipments_state.h"

namespace Orvane::State {

void RegisterEquipmentStateTypes(Module& module) {
    module.Add<EquipmentsState>("DE1F3C3C-2247-4B23-8A1D-B3724CAED02E");
    module.Add<EquipmentCreatedEvent>("8FF58C58-AC11-4535-BF11-0DE96A9BDAE1");
    module.Add<EquipmentRepairedEvent>("EC426B98-A824-4778-8510-2AD883588334");
    module.Add<EquipmentRestrictionChangedEvent>("4169B52B-FF69-462C-83B5-BAB1A5D52C34");
    module.Add<EquipmentTierChangedEvent>("0F440A34-0802-405A-8392-406CD70F7F5B");
    module.Add<EquipmentCooldownChangedEvent>("66205EE3-13E2-4CE6-A4CE-C75833207E6A");
    module.Add<EquipmentContainerStateChangedEvent>("96F066F6-6686-410C-A6D4-70D0B3AD5B7E");
    module.Add<EquipmentCraftChangedEvent>("2799DE00-6B72-410D-A3AB-3C88C68F4FEF");
    module.Add<EquipmentCraftEndTimeChangedEvent>("D5697271-BEBD-4341-B246-39A72C926FD7");
    module.Add<EquipmentCraftCollectedCountChangedEvent>("9B79FEEC-2D3D-452D-A67E-9077B1B3CB9C");
    // Names and icons are a separate state with separate events, so a change to them does not
    // touch EquipmentsState.
    module.Add<EquipmentsCustomizationState>("F5942545-0284-4B8E-AB54-DF3005A5E647");
    module.Add<EquipmentCustomizationIconChangedEvent>("2B63B5F1-0669-40FC-BF38-0805D5ECF981");
    module.Add<EquipmentCustomizationNameChangedEvent>("38248D85-C54E-46C4-B36A-CAABAF32A211");
}

} // namespace Orvane::State
