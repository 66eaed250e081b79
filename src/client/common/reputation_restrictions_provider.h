/*
 * Puts the reputation lookups for recipes, classes, map nodes, locations and shops behind one
 * model interface. The type of the id picks the overload, and the overload picks one of four inner
 * providers. All of these are built in the constructor, and the queries are const.
 */
#pragma once

#include "core/container/data.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "rules/client_core/reputation_restriction_registry.h"
#include "rules/diaries/diary_registry.h"
#include "rules/reputation/restriction_providers.h"

namespace Orvane::Client::FractionReputation {

// The client's one entry to what reputation unlocks. Its tables follow the configuration it was built with; what
// depends on the player is read at each call.
class ReputationRestrictionsProvider final : public Data, public Model::IReputationRestrictionsProvider {
public:
    // The references are taken by value so that they can be moved on to the inner providers. Of
    // the arguments, only the restriction service is also kept as a member here.
    ReputationRestrictionsProvider(Ref<Rules::DiaryRegistry> diaryRegistry,
                                   Ref<Rules::DiaryStageRegistry> diaryStageRegistry,
                                   Ref<Rules::UnpackingRecipesConfigRegistry> recipeUnpackingRegistry,
                                   Ref<Rules::UnpackingClassConfigRegistry> classUnpackingRegistry,
                                   Ref<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry,
                                   Ref<Rules::GlobalMapNodeOverrideUnlockRestrictionRegistry> nodeOverrideRegistry,
                                   Ref<Rules::UnpackingLocationsConfigRegistry> locationUnpackingRegistry,
                                   Ref<Rules::UnpackingNpcShopConfigRegistry> npcShopUnpackingRegistry,
                                   Ref<Rules::UnpackingGlobalMapNodeTierRegistry> nodeTierUnpackingRegistry,
                                   Ref<Rules::ReputationRestrictionRegistry> restrictionRegistry,
                                   Ref<Rules::IReputationRestrictionService> restrictionService,
                                   Ref<Rules::LocationRestrictionRegistry> locationRestrictionRegistry);

    // Returns a reference to a table held by the map provider, so a caller that outlives this
    // object needs its own copy.
    const OrderedMap<Core::GlobalMapNodeId, Restriction>& GlobalMapNodeRestrictions() const override;
    const Rules::IReputationRestrictionService& RestrictionService() const override { return *restrictionService; }
    // In this family an empty result means that no restriction was found. Ids are distinct types,
    // so recipe 5 and class 5 are different questions and cannot be mixed up by number.
    std::optional<Restriction> TryGetRestriction(Core::RecipeId recipeId) const override;
    std::optional<Restriction> TryGetRestriction(Core::ClassId classId) const override;
    std::optional<Restriction> TryGetRestriction(Core::GlobalMapNodeId nodeId) const override;
    std::optional<Restriction> TryGetRestriction(Core::LocationId locationId) const override;
    std::optional<Restriction> TryGetLockNpcShopRestriction(Core::NpcShopId shopId) const override;
    int GetNpcShopTier(Core::NpcShopId shopId) const override;
    // Answers for the fraction and level given, where the overload above takes the shop alone.
    int GetNpcShopTier(Core::NpcShopId shopId, Core::FractionId fractionId, int level) const override;
    std::uint8_t GetNodeTier(Core::GlobalMapNodeId nodeId) const override;

private:
    // Shared with the map and shop providers, and set in the initializer list because the
    // constructor body passes it to them.
    Ref<Rules::IReputationRestrictionService> restrictionService;
    Ref<Rules::ClassReputationRestrictionProvider> classReputationRestrictionProvider;
    // Serves nodes, locations and node tiers alike.
    Ref<Rules::GlobalMapReputationRestrictionProvider> globalMapReputationRestrictionProvider;
    Ref<Rules::NpcShopReputationRestrictionProvider> npcShopReputationRestrictionProvider;
    Ref<Rules::RecipesReputationRestrictionProvider> recipesReputationRestrictionProvider;
};

} // namespace Orvane::Client::FractionReputation
