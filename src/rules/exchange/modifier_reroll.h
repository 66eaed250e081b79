#pragma once

#include "rules/exchange/config/price_table_registries.h"
#include "rules/exchange/exchange_results.h"
#include "rules/items/item_modifier_service.h"
#include "rules/items/player_items_transfers.h"

// A reroll opens one modifier slot of an item for a new choice, which the player makes afterwards. From then on only
// that slot can be rerolled.
namespace Orvane::Rules::RerollModifierOperations {

// InvalidArguments for another slot than the opened one, and for one that no item has.
RerollResult RerollItemModifier(IStore& store, State::SlotReference reference, std::uint8_t modifierIndex,
                                IPlayerContainers& containers, IPlayerItemIndex& index,
                                IItemModifierService& modifierService, const RerollModifierRegistry& registry,
                                const Configuration::ItemRegistry& itemRegistry);

// All zero for an item that cannot be rerolled.
RerollConfig GetConfig(const RerollModifierEntry& configs, const State::Item& item,
                       const Configuration::ItemRegistry& itemRegistry);

// Without checks or payment.
RerollResult PerformReroll(State::SlotReference reference, std::uint8_t modifierIndex, IPlayerContainers& containers,
                           IItemModifierService& modifierService, State::Item item,
                           const RerollModifierEntry& rerollConfigs);

} // namespace Orvane::Rules::RerollModifierOperations
