/*
 * Values one donated item in steps: the base experience by rank and rarity, reduced by wear, then
 * scaled by a modifier that depends on the item's tier and the rank of the class.
 */
#include "rules/class_rank/class_rank_experience_service.h"

#include "platform/base/collections/list.h"
#include "platform/base/math/scalar.h"
#include "rules/items/item_durability_utils.h"

namespace Orvane::Rules {

int ClassRankExperienceService::CalculateOneItemExperience(const State::Item& item, int classRank) const {
    const ClassUpgradeExperienceEntry* donation = donations->TryGet(item.Id);
    if (!donation) {
        return 0;
    }
    const float base = static_cast<float>(donation->GetByRankAndRarity(item.Rank, item.Rarity));
    // Rounded up here and again after the modifier, so the steps can't be merged: base 5 at
    // durability 0.5 gives 3, and a coefficient of 1.5 then gives 5, where a single rounding would
    // give 4.
    const float worn = std::ceil(CalculateDurability(item, items->Get(item.Id)) * base);
    const auto modifierId = TryGetExperienceModifierId(item.Id, classRank);
    // Both a missing id and an id without an entry leave the coefficient at 1.
    const ExperienceModifierEntry* modifier = modifierId ? modifiers->TryGet(*modifierId) : nullptr;
    return CeilToInt(worn * (modifier ? modifier->Coefficient : 1.0f));
}

std::optional<Core::ExperienceModifierId> ClassRankExperienceService::TryGetExperienceModifierId(Core::ItemId itemId,
                                                                                                 int classRank) const {
    const int tier = items->Get(itemId).Tier;
    // The rank must match exactly; there is no fallback to a lower one.
    const auto* map = FindFirst(presets->GetSingleton().ClassLevelToModifiersMaps,
                                [&](const auto& candidate) { return candidate.ClassLevel == classRank; });
    if (!map) {
        return std::nullopt;
    }
    const auto* pair =
        FindFirst(map->ItemTierToModifierPairs, [&](const auto& candidate) { return candidate.ItemTier == tier; });
    return pair ? std::optional(pair->ExperienceModifierId) : std::nullopt;
}

} // namespace Orvane::Rules
