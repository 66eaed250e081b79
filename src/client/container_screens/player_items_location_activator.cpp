/*
 * Stores the location's container contexts in the player's items when Activate runs. Construction
 * only keeps the two references, so Location is left as it was until then.
 */
#include "client/container_screens/player_items_location_activator.h"

#include "rules/containers/store_container_update_context.h"
#include "services/player_items/player_items.h"

namespace Orvane::Client::ContainerScreens {

PlayerItemsLocationActivator::PlayerItemsLocationActivator(Ref<Rules::ILocationContainerUpdateContexts> contexts,
                                                           Ref<Services::PlayerItems> playerItems)
    : contexts(std::move(contexts)), playerItems(std::move(playerItems)) {}

void PlayerItemsLocationActivator::Activate() {
    playerItems->Location = contexts;
}

} // namespace Orvane::Client::ContainerScreens
