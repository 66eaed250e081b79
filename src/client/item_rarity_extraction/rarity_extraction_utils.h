#pragma once

#include "configuration/core/item_registry.h"
#include "rules/containers/target_item.h"
#include "rules/declarations.h"
#include "ui/core/equatable_list.h"

namespace Orvane::Rules {
class IItemComparer;
}

// Which of the player's items can give up their rarity, as the extraction and reroll screens list them.
namespace Orvane::Client::RarityExtractionUtils {

// No type stands for weapons and armour alike.
bool IsItemTypeCorrect(Configuration::ItemType itemType, const Configuration::ItemEntry& entry);
// Above common, and whole.
bool IsSuitableItem(const State::Item& item, const Configuration::ItemRegistry& itemRegistry);

// From every container, locked and worn ones too, once for each slot; stacks and worn first, then by the order of
// items. The list carries the revision of the player's items.
UI::EquatableList<Rules::TargetItem> GetSuitableForExtractionItems(Rules::IPlayerItems& playerItems,
                                                                   const Configuration::ItemRegistry& itemRegistry,
                                                                   const Rules::IItemComparer& comparer,
                                                                   Configuration::ItemType selectedType);

} // namespace Orvane::Client::RarityExtractionUtils
