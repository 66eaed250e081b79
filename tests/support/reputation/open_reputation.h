/*
 * Stands in for the reputation rules with fixed answers, so that reputation does not get in a
 * test's way. One object plays both provider and service, handing itself out as the latter.
 * Lookups of restrictions come back empty, progress and shop tiers are 0, and just the node tier
 * can be chosen. The overrides are private, so callers go through the interfaces.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "model/reputation/restrictions_provider_interface.h"

namespace Orvane::Testing {

// Reputation that restricts nothing: every node stands at the tier it is given.
class OpenReputation final : public Model::IReputationRestrictionsProvider,
                             public Rules::IReputationRestrictionService {
public:
    explicit OpenReputation(std::uint8_t nodeTier = 1) : nodeTier(nodeTier) {}

private:
    int GetProgress(Core::ReputationRestrictionId) const override { return 0; }
    const OrderedMap<Core::GlobalMapNodeId, Restriction>& GlobalMapNodeRestrictions() const override { return table; }
    // The reference is to this very object and is valid no longer than it.
    const IReputationRestrictionService& RestrictionService() const override { return *this; }
    std::optional<Restriction> TryGetRestriction(Core::GlobalMapNodeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::RecipeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::ClassId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::LocationId) const override { return {}; }
    std::optional<Restriction> TryGetLockNpcShopRestriction(Core::NpcShopId) const override { return {}; }
    int GetNpcShopTier(Core::NpcShopId) const override { return 0; }
    int GetNpcShopTier(Core::NpcShopId, Core::FractionId, int) const override { return 0; }
    std::uint8_t GetNodeTier(Core::GlobalMapNodeId) const override { return nodeTier; }

    std::uint8_t nodeTier;
    // Stays empty; it is a member because GlobalMapNodeRestrictions returns a reference to it.
    OrderedMap<Core::GlobalMapNodeId, Restriction> table;
};

} // namespace Orvane::Testing
