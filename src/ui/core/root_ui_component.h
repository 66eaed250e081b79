#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "ui/core/ui_component_core.h"
#include "ui/core/ui_update_controller.h"

namespace Orvane::UI {

class IRootUIComponent : public IUIComponent {
public:
    // A paused root renders nothing. What changes meanwhile is rendered in the first frame after the pause.
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
};

// The part of a RootUIComponent that does not depend on its states. Of the hooks, only an override of OnDestroyed has
// to call its base.
class RootUIComponentBase : public ObjectComponent, public IRootUIComponent {
public:
    Canvas::RectTransform& GetRect() const;

    void UpdateActiveStatus() override;
    void Pause() override;
    void Unpause() override;

protected:
    // Each time it has all that it needs: after its state was read and before it renders.
    virtual void OnDefined() {}
    // When its object is first active. A root that has what it needs by then has rendered already.
    virtual void OnCreate() {}
    virtual void OnStateChanges() {}
    virtual void OnRender() {}
    void OnDestroyed() override;

    // As those of a UIComponent.
    void ScheduleUpdate(float delay) { core.ScheduleUpdate(delay); }
    void ScheduleRender() { core.ScheduleRender(); }
    // Runs OnStateChanges now.
    void HandleStateChange() { core.HandleStateChange(); }
    // From a hook: reads the states again in the next frame, which what the hooks dispatch does not do by itself.
    void ReadAgainNextFrame() { readAgain = true; }
    // A root is fed by the store from its activation on, so its OnCreate keeps its place after the first render.
    void BeforeEdit() {}

    // Told of each field of the current state.
    template <class T>
    void Follow(Snapshot<T>& snapshot) {
        Follow(StateTypeOf<T>(), &snapshot, [](void* field, const Snapshot<IMutableState>& read) {
            *static_cast<Snapshot<T>*>(field) = {read.Revision, static_cast<T*>(read.State.Get())};
        });
    }
    void Follow(const auto& /*otherField*/) {}

    Need<Store> store;
    UIComponentCore core{*this, *this};

private:
    using SnapshotWriter = void (*)(void* field, const Snapshot<IMutableState>& read);

    struct Target {
        Type StateType;
        void* Field;
        SnapshotWriter Write;
    };

    void OnStateChange() final { OnStateChanges(); }
    void OnRenderChange() final { OnRender(); }
    void OnInstantiated() final;
    void OnSwitchedOn() final;
    void OnSwitchedOff() final;
    Type RequiredTransform() const final;

    void Follow(Type stateType, void* field, SnapshotWriter write);
    void BecomeLive();
    void UpdateState();
    void UpdateSubscription();
    void OnChange(IMutableState& /*state*/);
    void AwaitTurn();
    void TakeTurn();
    void UpdateIfDirty();

    Need<UIUpdateController> updateController;
    std::vector<Target> targetStateTypes;
    std::vector<ScopedSubscription> subscriptions;
    // Its place among the roots that the controller updates, held while the subscriptions are.
    UITurn turn;
    bool defined = false;
    bool isDirty = false;
    bool readAgain = false;
    bool isPaused = false;

    ORVANE_FIELDS(store, updateController)
};

// The top of a screen. It is injected, and its CurrentState is read from the store: however many events reach the
// states of its snapshots, it reads them again and runs OnStateChanges and OnRender once, in the next frame.
template <class TCurrentState, class TInternalState = None, class TBase = RootUIComponentBase>
class RootUIComponent : public WithStates<TCurrentState, TInternalState, TBase> {
protected:
    RootUIComponent() {
        boost::pfr::for_each_field(this->currentState, [this](auto& field) { this->Follow(field); });
    }
};

} // namespace Orvane::UI
