/*
 * Opens the player's pockets and preset to container changes, through one context for each that
 * works on a copy of the items. PlayerInventoryUpdateContexts keeps both contexts and replaces one
 * only when the slot count it was built for has changed with the backpack or the belt. Each
 * request resets the copy from the state and returns the kept context. A second request therefore
 * drops changes that the first caller has not dispatched, even if that caller still holds the
 * context.
 */
#include "rules/containers/inventory_update_contexts.h"

#include "core/store/store.h"
#include "platform/base/collections/list.h"
#include "rules/classes/class_config_registry.h"
#include "rules/items/inventory_utils.h"
#include "state/classes/player_class_state.h"

namespace Orvane::Rules {

using Configuration::ItemRegistry;
using State::PlayerInventoryState;

class InventoryPocketContainerUpdateContext final : public StoreContainerUpdateContext {
public:
    // Does not fill the working copy itself; GetPocketsUpdateContext resets the context before
    // handing it out.
    InventoryPocketContainerUpdateContext(Ref<IStore> store, Ref<PlayerInventoryState> inventory,
                                          Ref<ItemRegistry> items, std::uint16_t maxSlots)
        : StoreContainerUpdateContext(std::move(store)),
          inventory(std::move(inventory)),
          items(std::move(items)),
          maxSlots(maxSlots) {}

    std::uint16_t MaxSlots() const override { return maxSlots; }
    void ResetTemporaryContainer() override { CopyFrom(inventory->Pockets.Items); }

    std::uint32_t GetSlotCapacity(std::uint16_t slotId, Core::ItemId itemId) const override {
        // Slots count from 0, so with maxSlots 6 the last usable one is 5 and slot 6 holds
        // nothing. The test comes before the item lookup.
        if (slotId >= maxSlots) {
            return 0;
        }
        const Configuration::ItemEntry& entry = items->Get(itemId);
        // A capacity of 0 is how an item that does not belong in pockets is refused.
        return InventoryUtils::IsItemSuitableForPockets(entry) ? entry.StackSize : 0;
    }

private:
    StoreEvent CreateStoreEvent(const State::AnyContainerEvent& event) const override {
        return State::PlayerPocketsStateChangedEvent{.ContainerEvent = event};
    }

    Ref<PlayerInventoryState> inventory;
    Ref<ItemRegistry> items;
    std::uint16_t maxSlots;
};

class InventoryPresetContainerUpdateContext final : public StoreContainerUpdateContext {
public:
    InventoryPresetContainerUpdateContext(Ref<IStore> store, Ref<PlayerInventoryState> inventory,
                                          Ref<State::PlayerClassState> classState, Ref<ItemRegistry> items,
                                          Ref<ArmorRegistry> armors, Ref<ClassConfigRegistry> classes, int beltSlots)
        : StoreContainerUpdateContext(std::move(store)),
          AvailableBeltSlotsCount(beltSlots),
          inventory(std::move(inventory)),
          classState(std::move(classState)),
          items(std::move(items)),
          armors(std::move(armors)),
          classes(std::move(classes)) {}

    // Fixed, whatever the belt: belt slots that are not available still exist, and GetSlotCapacity
    // closes them by returning 0.
    std::uint16_t MaxSlots() const override { return State::PlayerInventoryConfig::PresetSlotsCount; }
    void ResetTemporaryContainer() override { CopyFrom(inventory->Preset.Items); }

    std::uint32_t GetSlotCapacity(std::uint16_t slotId, Core::ItemId itemId) const override {
        const auto slot = static_cast<State::PresetSlot>(slotId);
        // The range test has to stay first. It keeps a number outside the preset away from the
        // slot checks and from the At call below.
        if (slotId >= MaxSlots() ||
            !InventoryUtils::IsPresetSlotAvailable(slot, AvailableBeltSlotsCount, *classState, *classes) ||
            !InventoryUtils::IsSuitableSlotForPreset(slot, itemId, *items, *armors)) {
            return 0;
        }
        const State::Slot& resident = At(workingCopy, slotId);
        // An occupied slot keeps the limit of the item in it, and only an empty one takes that of
        // the incoming item. If the resident stacks to 20 and the newcomer to 5, the answer is 20;
        // for an empty slot it is 5. The resident is read from the working copy, so earlier moves
        // in this context count.
        return items->Get(IsEmpty(resident) ? itemId : resident->Id).StackSize;
    }

    // Fixed for the life of the context and public so that GetPresetUpdateContext can compare it
    // with the present belt.
    const int AvailableBeltSlotsCount;

private:
    StoreEvent CreateStoreEvent(const State::AnyContainerEvent& event) const override {
        return State::PlayerPresetStateChangedEvent{.ContainerEvent = event};
    }

