/*
 * Builds the first-start settings by replacing the struct's zero defaults for volumes, frame rate,
 * render scale and quality. VideoSettingsInitialized is left false, so the video settings still
 * count as not initialized.
 */
#include "state/settings/settings_state.h"

namespace Orvane::State {

Ref<SettingsState> CreateFirstStartSettings() {
    Ref<SettingsState> settings = MakeRef<SettingsState>();
    settings->MusicVolume = 1;
    settings->SoundVolume = 1;
    settings->UIVolume = 1;
    settings->TargetFps = 60;
    settings->RenderScale = 1;
    settings->QualityLevel = 2;
    return settings;
}

} // namespace Orvane::State
