#pragma once

#include "platform/base/async/semaphore.h"
#include "platform/base/time/date_time.h"
#include "services/meta_store/event_queue.h"
#include "services/meta_store/transaction_orchestrator_interface.h"

namespace Orvane::Services {

class MetaStoreTransactionOrchestrator final : public IMetaStoreTransactionOrchestrator {
public:
    MetaStoreTransactionOrchestrator(Ref<Store> store, Ref<MetaStoreEventSourcingMiddleware> middleware,
                                     Ref<State::IMetaStoreService> metaStoreService,
                                     Ref<Model::INotificationService> notificationService,
                                     Ref<ServerStateRevisions> serverStateRevision,
                                     CancellationToken processCancellationToken);

private:
    Task<> Process(Callback<Task<>()> command, Callback<bool()> isSuccess, std::vector<Type> statesToUpdate) override;
    // False when the client shuts down meanwhile.
    Task<bool> PollUntil(Callback<bool()> condition);
    // Applies the backend's copies of these states that are newer than the client's; a copy that is not newer is
    // skipped with a warning when `sayWhatIsSkipped`.
    Task<> ForceUpdateStateAsync(std::vector<Type> stateTypes, bool sayWhatIsSkipped = true);
    // Of the states named for a command, those that no notice has told of since it began.
    std::vector<Type> NotToldOf(const std::vector<Type>& stateTypes) const;
    void OnStateChange(const CurrentUserMetaStoreChangeState& notice);
    bool IsEventQueueEmpty() const { return middleware->EventsSent() >= middleware->EventsQueued(); }
    static bool IsTimeout(DateTime start);

    Ref<Store> store;
    Ref<MetaStoreEventSourcingMiddleware> middleware;
    Ref<State::IMetaStoreService> metaStoreService;
    Ref<ServerStateRevisions> serverStateRevision;
    CancellationToken processCancellationToken;
    AsyncSemaphore semaphore;
    // Counts change notices, of whatever state and whether or not they were applied.
    std::uint64_t revision = 0;
    // The states told of by a notice since the running command began.
    std::vector<Type> told;
};

} // namespace Orvane::Services
