/*
 * Builds four rule providers, for classes, the global map, shops and recipes, and passes each
 * query to the one that covers its kind of id. The constructor does all the wiring, and the
 * queries after it only forward. Restrictions that the providers return as pointers leave here as
 * optional values.
 */
#include "client/common/reputation_restrictions_provider.h"

namespace Orvane::Client::FractionReputation {

namespace {

// Null becomes an empty optional. A found restriction is copied, so the caller does not hold a
// pointer into a provider's tables.
std::optional<Model::IReputationRestrictionsProvider::Restriction> ValueOf(const Rules::ReputationRestriction* found) {
    return found ? std::optional(*found) : std::nullopt;
}

} // namespace

ReputationRestrictionsProvider::ReputationRestrictionsProvider(
    Ref<Rules::DiaryRegistry> diaryRegistry, Ref<Rules::DiaryStageRegistry> diaryStageRegistry,
    Ref<Rules::UnpackingRecipesConfigRegistry> recipeUnpackingRegistry,
    Ref<Rules::UnpackingClassConfigRegistry> classUnpackingRegistry,
    Ref<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry,
    Ref<Rules::GlobalMapNodeOverrideUnlockRestrictionRegistry> nodeOverrideRegistry,
    Ref<Rules::UnpackingLocationsConfigRegistry> locationUnpackingRegistry,
    Ref<Rules::UnpackingNpcShopConfigRegistry> npcShopUnpackingRegistry,
    Ref<Rules::UnpackingGlobalMapNodeTierRegistry> nodeTierUnpackingRegistry,
    Ref<Rules::ReputationRestrictionRegistry> restrictionRegistry,
    Ref<Rules::IReputationRestrictionService> restrictionService,
    Ref<Rules::LocationRestrictionRegistry> locationRestrictionRegistry)
    : restrictionService(std::move(restrictionService)) {
    // These three registries go to all four providers, so they are bound once and not moved,
    // unlike the registries that serve a single provider. They are dereferenced at once and must
    // not be null.
    const auto& diaries = *diaryRegistry;
    const auto& stages = *diaryStageRegistry;
    const auto& restrictions = *restrictionRegistry;
    classReputationRestrictionProvider = MakeRef<Rules::ClassReputationRestrictionProvider>(
        diaries, stages, restrictions, std::move(classUnpackingRegistry));
    // Inside this body the plain name restrictionService means the parameter, which the
    // initializer list has already moved from. The member has to be named through this, here and
    // for the shops below.
    globalMapReputationRestrictionProvider = MakeRef<Rules::GlobalMapReputationRestrictionProvider>(
        diaries, stages, restrictions, std::move(locationUnpackingRegistry), std::move(nodeTierUnpackingRegistry),
        std::move(globalMapNodeRegistry), *nodeOverrideRegistry, std::move(locationRestrictionRegistry),
        this->restrictionService);
    npcShopReputationRestrictionProvider = MakeRef<Rules::NpcShopReputationRestrictionProvider>(
        diaries, stages, restrictions, std::move(npcShopUnpackingRegistry), this->restrictionService);
    // Like the class provider, this one is given no restriction service, only registries.
    recipesReputationRestrictionProvider = MakeRef<Rules::RecipesReputationRestrictionProvider>(
        diaries, stages, restrictions, std::move(recipeUnpackingRegistry));
}

// Hands out the map provider's own table rather than a copy, so the reference is good only as long
// as that provider lives.
const OrderedMap<Core::GlobalMapNodeId, Model::IReputationRestrictionsProvider::Restriction>&
ReputationRestrictionsProvider::GlobalMapNodeRestrictions() const {
    return globalMapReputationRestrictionProvider->GlobalMapNodeRestrictions;
}

std::optional<Model::IReputationRestrictionsProvider::Restriction>
ReputationRestrictionsProvider::TryGetRestriction(Core::RecipeId recipeId) const {
    return ValueOf(recipesReputationRestrictionProvider->TryGetRestriction(recipeId));
}

std::optional<Model::IReputationRestrictionsProvider::Restriction>
ReputationRestrictionsProvider::TryGetRestriction(Core::ClassId classId) const {
    return ValueOf(classReputationRestrictionProvider->TryGetRestriction(classId));
}

std::optional<Model::IReputationRestrictionsProvider::Restriction>
ReputationRestrictionsProvider::TryGetRestriction(Core::GlobalMapNodeId nodeId) const {
    return ValueOf(globalMapReputationRestrictionProvider->TryGetRestriction(nodeId));
}

// Locations share a provider with map nodes, which is why it was given both the location and the
// node registries.
std::optional<Model::IReputationRestrictionsProvider::Restriction>
ReputationRestrictionsProvider::TryGetRestriction(Core::LocationId locationId) const {
    return ValueOf(globalMapReputationRestrictionProvider->TryGetRestriction(locationId));
}

std::optional<Model::IReputationRestrictionsProvider::Restriction>
ReputationRestrictionsProvider::TryGetLockNpcShopRestriction(Core::NpcShopId shopId) const {
    return ValueOf(npcShopReputationRestrictionProvider->TryGetLockNpcShopRestriction(shopId));
}

int ReputationRestrictionsProvider::GetNpcShopTier(Core::NpcShopId shopId) const {
    return npcShopReputationRestrictionProvider->GetNpcShopTier(shopId);
}

// The fraction and level come from the caller and are passed on as they are, with no range check
// here.
int ReputationRestrictionsProvider::GetNpcShopTier(Core::NpcShopId shopId, Core::FractionId fractionId,
                                                   int level) const {
    return npcShopReputationRestrictionProvider->GetNpcShopTier(shopId, fractionId, level);
}

// The tier is a single byte, so it lies within 0 to 255, while shop tiers are plain ints.
std::uint8_t ReputationRestrictionsProvider::GetNodeTier(Core::GlobalMapNodeId nodeId) const {
    return globalMapReputationRestrictionProvider->GetNodeTier(nodeId);
}

} // namespace Orvane::Client::FractionReputation
