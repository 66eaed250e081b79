/*
 * Carries the video settings from the store to the renderer and picks their first values from the
 * hardware. Init detects values if none were chosen yet and then applies the settings; later
 * changes arrive through OnSettingsChange and take the same path through UpdateSettings. Bloom
 * belongs to volumes in scenes, so it is applied to each known provider on a change and to a new
 * provider when it is defined. The detection multiplies hardware grades into a quality level, and
 * the level in turn selects the render scale and the frame rate.
 */
#include "client/settings/video_settings.h"

#include <cmath>

#include "core/collections/collection_extensions.h"
#include "platform/base/log.h"
#include "platform/base/math/scalar.h"
#include "platform/device/device.h"
#include "platform/render/display.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"

namespace Orvane::Client::Settings {

using Rules::VideoSettingsEntry;
using State::SettingsState;

// An intensity of 0 or less removes the bloom from the volume instead of leaving one without
// effect.
void PostProcessingVolumeProvider::SetBloomSettings(const Rules::BloomConfig& config) {
    if (config.Intensity <= 0) {
        volume->Bloom.reset();
        return;
    }
    // An existing bloom is reused, so what is not set below keeps its value.
    Render::Bloom& bloom = volume->Bloom ? *volume->Bloom : volume->Bloom.emplace();
    bloom.Intensity = config.Intensity;
    bloom.Threshold = config.Threshold;
    bloom.Downscale = config.Downscale;
}

void VideoSettingsController::Init() {
    const Ref<SettingsState> settings = store->Get<SettingsState>();
    // The flag keeps the detection from replacing the player's own choices on later starts.
    if (!settings->VideoSettingsInitialized) {
        InitializeVideoSettings();
    }
    UpdateSettings(*settings);
}

void VideoSettingsController::OnSettingsChange(const StateChanged<SettingsState>& change) {
    UpdateSettings(*change.State);
}

// A volume that appears after the start, as with a newly loaded scene, would otherwise keep its
// own bloom until the next change of settings. The cast is needed because the handler receives a
// const reference while SetBloomSettings modifies the volume.
void VideoSettingsController::OnPostProcessingVolumeProviderDefined(const PostProcessingVolumeProvider& provider) {
    ApplyBloomSettings(const_cast<PostProcessingVolumeProvider&>(provider), videoSettingsRegistry->GetSingleton(),
                       *store->Get<SettingsState>());
}

void VideoSettingsController::InitializeVideoSettings() {
    const VideoSettingsEntry& entry = videoSettingsRegistry->GetSingleton();
    const int level = GetQualityLevel(entry.Quality);

    const Rules::RenderScaleConfig& scaleConfig = Core::GetClosest(entry.RenderScalePerQuality, level);
    float renderScale = 1.0f;
    if (scaleConfig.UserRenderScale) {
        // Lowers the resolution on dense screens. With a target of 300 dpi, a 400 dpi screen gives
        // 0.75 and a 600 dpi screen 0.5, which a MinScale of 0.6 raises to 0.6. A 200 dpi screen
        // gives 1.5 and is held at 1.
        renderScale = scaleConfig.TargetDpi / Render::Screen::Dpi();
        if (renderScale < scaleConfig.MinScale) {
            renderScale = scaleConfig.MinScale;
        } else if (renderScale > 1.0f) {
            renderScale = 1.0f;
        }
    }
    const Rules::FpsLockConfig& fpsConfig = Core::GetClosest(entry.FpsLockPerQuality, level);
    // -1 stands for an unlocked frame rate.
    const int targetFps = fpsConfig.LockFps ? fpsConfig.TargetFps : -1;

    store->Dispatch(State::VideoQualityLevelChangedEvent{.QualityLevel = level},
                    State::TargetFpsChangedEvent{.Fps = targetFps},
                    State::RenderScaleChangedEvent{.RenderScale = renderScale}, State::VideoSettingsInitializedEvent{});
}

void VideoSettingsController::UpdateSettings(const SettingsState& settings) {
    const VideoSettingsEntry& entry = videoSettingsRegistry->GetSingleton();
    Render::Quality::SetTargetFrameRate(settings.TargetFps);
    Render::Quality::SetLevel(settings.QualityLevel);
    for (const Ref<PostProcessingVolumeProvider>& provider : volumeProvider) {
        ApplyBloomSettings(*provider, entry, settings);
    }
    Render::Quality::SetRenderScale(settings.RenderScale);
}

// A level without its glow in the configuration leaves the glow as it is, and the other settings still apply.
void VideoSettingsController::ApplyBloomSettings(PostProcessingVolumeProvider& provider,
                                                 const VideoSettingsEntry& entry, const SettingsState& settings) {
    const int level = settings.QualityLevel;
    if (level < 0 || level >= static_cast<int>(entry.BloomPerQuality.size())) {
        Log::Warning("No bloom is configured for the quality level {0}", level);
        return;
    }
    provider.SetBloomSettings(entry.BloomPerQuality[static_cast<std::size_t>(level)]);
}

namespace {

// A factor of 0 gives grade 0 instead of a division by zero, and this pulls the whole product down
// to level 0. The division drops the remainder: 2800 by 1000 is 2.
int Quotient(int value, int factor) {
    return factor == 0 ? 0 : value / factor;
}

} // namespace

// Multiplies the grades, so a single grade of 0 means the lowest level however strong the rest is.
// Grades of 2 for memory, 1 for clock, 2 for cores, 2 for graphics memory and 1 for shaders give 2
// * 1 * 2 * 1 = 4, which is clamped to 2. Clock and cores count as one factor, the weaker of the
// two.
int VideoSettingsController::GetQualityLevel(const Rules::AutoQualityConfig& config) {
    const DeviceHardware hardware = CollectHardwareInfo();
    int level = 0;
    if (TryGetSpecialQualityLevel(hardware, level)) {
        return level;
    }
    const int cpuGrade = Quotient(hardware.ProcessorFrequency, config.CpuFrequencyFactor);
    const int coreGrade = Quotient(hardware.ProcessorCount, config.CoreCountFactor);
    const int memoryGrade = Quotient(hardware.SystemMemorySize, config.RamFactor);
    const int graphicsMemoryGrade = Quotient(hardware.GraphicsMemorySize, config.VramFactor);
    const int shaderGrade = Quotient(hardware.GraphicsShaderLevel, config.ShaderLevelFactor);
    // The build wraps signed arithmetic, as the grades are meant to.
    const int product = memoryGrade * std::min(cpuGrade, coreGrade) * graphicsMemoryGrade * shaderGrade;
    return std::clamp(product, 0, 2);
}

VideoSettingsController::DeviceHardware VideoSettingsController::CollectHardwareInfo() {
    const DeviceInfo& info = Device::Info();
    // The renderer's own name is preferred, and the device name fills in when it is empty.
    // TryGetSpecialQualityLevel depends on how this name begins.
    const std::string rendererName = Render::Display::RendererName();
    return {.ProcessorCount = info.ProcessorCount,
            .ProcessorFrequency = info.ProcessorFrequency,
            .GraphicsDeviceName = rendererName.empty() ? info.GraphicsDeviceName : rendererName,
            .GraphicsMemorySize = info.GraphicsMemorySize,
            .GraphicsShaderLevel = info.GraphicsShaderLevel,
            .SystemMemorySize = info.SystemMemorySize};
}

// Leaves level untouched when it returns false, so the caller goes on to the grades.
bool VideoSettingsController::TryGetSpecialQualityLevel(const DeviceHardware& hardware, int& level) {
    if (hardware.GraphicsDeviceName.starts_with("Apple")) {
        level = 2;
        return true;
    }
    return false;
}

// Writes straight to the renderer and not to the store, so the player's stored settings survive
// the override.
void OverrideVideoSettingsController::OnInstantiated() {
    Component::OnInstantiated();
    if (overrideTargetFrameRate) {
        Render::Quality::SetTargetFrameRate(targetFrameRate);
    }
    if (overrideQuality) {
        Render::Quality::SetLevel(quality);
    }
}

} // namespace Orvane::Client::Settings
