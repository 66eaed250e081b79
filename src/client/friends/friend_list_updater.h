#pragma once

#include "core/store/store.h"
#include "model/user/user_storage.h"
#include "services/meta_store/subscribe_service.h"

namespace Orvane::Client::Friends {

// Replaces the client's friend list with each one that the backend reports, since both players' lists change there.
class FriendListUpdater final : public virtual Object {
public:
    FriendListUpdater(Ref<Store> store, Ref<Services::ISubscribeService> subscribeService,
                      Ref<Model::IUserIdProvider> userIdProvider)
        : store(std::move(store)),
          subscribeService(std::move(subscribeService)),
          userIdProvider(std::move(userIdProvider)) {}

    // Done once the backend follows the player's list; the subscription lasts as long as the process.
    Task<> Start();

private:
    Task<> UpdateFriendList(Core::UserId userId, const Ref<IStoredState>& data);

    Ref<Store> store;
    Ref<Services::ISubscribeService> subscribeService;
    Ref<Model::IUserIdProvider> userIdProvider;
};

} // namespace Orvane::Client::Friends
