/*
 * Opens an area of fog through its animator and clears the fog of its nodes in the store. Start
 * deals with the state found at the beginning, and TryDisableFog with later changes of that state.
 * Both can hand over to Open, which waits, starts the animation, waits again and dispatches one
 * event for each node still fogged.
 */
#include "client/global_map/nodes/fog.h"

#include "platform/animation/animator.h"
#include "platform/base/exception.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::GlobalMap {
namespace {

const Animation::NameId& OpenTrigger() {
    static const Animation::NameId id("IsOpen");
    return id;
}
const Animation::NameId& SkipOpenTrigger() {
    static const Animation::NameId id("IsSkipOpen");
    return id;
}

} // namespace

// A node without a stored state counts as fogged, while an empty list counts as lifted, so Start
// shows such a fog open before IsFirstNodeEnabled could throw.
bool FogController::IsFogLifted(const State::GlobalMapState& state, std::span<const Core::GlobalMapNodeId> nodeIds) {
    return std::ranges::all_of(nodeIds, [&](Core::GlobalMapNodeId node) {
        const State::NodeState* nodeState = state.NodeStates.Find(node);
        return nodeState && nodeState->IsFogDisabled;
    });
}

bool FogController::IsFirstNodeEnabled(const State::GlobalMapState& state) const {
    if (nodeIds.empty()) {
        throw ArgumentOutOfRangeException("The fog {0} lies over no node", Owner().Name());
    }
    const State::NodeState* nodeState = state.NodeStates.Find(nodeIds.front());
    return nodeState && nodeState->IsEnabled;
}

void FogController::Init() {
    isStartPending = true;
    if (IsSwitchedOn()) {
        Start();
    }
}

void FogController::OnEnabled() {
    if (isStartPending) {
        Start();
    }
}

void FogController::Start() {
    isStartPending = false;
    if (IsFogLifted(*globalMapState, nodeIds)) {
        fogAnimator->SetTrigger(SkipOpenTrigger());
        return;
    }
    if (IsFirstNodeEnabled(*globalMapState)) {
        Open(timeBeforeStart);
    }
}

void FogController::TryDisableFog(const StateChanged<State::GlobalMapState>& change) {
    if (IsFirstNodeEnabled(*change.State) && !IsFogLifted(*change.State, nodeIds)) {
        Open(0);
    }
}

Routine FogController::Open(float delay) {
    co_await Delay(delay);
    fogAnimator->SetTrigger(OpenTrigger());
    co_await Delay(timeBeforeEnableIcon);
    for (const Core::GlobalMapNodeId node : nodeIds) {
        // The state is fetched afresh for each node, because the waits and dispatches before it
        // may have changed it; a node cleared meanwhile gets no second event.
        const State::NodeState* nodeState = store->Get<State::GlobalMapState>()->NodeStates.Find(node);
        if (nodeState && !nodeState->IsFogDisabled) {
            store->Dispatch(State::NodeFogDisabledEvent{.NodeId = node});
        }
    }
}

} // namespace Orvane::Client::GlobalMap
