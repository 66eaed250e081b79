#pragma once

#include "platform/audio/audio.h"
#include "platform/base/signal.h"
#include "ui/scroll/slot_machine_element.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane::Client::WheelOfFortune {

class WheelOfFortuneAnimatorUIComponent;

// The wheel's sounds: a start, a loop while it runs and a stop; the arrows tick only while it idles.
class WheelOfFortuneSoundController final : public UI::BaseSoundController {
public:
    // The arrows' animation calls these.
    void OnArrowTickSound();
    void StopScrollSound();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void ScrollStateChanged(UI::SlotMachineScrollState state);

    Handle<WheelOfFortuneAnimatorUIComponent> scrollUIComponent;
    Audio::EventReference arrowTick;
    Audio::EventReference startPhaseRef;
    Audio::EventReference scrollPhaseRef;
    Audio::EventReference endPhaseRef;

    Audio::EventInstance cycleInstance;
    UI::SlotMachineScrollState currentState = UI::SlotMachineScrollState::Idle;
    Subscription scrollStates;

    ORVANE_FIELDS(scrollUIComponent, arrowTick, startPhaseRef, scrollPhaseRef, endPhaseRef)
    ORVANE_METHODS(OnArrowTickSound, StopScrollSound)
};

} // namespace Orvane::Client::WheelOfFortune
