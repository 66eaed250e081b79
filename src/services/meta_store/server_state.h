#pragma once

#include "core/store/store.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/exception.h"
#include "services/meta_store/change_notices.h"

namespace Orvane::Services {

// The last revision of each state that the backend is known to have. It grows by one with every store request and
// every change that the backend makes, and has nothing to do with the store's own revisions, which count events.
class ServerStateRevisions final : public virtual Object {
public:
    explicit ServerStateRevisions(OrderedMap<Type, std::uint64_t> loaded) : revisions(std::move(loaded)) {}

    const OrderedMap<Type, std::uint64_t>& Revisions() const { return revisions; }

    void UpdateRevision(Type stateType, std::uint64_t revision) { revisions.Set(stateType, revision); }
    // False when an equal or higher one is known.
    bool TryIncreaseRevision(Type stateType, std::uint64_t newRevision);

private:
    OrderedMap<Type, std::uint64_t> revisions;
};

class StateRevisionException : public Exception {
public:
    StateRevisionException(Type stateType, std::uint64_t revision)
        : Exception("Could not set revision {0} for {1} while StoreEvents", revision, stateType),
          StateType(stateType) {}

    Type StateType;
};

// Puts the changes that the backend announces into the store.
class ServerStateUpdater final : public virtual Object {
public:
    ServerStateUpdater(Ref<Model::INotificationService> notificationService,
                       Ref<ServerStateRevisions> serverStateRevisions, Ref<Store> store);

    // Gives the store's state object the backend's values, so that whoever holds it sees them, and announces that.
    static void UpdateState(IStore& store, const IStoredState& serverState);

private:
    void OnNotification(const CurrentUserMetaStoreChangeState& notice);

    Ref<Store> store;
    Ref<ServerStateRevisions> serverStateRevisions;
};

} // namespace Orvane::Services
