/*
 * Opens the storage of the player's stations to container changes.
 * EquipmentContainerUpdateContexts resolves a station id to its state, configured entry and slot
 * count, then hands out a context that works on a copy of the station's items. Changes leave that
 * context as store events marked with the station's id, while the code here only reads the state.
 * The methods that list stations first filter for repaired ones of the Container type.
 */
#include "rules/containers/equipment_update_contexts.h"

#include "core/store/store.h"
#include "platform/base/collections/list.h"
#include "platform/base/collections/sort.h"
#include "rules/client_core/equipment_utils.h"
#include "state/containers/container_extensions.h"

namespace Orvane::Rules {
namespace {

class EquipmentContainerUpdateContext final : public StoreContainerUpdateContext {
public:
    EquipmentContainerUpdateContext(Ref<IStore> store, Ref<State::EquipmentsState> state,
                                    Ref<Configuration::ItemRegistry> items, int containerId, std::uint16_t maxSlots)
        : StoreContainerUpdateContext(std::move(store)),
          state(std::move(state)),
          items(std::move(items)),
          containerId(containerId),
          maxSlots(maxSlots) {
        // Fills the working copy at once, so a new context starts from the current items. The call
        // has to come after the member initializers, because it reads state and containerId; the
        // class is final, so it reaches the override below.
        ResetTemporaryContainer();
    }

    std::uint16_t MaxSlots() const override { return maxSlots; }
    void ResetTemporaryContainer() override { CopyFrom(state->Equipments.At(containerId).Container.Items); }

    // The slot number plays no part: the limit depends on the item alone.
    // EquipmentContainerStackSize is separate from the StackSize that pockets and preset use, so
    // one item can stack differently in a station.
    std::uint32_t GetSlotCapacity(std::uint16_t, Core::ItemId itemId) const override {
        return items->Get(itemId).EquipmentContainerStackSize;
    }

private:
    StoreEvent CreateStoreEvent(const State::AnyContainerEvent& event) const override {
        // Stations share this event type, so the id is what tells their changes apart.
        return State::EquipmentContainerStateChangedEvent{.ContainerId = containerId, .ContainerEvent = event};
    }

    Ref<State::EquipmentsState> state;
    Ref<Configuration::ItemRegistry> items;
    int containerId;
    std::uint16_t maxSlots;
};

} // namespace

EquipmentContainerUpdateContexts::EquipmentContainerUpdateContexts(Ref<IStore> store,
                                                                   Ref<Configuration::ItemRegistry> items,
                                                                   Ref<EquipmentItemRegistry> equipmentItems,
                                                                   Ref<EquipmentConfigRegistry> config,
                                                                   Ref<ContainerSlotsConfigRegistry> slotsConfigs,
                                                                   Ref<State::EquipmentsState> state)
    : store(std::move(store)),
      items(std::move(items)),
      equipmentItems(std::move(equipmentItems)),
      config(std::move(config)),
      slotsConfigs(std::move(slotsConfigs)),
      state(std::move(state)) {}

EquipmentContainerUpdateContexts::~EquipmentContainerUpdateContexts() = default;

Ref<State::IStoreContainerUpdateContext> EquipmentContainerUpdateContexts::GetContainerUpdateContext(int containerId) {
    // The slot count follows the station's present tier and is read anew for each request. A
    // context handed out earlier keeps the count it was made with.
    const std::uint16_t slots = slotsConfigs->Get(GetSlotsConfigId(containerId)).SlotsCount;
    return MakeRef<EquipmentContainerUpdateContext>(store, state, items, containerId, slots);
}

const State::SlotList& EquipmentContainerUpdateContexts::GetItems(int containerId) {
    // The list in the state itself, so changes still pending in a context do not show in it.
    return state->Equipments.At(containerId).Container.Items;
}

std::vector<EquipmentContainerInfo> EquipmentContainerUpdateContexts::GetRepairedContainers() const {
    std::vector<EquipmentContainerInfo> containers;
    for (const auto& [id, station] : state->Equipments) {
        if (IsRepairedContainer(station)) {
            containers.push_back({.ContainerId = id, .Index = GetContainerIndex(id)});
        }
    }
    // Unlisted stations have index -1 and so come first, and the stable sort keeps them in the
    // state's order. With a configured order of 7, 3 and stations met as 3, 9, 7, the indexes are
    // 1, -1, 0 and the result is 9, 7, 3.
    StableSortBy(containers, &EquipmentContainerInfo::Index);
    return containers;
}

std::vector<Ref<State::IStoreContainerUpdateContext>> EquipmentContainerUpdateContexts::GetContainerUpdateContexts() {
    std::vector<Ref<State::IStoreContainerUpdateContext>> contexts;
    for (const EquipmentContainerInfo& container : GetRepairedContainers()) {
        contexts.push_back(GetContainerUpdateContext(container.ContainerId));
    }
    return contexts;
}

int EquipmentContainerUpdateContexts::GetContainerIndex(int containerId) const {
    return IndexOf(config->GetSingleton().EquipmentsOrder, containerId);
}

Core::ContainerSlotsConfigId EquipmentContainerUpdateContexts::GetSlotsConfigId(int containerId) const {
    const State::EquipmentState& station = state->Equipments.At(containerId);
    return EquipmentUtils::GetSlotConfig(GetEntry(station), station.Tier);
}

void EquipmentContainerUpdateContexts::GetContainers(
    const std::function<void(int, const State::ContainerState&)>& visit) const {
    for (const auto& [id, station] : state->Equipments) {
        // GetRepairedContainers makes no such test for slots, so it can list a station that is
        // skipped here. The visitor runs inside the loop over Equipments and must not add or
        // remove stations.
        if (State::IsInitialized(station.Container.Items) && IsRepairedContainer(station)) {
            visit(id, station.Container);
        }
    }
}

const EquipmentItemEntry& EquipmentContainerUpdateContexts::GetEntry(const State::EquipmentState& station) const {
    return equipmentItems->Get(EquipmentItemRegistryUtils::GetEquipmentId(station));
}

bool EquipmentContainerUpdateContexts::IsRepairedContainer(const State::EquipmentState& station) const {
    // IsRepaired is tested first, so a station that is not repaired needs no registry lookup.
    return station.IsRepaired && GetEntry(station).Type == EquipmentType::Container;
}

} // namespace Orvane::Rules
