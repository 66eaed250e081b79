#include "client/match_flow/go_to_global_map_controller.h"

#include "model/flow/load_operations_state.h"
#include "model/match/battle_exit_events.h"

namespace Orvane::Client::MatchFlow {

void GoToGlobalMapController::GoToGlobalMap(const Model::GoToGlobalMap&) {
    store->Dispatch(Model::LoadingOnGlobalMapStateChangedEvent{.IsGlobalMapLoading = true},
                    Model::GameLogicLoadStateChangedEvent{.IsCompleted = false});
    Send<StaticGroup>(Model::ExitBattle::Instance());
    globalMapLoader->LoadSceneAsync();
}

} // namespace Orvane::Client::MatchFlow
