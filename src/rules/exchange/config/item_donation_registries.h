#pragma once

#include "configuration/registry/config_registry.h"
#include "configuration/values/progressive.h"
#include "configuration/values/rarity_value.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

struct TierDifferencePenalty {
    std::uint8_t TierDifference = 0;
    float TierPenaltyPercent = 0;

    ORVANE_FIELDS(TierDifference, TierPenaltyPercent)
};

// The experience that an item gives when another absorbs it. The percents are fractions: 0.25 is a quarter.
struct ItemLevelDonationPresetEntry {
    float DurabilityPenaltyPercent = 0;
    float SameCategoryBonusPercent = 0;
    std::vector<TierDifferencePenalty> TierDifferencePenalties;
    Configuration::MultiProgressiveIntervalInt DonationExperience; // by the donor's level

    ORVANE_FIELDS(DurabilityPenaltyPercent, SameCategoryBonusPercent, TierDifferencePenalties, DonationExperience)
};

struct ItemLevelDonationPresetRegistry final
    : Configuration::ConfigRegistry<Core::ItemLevelDonationPresetId, ItemLevelDonationPresetEntry> {};

struct ItemDonationEntry {
    Configuration::RarityValue<Core::ItemLevelDonationPresetId> PresetsId;

    ORVANE_FIELDS(PresetsId)
};

// Only an item with an entry can be donated.
struct ItemDonationRegistry final : Configuration::ConfigRegistry<Core::ItemId, ItemDonationEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemDonationRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemLevelDonationPresetRegistry::Entry)
