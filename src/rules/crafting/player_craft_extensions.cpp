/*
 * Routes items through the shared routing code and reduces its result to the overflow list and a
 * yes or no.
 */
#include "rules/crafting/player_craft_extensions.h"

#include "rules/items/player_items_transfers.h"

namespace Orvane::Rules::PlayerCraftExtensions {

bool TryRouteToInventoryOrStorage(IPlayerContainers& router, const State::ItemList& items,
                                  State::ItemList& notAddedItems, int labelId, const std::string& label,
                                  const std::string& iconGuid) {
    RouteResult result = RouteToInventoryOrStorage(router, items, labelId, label, iconGuid);
    // Replaces whatever the caller's list held, so leftovers of an earlier call cannot affect the
    // answer.
    notAddedItems = std::move(result.SentToStorage);
    return notAddedItems.empty();
}

} // namespace Orvane::Rules::PlayerCraftExtensions
