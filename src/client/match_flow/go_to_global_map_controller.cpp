/*
 * Announces the loading first, then leaves the battle and loads the map one frame later.
 */
#include "client/match_flow/go_to_global_map_controller.h"

#include "model/flow/load_operations_state.h"
#include "model/match/battle_exit_events.h"
#include "platform/base/async/waits.h"

namespace Orvane::Client::MatchFlow {

void GoToGlobalMapController::GoToGlobalMap(const Model::GoToGlobalMap&) {
    if (isPending) {
        return;
    }
    isPending = true;
    // Dispatched before the wait, so listeners know of the loading while the battle still exists.
    store->Dispatch(Model::LoadingOnGlobalMapStateChangedEvent{.IsGlobalMapLoading = true},
                    Model::GameLogicLoadStateChangedEvent{.IsCompleted = false});
    SwitchNextFrame();
}

Routine GoToGlobalMapController::SwitchNextFrame() {
    co_await NextFrame();
    // Cleared before the exit, so IsPending covers only the wait for the frame.
    isPending = false;
    Send<StaticGroup>(Model::ExitBattle::Instance());
    co_await globalMapLoader->LoadSceneAsync();
}

} // namespace Orvane::Client::MatchFlow
