#include "client/item_widgets/item_preview_registries.h"

namespace Orvane::Client::ItemWidgets {

ItemPreviewCurrentState ItemPreviewRegistries::Preview() const {
    return {.LocalizationProvider = localizationProvider,
            .ItemRegistry = itemRegistry,
            .ItemVisualRegistry = itemVisualRegistry,
            .ElementalRegistry = elementalRegistry,
            .ElementalVisualRegistry = elementalVisualRegistry,
            .FractionVisualRegistry = fractionVisualRegistry,
            .TierVisualRegistry = tierVisualRegistry,
            .ItemStatEnchantRegistry = itemStatEnchantRegistry,
            .ItemStatsRegistry = itemStatsRegistry,
            .StatVisualRegistry = statVisualRegistry,
            .ItemModifierStatRegistry = itemModifierStatRegistry,
            .ItemModifierElementalRegistry = itemModifierElementalRegistry,
            .ItemModifierParameterRegistry = itemModifierParameterRegistry,
            .ItemModifierVisualRegistry = itemModifierVisualRegistry,
            .RarityProvider = rarityProvider,
            .RankVisualRegistry = rankVisualRegistry};
}

} // namespace Orvane::Client::ItemWidgets
