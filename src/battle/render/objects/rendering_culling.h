#pragma once

#include <optional>
#include <span>

#include "platform/base/math/bounds.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Battle {

// The region around the local player in which mines and units are drawn.
struct PlayerScreenBounds {
    Bounds Value{{}, {14, 14, 14}};
    // From the player to the centre of the region.
    Vector3 Offset{3, 0, 2};
};

// Which recorded shader collection the start-up warms up, by the graphics interface and the quality level.
struct ShaderWarmupCollectionConfig {
    std::int32_t GraphicsDeviceType = 0;
    std::uint8_t Quality = 0;
    AssetReference Reference;

    ORVANE_FIELDS(GraphicsDeviceType, Quality, Reference)
};

namespace ShaderWarmupCollectionUtils {

// The client draws with OpenGL ES 3, which configuration calls 1.
inline constexpr std::int32_t OpenGLES3 = 1;

std::int32_t GetGraphicsDeviceType();
// The first entry of this device and quality level; none when there is no such entry or no list at all.
bool TryGetConfig(std::optional<std::span<const ShaderWarmupCollectionConfig>> configs,
                  ShaderWarmupCollectionConfig& config);

} // namespace ShaderWarmupCollectionUtils

} // namespace Orvane::Battle
