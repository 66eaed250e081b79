/*
 * Applies the station events to the entry under their ContainerId. Creation makes the entry if it
 * is missing; the other events look it up and do nothing without one. The craft events work on an
 * optional batch inside the station, which CalculateCraftData reads for progress.
 */
#include "state/equipment/equipments_state.h"

#include "platform/base/text/format.h"

namespace Orvane::State {

// Some labels differ from the fields: UnlockTime prints EndCooldownTime, and IsLocked prints
// IsRestricted. The container and the craft are left out.
std::string EquipmentState::ToString() const {
    return FormatText("{0}: ItemId: {1}, IsRepaired: {2}, Tier: {3}, UnlockTime: {4}, IsLocked: {5}, LockReason: {6}",
                      "EquipmentState", EquipmentId, IsRepaired, Tier, EndCooldownTime, IsRestricted, RestrictionKeyId);
}

void EquipmentCreatedEvent::ApplyTo(EquipmentsState& state) const {
    EquipmentState& station = state.Equipments[ContainerId];
    station.EquipmentId = EquipmentId;
    station.IsRepaired = IsRepaired;
    station.Tier = Tier;
    // Creating a station again also ends its cooldown.
    station.EndCooldownTime = {};
}

void EquipmentRepairedEvent::ApplyTo(EquipmentsState& state) const {
    if (EquipmentState* station = state.Equipments.Find(ContainerId)) {
        station->IsRepaired = true;
    }
}

void EquipmentRestrictionChangedEvent::ApplyTo(EquipmentsState& state) const {
    if (EquipmentState* station = state.Equipments.Find(ContainerId)) {
        station->IsRestricted = IsRestricted;
        station->RestrictionKeyId = RestrictionKeyId;
    }
}

void EquipmentTierChangedEvent::ApplyTo(EquipmentsState& state) const {
    if (EquipmentState* station = state.Equipments.Find(ContainerId)) {
        station->Tier = Tier;
    }
}

void EquipmentCooldownChangedEvent::ApplyTo(EquipmentsState& state) const {
    if (EquipmentState* station = state.Equipments.Find(ContainerId)) {
        station->EndCooldownTime = EndCooldownTime;
    }
}

void EquipmentContainerStateChangedEvent::ApplyTo(EquipmentsState& state) const {
    if (EquipmentState* station = state.Equipments.Find(ContainerId)) {
        station->Container.Apply(ContainerEvent);
    }
}

void EquipmentCraftChangedEvent::ApplyTo(EquipmentsState& state) const {
    if (EquipmentState* station = state.Equipments.Find(ContainerId)) {
        // An empty CraftState clears the batch, collected or not.
        station->EquipmentCraft = CraftState;
    }
}

void EquipmentCraftEndTimeChangedEvent::ApplyTo(EquipmentsState& state) const {
    if (EquipmentState* station = state.Equipments.Find(ContainerId); station && station->EquipmentCraft) {
        // StartTime stays, so the slots change length: 3 crafts cut from 90 s to 60 s take 20 s
        // each, not 30.
        station->EquipmentCraft->EndTime = EndTime;
    }
}

void EquipmentCraftCollectedCountChangedEvent::ApplyTo(EquipmentsState& state) const {
    if (EquipmentState* station = state.Equipments.Find(ContainerId); station && station->EquipmentCraft) {
        // This must be a reference to the optional, or the reset below would clear only a copy.
        std::optional<EquipmentCraftState>& craft = station->EquipmentCraft;
        craft->CollectedCrafts += Delta;
        // A Delta past the total clears the batch too: 3 of 5 collected plus 4 gives 7.
        if (craft->CollectedCrafts >= craft->TotalCrafts) {
            craft.reset();
        }
    }
}

} // namespace Orvane::State
