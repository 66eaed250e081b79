/*
 * Turns the stored player into the values that a battle unit is built from: stat levels and
 * equipment presets. Each method passes the injected states and registries to the rules utilities
 * and keeps no result, so every call computes anew from the state it finds.
 */
#include "battle/client/player/systems/stored_player_reader.h"

#include <vector>

#include "core/ids/ids.h"
#include "rules/items/inventory_utils.h"
#include "rules/stats/player_stats_utils.h"

namespace Orvane::Battle {

Ecs::Buffer<Rules::StatsBufferElement> StoredPlayerReader::ReadStats() const {
    std::vector<Core::StatId> statIds;
    for (const auto& [id, entry] : *statRegistry) {
        statIds.push_back(id);
    }
    const auto stats = Rules::PlayerStatsUtils::GetStatsStates(
        *classStatsState, *inventoryState, classState->CurrentClassId, statIds, *classes, *itemStatsRegistry,
        *itemStatEnchantRegistry, *itemModifierStatRegistry);

    Ecs::Buffer<Rules::StatsBufferElement> levels;
    // At is asked only for ids that went into GetStatsStates above.
    for (const Core::StatId id : statIds) {
        levels.Add({id.Value, stats.At(id).TotalLevel()});
    }
    return levels;
}

Rules::WeaponPreset StoredPlayerReader::ReadWeapons() const {
    return Rules::InventoryUtils::GetWeaponPreset(*inventoryState, *itemRegistry, *itemModifierElementalRegistry);
}

Rules::ArmorPreset StoredPlayerReader::ReadArmor() const {
    // GetPreset takes an armor set besides the inventory; here it is the one registered under
    // NakedSetId, whatever the current class is.
    return Rules::InventoryUtils::GetPreset(*inventoryState, armorSets->Get(Rules::ArmorSetUtility::NakedSetId),
                                            *itemRegistry);
}

Rules::BackpackPreset StoredPlayerReader::ReadBackpack() const {
    return Rules::InventoryUtils::GetBackpackPreset(*inventoryState, *presentationState, *itemRegistry);
}

Rules::AccessoryPreset StoredPlayerReader::ReadAccessories() const {
    return Rules::InventoryUtils::GetAccessoryPreset(*inventoryState);
}

} // namespace Orvane::Battle
