#pragma once

#include "client/item_widgets/item_preview_state.h"
#include "core/container/data.h"
#include "core/container/injected.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Client::ItemWidgets {

// The registries that every item preview reads, gathered once, so that a screen showing previews asks for this alone.
// The client core defines it as soon as all of them are there. It is described where it is defined, so that
// what registers it needs the registries declared only.
class ItemPreviewRegistries final : public Data {
public:
    // A preview state without an item, carrying these registries.
    ItemPreviewCurrentState Preview() const;

private:
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Rules::ElementalRegistry> elementalRegistry;
    Need<Battle::ElementalVisualRegistry> elementalVisualRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Battle::TierVisualRegistry> tierVisualRegistry;
    Need<Rules::ItemStatEnchantRegistry> itemStatEnchantRegistry;
    Need<Rules::ItemStatsRegistry> itemStatsRegistry;
    Need<Rules::StatVisualRegistry> statVisualRegistry;
    Need<Rules::ItemModifierStatRegistry> itemModifierStatRegistry;
    Need<Rules::ItemModifierElementalRegistry> itemModifierElementalRegistry;
    Need<Rules::ItemModifierParameterRegistry> itemModifierParameterRegistry;
    Need<Battle::ItemModifierVisualRegistry> itemModifierVisualRegistry;
    Need<Rules::RarityProvider> rarityProvider;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;

    ORVANE_FIELDS(localizationProvider, itemRegistry, itemVisualRegistry, elementalRegistry, elementalVisualRegistry,
                  fractionVisualRegistry, tierVisualRegistry, itemStatEnchantRegistry, itemStatsRegistry,
                  statVisualRegistry, itemModifierStatRegistry, itemModifierElementalRegistry,
                  itemModifierParameterRegistry, itemModifierVisualRegistry, rarityProvider, rankVisualRegistry)
};

} // namespace Orvane::Client::ItemWidgets

ORVANE_DESCRIBED_ONCE(Orvane::Client::ItemWidgets::ItemPreviewRegistries)
