/*
 * Decides whether a craft or a fuse can be paid for. Both checks ask about free crafting first, so
 * a free recipe passes even when the registry does not know it. The craft check then compares
 * amounts, while the fuse check collects the matching slots and counts the valid ones.
 */
#include "rules/crafting/fuse_utils.h"

#include "rules/exchange/fuse.h"

namespace Orvane::Rules::FuseUtils {

bool IsFreeOrEnoughItems(IPlayerItems& playerItems, Core::RecipeId recipeId, const RecipeRegistry& registry,
                         std::uint32_t iterationsCount) {
    if (playerItems.IsFree(recipeId)) {
        return true;
    }
    const RecipeEntry* recipe = registry.TryGet(recipeId);
    return recipe && IsEnoughItems(playerItems, recipe->RequirementItems, iterationsCount);
}

bool IsFreeOrEnoughItems(IPlayerItems& playerItems, Core::RecipeId recipeId,
                         const RecipeFuseParametersRegistry& registry) {
    if (playerItems.IsFree(recipeId)) {
        return true;
    }
    const RecipeFuseParametersEntry* entry = registry.TryGet(recipeId);
    if (!entry) {
        return false;
    }
    const std::vector<TargetItem> targets = GetFuseTargetItems(playerItems, *entry);
    return FuseStateUtils::GetValidSlotsCount(targets) >= entry->ItemsCount;
}

std::vector<TargetItem> GetFuseTargetItems(IPlayerItems& playerItems, const RecipeFuseParametersEntry& entry) {
    std::vector<TargetItem> targets;
    for (const State::Item& requirement : entry.RequirementItems) {
        const PlayerItemIndex* found = TryFindItem(playerItems, requirement.Id);
        if (!found) {
            // A requirement the index does not know adds no targets but does not fail the search;
            // the caller's count decides.
            continue;
        }
        // The index is rebuilt when a container changes, so walk a copy of the slots it names.
        const std::vector<State::SlotReference> references = found->References;
        for (const State::SlotReference& reference : references) {
            const State::Slot held = TryGetItem(playerItems, reference);
            // The index was asked by id alone, so the rank is compared here: for a requirement of
            // rank 2, slots of ranks 1, 2 and 2 give two targets. The test for an empty slot must
            // stay first, as the others read the item.
            if (!IsEmpty(held) && held->Id == requirement.Id && held->Rank == requirement.Rank) {
                targets.push_back(TargetItem::Slot(*held, reference));
            }
        }
    }
    return targets;
}

} // namespace Orvane::Rules::FuseUtils
