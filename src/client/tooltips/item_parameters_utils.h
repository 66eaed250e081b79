#pragma once

#include <vector>

#include "battle/render/hud/effects/effect_ui_utils.h"
#include "configuration/localization/localization_provider.h"
#include "rules/client_core/stat_visual_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/items/item.h"

namespace Orvane::Client::Tooltips {

// An item's numbers as the item screens and tooltips list them.
namespace ItemParametersUtils {

// One row per stat that the item grants, in the order in which the player's stats are shown; false with no rows for an
// item that grants none. A stat without a look is a fault of the configuration and throws.
bool TryGetStatsInfoAttributes(const State::Item& item, const Rules::StatVisualRegistry& statVisuals,
                               const Rules::ItemStatsRegistry& itemStats,
                               const Rules::ItemStatEnchantRegistry& statEnchants,
                               const Rules::ItemModifierStatRegistry& statModifiers,
                               const Configuration::ILocalizationProvider& localization,
                               std::vector<Battle::ItemInfoAttribute>& attributes);

} // namespace ItemParametersUtils

} // namespace Orvane::Client::Tooltips
