#pragma once

#include "core/container/data.h"
#include "state/equipment/equipments_state.h"

namespace Orvane::Model {

// Defined in a station's group: its stored state, read live. Reading a station that has no entry throws.
class EquipmentStateProvider final : public Data {
public:
    EquipmentStateProvider(Ref<State::EquipmentsState> equipments, int containerId)
        : equipments(std::move(equipments)), containerId(containerId) {}

    int ContainerId() const { return containerId; }
    Core::ItemId EquipmentId() const { return Get().EquipmentId; }
    std::uint8_t Tier() const { return Get().Tier; }
    bool IsRepaired() const { return Get().IsRepaired; }
    bool IsRestricted() const { return Get().IsRestricted; }
    DateTime EndCooldownTime() const { return Get().EndCooldownTime; }
    const std::optional<State::EquipmentCraftState>& CraftState() const { return Get().EquipmentCraft; }

private:
    const State::EquipmentState& Get() const { return equipments->Equipments.At(containerId); }

    Ref<State::EquipmentsState> equipments;
    int containerId = 0;
};

} // namespace Orvane::Model
