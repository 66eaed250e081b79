#include "services/meta_store/transaction_orchestrator.h"

#include <algorithm>

#include "platform/base/async/waits.h"
#include "platform/base/log.h"
#include "services/grpc/wire_type.h"

namespace Orvane::Services {

namespace {

// The time of being last online changes all the time, and says nothing about a command.
constexpr Guid IgnoreStateType = Guid::Parse("364B77A2-EB09-47ED-9727-504680DF379C");
constexpr double StateUpdateTimeoutSeconds = 10;
constexpr float PollSeconds = 0.01f;
// Long enough for the screens to have shown the change when the caller goes on.
constexpr float SettleSeconds = 0.034f;

// Holds the event queue's sends for as long as it lives.
class HeldSends {
public:
    explicit HeldSends(Ref<MetaStoreEventSourcingMiddleware> middleware) : middleware(std::move(middleware)) {
        this->middleware->HoldSends();
    }
    HeldSends(const HeldSends&) = delete;
    HeldSends& operator=(const HeldSends&) = delete;
    ~HeldSends() { middleware->ReleaseSends(); }

private:
    Ref<MetaStoreEventSourcingMiddleware> middleware;
};

} // namespace

MetaStoreTransactionOrchestrator::MetaStoreTransactionOrchestrator(Ref<Store> store,
                                                                   Ref<MetaStoreEventSourcingMiddleware> middleware,
                                                                   Ref<State::IMetaStoreService> metaStoreService,
                                                                   Ref<Model::INotificationService> notificationService,
                                                                   Ref<ServerStateRevisions> serverStateRevision,
                                                                   CancellationToken processCancellationToken)
    : store(std::move(store)),
      middleware(std::move(middleware)),
      metaStoreService(std::move(metaStoreService)),
      serverStateRevision(std::move(serverStateRevision)),
      processCancellationToken(std::move(processCancellationToken)) {
    notificationService->AddNotificationListener<CurrentUserMetaStoreChangeState>(
        {this, &MetaStoreTransactionOrchestrator::OnStateChange});
}

Task<> MetaStoreTransactionOrchestrator::Process(Callback<Task<>()> command, Callback<bool()> isSuccess,
                                                 std::vector<Type> statesToUpdate) {
    const bool isBehindAnother = semaphore.CurrentCount() == 0;
    const auto turn = co_await semaphore.Enter();
    if (isBehindAnother) {
        // That one lets go before its caller has the result, and the caller may have events to store.
        co_await NextFrame();
    }
    if (!co_await PollUntil([this] { return IsEventQueueEmpty(); })) {
        co_return;
    }

    const std::uint64_t currentRevision = revision;
    told.clear();
    {
        // What the client dispatches meanwhile goes out once the command's change is known, with its revisions.
        const HeldSends held(middleware);
        co_await command();
        if (!isSuccess()) {
            co_return;
        }

        const DateTime start = DateTime::UtcNow();
        if (!co_await PollUntil([&] { return revision > currentRevision || IsTimeout(start); })) {
            co_return;
        }
        if (IsTimeout(start)) {
            co_await ForceUpdateStateAsync(std::move(statesToUpdate));
        } else if (std::vector<Type> untold = NotToldOf(statesToUpdate); !untold.empty()) {
            // The backend tells of each changed state apart, and the first notice says nothing of when the others
            // come: a screen that counts from the holdings as the caller goes on would count from the old ones. What
            // no notice has told of yet is loaded, so that the caller meets every state the command changed.
            co_await ForceUpdateStateAsync(std::move(untold), false);
        }
        co_await DelayRealTime(SettleSeconds);
    }
}

Task<bool> MetaStoreTransactionOrchestrator::PollUntil(Callback<bool()> condition) {
    while (!condition()) {
        co_await DelayRealTime(PollSeconds);
        if (processCancellationToken.IsCancellationRequested()) {
            co_return false;
        }
    }
    co_return true;
}

std::vector<Type> MetaStoreTransactionOrchestrator::NotToldOf(const std::vector<Type>& stateTypes) const {
    std::vector<Type> untold;
    for (const Type type : stateTypes) {
        if (std::ranges::find(told, type) == told.end()) {
            untold.push_back(type);
        }
    }
    return untold;
}

Task<> MetaStoreTransactionOrchestrator::ForceUpdateStateAsync(std::vector<Type> stateTypes, bool sayWhatIsSkipped) {
    std::vector<State::StateKey> keys;
    for (const Type type : stateTypes) {
        keys.push_back({type, State::StateOwner::CurrentUser});
    }
    const auto snapshots = co_await metaStoreService->LoadAsync(std::move(keys), {});
    if (processCancellationToken.IsCancellationRequested()) {
        co_return;
    }
    for (const State::MetaStoreSnapshot& snapshot : snapshots) {
        const IStoredState& loaded = *snapshot.Value;
        if (serverStateRevision->TryIncreaseRevision(snapshot.StateType, snapshot.Revision)) {
            ServerStateUpdater::UpdateState(*store, loaded);
            middleware->UpdateStateFromServer(snapshot.StateType, snapshot.Revision);
        } else if (sayWhatIsSkipped) {
            Log::Warning("Skip loaded state '{0}' with revision {1}, serverStateRevision has same or higher revision.",
                         snapshot.StateType, snapshot.Revision);
        }
    }
}

void MetaStoreTransactionOrchestrator::OnStateChange(const CurrentUserMetaStoreChangeState& notice) {
    const Type stateType = ClassOf(*notice.State);
    if (WireTypeOf(stateType) == IgnoreStateType) {
        return;
    }
    ++revision;
    if (std::ranges::find(told, stateType) == told.end()) {
        told.push_back(stateType);
    }
}

bool MetaStoreTransactionOrchestrator::IsTimeout(DateTime start) {
    return (DateTime::UtcNow() - start).TotalSeconds() >= StateUpdateTimeoutSeconds;
}

} // namespace Orvane::Services
