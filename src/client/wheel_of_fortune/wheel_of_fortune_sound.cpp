/*
 * Turns the strip's scroll states into sounds and remembers the latest state, which decides
 * whether the arrows may tick. The loop has an instance of its own because it must be stopped
 * later; the other sounds are started and left to themselves.
 */
#include "client/wheel_of_fortune/wheel_of_fortune_sound.h"

#include "client/wheel_of_fortune/wheel_of_fortune_animator.h"

namespace Orvane::Client::WheelOfFortune {

using UI::SlotMachineScrollState;

void WheelOfFortuneSoundController::OnEnabled() {
    // Without a strip there is no subscription, and the state keeps its initial Idle.
    if (scrollUIComponent) {
        scrollStates =
            scrollUIComponent->ScrollStateChanged.Subscribe(this, &WheelOfFortuneSoundController::ScrollStateChanged);
    }
}

void WheelOfFortuneSoundController::OnDisabled() {
    // Unsubscribing comes first, so that no later state change can start the loop again after it
    // was stopped.
    scrollStates.Unsubscribe();
    StopScrollSound();
}

void WheelOfFortuneSoundController::ScrollStateChanged(SlotMachineScrollState state) {
    currentState = state;
    switch (state) {
    case SlotMachineScrollState::Start:
        Play(startPhaseRef);
        return;
    case SlotMachineScrollState::Scroll:
        StartSoundEvent(cycleInstance, scrollPhaseRef);
        return;
    case SlotMachineScrollState::End:
        StopScrollSound();
        Play(endPhaseRef);
        return;
    case SlotMachineScrollState::Idle:
        StopScrollSound();
        return;
    }
}

void WheelOfFortuneSoundController::OnArrowTickSound() {
    if (currentState == SlotMachineScrollState::Idle) {
        Play(arrowTick);
    }
}

void WheelOfFortuneSoundController::StopScrollSound() {
    // The check makes a call without a running loop harmless, as when End is followed by Idle.
    if (cycleInstance.IsValid()) {
        StopSoundEvent(cycleInstance, Audio::StopMode::Immediate);
    }
}

} // namespace Orvane::Client::WheelOfFortune
