/*
 * Answers questions about the slots of the player's preset and pockets without changing the state.
 */
#include "state/inventory/player_inventory_state.h"

#include "platform/base/collections/list.h"

namespace Orvane::State::inline PlayerInventoryExtension {

Slot GetPresetSlot(const PlayerInventoryState& state, PresetSlot slot) {
    // A slot beyond the end of the list gives a null pointer here, so a missing slot and a vacant
    // one look the same to the caller.
    const Slot* found = TryGetAtIndex(state.Preset.Items, SlotIdOf(slot));
    return found ? *found : std::nullopt;
}

bool HasPresetItem(const PlayerInventoryState& state, PresetSlot slot) {
    return At(state.Preset.Items, SlotIdOf(slot)).has_value();
}

bool HasAnyPresetItems(const PlayerInventoryState& state, PresetSlot lastSlot) {
    // The last slot is included: with PresetSlot::Body, indexes 0 to 3 are looked at.
    for (int index = 0; index <= SlotIdOf(lastSlot); ++index) {
        if (At(state.Preset.Items, index)) {
            return true;
        }
    }
    return false;
}

bool HasAnyItemsInBackpackSlots(const SlotList& pockets) {
    // The minimum keeps the start within the list: with 8 slots it is 8, the end, and the answer
    // is false; with 30 slots, indexes 10 to 29 are searched.
    const int firstBackpackSlot = std::min<int>(PlayerInventoryConfig::PocketSlotsCount, CountOf(pockets));
    return std::any_of(pockets.begin() + firstBackpackSlot, pockets.end(),
                       [](const Slot& slot) { return !IsEmpty(slot); });
}

} // namespace Orvane::State::inline PlayerInventoryExtension
