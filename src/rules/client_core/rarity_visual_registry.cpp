/*
 * Joins each rarity with its visual by id, then serves the pair by type.
 */
#include "rules/client_core/rarity_visual_registry.h"

namespace Orvane::Rules {

RarityProvider::RarityProvider(const Configuration::RarityRegistry& rarities, const RarityVisualRegistry& visuals) {
    for (const auto& [id, rarity] : rarities) {
        // Copies both entries, so the provider does not refer to the registries after
        // construction.
        byType.Add(rarity.RarityType, {visuals.Get(id), rarity});
    }
}

const RarityProvider::Rarity& RarityProvider::Of(Core::RarityType type) const {
    const Rarity* rarity = byType.Find(type);
    // The fallback needs a configured Common rarity, whatever type was asked for.
    return rarity ? *rarity : byType.At(Core::RarityType::Common);
}

} // namespace Orvane::Rules
