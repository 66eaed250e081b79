/*
 * Picks a durability colour from configured steps and describes the entries of five HUD visual
 * registries.
 */
#include "battle/render/hud/config/hud_visual_registries.h"

#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

Color DurabilityToColor(const DurabilityVisualConfig& config, float durability) {
    for (const DurabilityColorStep& step : config.DurabilityToColor) {
        // Each bound is an inclusive upper end: with bounds 0.3 and 1, 0.3 takes the first colour
        // and 0.31 the second.
        if (step.MinDurability >= durability) {
            return step.Color;
        }
    }
    return Color(0, 0, 0, 0);
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::ClassTalentVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::DurabilityVisualConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::HiddenRewardVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::ProfanityWordsRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::RoleVisualRegistry::Entry)
