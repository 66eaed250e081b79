/*
 * Defines the visual tables for items, item categories, subtypes, damage types and the item
 * information panel. They hold text ids and asset references, not finished texts or images. Items
 * are the one case with logic: an entry has base parameters and an optional list by rank, and
 * GetByRank chooses between them. The other entries are plain data.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/rarity_type.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// One complete set of visuals. A level holds a full set too, and GetByRank returns it as it
// stands, so a field left at its default in a level is not filled in from the base parameters.
struct ItemVisualParameters {
    AssetReference Icon;
    Core::UILocalizationId NameStringId;
    Core::UILocalizationId DescriptionStringId;
    bool IsFakeRarity = false;
    // An entry that names no rarity gets Common.
    Core::RarityType Rarity = Core::RarityType::Common;

    ORVANE_FIELDS(Icon, NameStringId, DescriptionStringId, IsFakeRarity, Rarity)
};

struct ItemVisualEntry {
    // Rank 0 always has the base parameters, and the last level serves all ranks beyond it.
    const ItemVisualParameters& GetByRank(std::uint16_t rank) const;
    // The count is ignored, and the whole list comes back whatever is passed. The result is a
    // reference into this entry, so it must not outlive it.
    const std::vector<ItemVisualParameters>& GetSource(int /*count*/) const { return LevelParameters; }

    ItemVisualParameters VisualParameters;
    // Indexed by rank, not by rank minus one. Since rank 0 uses VisualParameters, GetByRank reads
    // element 0 only when it is the sole element. An empty list means that all ranks share the
    // base parameters.
    std::vector<ItemVisualParameters> LevelParameters;

    ORVANE_FIELDS(VisualParameters, LevelParameters)
};

// Keyed by item id alone; the rank is applied afterwards, on the entry that was found.
struct ItemVisualRegistry final : Configuration::ConfigRegistry<Core::ItemId, ItemVisualEntry> {};

// How a category of items is named and drawn.
struct ItemCategoryVisualEntry {
    AssetReference Icon;
    Core::UILocalizationId NameKeyId;

    ORVANE_FIELDS(Icon, NameKeyId)
};

struct ItemCategoryVisualRegistry final : Configuration::ConfigRegistry<Core::ItemCategoryId, ItemCategoryVisualEntry> {
};

// Subtypes have a name but no icon, unlike categories and damage types.
struct ItemSubtypeVisualEntry {
    Core::UILocalizationId NameId;

    ORVANE_FIELDS(NameId)
};

struct ItemSubtypeVisualRegistry final : Configuration::ConfigRegistry<Core::ItemSubtypeId, ItemSubtypeVisualEntry> {};

struct DamageTypeVisualEntry {
    Core::UILocalizationId NameId;
    AssetReference Icon;

    ORVANE_FIELDS(NameId, Icon)
};

struct DamageTypeVisualRegistry final : Configuration::ConfigRegistry<Core::DamageTypeId, DamageTypeVisualEntry> {};

// The labels and icons of the item information panel. It is the registry's only entry, whatever its id.
struct ItemInfoVisualEntry {
    Core::UILocalizationId DamageId;
    Core::UILocalizationId DamageDescriptionId;
    AssetReference DamageIcon;
    Core::UILocalizationId DamagePerSecondId;
    AssetReference DamagePerSecondIcon;
    Core::UILocalizationId DistanceId;
    AssetReference DistanceIcon;
    Core::UILocalizationId AdditionalSlotsId;
    AssetReference AdditionalSlotsIcon;
    Core::UILocalizationId AdditionalPocketsId;
    AssetReference AdditionalPocketsIcon;
    Core::UILocalizationId CategoryId;
    Core::UILocalizationId PresetSlotId;
    Core::UILocalizationId GearScoreId;
    AssetReference GearScoreIcon;
    Core::UILocalizationId FractionId;
    Core::UILocalizationId RoleId;
    Core::UILocalizationId GeneralParametersId;
    Core::UILocalizationId BattleParametersId;
    Core::UILocalizationId ShowCaseParametersId;
    Core::UILocalizationId ChanceId;
    Core::UILocalizationId RandomStatsId;
    AssetReference RandomStatsIcon;
    Core::UILocalizationId RandomStatsRangeMaskId;
    Core::UILocalizationId RandomStatsMaskId;

    // The list repeats each data member of the struct, so a member that is added, renamed or
    // removed has to be changed in both places.
    ORVANE_FIELDS(DamageId, DamageDescriptionId, DamageIcon, DamagePerSecondId, DamagePerSecondIcon, DistanceId,
                  DistanceIcon, AdditionalSlotsId, AdditionalSlotsIcon, AdditionalPocketsId, AdditionalPocketsIcon,
                  CategoryId, PresetSlotId, GearScoreId, GearScoreIcon, FractionId, RoleId, GeneralParametersId,
                  BattleParametersId, ShowCaseParametersId, ChanceId, RandomStatsId, RandomStatsIcon,
                  RandomStatsRangeMaskId, RandomStatsMaskId)
};

// The id type is needed by the registry base even though the table has a single entry.
struct ItemInfoVisualRegistry final : Configuration::ConfigRegistry<Core::ItemInfoId, ItemInfoVisualEntry> {};

} // namespace Orvane::Rules

// Entry is not declared in the registries here; it comes from their ConfigRegistry base.
ORVANE_DESCRIBED_ONCE(Orvane::Rules::DamageTypeVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemCategoryVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemInfoVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemSubtypeVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemVisualRegistry::Entry)
