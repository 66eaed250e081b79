#pragma once

#include <tuple>

#include "platform/base/async/cancellation.h"
#include "platform/base/async/task.h"
#include "platform/base/collections/list.h"
#include "state/meta_store/meta_store_types.h"

namespace Orvane::State {

// Keeps every stored state of every player: on the backend, or in memory for local play.
class IMetaStoreService : public virtual Object {
public:
    // Gives no snapshot for a key that it does not hold.
    virtual Task<std::vector<MetaStoreSnapshot>> LoadAsync(std::vector<StateKey> keys, CancellationToken token) = 0;
    virtual Task<> StoreAsync(std::vector<StoreTask> tasks, CancellationToken token) = 0;
};

// The state of a snapshot, which must be a T: throws InvalidCastException.
template <std::derived_from<IStoredState> T>
Ref<T> StateOf(const MetaStoreSnapshot& snapshot) {
    return static_cast<T*>(Value(snapshot.Value).Cast(TypeId<T>()));
}

// The states of a player named by id: a friend, a party member, somebody in a chat.
inline namespace MetaStoreServiceExtension {

Task<std::vector<MetaStoreSnapshot>> LoadStatesForUser(IMetaStoreService& service, Core::UserId userId,
                                                       CancellationToken token, const std::vector<Type>& stateTypes);

// Throws ArgumentOutOfRangeException when the player has no such state.
template <class T>
Task<Ref<T>> LoadStatesForUser(IMetaStoreService& service, Core::UserId userId, CancellationToken token) {
    const auto snapshots = co_await LoadStatesForUser(service, userId, token, {TypeOf<T>()});
    co_return StateOf<T>(FirstOf(snapshots));
}

// Null when the player has no such state.
template <class T>
Task<Ref<T>> LoadStatesForUserOrDefault(IMetaStoreService& service, Core::UserId userId, CancellationToken token) {
    const auto snapshots = co_await LoadStatesForUser(service, userId, token, {TypeOf<T>()});
    co_return snapshots.empty() ? nullptr : StateOf<T>(snapshots.front());
}

// Several in one request; null for each that the player does not have.
template <class... T>
    requires(sizeof...(T) > 1)
Task<std::tuple<Ref<T>...>> LoadStatesForUser(IMetaStoreService& service, Core::UserId userId,
                                              CancellationToken token) {
    const auto snapshots = co_await LoadStatesForUser(service, userId, token, {TypeOf<T>()...});
    const auto latest = [&]<class Wanted>() -> Ref<Wanted> {
        const auto found =
            std::ranges::find(snapshots.rbegin(), snapshots.rend(), TypeId<Wanted>(), &MetaStoreSnapshot::StateType);
        return found == snapshots.rend() ? nullptr : StateOf<Wanted>(*found);
    };
    co_return std::tuple(latest.template operator()<T>()...);
}

Task<> StoreForUser(IMetaStoreService& service, Core::UserId userId, std::uint64_t revision, const StoreEvent& event,
                    CancellationToken token);

} // namespace MetaStoreServiceExtension

} // namespace Orvane::State
