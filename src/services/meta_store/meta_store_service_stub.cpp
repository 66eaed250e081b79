/*
 * Keeps states in a plain list in memory, one entry for each key, and answers loads from it. The
 * setters fill the list by hand, and setting another player's state also notifies subscribers. The
 * middleware at the end completes dispatches on the spot.
 */
#include "services/meta_store/meta_store_service_stub.h"

#include "core/store/store_task_completion_source.h"

namespace Orvane::Services {

Task<std::vector<State::MetaStoreSnapshot>> MetaStoreServiceStub::LoadAsync(std::vector<State::StateKey> keys,
                                                                            CancellationToken) {
    std::vector<State::MetaStoreSnapshot> snapshots;
    for (const auto& [key, snapshot] : storage) {
        // Keys that are not held are passed over: three keys with one held give one snapshot.
        if (std::ranges::find(keys, key) != keys.end()) {
            snapshots.push_back(snapshot);
        }
    }
    co_return snapshots;
}

void MetaStoreServiceStub::SetSelfState(const Ref<IStoredState>& state, std::uint64_t revision) {
    Put(State::StateOwner::CurrentUser, state, revision);
}

void MetaStoreServiceStub::SetUserState(Core::UserId userId, const Ref<IStoredState>& state) {
    Put(State::StateOwner::ForUser(userId), state, 0);
    // The state is stored first, so a subscriber that loads on being told finds the new one.
    // Result rethrows the failure of a task that has already ended; one still running is not
    // waited for.
    if (const Task<> told = subscriberService->SendStateChangesAsync(userId, state); told.IsCompleted()) {
        told.Result();
    }
}

void MetaStoreServiceStub::RemoveUser(Core::UserId userId) {
    // An owner without a guid never equals the id, so such entries stay.
    std::erase_if(storage, [&](const Entry& entry) { return entry.Key.Owner.UserGuid == userId; });
}

void MetaStoreServiceStub::Put(const State::StateOwner& owner, const Ref<IStoredState>& state, std::uint64_t revision) {
    const Type stateType = ClassOf(*state);
    const Entry entry{{stateType, owner}, {stateType, owner.UserGuid.value_or(Core::UserId()), state, revision}};
    if (const auto held = std::ranges::find(storage, entry.Key, &Entry::Key); held != storage.end()) {
        *held = entry;
    } else {
        storage.push_back(entry);
    }
}

void AutoCompleteStoreMiddleware::Invoke(const EventView&, const Ref<StoreTaskCompletionSource>& tcs) {
    // A dispatch that nobody awaits may bring no completion.
    if (tcs) {
        tcs->Source().TrySetResult(true);
    }
}

} // namespace Orvane::Services
