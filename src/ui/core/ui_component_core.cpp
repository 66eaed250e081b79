/*
 * Decides when a component's hooks run. An update context opens an edit with a copy of the state
 * and compares the two on closing: a changed current state runs both hooks, a changed internal
 * state only the render hook. The delayed update calls the state hook without an edit.
 */
#include "ui/core/ui_component_core.h"

#include "platform/base/log.h"

namespace Orvane::UI {

namespace {

// The routine belongs to the first.
Routine UpdateAfter(Component& /*owner*/, IUIComponent& component, float delay) {
    co_await Delay(delay);
    component.OnStateChange();
}

} // namespace

void EditedState::Bind(void* newState, void* newPreviousState, const StateLayout& newLayout) {
    state = newState;
    previousState = newPreviousState;
    layout = &newLayout;
}

void EditedState::Prepare() {
    // Only the outermost edit takes the copy; a nested one would hide what was written before it.
    if (openEdits == 0) {
        layout->CopyCompared(previousState, state);
    }
    ++openEdits;
}

bool EditedState::Finish() {
    --openEdits;
    const bool hasChanged = HasChanged();
    // An inner edit that turns 1 into 2 reports it and makes 2 the new baseline, so the outer one
    // does not report it again.
    if (hasChanged && openEdits > 0) {
        layout->CopyCompared(previousState, state);
    }
    return hasChanged;
}

void UIComponentCore::CurrentStateUpdated() {
    // Finish stands first because it also closes the edit. The first update goes on even if
    // nothing changed.
    if (!Current.Finish() && IsInited) {
        return;
    }
    HandleStateChange();
    ScheduleRender();
    IsInited = true;
}

void UIComponentCore::InternalStateUpdated() {
    if (Internal.Finish()) {
        ScheduleRender();
    }
}

void UIComponentCore::HandleStateChange() {
    if (owner.IsAlive()) {
        Log::Guarded([this] { component.OnStateChange(); });
    }
}

void UIComponentCore::ScheduleRender() {
    if (owner.IsAlive()) {
        Log::Guarded([this] { component.OnRenderChange(); });
    }
}

void UIComponentCore::ScheduleUpdate(float delay) {
    StopScheduledUpdate();
    if (!owner.IsSwitchedOn()) {
        scheduledUpdateDelay = delay;
        return;
    }
    scheduledUpdateDelay = -1;
    scheduledUpdate = UpdateAfter(owner, component, delay);
}

void UIComponentCore::ResumeScheduledUpdate() {
    if (scheduledUpdateDelay > 0) {
        ScheduleUpdate(scheduledUpdateDelay);
    }
}

UpdateContextBase::UpdateContextBase(UIComponentCore& core, EditedState& edited)
    : edited(edited), core(core), ownerWhileOpen(&core.Owner()) {
    edited.Prepare();
}

void UpdateContextBase::Dispose() {
    // The reference holds the owner through the hooks; taking it out makes a second call do
    // nothing.
    if (const Ref<Object> owner = std::move(ownerWhileOpen)) {
        Log::Guarded([this] { &edited == &core.Current ? core.CurrentStateUpdated() : core.InternalStateUpdated(); });
    }
}

} // namespace Orvane::UI
