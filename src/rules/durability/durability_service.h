#pragma once

#include "configuration/core/item_registry.h"
#include "rules/battle/durability_config_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "state/inventory/player_inventory_state.h"

namespace Orvane::Rules {

struct DurabilityChangeResult {
    StoreEvents ChangeEvents;
    State::ItemList BrokenItems; // as they were before
};

// What a death costs: a segment of each piece of gear from the helmet to the belt, the element of a weapon that breaks,
// and a share of the supplies in the pockets. A player who wears none of that gear loses nothing.
class DurabilityService final : public virtual Object {
public:
    DurabilityService(Ref<Configuration::ItemRegistry> itemRegistry, const DurabilityConfigRegistry& config,
                      Ref<ItemModifierElementalRegistry> itemModifierElementalRegistry);

    // For the caller to dispatch.
    DurabilityChangeResult GetLoseDurabilityEvents(const State::PlayerInventoryState& inventory) const;

private:
    void LoseSegment(State::PresetSlot slot, const State::Item& item, DurabilityChangeResult& result) const;
    StoreEvents GetLosePartItemsFromInventoryEvents(const State::PlayerInventoryState& inventory) const;

    Ref<Configuration::ItemRegistry> itemRegistry;
    Ref<ItemModifierElementalRegistry> itemModifierElementalRegistry;
    float loseItemCountPercent;
};

} // namespace Orvane::Rules
