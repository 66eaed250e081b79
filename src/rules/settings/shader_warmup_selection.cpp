/*
 * Picks from a configured list the shader collection that fits the running device, asking the
 * render platform for the graphics interface and quality level on each call.
 */
#include "rules/settings/shader_warmup_selection.h"

#include "platform/render/graphics_state_collection.h"
#include "platform/render/quality.h"

namespace Orvane::Rules::ShaderWarmupCollectionUtils {

std::int32_t GetGraphicsDeviceType() {
    return Render::GraphicsStateCollection::DeviceType;
}

bool TryGetConfig(std::optional<std::span<const ShaderWarmupCollectionConfig>> configs,
                  ShaderWarmupCollectionConfig& config) {
    // Cleared before any return, so a failed search leaves nothing of the caller's earlier value.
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

} // namespace Orvane::Rules::ShaderWarmupCollectionUtils
