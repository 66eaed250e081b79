#include "client/match_making/group_match_making_active_searches_update_service.h"

#include "model/flow/load_operations_state.h"
#include "model/match/group_match_making_state.h"
#include "platform/base/async/waits.h"

namespace Orvane::Client::MatchMaking {

void GroupMatchMakingActiveSearchesUpdateService::Init() {
    delay = static_cast<float>(fastPartySearchRegistry->GetSingleton().RepeatActiveSearchesRequest);
    UpdateActiveConnectionsAsync(destroyTokenSource->Token());
}

// The first count is asked for one period after the start. The first error, also the end of the wait by the token,
// ends the loop for good.
Task<> GroupMatchMakingActiveSearchesUpdateService::UpdateActiveConnectionsAsync(CancellationToken token) {
    const Ref<GroupMatchMakingActiveSearchesUpdateService> self(this);
    while (!token.IsCancellationRequested()) {
        co_await DelayRealTime(delay, token);
        const Ref<Model::LoadOperationsState> loading = store->Get<Model::LoadOperationsState>();
        if (!loading || !loading->IsLoadingGlobalMap || !groupRoomsMatchmaking || token.IsCancellationRequested()) {
            continue;
        }
        const std::uint32_t count = co_await groupRoomsMatchmaking->GetCountTickets();
        if (!token.IsCancellationRequested()) {
            store->Dispatch(Model::GroupMatchMakingActiveSearchersCountChangedEvent{.ActiveSearchers = count});
        }
    }
}

} // namespace Orvane::Client::MatchMaking
