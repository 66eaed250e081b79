/*
 * Keeps a root component in step with the states it follows in a store. On going live it copies
 * their snapshots into its fields, calls the hook, subscribes, and then lets the core handle the
 * state and render. Later changes only set a mark and ask the update controller for a turn, so
 * several changes before that turn cost one read.
 */
#include "ui/core/root_ui_component.h"

#include <utility>

#include "platform/canvas/rect_transform.h"

namespace Orvane::UI {

Canvas::RectTransform& RootUIComponentBase::GetRect() const {
    // The cast relies on RequiredTransform asking for this type.
    return static_cast<Canvas::RectTransform&>(GetTransform());
}

Type RootUIComponentBase::RequiredTransform() const {
    return TypeOf<Canvas::RectTransform>();
}

void RootUIComponentBase::Follow(Type stateType, void* field, SnapshotWriter write) {
    // A type added after the root went live is read on the next update, but not subscribed to
    // until UpdateSubscription runs again. The field is held as a bare pointer and must outlive
    // its use here.
    targetStateTypes.push_back({stateType, field, write});
}

void RootUIComponentBase::OnInstantiated() {
    ObjectComponent::OnInstantiated();
    OnCreate();
}

void RootUIComponentBase::OnDestroyed() {
    subscriptions.clear();
    turn.Leave();
    ObjectComponent::OnDestroyed();
}

// It goes by being enabled rather than switched on, so that a root whose object is hidden can show it again.
void RootUIComponentBase::UpdateActiveStatus() {
    ObjectComponent::UpdateActiveStatus();
    if (IsDestroyed()) {
        return;
    }
    if (!IsEnabled()) {
        // Forgetting that it was live makes the next enabling run BecomeLive again, with fresh
        // snapshots.
        defined = false;
    } else if (!defined) {
        BecomeLive();
    }
}

void RootUIComponentBase::BecomeLive() {
    // Set before the hook, so that a status update during it does not enter here a second time.
    defined = true;
    core.IsInited = true;
    // The fields are filled first, so OnDefined can already read the states.
    UpdateState();
    OnDefined();
    // The hook may have taken away what the root needs.
    if (!defined || IsDestroyed()) {
        return;
    }
    UpdateSubscription();
    if (!isPaused) {
        core.HandleStateChange();
        core.ScheduleRender();
    }
}

void RootUIComponentBase::UpdateState() {
    for (const Target& target : targetStateTypes) {
        target.Write(target.Field, store->GetSnapshot(target.StateType));
    }
}

void RootUIComponentBase::UpdateSubscription() {
    // Dropping the old subscriptions keeps a root that goes live again from being told of each
    // change twice.
    subscriptions.clear();
    turn.Join(*updateController);
    for (const Target& target : targetStateTypes) {
        subscriptions.emplace_back(store->Subscribe(target.StateType, {this, &RootUIComponentBase::OnChange}));
    }
    // A change that came while the root was disabled left its mark, and gets its turn now.
    if (isDirty) {
        AwaitTurn();
    }
}

void RootUIComponentBase::OnChange(IMutableState& /*state*/) {
    isDirty = true;
    AwaitTurn();
}

void RootUIComponentBase::AwaitTurn() {
    turn.Wake(updateController.Lock(), {this, &RootUIComponentBase::TakeTurn});
}

void RootUIComponentBase::TakeTurn() {
    turn.Take(updateController.Lock(), {this, &RootUIComponentBase::TakeTurn},
              {this, &RootUIComponentBase::UpdateIfDirty}, isDirty);
}

// What the hooks themselves dispatch is absorbed, since the mark is cleared after them, unless they ask for another
// read.
void RootUIComponentBase::UpdateIfDirty() {
    // Returning here leaves the mark set, so the change is not lost.
    if (!isDirty || isPaused || IsDestroyed() || !IsEnabled() || !store) {
        return;
    }
    UpdateState();
    core.HandleStateChange();
    core.ScheduleRender();
    // The request for another read is used up here, so one request gives one more read.
    isDirty = std::exchange(readAgain, false);
}

void RootUIComponentBase::Pause() {
    isPaused = true;
    if (defined) {
        OnSwitchedOff();
        SetEnabled(false);
    }
}

void RootUIComponentBase::Unpause() {
    isPaused = false;
    if (defined) {
        OnSwitchedOn();
        SetEnabled(true);
    }
}

void RootUIComponentBase::OnSwitchedOn() {
    // Unpause clears this mark before it calls here, or the check would stop it too.
    if (!isPaused) {
        OnEnabled();
        core.ResumeScheduledUpdate();
    }
}

void RootUIComponentBase::OnSwitchedOff() {
    core.StopScheduledUpdate();
    OnDisabled();
}

} // namespace Orvane::UI
