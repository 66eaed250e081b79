#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/rarity_type.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

struct ItemVisualParameters {
    AssetReference Icon;
    Core::UILocalizationId NameStringId;
    Core::UILocalizationId DescriptionStringId;
    bool IsFakeRarity = false;
    Core::RarityType Rarity = Core::RarityType::Common;

    ORVANE_FIELDS(Icon, NameStringId, DescriptionStringId, IsFakeRarity, Rarity)
};

struct ItemVisualEntry {
    // Rank 0 always has the base parameters, and the last level serves all ranks beyond it.
    const ItemVisualParameters& GetByRank(std::uint16_t rank) const;
    const std::vector<ItemVisualParameters>& GetSource(int /*count*/) const { return LevelParameters; }

    ItemVisualParameters VisualParameters;
    std::vector<ItemVisualParameters> LevelParameters;

    ORVANE_FIELDS(VisualParameters, LevelParameters)
};

struct ItemVisualRegistry final : Configuration::ConfigRegistry<Core::ItemId, ItemVisualEntry> {};

// How a category of items is named and drawn.
struct ItemCategoryVisualEntry {
    AssetReference Icon;
    Core::UILocalizationId NameKeyId;

    ORVANE_FIELDS(Icon, NameKeyId)
};

struct ItemCategoryVisualRegistry final : Configuration::ConfigRegistry<Core::ItemCategoryId, ItemCategoryVisualEntry> {
};

} // namespace Orvane::Rules
