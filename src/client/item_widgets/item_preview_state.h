#pragma once

#include <optional>

#include "battle/declarations.h"
#include "configuration/declarations.h"
#include "platform/base/object.h"
#include "rules/declarations.h"
#include "state/items/item.h"

namespace Orvane::Rules {
struct ItemVisualRegistry;
struct ElementalRegistry;
struct ItemStatEnchantRegistry;
struct ItemStatsRegistry;
struct StatVisualRegistry;
struct ItemModifierStatRegistry;
struct ItemModifierParameterRegistry;
class RarityProvider;
} // namespace Orvane::Rules

namespace Orvane::Battle {
struct TierVisualRegistry;
struct ItemModifierVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::Client::ItemWidgets {

// What an item preview shows: the item, and the registries that it reads. Widgets that hold previews carry it on to
// them, so it stands apart from the preview's widgets and needs none of the registries' definitions.
struct ItemPreviewCurrentState {
    std::optional<State::Item> Item;
    bool IsCreatedItem = false;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Configuration::ItemRegistry> ItemRegistry;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Ref<Rules::ElementalRegistry> ElementalRegistry;
    Ref<Battle::ElementalVisualRegistry> ElementalVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Battle::TierVisualRegistry> TierVisualRegistry;
    Ref<Rules::ItemStatEnchantRegistry> ItemStatEnchantRegistry;
    Ref<Rules::ItemStatsRegistry> ItemStatsRegistry;
    Ref<Rules::StatVisualRegistry> StatVisualRegistry;
    Ref<Rules::ItemModifierStatRegistry> ItemModifierStatRegistry;
    Ref<Rules::ItemModifierElementalRegistry> ItemModifierElementalRegistry;
    Ref<Rules::ItemModifierParameterRegistry> ItemModifierParameterRegistry;
    Ref<Battle::ItemModifierVisualRegistry> ItemModifierVisualRegistry;
    Ref<Rules::RarityProvider> RarityProvider;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

} // namespace Orvane::Client::ItemWidgets
