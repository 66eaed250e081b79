/*
 * Melts the items in the named slots into a recipe's results. FuseItems makes its checks first,
 * then takes resources, currency and sources, and finally lets CreateItems make and deliver the
 * new items. The slot and item checks are shared with FuseStateUtils, so a screen and the fuse
 * itself judge equipped and locked items alike.
 */
#include "rules/exchange/fuse.h"

#include "platform/base/collections/ordered_set.h"
#include "rules/exchange/exchange_steps.h"

namespace Orvane::Rules::FuseOperations {

using State::SlotReference;

namespace {

// Serves both the count check and the removal, so the two agree on how many items a fuse takes.
OrderedSet<SlotReference> Distinct(std::span<const SlotReference> references) {
    OrderedSet<SlotReference> distinct;
    distinct.AddRange(references);
    return distinct;
}

} // namespace

FuseResult FuseItems(IPlayerContainers& containers, IPlayerItemIndex& index, IStore& store, Core::RecipeId recipeId,
                     std::span<const SlotReference> sourceReferences, const RecipeFuseParametersRegistry& recipes,
                     IItemCreationService& itemCreation) {
    const RecipeFuseParametersEntry* recipe = recipes.TryGet(recipeId);
    if (!recipe) {
        return {ExchangeStatus::NoRecipe};
    }
    if (!IsEnoughItems(index, recipe->ResourceCost)) {
        return {ExchangeStatus::NoResources};
    }
    if (!IsEnoughCurrency(index, recipe->CostItem)) {
        return {ExchangeStatus::NoCurrency};
    }
    if (!AreItemsValid(containers, sourceReferences, *recipe)) {
        return {ExchangeStatus::NoItem};
    }

    // An id of 0 marks a recipe without this kind of cost, and nothing is spent for it. The
    // currency below follows the same rule.
    if (recipe->ResourceCost.Id.Value != 0) {
        SpendItem(containers, index, recipe->ResourceCost);
    }
    if (recipe->CostItem.Id.Value != 0) {
        SpendCurrency(store, recipe->CostItem);
    }
    // The sources go before the results are delivered, so they no longer take up room when places
    // are sought.
    for (const SlotReference source : Distinct(sourceReferences)) {
        RemoveByReference(containers, source);
    }
    return CreateItems(*recipe, containers, itemCreation);
}

bool AreItemsValid(IPlayerContainers& containers, std::span<const SlotReference> references,
                   const RecipeFuseParametersEntry& config) {
    const auto isValid = [&](SlotReference reference) {
        if (ValidateSlot(reference) != FuseValidation::Valid) {
            return false;
        }
        const State::Slot item = TryGetItem(containers, reference);
        // The emptiness test must come first, as the tests after it read the item.
        // RequirementItems is a list of what is allowed, matched by id: several items with the
        // same listed id pass, and no row has to be used.
        return !IsEmpty(item) && ValidateItem(*item) == FuseValidation::Valid &&
               ExchangeSteps::FindRow(config.RequirementItems, &State::Item::Id, item->Id);
    };
    // The number must match exactly. For an ItemsCount of 3, the slots A, A, B make 2 and fail,
    // while A, A, B, C make 3 and go on to the item checks.
    return Distinct(references).Count() == config.ItemsCount && std::ranges::all_of(references, isValid);
}

FuseValidation ValidateSlot(SlotReference reference) {
    if (reference.Container == State::ContainerReference::Preset) {
        return FuseValidation::Equipped;
    }
    return reference.Container.ContainerType == State::ContainerType::None ? FuseValidation::NoItem
                                                                           : FuseValidation::Valid;
}

FuseValidation ValidateItem(const State::Item& item) {
    return State::IsLocked(item) ? FuseValidation::Locked : FuseValidation::Valid;
}

FuseResult CreateItems(const RecipeFuseParametersEntry& recipe, IPlayerContainers& containers,
                       IItemCreationService& itemCreation) {
    // Status is left at its zero value, which is Success.
    FuseResult result{.Items = itemCreation.CreateItems(recipe.ResultItems)};
    result.HasFitInInventory = ExchangeSteps::Deliver(containers, result.Items);
    return result;
}

} // namespace Orvane::Rules::FuseOperations

namespace Orvane::Rules::FuseStateUtils {

// The item is looked at only when the slot passes, so a reference without a container gives NoItem
// whatever the item holds.
FuseValidation ValidateTarget(const TargetItem& slot) {
    const FuseValidation validation = FuseOperations::ValidateSlot(slot.Reference);
    return validation == FuseValidation::Valid ? FuseOperations::ValidateItem(slot.Item) : validation;
}

// Counts entries as they are listed: a slot that appears twice counts twice here, and no recipe is
// consulted.
int GetValidSlotsCount(std::span<const TargetItem> slots) {
    return static_cast<int>(std::ranges::count_if(
        slots, [](const TargetItem& slot) { return ValidateTarget(slot) == FuseValidation::Valid; }));
}

} // namespace Orvane::Rules::FuseStateUtils
