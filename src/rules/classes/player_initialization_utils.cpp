/*
 * Gives a new player a class and the items that come with it. The class step and the inventory
 * step are separate calls, and both write to the store by dispatching events. The slot lists for
 * pockets and preset are built from the class configuration by helpers that never touch the store,
 * so they can be used without one.
 */
#include "rules/classes/player_initialization_utils.h"

#include "core/store/store.h"
#include "rules/battle/weapon_preset.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/items/armor_set_registry.h"
#include "state/classes/player_class_state.h"
#include "state/containers/container_extensions.h"
#include "state/containers/container_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/preset_slot.h"

namespace Orvane::Rules::PlayerInitializationUtils {

// A null state and a current class id of 0 both count as not initialized.
bool IsInitialized(const State::PlayerClassState* state) {
    return state && state->CurrentClassId.Value != 0;
}

// The class is made current first and opened second, so whatever reacts to the opening already
// finds the selection dispatched.
void InitializePlayerClass(IStore& store, Core::ClassId classId, const ClassConfigRegistry& classes) {
    store.Dispatch(State::PlayerClassChangedEvent{.ClassId = classId});
    ClassUtils::OpenPlayerClass(store, classId, classes);
}

void InitializePlayerStartInventory(IStore& store, Core::ClassId classId, const ArmorSetRegistry& armorSets,
                                    const ClassConfigRegistry& classes) {
    // Both configuration entries are looked up before the first event, so the two dispatches work
    // from the same class entry. The pockets come before the preset.
    const ArmorSetEntry& defaultSet = armorSets.Get(ArmorSetUtility::NakedSetId);
    const ClassEntry& classEntry = classes.Get(classId);
    store.Dispatch(State::PlayerPocketsStateChangedEvent{
        .ContainerEvent = State::ContainerCreatedEvent{.Items = CreatePockets(classEntry)}});
    store.Dispatch(State::PlayerPresetStateChangedEvent{
        .ContainerEvent = State::ContainerCreatedEvent{.Items = CreatePreset(classEntry.StartPreset, defaultSet)}});
}

State::SlotList CreatePockets(const ClassEntry& classEntry) {
    State::SlotList slots = CreateEmptySlots(State::PlayerInventoryConfig::TotalSlotsCount);
    // Taking the smaller size keeps the copy inside both lists. With 10 slots and 4 start items,
    // slots 0 to 3 are filled and the rest stay empty; with 12 items only the first 10 are copied.
    const std::size_t count = std::min(slots.size(), classEntry.StartInventory.size());
    for (std::size_t index = 0; index < count; ++index) {
        slots[index] = classEntry.StartInventory[index];
    }
    return slots;
}

State::SlotList CreatePreset(const StartPresetConfiguration& startPreset, const ArmorSetEntry& defaultSet) {
    const Core::ItemId emptyHands(WeaponIdUtils::EmptyHandsWeaponId);
    // The order helmet, boots, pants, body must match the first four elements of
    // StartPresetConfiguration::Enumerate, because the pieces are picked by position.
    const std::array<Core::ItemId, 4> nakedPieces{Core::ItemId(defaultSet.Helmet), Core::ItemId(defaultSet.Boots),
                                                  Core::ItemId(defaultSet.Pants), Core::ItemId(defaultSet.Body)};
    State::SlotList slots;
    int position = 0;
    for (const ItemSlot& slot : startPreset.Enumerate()) {
        // The marker is the id that stands for nothing worn in this slot. Positions 0 to 3 compare
        // with a naked piece, 4 and 5 with empty hands, and 6 to 14 keep the default id. Position
        // 1, for example, is the boots and gets the naked boots.
        Core::ItemId marker;
        if (position < 4) {
            marker = nakedPieces[position];
        } else if (position < 6) {
            marker = emptyHands;
        }
        // A slot is pushed even when it turns out empty, so an index in the result stays equal to
        // the index in the preset.
        slots.push_back(ArmorSetUtility::GetItem(slot.Id, slot.Rank, slot.Rarity, marker, slot.Modifiers));
        ++position;
    }
    return slots;
}

State::SlotList CreateEmptySlots(int capacity) {
    State::SlotList slots;
    State::Fill(slots, capacity);
    return slots;
}

} // namespace Orvane::Rules::PlayerInitializationUtils
