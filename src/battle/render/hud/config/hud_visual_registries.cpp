#include "battle/render/hud/config/hud_visual_registries.h"

namespace Orvane::Battle {

Color DurabilityToColor(const DurabilityVisualConfig& config, float durability) {
    for (const DurabilityColorStep& step : config.DurabilityToColor) {
        if (step.MinDurability >= durability) {
            return step.Color;
        }
    }
    return Color(0, 0, 0, 0);
}

} // namespace Orvane::Battle
