#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "rules/settings/video_settings_registry.h"

namespace Orvane::Rules {

using ShaderWarmupCollectionConfig = GraphicsStateCollectionConfig;

// Which recorded shader collection the start-up warms up: the one listed for this device's graphics interface and
// the current quality level.
namespace ShaderWarmupCollectionUtils {

std::int32_t GetGraphicsDeviceType();
// The first entry, in list order, of this device and quality level; false and an empty config when there is no such
// entry or no list at all.
bool TryGetConfig(std::optional<std::span<const ShaderWarmupCollectionConfig>> configs,
                  ShaderWarmupCollectionConfig& config);

} // namespace ShaderWarmupCollectionUtils

// The start-up's name for the same selection.
namespace GraphicsStateCollectionUtils = ShaderWarmupCollectionUtils;

} // namespace Orvane::Rules
