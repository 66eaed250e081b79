#pragma once

#include "state/items/item.h"

namespace Orvane::Configuration {
struct ItemRegistry;
}

namespace Orvane::Client::LootBoxUtils {

// A sample of at most `maxItemsToShow` of the items for a preview, as varied as it can be: one of each item category in
// turn, the categories in an order drawn from the time of day, each item drawn at random within its category.
State::ItemList GetItemsForPreview(const State::ItemList& items, int maxItemsToShow,
                                   const Configuration::ItemRegistry& itemRegistry);

} // namespace Orvane::Client::LootBoxUtils
