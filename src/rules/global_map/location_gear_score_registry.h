#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "configuration/values/interval_value.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// A band of the ratio of the player's gear score to the recommended one, and what it tells the player.
struct GearScoreWarning {
    float MinValueInclude = 0;
    float MaxValueExclude = 0;
    AssetReference Icon;
    Color MessageColor;
    // {0}: the recommended tier as a Roman numeral; {1}: the recommended level plus one.
    Core::UILocalizationId MessageId;

    ORVANE_FIELDS(MinValueInclude, MaxValueExclude, Icon, MessageColor, MessageId)
};

struct GearScoreWarnings {
    std::vector<GearScoreWarning> Warnings; // in priority order

    ORVANE_FIELDS(Warnings)
};

struct LocationGearScoreEntry {
    Configuration::IntervalValue<float> TierMultipliers; // the score of one rank step, by item tier
    Rules::GearScoreWarnings GearScoreWarnings;

    ORVANE_FIELDS(TierMultipliers, GearScoreWarnings)
};

// Holds one entry.
struct LocationGearScoreRegistry final : Configuration::ConfigRegistry<Core::ConfigId, LocationGearScoreEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationGearScoreRegistry::Entry)
