#pragma once

#include <string>

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/settings/post_processing_volume_provider.h"
#include "platform/render/post_processing.h"
#include "rules/settings/video_settings_registry.h"
#include "state/settings/settings_state.h"

namespace Orvane::Client::Settings {

// Lends a post-processing volume of its scene to the video settings, which set its glow.
class PostProcessingVolumeProvider final : public AutoDefineComponentInGroup<GameGroup>,
                                           public Model::IPostProcessingVolumeProvider {
public:
    void SetBloomSettings(const Rules::BloomConfig& config) override;

private:
    Handle<Render::PostProcessingVolume> volume;

    ORVANE_FIELDS(volume)
};

// Applies the video settings to the engine and to the glow of every volume, at the start and after each change. On
// the first start of an installation it picks them from the hardware.
class VideoSettingsController final : public ObjectComponent {
public:
    struct DeviceHardware {
        int ProcessorCount = 0;
        int ProcessorFrequency = 0; // MHz
        std::string GraphicsDeviceName;
        int GraphicsMemorySize = 0; // MB
        int GraphicsShaderLevel = 0;
        int SystemMemorySize = 0; // MB
    };

    static int GetQualityLevel(const Rules::AutoQualityConfig& config);
    static DeviceHardware CollectHardwareInfo();
    // Devices whose level does not depend on the grade.
    static bool TryGetSpecialQualityLevel(const DeviceHardware& hardware, int& level);

private:
    void Init() override;
    void OnSettingsChange(const StateChanged<State::SettingsState>& change);
    void OnPostProcessingVolumeProviderDefined(const PostProcessingVolumeProvider& provider);

    void UpdateSettings(const State::SettingsState& settings);
    void InitializeVideoSettings();
    static void ApplyBloomSettings(PostProcessingVolumeProvider& provider, const Rules::VideoSettingsEntry& entry,
                                   const State::SettingsState& settings);

    Need<IStore> store;
    Need<Rules::VideoSettingsRegistry> videoSettingsRegistry;
    Need<PostProcessingVolumeProvider, Pick::All> volumeProvider;

    ORVANE_FIELDS(store, videoSettingsRegistry, volumeProvider)
    ORVANE_HANDLERS(OnSettingsChange, OnPostProcessingVolumeProviderDefined)
};

// Holds a scene to a frame rate or quality level of its own, until the settings next change.
class OverrideVideoSettingsController final : public Component {
    void OnInstantiated() override;

    bool overrideTargetFrameRate = false;
    int targetFrameRate = 0;
    bool overrideQuality = false;
    int quality = 0;

    ORVANE_FIELDS(overrideTargetFrameRate, targetFrameRate, overrideQuality, quality)
};

} // namespace Orvane::Client::Settings
