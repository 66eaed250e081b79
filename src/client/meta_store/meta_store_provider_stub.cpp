/*
 * Answers state requests from a map by user and type. A write stores the state and then passes it
 * to the subscribe service; a load reads the same map and fills gaps with default states.
 */
#include "client/meta_store/meta_store_provider_stub.h"

#include "platform/base/async/waits.h"
#include "services/meta_store/subscribe_service.h"

namespace Orvane::Client::MetaStore {

Task<> MetaStoreProviderStub::SetUserState(Core::UserId userId, Ref<IStoredState> state) {
    // Stored before the send is awaited, so a read that runs meanwhile finds the new state.
    userStates.GetOrCreate(userId).Set(ClassOf(*state), state);
    co_await subscribeServiceStub->SendStateChangesAsync(userId, state);
}

Ref<IStoredState> MetaStoreProviderStub::GetUserState(Core::UserId userId, Type stateType) const {
    if (const auto* states = userStates.Find(userId)) {
        if (const auto* state = states->Find(stateType)) {
            return *state;
        }
    }
    // The default is not put into the map, so another call for the same gap creates another
    // object.
    return StateTraits::Of(stateType).Create().As<IStoredState>();
}

Task<std::vector<State::MetaStoreSnapshot>> MetaStoreProviderStub::LoadAsync(Core::UserId userId,
                                                                             std::vector<Type> stateTypes) {
    // The states are read after both frames, so a write made during them is part of the result.
    co_await NextFrame();
    co_await NextFrame();
    std::vector<State::MetaStoreSnapshot> snapshots;
    for (const Type stateType : stateTypes) {
        snapshots.push_back(
            {.StateType = stateType, .UserGuid = userId.Guid, .Value = GetUserState(userId, stateType)});
    }
    co_return snapshots;
}

} // namespace Orvane::Client::MetaStore
