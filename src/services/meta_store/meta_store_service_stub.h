#pragma once

#include "core/store/store.h"
#include "services/meta_store/subscribe_service.h"
#include "state/meta_store/meta_store_service.h"

namespace Orvane::Services {

// The meta store of local play. It stores no events, and holds only what is put into it by hand.
class MetaStoreServiceStub final : public State::IMetaStoreService {
public:
    explicit MetaStoreServiceStub(Ref<SubscriberServiceStub> subscriberService)
        : subscriberService(std::move(subscriberService)) {}

    Task<std::vector<State::MetaStoreSnapshot>> LoadAsync(std::vector<State::StateKey> keys,
                                                          CancellationToken) override;
    Task<> StoreAsync(std::vector<State::StoreTask>, CancellationToken) override { return {}; }

    void SetSelfState(const Ref<IStoredState>& state, std::uint64_t revision);
    // Also tells that player's subscribers.
    void SetUserState(Core::UserId userId, const Ref<IStoredState>& state);
    // Forgets every state of that player.
    void RemoveUser(Core::UserId userId);

private:
    struct Entry {
        State::StateKey Key;
        State::MetaStoreSnapshot Snapshot;
    };

    void Put(const State::StateOwner& owner, const Ref<IStoredState>& state, std::uint64_t revision);

    Ref<SubscriberServiceStub> subscriberService;
    std::vector<Entry> storage;
};

// In local play an awaited dispatch has nothing to wait for.
class AutoCompleteStoreMiddleware final : public IEventMiddleware {
public:
    void Invoke(const EventView& newEvent, const Ref<StoreTaskCompletionSource>& tcs) override;
};

} // namespace Orvane::Services
