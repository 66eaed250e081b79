#pragma once

#include "configuration/core/item_registry.h"
#include "rules/client_core/container_slots_config_registry.h"
#include "rules/client_core/equipment_registries.h"
#include "rules/containers/store_container_update_context.h"
#include "rules/items/equipment_item_registry.h"
#include "state/equipment/equipments_state.h"

namespace Orvane::Rules {

struct EquipmentContainerInfo {
    int ContainerId = 0;
    int Index = 0; // in the configured order; -1 when it is not listed

    bool operator==(const EquipmentContainerInfo&) const = default;
};

// The containers of the player's stations. Every request makes a new context, whose changes are lost unless it is
// dispatched. An id that the player has not met throws KeyNotFoundException.
class EquipmentContainerUpdateContexts final : public IContainerUpdateContexts {
public:
    EquipmentContainerUpdateContexts(Ref<IStore> store, Ref<Configuration::ItemRegistry> items,
                                     Ref<EquipmentItemRegistry> equipmentItems, Ref<EquipmentConfigRegistry> config,
                                     Ref<ContainerSlotsConfigRegistry> slotsConfigs, Ref<State::EquipmentsState> state);
    ~EquipmentContainerUpdateContexts() override;

    Ref<State::IStoreContainerUpdateContext> GetContainerUpdateContext(int containerId) override;
    const State::SlotList& GetItems(int containerId) override;

    // The repaired storage stations in the configured order, after those that are not listed.
    std::vector<EquipmentContainerInfo> GetRepairedContainers() const;
    std::vector<Ref<State::IStoreContainerUpdateContext>> GetContainerUpdateContexts();

    int GetContainerIndex(int containerId) const;
    Core::ContainerSlotsConfigId GetSlotsConfigId(int containerId) const;

    // Visits the repaired storage stations that have slots, in the order the player met them.
    void GetContainers(const std::function<void(int containerId, const State::ContainerState&)>& visit) const;

private:
    const EquipmentItemEntry& GetEntry(const State::EquipmentState& station) const;
    bool IsRepairedContainer(const State::EquipmentState& station) const;

    Ref<IStore> store;
    Ref<Configuration::ItemRegistry> items;
    Ref<EquipmentItemRegistry> equipmentItems;
    Ref<EquipmentConfigRegistry> config;
    Ref<ContainerSlotsConfigRegistry> slotsConfigs;
    Ref<State::EquipmentsState> state;
};

} // namespace Orvane::Rules
