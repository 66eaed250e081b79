#pragma once

#include "platform/scene/routine.h"
#include "ui/core/ui_state.h"

namespace Orvane::Canvas {
class RectTransform;
}

namespace Orvane::UI {

// The core's way into its owner.
class IUIComponent : public virtual Object {
public:
    virtual void OnStateChange() = 0;
    virtual void OnRenderChange() = 0;
};

// One state of a component, and the copy of it that an edit is compared with.
class EditedState {
public:
    void Bind(void* newState, void* newPreviousState, const StateLayout& newLayout);

    void Prepare();
    bool HasChanged() const { return !layout->Equals(previousState, state); }
    // Ends an edit and tells whether it changed anything. Edits may nest: each change is reported once.
    bool Finish();

    void* Address() const { return state; }
    void Merge(const void* source) { layout->Merge(state, source); }

private:
    void* state = nullptr;
    void* previousState = nullptr;
    const StateLayout* layout = nullptr;
    int openEdits = 0;
};

// What plain and root components share: when their hooks run, and the delayed update.
class UIComponentCore {
public:
    UIComponentCore(IUIComponent& component, Component& owner) : component(component), owner(owner) {}

    Component& Owner() const { return owner; }

    // For the contexts.
    void CurrentStateUpdated();
    void InternalStateUpdated();

    // Both log what the hook throws.
    void HandleStateChange();
    void ScheduleRender();

    void ScheduleUpdate(float delay);
    // Starts the delay that was asked for while the owner was switched off.
    void ResumeScheduledUpdate();
    void StopScheduledUpdate() { scheduledUpdate.Stop(); }

    EditedState Current;
    EditedState Internal;
    bool IsInited = false;

private:
    IUIComponent& component;
    Component& owner;
    Routine scheduledUpdate;
    float scheduledUpdateDelay = 0;
};

// The part of an update context that does not depend on the state's type.
class UpdateContextBase {
public:
    UpdateContextBase(UIComponentCore& core, EditedState& edited);
    UpdateContextBase(const UpdateContextBase&) = delete;
    UpdateContextBase& operator=(const UpdateContextBase&) = delete;
    ~UpdateContextBase() { Dispose(); }

    bool HasChanged() const { return edited.HasChanged(); }
    // Closes it before the end of its scope. It never throws.
    void Dispose();

protected:
    EditedState& edited;

private:
    UIComponentCore& core;
    Ref<Object> ownerWhileOpen;
};

// An edit of one state. The hooks run when it closes, which it does at the end of its scope, also during unwinding.
template <class T>
class UIStateUpdateContext final : public UpdateContextBase {
public:
    using UpdateContextBase::UpdateContextBase;

    T& State() const { return *static_cast<T*>(edited.Address()); }
    T* operator->() const { return &State(); }
    T& operator*() const { return State(); }

    // Writes every field but the callbacks that `state` leaves empty.
    void Merge(const T& state) const { edited.Merge(&state); }
};

// The two states of a component, on top of a base that has a `core`.
template <IUIState TCurrentState, IUIState TInternalState, class TBase>
class WithStates : public TBase {
public:
    using CurrentState = TCurrentState;
    using InternalState = TInternalState;

protected:
    WithStates() {
        this->core.Current.Bind(&currentState, &previousCurrentState, StateLayout::Of(currentState));
        this->core.Internal.Bind(&internalState, &previousInternalState, StateLayout::Of(internalState));
    }

    // Closing it runs OnRender if anything changed. Writing `internalState` directly runs nothing.
    UIStateUpdateContext<TInternalState> UpdateInternalState() {
        this->BeforeEdit();
        return {this->core, this->core.Internal};
    }

    TCurrentState currentState{};
    TInternalState internalState{};

private:
    TCurrentState previousCurrentState{};
    TInternalState previousInternalState{};
};

// How a parent edits the input of a child, given as itself or as a Handle:
//
//     UpdateComponent(bar)->CurrentValue = health;                 // one field
//     UpdateComponent(tab, {.Index = index, .Label = label});      // all fields; callbacks that are left out stay
//     const auto edit = UpdateComponent(slot);                     // several, until the end of the scope
template <std::derived_from<Component> T>
UIStateUpdateContext<typename T::CurrentState> UpdateComponent(T& component) {
    return component.UpdateCurrentState();
}

template <class T>
UIStateUpdateContext<typename T::CurrentState> UpdateComponent(const Handle<T>& component) {
    return component->UpdateCurrentState();
}

template <std::derived_from<Component> T>
void UpdateComponent(T& component, const typename T::CurrentState& state) {
    component.UpdateCurrentState().Merge(state);
}

template <class T>
void UpdateComponent(const Handle<T>& component, const typename T::CurrentState& state) {
    component->UpdateCurrentState().Merge(state);
}

} // namespace Orvane::UI
