/*
 * Maps a stat id to the texts and icon that present it, as configuration data with no logic of its
 * own.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

struct StatBonusDescription {
    // One text covers a whole list of unit parameters, and a stat may carry several such
    // descriptions.
    std::vector<Core::UnitParameterId> ParameterReferences;
    Core::UILocalizationId DescriptionId;

    ORVANE_FIELDS(ParameterReferences, DescriptionId)
};

struct StatVisualEntry {
    Core::UILocalizationId FullNameId;
    Core::UILocalizationId ShortNameId;
    Core::UILocalizationId DescriptionId;
    std::vector<StatBonusDescription> BonusDescriptions;
    AssetReference Icon;

    ORVANE_FIELDS(FullNameId, ShortNameId, DescriptionId, BonusDescriptions, Icon)
};

struct StatVisualRegistry final : Configuration::ConfigRegistry<Core::StatId, StatVisualEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::StatVisualRegistry::Entry)
