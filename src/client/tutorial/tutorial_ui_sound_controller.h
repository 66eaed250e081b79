#pragma once

#include "model/tutorial/active_tutorial_steps_state.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane::Client::Tutorial {

// The tap heard when a tutorial step ends, whoever ended it.
class TutorialUISoundController final : public UI::BaseSoundController {
    void OnStepDeactivated(const Model::TutorialStepDeactivatedEvent&) { Play(tapRef); }

    Audio::EventReference tapRef;

    ORVANE_FIELDS(tapRef)
    ORVANE_HANDLERS(OnStepDeactivated)
};

} // namespace Orvane::Client::Tutorial
