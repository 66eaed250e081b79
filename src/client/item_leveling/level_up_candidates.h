#pragma once

#include "configuration/core/item_registry.h"
#include "rules/containers/target_item.h"
#include "rules/declarations.h"
#include "ui/core/equatable_list.h"

namespace Orvane::Rules {
class IItemComparer;
struct ItemDonationRegistry;
struct ItemLevelingRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::ItemLevelingUtils {

// An item that can be leveled or donated.
bool IsUpgradeItem(Core::ItemId id, const Rules::ItemLevelingRegistry& leveling,
                   const Rules::ItemDonationRegistry& donations);
// Present and not broken.
bool IsSuitableItem(const State::Slot& item, const Configuration::ItemRegistry& items);

// The player's items of that type slot by slot, and the resources as stacks; stacks first, then what is worn, then by
// the order of items. It changes exactly when the player's items do.
UI::EquatableList<Rules::TargetItem>
GetLevelUpItems(Rules::IPlayerItems& playerItems, const Configuration::ItemRegistry& items,
                const Rules::IItemComparer& comparer, const Rules::ItemLevelingRegistry& leveling,
                const Rules::ItemDonationRegistry& donations, Configuration::ItemType type);

// The weapon that the tutorial of the level upgrade raises: of the candidates, the one in the hand that the class
// fights with, which the step's "yours" means, and where that hand holds none, the first that is not a stack; none
// without such a candidate. A ranger also carries a sword as its spare weapon, which the candidates' order puts first.
const Rules::TargetItem* WeaponToRaiseFirst(const UI::EquatableList<Rules::TargetItem>& candidates);

} // namespace Orvane::Client::ItemLevelingUtils
