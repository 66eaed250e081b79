/*
 * Builds the keys and tasks for reading and writing the states of a player given by id, then hands
 * them to the service.
 */
#include "state/meta_store/meta_store_service.h"

namespace Orvane::State::inline MetaStoreServiceExtension {

// This is no coroutine: the keys are complete before the task is returned, so stateTypes is not
// read afterwards.
Task<std::vector<MetaStoreSnapshot>> LoadStatesForUser(IMetaStoreService& service, Core::UserId userId,
                                                       CancellationToken token, const std::vector<Type>& stateTypes) {
    std::vector<StateKey> keys;
    for (const Type stateType : stateTypes) {
        keys.push_back({stateType, StateOwner::ForUser(userId)});
    }
    return service.LoadAsync(std::move(keys), std::move(token));
}

Task<> StoreForUser(IMetaStoreService& service, Core::UserId userId, std::uint64_t revision, const StoreEvent& event,
                    CancellationToken token) {
    // The state type comes from the event itself, so the key cannot name a different state.
    const StateKey key{EventView(event).GetStateType(), StateOwner::ForUser(userId)};
    return service.StoreAsync({StoreTask{key, revision, {event}}}, std::move(token));
}

} // namespace Orvane::State::inline MetaStoreServiceExtension
