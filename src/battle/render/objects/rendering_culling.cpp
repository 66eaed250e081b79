/*
 * Picks the shader warmup configuration whose device type and quality level both equal the current
 * ones; the device type is fixed to OpenGLES3.
 */
#include "battle/render/objects/rendering_culling.h"

#include "platform/render/quality.h"

namespace Orvane::Battle::ShaderWarmupCollectionUtils {

std::int32_t GetGraphicsDeviceType() {
    return OpenGLES3;
}

bool TryGetConfig(std::optional<std::span<const ShaderWarmupCollectionConfig>> configs,
                  ShaderWarmupCollectionConfig& config) {
    // Cleared first, so a caller that gets false holds a default configuration and no old values.
    config = {};
    if (!configs) {
        return false;
    }
    const std::int32_t device = GetGraphicsDeviceType();
    const int quality = Render::Quality::Level();
    for (const ShaderWarmupCollectionConfig& entry : *configs) {
        if (entry.GraphicsDeviceType == device && entry.Quality == quality) {
            config = entry;
            return true;
        }
    }
    return false;
}

} // namespace Orvane::Battle::ShaderWarmupCollectionUtils
