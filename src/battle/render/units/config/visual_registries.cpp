#include "battle/render/units/config/visual_registries.h"

namespace Orvane::Battle {

Color TierVisualRegistry::GetColorByTier(int tier) const {
    const std::vector<Color>& colors = GetSingleton().Colors;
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
    const int place = *rank + 1;
    for (const WreathVisualEntry& wreath : registry.GetSingleton().WreathVisuals) {
        if (wreath.StartPlace <= place && place <= wreath.EndPlace) {
            return wreath.Icon;
        }
    }
    return std::nullopt;
}

} // namespace Orvane::Battle
