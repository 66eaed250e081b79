/*
 * Copies the gathered registries into a fresh preview state, to which the caller then adds an
 * item.
 */
#include "client/item_widgets/item_preview_registries.h"

#include "client/item_widgets/item_preview.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Client::ItemWidgets {

ItemPreviewCurrentState ItemPreviewRegistries::Preview() const {
    // Designated initializers must follow the order in which ItemPreviewCurrentState declares its
    // members, so a new registry goes in the same place in both. Item and IsCreatedItem are not
    // named and keep their defaults, no item and false.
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

// Stands in this one source file, where item_preview.h brings in headers that the registries' own
// header does without.
ORVANE_DESCRIBE_HERE(Orvane::Client::ItemWidgets::ItemPreviewRegistries)
