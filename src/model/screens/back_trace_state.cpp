/*
 * Edits the ordered list of targets that the back action can close, through events sent to a
 * store. A helper wraps the target in an event, whose ApplyTo then changes the list. The Try
 * helpers first read BackTraceState from the same store and skip the dispatch when the target is
 * already as asked.
 */
#include "model/screens/back_trace_state.h"

#include <algorithm>

#include "core/store/store.h"

namespace Orvane::Model {

bool BackTraceState::Contains(const Handle<IBackTraceTarget>& target) const {
    return std::ranges::find(BackTrace, target) != BackTrace.end();
}

void BackTraceTargetAddedEvent::ApplyTo(BackTraceState& state) const {
    // With a trace of A, B, adding A again leaves A, B, so B still counts as opened last.
    if (!state.Contains(Target)) {
        state.BackTrace.push_back(Target);
    }
}

void BackTraceTargetRemovedEvent::ApplyTo(BackTraceState& state) const {
    // A target that is not in the trace changes nothing; the others keep their order.
    std::erase(state.BackTrace, Target);
}

namespace BackTraceTargetExtension {

void RegisterAsBackTraceTarget(const Handle<IBackTraceTarget>& target, IStore& store) {
    store.Dispatch(BackTraceTargetAddedEvent{.Target = target});
}

void UnregisterAsBackTraceTarget(const Handle<IBackTraceTarget>& target, IStore& store) {
    store.Dispatch(BackTraceTargetRemovedEvent{.Target = target});
}

void SetBackTraceTargetActive(const Handle<IBackTraceTarget>& target, bool active, IStore& store) {
    active ? RegisterAsBackTraceTarget(target, store) : UnregisterAsBackTraceTarget(target, store);
}

bool TryRegisterAsBackTraceTarget(const Handle<IBackTraceTarget>& target, IStore& store) {
    if (store.Get<BackTraceState>()->Contains(target)) {
        return false;
    }
    RegisterAsBackTraceTarget(target, store);
    return true;
}

bool TryUnregisterAsBackTraceTarget(const Handle<IBackTraceTarget>& target, IStore& store) {
    if (!store.Get<BackTraceState>()->Contains(target)) {
        return false;
    }
    UnregisterAsBackTraceTarget(target, store);
    return true;
}

bool TrySetBackTraceTargetActive(const Handle<IBackTraceTarget>& target, bool active, IStore& store) {
    return active ? TryRegisterAsBackTraceTarget(target, store) : TryUnregisterAsBackTraceTarget(target, store);
}

} // namespace BackTraceTargetExtension

} // namespace Orvane::Model
