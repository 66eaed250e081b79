#pragma once

#include "ui/core/ui_component_core.h"

namespace Orvane::UI {

// The part of a UIComponent that does not depend on its states. No override of a hook has to call its base.
class UIComponentBase : public Component, public IUIComponent {
public:
    Canvas::RectTransform& GetRect() const;

protected:
    // When its object is first active, which may be after its first update.
    virtual void OnCreate() {}
    // Reads `currentState`, derives from it and passes data to the children.
    virtual void OnStateChanges() {}
    // Writes the visible objects from both states.
    virtual void OnRender() {}

    bool Inited() const { return core.IsInited; }
    // Runs OnStateChanges again after so much game time, in place of an earlier request. Switching off drops it; one
    // that is asked for while switched off starts at the switch-on.
    void ScheduleUpdate(float delay) { core.ScheduleUpdate(delay); }
    // Runs OnRender now.
    void ScheduleRender() { core.ScheduleRender(); }

    // For base classes that have work of their own around OnCreate and OnEnabled.
    void OnInstantiated() override { OnCreate(); }
    void OnSwitchedOn() override;

    UIComponentCore core{*this, *this};

private:
    void OnStateChange() final { OnStateChanges(); }
    void OnRenderChange() final { OnRender(); }
    void OnSwitchedOff() final;
    Type RequiredTransform() const final;
};

// A widget. It renders from a CurrentState, which its parent gives it, and an InternalState of its own. The first
// update and every change of the former run OnStateChanges and OnRender; a change of the latter runs OnRender. They run
// inside the call that closes the edit, whether or not the component is switched on.
template <class TCurrentState, class TInternalState = None, class TBase = UIComponentBase>
class UIComponent : public WithStates<TCurrentState, TInternalState, TBase> {
public:
    UIStateUpdateContext<TCurrentState> UpdateCurrentState() { return {this->core, this->core.Current}; }

    // For writing without running a hook, as a parent's OnCreate does: child->InitState().OnClick = {this, &X::Buy}.
    TCurrentState& InitState() { return this->currentState; }
};

} // namespace Orvane::UI
