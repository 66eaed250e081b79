/*
 * Answers two lookups on registries with a single entry: a colour by tier and a wreath by
 * leaderboard rank. Both turn input out of range into an empty result, transparent black or no
 * value, instead of failing.
 */
#include "battle/render/units/config/visual_registries.h"

#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

Color TierVisualRegistry::GetColorByTier(int tier) const {
    const std::vector<Color>& colors = GetSingleton().Colors;
    // With three colours, tiers 0 to 2 pass; -1 and 3 stop here, before the index below could
    // leave the vector.
    if (tier < 0 || tier >= static_cast<int>(colors.size())) {
        return Color(0, 0, 0, 0);
    }
    return colors[static_cast<std::size_t>(tier)];
}

std::optional<AssetReference> LeaderboardUtils::GetSpriteByRank(const LeaderboardVisualRegistry& registry,
                                                                std::optional<int> rank) {
    if (!rank || *rank < 0) {
        return std::nullopt;
    }
    // Rank 0 is place 1, so a wreath from 1 to 3 serves ranks 0 to 2.
    const int place = *rank + 1;
    for (const WreathVisualEntry& wreath : registry.GetSingleton().WreathVisuals) {
        if (wreath.StartPlace <= place && place <= wreath.EndPlace) {
            return wreath.Icon;
        }
    }
    return std::nullopt;
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::ClassVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::ElementalVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::FinalContainerGradeVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::FractionVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::LeaderboardVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::LocationModifierVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::ReputationRestrictionVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::TierVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitTypeVisualRegistry::Entry)
