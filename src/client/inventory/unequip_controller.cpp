/*
 * Takes off preset items that the player's class doesn't allow. The check runs once at Init and
 * again on each change of the class state, and both paths lead through GetLockedSlots to a single
 * unequip call. It listens to the class state alone, so a change of the preset by itself doesn't
 * start it.
 */
#include "client/inventory/unequip_controller.h"

#include "platform/base/collections/list.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/craft.h"
#include "rules/items/armor_registry.h"
#include "rules/items/inventory_utils.h"
#include "state/classes/player_class_state.h"

namespace Orvane::Client::Inventory {

void UnequipController::Init() {
    UnequipItemsFromLockedSlots(*playerClassState);
}

void UnequipController::OnPlayerInventoryStateChanged(const StateChanged<State::PlayerClassState>& change) {
    UnequipItemsFromLockedSlots(*change.State);
}

void UnequipController::UnequipItemsFromLockedSlots(const State::PlayerClassState& state) {
    const std::vector<int> locked = GetLockedSlots(state);
    // With nothing out of place the unequip operation isn't called at all.
    if (!locked.empty()) {
        Rules::CraftOperations::UnequipItemsFromPreset(*playerItems, locked);
    }
}

// Worked out afresh each time, so that only what is out of place now comes off. A player who has not chosen a class
// yet has no slots to lose.
std::vector<int> UnequipController::GetLockedSlots(const State::PlayerClassState& state) const {
    if (!classConfigRegistry->ContainsKey(state.CurrentClassId)) {
        return {};
    }
    const std::vector<State::PresetSlot> open = Rules::ClassUtils::GetAvailablePresetSlots(state, *classConfigRegistry);
    const State::SlotList& preset = Rules::GetPresetItems(*playerItems);
    std::vector<int> locked;
    for (std::size_t index = 0; index < preset.size(); ++index) {
        const State::Slot& item = preset[index];
        if (!item) {
            continue;
        }
        // The position in the preset list is taken as the PresetSlot value, so the list's order
        // has to match that enum.
        const auto slot = static_cast<State::PresetSlot>(index);
        const bool isOpen = Contains(open, slot);
        // An open slot isn't enough, since the item must suit it too. If only slot 2 holds an item
        // the class can't wear there, the result is {2}.
        if (!isOpen || !Rules::InventoryUtils::IsSuitableSlotForPreset(slot, item->Id, *itemRegistry, *armorRegistry)) {
            locked.push_back(static_cast<int>(index));
        }
    }
    return locked;
}

} // namespace Orvane::Client::Inventory
