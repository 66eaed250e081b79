/*
 * Gives derived components the stored player as ready battle values, so that they need not know
 * which state or registry a value comes from. They reach the world and the class state directly,
 * while the other states and registries are private and serve the Read methods. Nothing here
 * watches for changes: a derived component decides when to read again.
 */
#pragma once

#include "battle/core/world/ecs_world.h"
#include "configuration/core/item_registry.h"
#include "core/container/object_component.h"
#include "platform/ecs/buffer.h"
#include "platform/ecs/component.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/weapon_preset.h"
#include "rules/classes/class_config_registry.h"
#include "rules/items/armor_set_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/stats/stat_levels.h"
#include "rules/stats/stat_registry.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_presentation_state.h"

namespace Orvane::Battle {

// The base of the components that build the local player's unit, or keep it up to date, from the stored player.
class StoredPlayerReader : public ObjectComponent {
protected:
    // The total level of every stat in the current class, in the order of the registry.
    Ecs::Buffer<Rules::StatsBufferElement> ReadStats() const;
    // Built from the inventory with the item and elemental modifier registries; the current class
    // is not an input.
    Rules::WeaponPreset ReadWeapons() const;
    Rules::ArmorPreset ReadArmor() const;
    // The one reader that also depends on presentationState, so a change there can matter to the
    // backpack even when the inventory stays the same.
    Rules::BackpackPreset ReadBackpack() const;
    // Needs the inventory alone, no registry.
    Rules::AccessoryPreset ReadAccessories() const;

    Need<EcsWorld> world;
    Need<State::PlayerClassState> classState;

private:
    // Read only by ReadStats, together with the class id from classState.
    Need<State::PlayerClassStatsState> classStatsState;
    Need<State::PlayerInventoryState> inventoryState;
    Need<State::PlayerPresentationState> presentationState;
    Need<Rules::ClassConfigRegistry> classes;
    Need<Rules::StatRegistry> statRegistry;
    Need<Rules::ItemStatsRegistry> itemStatsRegistry;
    Need<Rules::ItemStatEnchantRegistry> itemStatEnchantRegistry;
    Need<Rules::ItemModifierStatRegistry> itemModifierStatRegistry;
    Need<Rules::ItemModifierElementalRegistry> itemModifierElementalRegistry;
    Need<Rules::ArmorSetRegistry> armorSets;
    Need<Configuration::ItemRegistry> itemRegistry;

    // Names each Need member of the class, the protected ones included; keep the list in step with
    // the declarations.
    ORVANE_FIELDS(world, classState, classStatsState, inventoryState, presentationState, classes, statRegistry,
                  itemStatsRegistry, itemStatEnchantRegistry, itemModifierStatRegistry, itemModifierElementalRegistry,
                  armorSets, itemRegistry)
};

} // namespace Orvane::Battle
