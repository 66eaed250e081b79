#pragma once

#include "ui/core/ui_component_core.h"

namespace Orvane::UI {

// The part of a UIComponent that does not depend on its states. No override of a hook has to call its base.
class UIComponentBase : public Component, public IUIComponent {
public:
    Canvas::RectTransform& GetRect() const;

protected:
    // Once, before anything feeds the component: at its first update, or when its object is first active if that comes
    // first.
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

    // For base classes that have work of their own around OnCreate and OnEnabled. An override of Create calls OnCreate.
    virtual void Create() { OnCreate(); }
    void OnSwitchedOn() override;

    UIComponentCore core{*this, *this};

    // Part of every edit of a state; a root has nothing to do here.
    void BeforeEdit() { EnsureCreated(); }

private:
    // Runs the creation hook unless it has run. The engine calls it when the object is first active; every edit of the
    // component's states calls it first, since a parent may feed a child whose object has not been activated yet (a
    // root renders inside its own activation, before its children's), and what the hook sets up must not wipe what
    // the first update computed.
    void EnsureCreated();
    void OnStateChange() final { OnStateChanges(); }
    void OnRenderChange() final { OnRender(); }
    void OnInstantiated() final { EnsureCreated(); }
    void OnSwitchedOff() final;
    Type RequiredTransform() const final;

    bool created = false;
};

// A widget. It renders from a CurrentState, which its parent gives it, and an InternalState of its own. The first
// update and every change of the former run OnStateChanges and OnRender; a change of the latter runs OnRender. They run
// inside the call that closes the edit, whether or not the component is switched on.
template <class TCurrentState, class TInternalState = None, class TBase = UIComponentBase>
class UIComponent : public WithStates<TCurrentState, TInternalState, TBase> {
public:
    UIStateUpdateContext<TCurrentState> UpdateCurrentState() {
        this->BeforeEdit();
        return {this->core, this->core.Current};
    }

    // For writing without running OnStateChanges or OnRender, as a parent's OnCreate does:
    // child->InitState().OnClick = {this, &X::Buy}. A child that was not created yet is created first.
    TCurrentState& InitState() {
        this->BeforeEdit();
        return this->currentState;
    }
};

} // namespace Orvane::UI
