/*
 * Answers what reputation restricts and which tier a shop or map node has, looked up by typed ids.
 * Implementations supply the lookups and the rule service, and the two non-virtual methods at the
 * end only forward to that service.
 */
#pragma once

#include <optional>

#include "platform/base/collections/ordered_map.h"
#include "rules/reputation/reputation_restriction_service.h"

namespace Orvane::Model {

// The client's one way to ask what reputation unlocks. What has no restriction gives nothing.
class IReputationRestrictionsProvider : public virtual Object {
public:
    using Restriction = Rules::ReputationRestriction;

    virtual const OrderedMap<Core::GlobalMapNodeId, Restriction>& GlobalMapNodeRestrictions() const = 0;
    virtual const Rules::IReputationRestrictionService& RestrictionService() const = 0;
    // The type of the id picks the overload, so a recipe and a class with equal numbers are not
    // confused.
    virtual std::optional<Restriction> TryGetRestriction(Core::RecipeId recipeId) const = 0;
    virtual std::optional<Restriction> TryGetRestriction(Core::ClassId classId) const = 0;
    virtual std::optional<Restriction> TryGetRestriction(Core::GlobalMapNodeId nodeId) const = 0;
    virtual std::optional<Restriction> TryGetRestriction(Core::LocationId locationId) const = 0;
    virtual std::optional<Restriction> TryGetLockNpcShopRestriction(Core::NpcShopId shopId) const = 0;
    // With the reputation that the player has, or would have at that level.
    virtual int GetNpcShopTier(Core::NpcShopId shopId) const = 0;
    virtual int GetNpcShopTier(Core::NpcShopId shopId, Core::FractionId fractionId, int level) const = 0;
    // Unlike the shop tiers this is an unsigned byte, so it stays within 0 to 255.
    virtual std::uint8_t GetNodeTier(Core::GlobalMapNodeId nodeId) const = 0;

    // Asks RestrictionService() anew at each call, so an implementation must be able to return a
    // service whenever this is used.
    bool IsEnoughReputation(Core::ReputationRestrictionId restrictionId, int level) const {
        return RestrictionService().IsEnoughReputation(restrictionId, level);
    }
    int GetProgress(Core::ReputationRestrictionId restrictionId) const {
        return RestrictionService().GetProgress(restrictionId);
    }
};

} // namespace Orvane::Model
