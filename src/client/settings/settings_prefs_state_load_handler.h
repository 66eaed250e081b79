#pragma once

#include "client/prefs_states/prefs_state_load_handler.h"
#include "state/settings/settings_state.h"

namespace Orvane::Client::Settings {

// A device that has saved no settings starts at full volume, 60 frames, full resolution and the highest quality,
// until the first-start detection picks its own.
class SettingsPrefsStateLoadHandler final : public PrefsStates::PrefsStateLoadHandler<State::SettingsState> {
public:
    Ref<IMutableState> GetDefaultState() const override { return State::CreateFirstStartSettings(); }
};

} // namespace Orvane::Client::Settings
