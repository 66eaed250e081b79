/*
 * Makes the settings components known to the module in three groups: the controllers for sound and
 * stored preferences, those for video, and the UI components of the settings screen. A component
 * added to this folder needs an entry in one of these lists, and its header included above.
 */
#include "client/settings/module.h"

#include "client/settings/player_sound_controller.h"
#include "client/settings/settings_prefs_state_load_handler.h"
#include "client/settings/settings_screen.h"
#include "client/settings/video_settings.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Settings {

void RegisterSettingsTypes(Module& module) {
    module.Add<PlayerSoundController, SettingsPrefsStateLoadHandler>();
    module.Add<PostProcessingVolumeProvider, VideoSettingsController, OverrideVideoSettingsController>();
    module.Add<LanguageSettingsUIComponent, QualityLevelSettingsUIComponent, RenderScaleSettingsUIComponent,
               SliderWithTextValueUIComponent, SoundSettingsUIComponent, UserInfoUIComponent, BuildInfoUIComponent,
               SettingRootUIComponent>();
}

} // namespace Orvane::Client::Settings