    Ref<PlayerInventoryState> inventory;
    Ref<State::PlayerClassState> classState;
    Ref<ItemRegistry> items;
    Ref<ArmorRegistry> armors;
    Ref<ClassConfigRegistry> classes;
};

namespace {

// Shared by backpack and belt, whose registries have their own id types. The value of the item id
// is wrapped in the registry's type, so a piece of gear must have the same id value there as among
// the items.
template <class Registry>
GearCapacity GetCapacity(const State::Slot& gear, const Registry& registry, const ItemRegistry& items) {
    if (IsEmpty(gear)) {
        return {};
    }
    const int nominal = registry.Get(typename Registry::Id(gear->Id.Value)).Capacity;
    // Broken gear keeps its nominal size but gives no slots: a capacity of 8 becomes Effective 0,
    // Nominal 8.
    return {.Effective = InventoryUtils::IsBroken(*gear, items) ? 0 : nominal, .Nominal = nominal};
}

} // namespace

GearCapacity PlayerInventoryExtension::GetBackpackCapacity(const PlayerInventoryState& inventory,
                                                           const BackpackRegistry& backpacks,
                                                           const ItemRegistry& items) {
    return GetCapacity(GetPresetSlot(inventory, State::PresetSlot::Backpack), backpacks, items);
}

GearCapacity PlayerInventoryExtension::GetBeltCapacity(const PlayerInventoryState& inventory, const BeltRegistry& belts,
                                                       const ItemRegistry& items) {
    return GetCapacity(GetPresetSlot(inventory, State::PresetSlot::Belt), belts, items);
}

PlayerInventoryUpdateContexts::PlayerInventoryUpdateContexts(Ref<IStore> store, Ref<PlayerInventoryState> inventory,
                                                             Ref<State::PlayerClassState> classState,
                                                             Ref<ItemRegistry> items, Ref<BeltRegistry> belts,
                                                             Ref<ArmorRegistry> armors, Ref<BackpackRegistry> backpacks,
                                                             Ref<ClassConfigRegistry> classes)
    : store(std::move(store)),
      inventory(std::move(inventory)),
      classState(std::move(classState)),
      items(std::move(items)),
      belts(std::move(belts)),
      armors(std::move(armors)),
      backpacks(std::move(backpacks)),
      classes(std::move(classes)) {}

PlayerInventoryUpdateContexts::~PlayerInventoryUpdateContexts() = default;

Ref<State::IStoreContainerUpdateContext> PlayerInventoryUpdateContexts::GetPocketsUpdateContext() {
    const std::uint16_t slots = GetPocketsAvailableSlots(*inventory);
    // Only a change in the number of slots calls for a new context. Swapping one backpack for
    // another of equal effective capacity keeps the old one.
    if (!pocketsCtx || pocketsCtx->MaxSlots() != slots) {
        pocketsCtx = MakeRef<InventoryPocketContainerUpdateContext>(store, inventory, items, slots);
    }
    // Needed for a kept context, whose copy may be out of date or hold abandoned changes, and for
    // a new one, whose constructor does not fill it.
    pocketsCtx->ResetTemporaryContainer();
    return pocketsCtx;
}

Ref<State::IStoreContainerUpdateContext> PlayerInventoryUpdateContexts::GetPresetUpdateContext() {
    // The effective capacity, so a belt that breaks counts as 0 slots and leads to a new context.
    // A change of class needs none, because the context consults classState in each
    // GetSlotCapacity call.
    const int beltSlots = GetBeltCapacity(*inventory, *belts, *items).Effective;
    if (!presetCtx || presetCtx->AvailableBeltSlotsCount != beltSlots) {
        presetCtx = MakeRef<InventoryPresetContainerUpdateContext>(store, inventory, classState, items, armors, classes,
                                                                   beltSlots);
    }
    presetCtx->ResetTemporaryContainer();
    return presetCtx;
}

// Works on the inventory passed in, not on the member, so it can answer for another state. The sum
// of the base pockets and the backpack's effective capacity is narrowed to 16 bits and has to fit;
// a broken or absent backpack adds no slots of its own.
std::uint16_t PlayerInventoryUpdateContexts::GetPocketsAvailableSlots(const PlayerInventoryState& state) const {
    return static_cast<std::uint16_t>(State::PlayerInventoryConfig::PocketSlotsCount +
                                      GetBackpackCapacity(state, *backpacks, *items).Effective);
}

} // namespace Orvane::Rules
