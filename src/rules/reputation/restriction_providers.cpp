/*
 * Builds tables from what diary rewards unlock to the reputation that each unlock needs. The
 * shared walk over the diaries passes each stage's complete reward, with a restriction, to the
 * provider's own CollectRestriction, which picks out the classes, recipes, shop tiers, locations
 * or node tiers in it. The constructors fill the tables once. Tier queries later test the stored
 * restrictions against current reputation through the restriction service, while the plain
 * look-ups return the stored restriction itself.
 */
#include "rules/reputation/restriction_providers.h"

#include "platform/base/exception.h"

namespace Orvane::Rules {
namespace {

using Core::GoodsPackConfigId;

// The tier map of an owner is created at its first tier. Since emplace does not overwrite, a
// second stage giving the same tier is reported instead of silently replacing the first.
template <class Id>
void AddTier(OrderedMap<Id, TierRestrictions>& tiers, Id owner, int tier, ReputationRestriction restriction) {
    if (!tiers[owner].emplace(tier, restriction).second) {
        throw ArgumentException("Two diary stages give tier {0} of {1}", tier, owner);
    }
}

// A tier that is not met does not stand in the way of a higher one that is.
int HighestTier(const TierRestrictions* tiers, int fallback, auto isMet) {
    if (!tiers) {
        return fallback;
    }
    int highest = fallback;
    // The map runs in ascending order of tier, so the last one met is the highest. If tiers 1, 2
    // and 3 need levels 2, 5 and 4 of one fraction, level 4 gives tier 3 although tier 2 is not
    // met.
    for (const auto& [tier, restriction] : *tiers) {
        if (isMet(restriction)) {
            highest = tier;
        }
    }
    return highest;
}

} // namespace

// Calls the pure virtual CollectRestriction, so it has to run from the constructor body of the
// derived class, when the override and the members it reads are ready.
void BaseReputationRestrictionProvider::UpdateRestrictions(const DiaryRegistry& diaries,
                                                           const DiaryStageRegistry& stages,
                                                           const ReputationRestrictionRegistry& restrictions) {
    for (const auto& [id, restriction] : restrictions) {
        // Only a restriction on exactly one fraction can stand for that fraction's own level. If
        // two name the same fraction, the later one is kept.
        if (restriction.Fractions.size() == 1) {
            fractionToRestrictionIdMap.Set(restriction.Fractions.front(), id);
        }
    }
    for (const auto& [id, diary] : diaries) {
        // Levels start at 1 because completing the first stage, index 0, moves the active stage to
        // index 1. Three stages thus ask for levels 1, 2 and 3.
        int level = 1;
        for (const Core::DiaryStageId stageId : diary.Stages) {
            // The fraction is looked up inside the loop, so a diary without stages needs no
            // restriction.
            CollectRestriction(stages.Get(stageId).CompleteRewardId,
                               {fractionToRestrictionIdMap.At(diary.FractionId), level++});
        }
    }
}

ClassReputationRestrictionProvider::ClassReputationRestrictionProvider(
    const DiaryRegistry& diaries, const DiaryStageRegistry& stages, const ReputationRestrictionRegistry& restrictions,
    Ref<UnpackingClassConfigRegistry> packClasses)
    : packClasses(std::move(packClasses)) {
    // CollectRestriction reads the packClasses member, which the initializer list has filled by
    // now. The parameter of the same name has been moved from and must not be used here.
    UpdateRestrictions(diaries, stages, restrictions);
}

void ClassReputationRestrictionProvider::CollectRestriction(GoodsPackConfigId completeReward,
                                                            ReputationRestriction restriction) {
    // A reward that is no class pack gives a default entry, so there is normally nothing to loop
    // over.
    for (const ClassUnlockParameters& unlock : packClasses->GetOrDefault(completeReward).UnlockParameters) {
        // If several stages unlock one class, the stage visited last sets its restriction.
        classRestrictions.Set(unlock.ClassId, restriction);
    }
}

RecipesReputationRestrictionProvider::RecipesReputationRestrictionProvider(
    const DiaryRegistry& diaries, const DiaryStageRegistry& stages, const ReputationRestrictionRegistry& restrictions,
    Ref<UnpackingRecipesConfigRegistry> packRecipes)
    : packRecipes(std::move(packRecipes)) {
    // As with classes, the pack registry has to be in its member before the walk starts.
    UpdateRestrictions(diaries, stages, restrictions);
}

void RecipesReputationRestrictionProvider::CollectRestriction(GoodsPackConfigId completeReward,
                                                              ReputationRestriction restriction) {
    for (const Core::RecipeId recipeId : packRecipes->GetOrDefault(completeReward).Recipes) {
        // A recipe in several rewards keeps the restriction of the last one visited.
        recipeRestrictions.Set(recipeId, restriction);
    }
}

NpcShopReputationRestrictionProvider::NpcShopReputationRestrictionProvider(
    const DiaryRegistry& diaries, const DiaryStageRegistry& stages, const ReputationRestrictionRegistry& restrictions,
    Ref<UnpackingNpcShopConfigRegistry> packShops, Ref<IReputationRestrictionService> restrictionService)
    : packShops(std::move(packShops)), restrictionService(std::move(restrictionService)) {
    // Only the pack registry is read during this walk; the restriction service is used later, by
    // the tier queries.
    UpdateRestrictions(diaries, stages, restrictions);
}

void NpcShopReputationRestrictionProvider::CollectRestriction(GoodsPackConfigId completeReward,
                                                              ReputationRestriction restriction) {
    for (const NpcShopUpgrade& upgrade : packShops->GetOrDefault(completeReward).Upgrades) {
        // Unlike classes and recipes, a shop keeps one restriction per tier, and a repeated tier
        // throws out of the constructor.
        AddTier(npcShopRestrictions, upgrade.ShopId, upgrade.Tier, restriction);
    }
}

// Tests the stored tiers against the player's reputation at the time of the call, so the tier can
// change without rebuilding the table.
int NpcShopReputationRestrictionProvider::GetNpcShopTier(Core::NpcShopId shopId) const {
    return HighestTier(npcShopRestrictions.Find(shopId), 0, [&](const ReputationRestriction& restriction) {
        return restrictionService->IsEnoughReputation(restriction);
    });
}

int NpcShopReputationRestrictionProvider::GetNpcShopTier(Core::NpcShopId shopId, Core::FractionId fractionId,
                                                         int reputationLevel) const {
    // Answers for a supposed level without asking the service or the state. Tiers tied to another
    // fraction's restriction count as not met, even if the player has earned them. The fraction is
    // looked up per tier, so a shop without tiers gives 0 before any look-up.
    return HighestTier(npcShopRestrictions.Find(shopId), 0, [&](const ReputationRestriction& restriction) {
        return restriction.RestrictionId == fractionToRestrictionIdMap.At(fractionId) &&
               reputationLevel >= restriction.ReputationLevel;
    });
}

const ReputationRestriction*
NpcShopReputationRestrictionProvider::TryGetLockNpcShopRestriction(Core::NpcShopId shopId) const {
    const TierRestrictions* tiers = npcShopRestrictions.Find(shopId);
    // The first key is the lowest tier. A tier map that is found is never empty, since AddTier
    // creates it and puts a tier in at once.
    return tiers ? &tiers->begin()->second : nullptr;
}

GlobalMapReputationRestrictionProvider::GlobalMapReputationRestrictionProvider(
    const DiaryRegistry& diaries, const DiaryStageRegistry& stages, const ReputationRestrictionRegistry& restrictions,
    Ref<UnpackingLocationsConfigRegistry> packLocations, Ref<UnpackingGlobalMapNodeTierRegistry> packNodeTiers,
    Ref<GlobalMapNodeRegistry> nodes, const GlobalMapNodeOverrideUnlockRestrictionRegistry& nodeOverrides,
    Ref<LocationRestrictionRegistry> locationOverrides, Ref<IReputationRestrictionService> restrictionService)
    : packLocations(std::move(packLocations)),
      packNodeTiers(std::move(packNodeTiers)),
      nodes(std::move(nodes)),
      locationOverrides(std::move(locationOverrides)),
      restrictionService(std::move(restrictionService)) {
    UpdateRestrictions(diaries, stages, restrictions);
    // Has to follow the walk, which fills the location restrictions that this step reads.
    CollectNodeRestrictions(nodeOverrides);
}

void GlobalMapReputationRestrictionProvider::CollectRestriction(GoodsPackConfigId completeReward,
                                                                ReputationRestriction restriction) {
    for (const auto& [locationId] : packLocations->GetOrDefault(completeReward).Locations) {
        // A location's own restriction takes the place of the stage's, but only for locations that
        // some reward unlocks; the others get no entry at all.
        const LocationRestrictionEntry* own = locationOverrides->TryGet(locationId);
        locationRestrictions.Set(locationId,
                                 own ? ReputationRestriction{own->RestrictionId, own->ReputationLevel} : restriction);
    }
    for (const NodeTierConfig& nodeTier : packNodeTiers->GetOrDefault(completeReward).NodeTiers) {
        AddTier(nodeTierRestrictions, nodeTier.GlobalMapNodeId, nodeTier.Tier, restriction);
    }
}

void GlobalMapReputationRestrictionProvider::CollectNodeRestrictions(
    const GlobalMapNodeOverrideUnlockRestrictionRegistry& nodeOverrides) {
    for (const auto& [locationId, restriction] : locationRestrictions) {
        // Locations that belong to no node keep their own restriction and affect no node.
        const auto nodeId = GlobalMapNodeRegistryUtils::TryGetGlobalMapNodeByLocationId(*nodes, locationId);
        if (!nodeId) {
            continue;
        }
        const ReputationRestriction* known = GlobalMapNodeRestrictions.Find(*nodeId);
        // Only the level numbers are compared, whichever restriction they belong to. On a tie the
        // later location wins: levels 4, 2 and 2 leave the restriction of the third.
        if (!known || restriction.ReputationLevel <= known->ReputationLevel) {
            GlobalMapNodeRestrictions.Set(*nodeId, restriction);
        }
    }
    // Runs last so that a node's own restriction replaces the one derived from its locations. It
    // also adds nodes that no location led to.
    for (const auto& [nodeId, own] : nodeOverrides) {
        GlobalMapNodeRestrictions.Set(nodeId, {own.RestrictionId, own.ReputationLevel});
    }
}

std::uint8_t GlobalMapReputationRestrictionProvider::GetNodeTier(Core::GlobalMapNodeId nodeId) const {
    const GlobalMapNodeEntry* node = nodes->TryGet(nodeId);
    if (!node) {
        return 0;
    }
    const auto isMet = [&](const ReputationRestriction& restriction) {
        return restrictionService->IsEnoughReputation(restriction);
    };
    // The start tier is used only when no earned tier is met. Tiers have to lie within 0 to 255 to
    // pass through the cast unchanged.
    return static_cast<std::uint8_t>(HighestTier(nodeTierRestrictions.Find(nodeId), node->StartTier, isMet));
}

namespace LocationTierUtils {

bool IsNodeAvailable(Core::GlobalMapNodeId nodeId, const NodeRestrictions& restrictions,
                     const IReputationRestrictionService& service, const State::GlobalMapState& state) {
    const State::NodeState node = state.NodeStates.GetOrDefault(nodeId);
    // A locked node without an entry gets a default restriction, whose id 0 asks for nothing, so
    // it counts as available once enabled.
    return node.IsEnabled && (!node.IsLocked || service.IsEnoughReputation(restrictions.GetOrDefault(nodeId)));
}

// Goes by the configured start tiers, not by tiers earned through reputation, and gives 0 when no
// node is available.
int GetPlayerTier(const State::GlobalMapState& state, const NodeRestrictions& restrictions,
                  const IReputationRestrictionService& service, const GlobalMapNodeRegistry& nodes) {
    int tier = 0;
    for (const auto& [nodeId, node] : state.NodeStates) {
        if (IsNodeAvailable(nodeId, restrictions, service, state)) {
            tier = std::max<int>(tier, nodes.GetOrDefault(nodeId).StartTier);
        }
    }
    return tier;
}

} // namespace LocationTierUtils
} // namespace Orvane::Rules
