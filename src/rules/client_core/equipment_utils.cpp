/*
 * Answers lookups about equipment stations from their configuration and the player's state, with a
 * fallback value, null or false when nothing is found.
 */
#include "rules/client_core/equipment_utils.h"

#include "platform/base/collections/list.h"
#include "rules/items/equipment_item_registry.h"
#include "state/equipment/equipments_state.h"

namespace Orvane::Rules::EquipmentUtils {

// The tier is used directly as an index from 0. With three tier configs, tier 2 reads the last one
// and tier 3 gives DefaultEmptyContainerConfig.
Core::ContainerSlotsConfigId GetSlotConfig(const EquipmentItemEntry& entry, int tier) {
    return tier >= CountOf(entry.TierConfigs) ? DefaultEmptyContainerConfig : At(entry.TierConfigs, tier).SlotsConfigId;
}

const StartEquipmentParameters* TryGetStartConfig(const EquipmentConfigEntry& entry, std::int64_t groupId) {
    return FindFirst(entry.StartEquipmentParameters,
                     [&](const StartEquipmentParameters& start) { return start.EquipmentGroupId == groupId; });
}

// A station counts as repaired only if it is recorded in the state and its flag is set.
bool IsRepaired(const State::EquipmentsState& state, int id) {
    const State::EquipmentState* equipment = state.Equipments.Find(id);
    return equipment && equipment->IsRepaired;
}

} // namespace Orvane::Rules::EquipmentUtils
