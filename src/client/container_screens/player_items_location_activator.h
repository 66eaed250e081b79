#pragma once

#include "core/container/activator.h"
#include "rules/containers/store_container_update_context.h"
#include "services/player_items/player_items.h"

namespace Orvane::Client::ContainerScreens {

// Lets the player's items reach the containers of the location being played, so that its screens can take from them.
class PlayerItemsLocationActivator final : public IUpdateDependencyActivator {
public:
    PlayerItemsLocationActivator(Ref<Rules::ILocationContainerUpdateContexts> contexts,
                                 Ref<Services::PlayerItems> playerItems);

    void Activate() override;

private:
    Ref<Rules::ILocationContainerUpdateContexts> contexts;
    Ref<Services::PlayerItems> playerItems;
};

} // namespace Orvane::Client::ContainerScreens
