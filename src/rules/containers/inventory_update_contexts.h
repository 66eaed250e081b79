#pragma once

#include "configuration/core/item_registry.h"
#include "rules/containers/store_container_update_context.h"
#include "rules/items/capacity_registries.h"
#include "state/inventory/player_inventory_state.h"

namespace Orvane::State {
struct PlayerClassState;
}

namespace Orvane::Rules {

struct ArmorRegistry;
struct ClassConfigRegistry;
class InventoryPocketContainerUpdateContext;
class InventoryPresetContainerUpdateContext;

inline namespace PlayerInventoryExtension {

// The slots that the worn backpack or belt gives.
struct GearCapacity {
    int Effective = 0; // none while it is broken
    int Nominal = 0;

    bool operator==(const GearCapacity&) const = default;
};

GearCapacity GetBackpackCapacity(const State::PlayerInventoryState& inventory, const BackpackRegistry& backpacks,
                                 const Configuration::ItemRegistry& items);
GearCapacity GetBeltCapacity(const State::PlayerInventoryState& inventory, const BeltRegistry& belts,
                             const Configuration::ItemRegistry& items);

} // namespace PlayerInventoryExtension

// There is one context for the pockets and one for the preset, shared by all callers. Each request resets its working
// copy but keeps its recorded events, so ask once and hold it for the whole operation.
class IPlayerInventoryUpdateContexts : public virtual Object {
public:
    virtual Ref<State::IStoreContainerUpdateContext> GetPocketsUpdateContext() = 0;
    virtual Ref<State::IStoreContainerUpdateContext> GetPresetUpdateContext() = 0;
};

class PlayerInventoryUpdateContexts final : public IPlayerInventoryUpdateContexts {
public:
    PlayerInventoryUpdateContexts(Ref<IStore> store, Ref<State::PlayerInventoryState> inventory,
                                  Ref<State::PlayerClassState> classState, Ref<Configuration::ItemRegistry> items,
                                  Ref<BeltRegistry> belts, Ref<ArmorRegistry> armors, Ref<BackpackRegistry> backpacks,
                                  Ref<ClassConfigRegistry> classes);
    ~PlayerInventoryUpdateContexts() override;

    Ref<State::IStoreContainerUpdateContext> GetPocketsUpdateContext() override;
    Ref<State::IStoreContainerUpdateContext> GetPresetUpdateContext() override;

    std::uint16_t GetPocketsAvailableSlots(const State::PlayerInventoryState& state) const;

    const State::SlotList& PocketItems() const { return inventory->Pockets.Items; }
    const State::SlotList& PresetItems() const { return inventory->Preset.Items; }

private:
    Ref<IStore> store;
    Ref<State::PlayerInventoryState> inventory;
    Ref<State::PlayerClassState> classState;
    Ref<Configuration::ItemRegistry> items;
    Ref<BeltRegistry> belts;
    Ref<ArmorRegistry> armors;
    Ref<BackpackRegistry> backpacks;
    Ref<ClassConfigRegistry> classes;
    Ref<InventoryPocketContainerUpdateContext> pocketsCtx;
    Ref<InventoryPresetContainerUpdateContext> presetCtx;
};

} // namespace Orvane::Rules
