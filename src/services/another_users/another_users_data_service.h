#pragma once

#include "core/store/store.h"
#include "model/another_users/another_users_state.h"
#include "platform/base/async/cancellation.h"
#include "platform/base/collections/ordered_set.h"
#include "services/meta_store/subscribe_service.h"
#include "state/meta_store/meta_store_service.h"

namespace Orvane::Services {

// Keeps the states of other players in AnotherUsersState for as long as anybody holds them: loaded when a holder first
// asks, followed through the meta store's notices, and dropped with the last holder. A holder names itself by a type.
class AnotherUsersDataService final : public virtual Object {
public:
    AnotherUsersDataService(Ref<IStore> store, Ref<State::IMetaStoreService> metaStoreService,
                            Ref<ISubscribeService> subscribeService, CancellationToken cancellationToken)
        : store(std::move(store)),
          metaStoreService(std::move(metaStoreService)),
          subscribeService(std::move(subscribeService)),
          cancellationToken(std::move(cancellationToken)) {}

    // True when the source did not hold one of the pairs yet, whose data was then loaded and followed. A failure leaves
    // the source holding them.
    Task<bool> TryAdd(Core::UserId userId, std::vector<Type> stateTypes, Type source);
    // True when the source held one of them. The data goes with the user's last held pair.
    Task<bool> Remove(Core::UserId userId, std::vector<Type> stateTypes, Type source);
    bool HasUser(Core::UserId userId) const;

private:
    Task<> GetDataAsync(Core::UserId userId, std::vector<Type> stateTypes);
    Task<> OnStateChange(Core::UserId userId, const Ref<IStoredState>& data);
    ISubscribeService::OnStateChange Listener() { return {this, &AnotherUsersDataService::OnStateChange}; }

    Ref<IStore> store;
    Ref<State::IMetaStoreService> metaStoreService;
    Ref<ISubscribeService> subscribeService;
    CancellationToken cancellationToken;
    OrderedMap<UserIdAndType, OrderedSet<Type>> holders;
};

} // namespace Orvane::Services
