/*
 * Holds the focus, pause and quitting state of the process and spreads each change, first to the
 * subscribers of a signal and then to the components of the loaded scenes. ShutDown announces
 * quitting in the same way and then unloads the scenes.
 */
#include "platform/scene/lifecycle.h"

#include "platform/base/process_state.h"
#include "platform/scene/scene.h"

namespace Orvane {

namespace {

struct LifecycleState {
    // The first use of the state, whichever function makes it, also registers ShutDown to run at
    // the reset's scene stage.
    LifecycleState() { ProcessState::AtReset(Lifecycle::ShutDown, ResetStage::Scenes); }

    Signal<bool> FocusChanged;
    Signal<bool> PauseChanged;
    Signal<> Quitting;
    bool HasFocus = true;
    bool IsPaused = false;
    bool IsQuitting = false;
};

LifecycleState& State() {
    return ProcessState::Get<LifecycleState>();
}

} // namespace

bool Lifecycle::HasFocus() {
    return State().HasFocus;
}

bool Lifecycle::IsPaused() {
    return State().IsPaused;
}

bool Lifecycle::IsQuitting() {
    return State().IsQuitting;
}

Signal<bool>& Lifecycle::FocusChanged() {
    return State().FocusChanged;
}

Signal<bool>& Lifecycle::PauseChanged() {
    return State().PauseChanged;
}

Signal<>& Lifecycle::Quitting() {
    return State().Quitting;
}

template <class Hook>
void Lifecycle::TellComponents(Hook hook) {
    for (const Handle<Component>& component : Scenes::FindComponents(TypeId<Component>())) {
        // The handles were gathered before the first hook ran, and a hook may destroy or
        // deactivate components further along, so each is checked just before its turn.
        if (component && component->HearsAnnouncements()) {
            Log::Guarded([&] { hook(*component); });
        }
    }
}

void Lifecycle::SetFocus(bool hasFocus) {
    // The new value is stored before anyone is told, so a handler that asks HasFocus gets the new
    // answer. Setting the same value again tells nobody.
    if (std::exchange(State().HasFocus, hasFocus) != hasFocus) {
        FocusChanged().EmitGuarded(hasFocus);
        TellComponents([=](Component& component) { component.OnFocusChanged(hasFocus); });
    }
}

void Lifecycle::SetPaused(bool isPaused) {
    if (std::exchange(State().IsPaused, isPaused) != isPaused) {
        PauseChanged().EmitGuarded(isPaused);
        TellComponents([=](Component& component) { component.OnPauseChanged(isPaused); });
    }
}

void Lifecycle::ShutDown() {
    // A repeated call, even one made by a quitting handler, skips the announcement and goes
    // straight to unloading.
    if (!std::exchange(State().IsQuitting, true)) {
        Quitting().EmitGuarded();
        TellComponents([](Component& component) { component.OnQuitting(); });
    }
    Scenes::UnloadEverything();
}

} // namespace Orvane
