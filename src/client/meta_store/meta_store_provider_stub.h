#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "core/ids/user_id.h"
#include "platform/base/async/task.h"
#include "platform/base/collections/ordered_map.h"
#include "state/meta_store/meta_store_types.h"

namespace Orvane::Services {
class SubscriberServiceStub;
}

namespace Orvane::Client::MetaStore {

// Keeps the stored states of other players in memory for local play, and tells their followers of every change.
class MetaStoreProviderStub final : public AutoDefineComponent {
public:
    Task<> SetUserState(Core::UserId userId, Ref<IStoredState> state);
    // A new default state when the player or the type is unknown.
    Ref<IStoredState> GetUserState(Core::UserId userId, Type stateType) const;
    Task<std::vector<State::MetaStoreSnapshot>> LoadAsync(Core::UserId userId, std::vector<Type> stateTypes);

    template <std::derived_from<IStoredState> T>
    Ref<T> GetUserState(Core::UserId userId) const {
        return GetUserState(userId, StateTypeOf<T>()).template As<T>();
    }

private:
    Need<Services::SubscriberServiceStub> subscribeServiceStub;
    OrderedMap<Core::UserId, OrderedMap<Type, Ref<IStoredState>>> userStates;

    ORVANE_FIELDS(subscribeServiceStub)
};

} // namespace Orvane::Client::MetaStore
