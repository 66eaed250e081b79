/*
 * Takes the backend's notices of the current user's changed states into the client's store. A
 * notice first has to pass the revision check, which records its revision, and only then are its
 * values copied and announced through a dispatch. The table of backend revisions is shared by
 * reference, so a state that was applied by another route makes an older notice drop out here.
 */
#include "services/meta_store/server_state.h"

#include "platform/base/log.h"

namespace Orvane::Services {

bool ServerStateRevisions::TryIncreaseRevision(Type stateType, std::uint64_t newRevision) {
    // With 7 known, 7 and 6 are refused and 8 is recorded. A state without an entry accepts
    // whatever revision comes first, 0 included.
    if (const std::uint64_t* known = revisions.Find(stateType); known && *known >= newRevision) {
        return false;
    }
    UpdateRevision(stateType, newRevision);
    return true;
}

ServerStateUpdater::ServerStateUpdater(Ref<Model::INotificationService> notificationService,
                                       Ref<ServerStateRevisions> serverStateRevisions, Ref<Store> store)
    : store(std::move(store)), serverStateRevisions(std::move(serverStateRevisions)) {
    notificationService->AddNotificationListener<CurrentUserMetaStoreChangeState>(
        {this, &ServerStateUpdater::OnNotification});
}

void ServerStateUpdater::UpdateState(IStore& store, const IStoredState& serverState) {
    const Type stateType = ClassOf(serverState);
    const Snapshot<IMutableState> current = store.GetSnapshot(stateType);
    // The values are copied into the object the store already holds; replacing the object would
    // leave its holders with the old values.
    stateType.Copy(Value(current.State).Address(), Value(&serverState).Address());
    // Counts on from the store's own revision, not the backend's: a state at 12 in the store goes
    // to 13 even if the notice said 40.
    store.Dispatch(InitializeState(current.State, current.Revision + 1));
}

void ServerStateUpdater::OnNotification(const CurrentUserMetaStoreChangeState& notice) {
    const Type stateType = ClassOf(*notice.State);
    if (!serverStateRevisions->TryIncreaseRevision(stateType, notice.Revision)) {
        Log::Warning(
            "Skip notification for state '{0}' with revision {1}, serverStateRevision has same or higher revision",
            stateType.Name(), notice.Revision);
        return;
    }
    UpdateState(*store, *notice.State);
}

} // namespace Orvane::Services
