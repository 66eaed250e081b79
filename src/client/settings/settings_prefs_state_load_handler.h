#pragma once

#include "client/prefs_states/prefs_state_load_handler.h"
#include "state/settings/settings_state.h"

namespace Orvane::Client::Settings {

// A device that has saved no settings starts at full volume, 60 frames, full resolution and the highest quality,
// until the first-start detection picks its own.
class SettingsPrefsStateLoadHandler final : public PrefsStates::PrefsStateLoadHandler<State::SettingsState> {
public:
    // Neither the settings nor the first-start detection go beyond these; a stored scale of 0 would draw a blur.
    static constexpr float MinRenderScale = 0.5f;
    static constexpr float MaxRenderScale = 1.0f;
    // The lowest frame rate that the settings offer; a stored rate of 0 or less runs unlocked.
    static constexpr int MinTargetFps = 30;

    Ref<IMutableState> GetDefaultState() const override { return State::CreateFirstStartSettings(); }
    // Volumes to between 0 and 1, the scale to its range, the quality to a level that exists and a locked frame rate
    // to no less than MinTargetFps.
    bool Mend(IMutableState& state) const override;
};

} // namespace Orvane::Client::Settings
