#pragma once

#include <map>

#include "rules/global_map/node_registry.h"
#include "rules/global_map/node_restriction_registries.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "state/global_map/global_map_state.h"

// What the complete reward of stage N of a diary unlocks requires reputation level N with that diary's fraction.
// The look-ups give null for what no reward unlocks.
namespace Orvane::Rules {

using NodeRestrictions = OrderedMap<Core::GlobalMapNodeId, ReputationRestriction>;
using TierRestrictions = std::map<int, ReputationRestriction>;

class BaseReputationRestrictionProvider : public virtual Object {
protected:
    // Throws for a diary with stages whose fraction has no restriction of its own.
    void UpdateRestrictions(const DiaryRegistry& diaries, const DiaryStageRegistry& stages,
                            const ReputationRestrictionRegistry& restrictions);
    virtual void CollectRestriction(Core::GoodsPackConfigId completeReward, ReputationRestriction restriction) = 0;

    OrderedMap<Core::FractionId, Core::ReputationRestrictionId> fractionToRestrictionIdMap;
};

class ClassReputationRestrictionProvider final : public BaseReputationRestrictionProvider {
public:
    ClassReputationRestrictionProvider(const DiaryRegistry& diaries, const DiaryStageRegistry& stages,
                                       const ReputationRestrictionRegistry& restrictions,
                                       Ref<UnpackingClassConfigRegistry> packClasses);

    const ReputationRestriction* TryGetRestriction(Core::ClassId id) const { return classRestrictions.Find(id); }

private:
    void CollectRestriction(Core::GoodsPackConfigId completeReward, ReputationRestriction restriction) override;

    Ref<UnpackingClassConfigRegistry> packClasses;
    OrderedMap<Core::ClassId, ReputationRestriction> classRestrictions;
};

class RecipesReputationRestrictionProvider final : public BaseReputationRestrictionProvider {
public:
    RecipesReputationRestrictionProvider(const DiaryRegistry& diaries, const DiaryStageRegistry& stages,
                                         const ReputationRestrictionRegistry& restrictions,
                                         Ref<UnpackingRecipesConfigRegistry> packRecipes);

    const ReputationRestriction* TryGetRestriction(Core::RecipeId id) const { return recipeRestrictions.Find(id); }

private:
    void CollectRestriction(Core::GoodsPackConfigId completeReward, ReputationRestriction restriction) override;

    Ref<UnpackingRecipesConfigRegistry> packRecipes;
    OrderedMap<Core::RecipeId, ReputationRestriction> recipeRestrictions;
};

class NpcShopReputationRestrictionProvider final : public BaseReputationRestrictionProvider {
public:
    NpcShopReputationRestrictionProvider(const DiaryRegistry& diaries, const DiaryStageRegistry& stages,
                                         const ReputationRestrictionRegistry& restrictions,
                                         Ref<UnpackingNpcShopConfigRegistry> packShops,
                                         Ref<IReputationRestrictionService> restrictionService);

    // The highest that the player has earned; 0 for none.
    int GetNpcShopTier(Core::NpcShopId shopId) const;
    // The tier that this level with one fraction would give.
    int GetNpcShopTier(Core::NpcShopId shopId, Core::FractionId fractionId, int reputationLevel) const;
    // That of the lowest tier, which keeps the shop closed.
    const ReputationRestriction* TryGetLockNpcShopRestriction(Core::NpcShopId shopId) const;

private:
    void CollectRestriction(Core::GoodsPackConfigId completeReward, ReputationRestriction restriction) override;

    Ref<UnpackingNpcShopConfigRegistry> packShops;
    Ref<IReputationRestrictionService> restrictionService;
    OrderedMap<Core::NpcShopId, TierRestrictions> npcShopRestrictions;
};

class GlobalMapReputationRestrictionProvider final : public BaseReputationRestrictionProvider {
public:
    GlobalMapReputationRestrictionProvider(const DiaryRegistry& diaries, const DiaryStageRegistry& stages,
                                           const ReputationRestrictionRegistry& restrictions,
                                           Ref<UnpackingLocationsConfigRegistry> packLocations,
                                           Ref<UnpackingGlobalMapNodeTierRegistry> packNodeTiers,
                                           Ref<GlobalMapNodeRegistry> nodes,
                                           const GlobalMapNodeOverrideUnlockRestrictionRegistry& nodeOverrides,
                                           Ref<LocationRestrictionRegistry> locationOverrides,
                                           Ref<IReputationRestrictionService> restrictionService);

    const ReputationRestriction* TryGetRestriction(Core::GlobalMapNodeId id) const {
        return GlobalMapNodeRestrictions.Find(id);
    }
    const ReputationRestriction* TryGetRestriction(Core::LocationId id) const { return locationRestrictions.Find(id); }
    // The highest that the player has earned, or else the one the node starts with; 0 for an unknown node.
    std::uint8_t GetNodeTier(Core::GlobalMapNodeId nodeId) const;

    // The lowest restriction among the locations of each node, unless the node has one of its own.
    NodeRestrictions GlobalMapNodeRestrictions;

private:
    void CollectRestriction(Core::GoodsPackConfigId completeReward, ReputationRestriction restriction) override;
    void CollectNodeRestrictions(const GlobalMapNodeOverrideUnlockRestrictionRegistry& nodeOverrides);

    Ref<UnpackingLocationsConfigRegistry> packLocations;
    Ref<UnpackingGlobalMapNodeTierRegistry> packNodeTiers;
    Ref<GlobalMapNodeRegistry> nodes;
    Ref<LocationRestrictionRegistry> locationOverrides;
    Ref<IReputationRestrictionService> restrictionService;
    OrderedMap<Core::LocationId, ReputationRestriction> locationRestrictions;
    OrderedMap<Core::GlobalMapNodeId, TierRestrictions> nodeTierRestrictions;
};

namespace LocationTierUtils {

// Enabled, and either unlocked or within the player's reputation.
bool IsNodeAvailable(Core::GlobalMapNodeId nodeId, const NodeRestrictions& restrictions,
                     const IReputationRestrictionService& service, const State::GlobalMapState& state);
// The highest start tier among the available nodes.
int GetPlayerTier(const State::GlobalMapState& state, const NodeRestrictions& restrictions,
                  const IReputationRestrictionService& service, const GlobalMapNodeRegistry& nodes);

} // namespace LocationTierUtils
} // namespace Orvane::Rules
