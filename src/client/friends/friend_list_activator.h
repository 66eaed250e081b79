#pragma once

#include "core/container/activator.h"
#include "core/container/destroy_token_source.h"
#include "core/store/store.h"
#include "model/user/user_storage.h"
#include "services/meta_store/subscribe_service.h"

namespace Orvane::Client::Friends {

// Defines the data service of other players and the friend list's controller, and is done once the backend follows
// the player's friend list. The same online and in local play.
class AnotherUsersDataServiceActivator final : public IDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<Store> store;
    Need<Services::ISubscribeService> subscribeService;
    Need<Model::IUserIdProvider> userIdProvider;
    Need<IDIDestroyTokenSource> destroyTokenSource;

    ORVANE_FIELDS(store, subscribeService, userIdProvider, destroyTokenSource)
};

} // namespace Orvane::Client::Friends
