#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"
#include "platform/render/post_processing.h"

namespace Orvane::Rules {

struct FpsLockConfig {
    bool LockFps = false;
    int TargetFps = 0;

    ORVANE_FIELDS(LockFps, TargetFps)
};

struct RenderScaleConfig {
    // The scale follows the screen's density.
    bool UserRenderScale = false;
    float TargetDpi = 0;
    float MinScale = 0;

    ORVANE_FIELDS(UserRenderScale, TargetDpi, MinScale)
};

struct BloomConfig {
    // 0 or less switches the glow off.
    float Intensity = 0;
    float Threshold = 0;
    Render::BloomDownscale Downscale = Render::BloomDownscale::Half;

    ORVANE_FIELDS(Intensity, Threshold, Downscale)
};

// How much of each resource counts as one step of the device's grade.
struct AutoQualityConfig {
    int CpuFrequencyFactor = 0;
    int CoreCountFactor = 0;
    int RamFactor = 0;
    int VramFactor = 0;
    int ShaderLevelFactor = 0;

    ORVANE_FIELDS(CpuFrequencyFactor, CoreCountFactor, RamFactor, VramFactor, ShaderLevelFactor)
};

// Recorded graphics state that is warmed up before the first scene, on one graphics interface and quality level.
struct GraphicsStateCollectionConfig {
    // The engine's number of the graphics interface.
    std::int32_t GraphicsDeviceType = 0;
    std::uint8_t Quality = 0;
    AssetReference Reference;

    ORVANE_FIELDS(GraphicsDeviceType, Quality, Reference)
};

struct VideoSettingsEntry {
    // Each indexed by quality level.
    std::vector<FpsLockConfig> FpsLockPerQuality;
    std::vector<RenderScaleConfig> RenderScalePerQuality;
    std::vector<BloomConfig> BloomPerQuality;
    AutoQualityConfig Quality;
    std::vector<GraphicsStateCollectionConfig> ShaderPrewarmConfigs;

    ORVANE_FIELDS(FpsLockPerQuality, RenderScalePerQuality, BloomPerQuality, Quality, ShaderPrewarmConfigs)
};

// The first-start choice of the video settings, and what each quality level brings.
struct VideoSettingsRegistry final : Configuration::ConfigRegistry<Core::ParameterId, VideoSettingsEntry> {};

// The names that the name change suggests.
struct PlayerNameEntry {
    std::vector<std::string> Names;

    ORVANE_FIELDS(Names)
};

struct PlayerNameRegistry final : Configuration::ConfigRegistry<Core::ConfigId, PlayerNameEntry> {};

} // namespace Orvane::Rules

namespace Orvane::Rules {

// The thresholds of the performance report.
struct PerformanceRegistryEntry {
    // A frame from this long counts as a peak.
    std::uint32_t HugeFrameThresholdMs = 0;
    // Peaks in a row from which each further one is a problem.
    std::uint32_t ContinuousHugeFrameCount = 0;
    // Seconds between two memory samples.
    std::uint32_t MemoryPeriod = 0;

    ORVANE_FIELDS(HugeFrameThresholdMs, ContinuousHugeFrameCount, MemoryPeriod)
};

struct PerformanceRegistry final : Configuration::ConfigRegistry<Core::ParameterId, PerformanceRegistryEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::VideoSettingsEntry)

ORVANE_DESCRIBED_ONCE(Orvane::Rules::PerformanceRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::PlayerNameRegistry::Entry)
