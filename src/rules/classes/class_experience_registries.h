#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "configuration/values/progressive.h"
#include "configuration/values/rarity_value.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

struct ClassLevelExperienceEntry {
    std::vector<int> LevelExperience; // element L - 1 leads from level L to the next

    ORVANE_FIELDS(LevelExperience)
};

struct ClassLevelExperienceRegistry final
    : Configuration::ConfigRegistry<Core::ClassLevelId, ClassLevelExperienceEntry> {};

inline namespace ClassLevelExperienceEntryExtensions {

int GetMaxLevel(const ClassLevelExperienceEntry& entry);
bool IsMaxLevel(const ClassLevelExperienceEntry& entry, int level);

// That of the last step from the highest level on.
int GetNextLevelExperience(const ClassLevelExperienceEntry& entry, int level);

} // namespace ClassLevelExperienceEntryExtensions

// The experience toward a class rank that donating an item gives.
struct ClassUpgradeExperienceEntry {
    Configuration::RarityValue<Configuration::MultiProgressiveInt> RarityToExperience;

    ORVANE_FIELDS(RarityToExperience)

    int GetByRankAndRarity(std::uint16_t rank, std::uint16_t rarity) const {
        return RarityToExperience.GetByRarity(rarity).GetByRank(rank);
    }

    std::vector<int> GetSource(int count, std::uint16_t rarity) const {
        return RarityToExperience.GetByRarity(rarity).GetSource(count);
    }
};

struct ClassUpgradeExperienceRegistry final : Configuration::ConfigRegistry<Core::ItemId, ClassUpgradeExperienceEntry> {
};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ClassLevelExperienceRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ClassUpgradeExperienceRegistry::Entry)
