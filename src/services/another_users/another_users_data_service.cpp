/*
 * Records which sources hold which states of other players, and loads, follows and drops those
 * states accordingly. The holders map leads from a pair of user and state type to the set of its
 * sources. TryAdd enters the source, loads the states into the store and then subscribes, and both
 * the load and later notices arrive there as the same event. Remove takes the source out and
 * cleans up once the user has no pair left.
 */
#include "services/another_users/another_users_data_service.h"

namespace Orvane::Services {

using Model::AnotherUserUpdatedEvent;

Task<bool> AnotherUsersDataService::TryAdd(Core::UserId userId, std::vector<Type> stateTypes, Type source) {
    std::vector<Type> added;
    for (const Type stateType : stateTypes) {
        const UserIdAndType key{userId, stateType};
        OrderedSet<Type>* sources = holders.Find(key);
        if (!sources) {
            sources = &holders.Add(key, {});
        }
        // True when the source is new to this pair, even if the pair has other sources. A second
        // source therefore loads and subscribes again, while a repeated request from the same one
        // does nothing.
        if (sources->Add(source)) {
            added.push_back(stateType);
        }
    }
    if (added.empty()) {
        co_return false;
    }
    co_await GetDataAsync(userId, added);
    co_await subscribeService->SubscribeAsync(userId, added, Listener());
    co_return true;
}

Task<bool> AnotherUsersDataService::Remove(Core::UserId userId, std::vector<Type> stateTypes, Type source) {
    bool removed = false;
    for (const Type stateType : stateTypes) {
        const UserIdAndType key{userId, stateType};
        OrderedSet<Type>* sources = holders.Find(key);
        if (!sources) {
            continue;
        }
        removed |= sources->Remove(source);
        // HasUser looks at the keys alone, so an empty set left here would keep the user held.
        if (sources->Count() == 0) {
            holders.Remove(key);
        }
    }
    if (!removed) {
        co_return false;
    }
    // With two types held and one released, it stops here, and the user's data and subscriptions
    // stay.
    if (HasUser(userId)) {
        co_return true;
    }
    store->Dispatch(Model::AnotherUserRemovedEvent{.UserId = userId});
    co_await subscribeService->UnSubscribeAsync(userId, std::move(stateTypes), Listener());
    co_return true;
}

bool AnotherUsersDataService::HasUser(Core::UserId userId) const {
    for (const auto& [key, sources] : holders) {
        if (key.UserId == userId) {
            return true;
        }
    }
    return false;
}

Task<> AnotherUsersDataService::GetDataAsync(Core::UserId userId, std::vector<Type> stateTypes) {
    const std::vector<State::MetaStoreSnapshot> snapshots =
        co_await State::LoadStatesForUser(*metaStoreService, userId, cancellationToken, stateTypes);
    StoreEvents updates;
    for (const State::MetaStoreSnapshot& snapshot : snapshots) {
        updates.emplace_back(AnotherUserUpdatedEvent{.UserId = userId, .State = snapshot.Value});
    }
    // All loaded states go out in one dispatch, and none is made when nothing was found.
    if (!updates.empty()) {
        store->Dispatch(std::move(updates));
    }
}

Task<> AnotherUsersDataService::OnStateChange(Core::UserId userId, const Ref<IStoredState>& data) {
    store->Dispatch(AnotherUserUpdatedEvent{.UserId = userId, .State = data});
    return {};
}

} // namespace Orvane::Services
