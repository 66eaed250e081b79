#pragma once

#include <vector>

#include "core/container/data.h"
#include "core/declarations.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// A screen or window that the back action can close. Roots register themselves while they are open.
class IBackTraceTarget : public virtual Object {
public:
    // Close yourself, as the back action asks.
    virtual void Back() = 0;
};

// What the back action can close, in the order it was opened, and whether the back key may act at all. The trace
// refers to its targets and does not own them: a target that was destroyed without unregistering reads as dead.
struct BackTraceState final : IMutableState {
    bool BackActionAvailable = true;
    std::vector<Handle<IBackTraceTarget>> BackTrace;

    bool Contains(const Handle<IBackTraceTarget>& target) const;
};

// A target already in the trace keeps its place.
struct BackTraceTargetAddedEvent : EventSource<BackTraceState> {
    Handle<IBackTraceTarget> Target;

    void ApplyTo(BackTraceState& state) const;
};

struct BackTraceTargetRemovedEvent : EventSource<BackTraceState> {
    Handle<IBackTraceTarget> Target;

    void ApplyTo(BackTraceState& state) const;
};

struct BackTraceClearedEvent : EventSource<BackTraceState> {
    void ApplyTo(BackTraceState& state) const { state.BackTrace.clear(); }
};

struct BackActionAvailableChangedEvent : EventSource<BackTraceState> {
    bool Available = true;

    void ApplyTo(BackTraceState& state) const { state.BackActionAvailable = Available; }
};

// What the on-screen back button sends into the static group.
struct BackActionEvent : SingletonEvent<BackActionEvent> {};

namespace BackTraceTargetExtension {

void RegisterAsBackTraceTarget(const Handle<IBackTraceTarget>& target, IStore& store);
void UnregisterAsBackTraceTarget(const Handle<IBackTraceTarget>& target, IStore& store);
void SetBackTraceTargetActive(const Handle<IBackTraceTarget>& target, bool active, IStore& store);
// These dispatch only when the trace would change, and say whether they did.
bool TryRegisterAsBackTraceTarget(const Handle<IBackTraceTarget>& target, IStore& store);
bool TryUnregisterAsBackTraceTarget(const Handle<IBackTraceTarget>& target, IStore& store);
bool TrySetBackTraceTargetActive(const Handle<IBackTraceTarget>& target, bool active, IStore& store);

} // namespace BackTraceTargetExtension

} // namespace Orvane::Model
