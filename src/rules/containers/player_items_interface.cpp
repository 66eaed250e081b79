/*
 * Forwards a payment to the shared spending code, passing one object twice because IPlayerItems is
 * both the containers and the item index.
 */
#include "rules/containers/player_items_interface.h"

#include "rules/items/player_items_transfers.h"

namespace Orvane::Rules {

void PlayerItemsExtensions::SpendItems(IPlayerItems& playerItems, std::span<const Configuration::ItemPrice> prices,
                                       std::uint32_t iterations) {
    PlayerItemsSpendExtensions::SpendItems(playerItems, playerItems, prices, iterations);
}

} // namespace Orvane::Rules
