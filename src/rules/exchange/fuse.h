#pragma once

#include "rules/containers/target_item.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/exchange/exchange_results.h"
#include "rules/items/item_creation_service.h"
#include "rules/items/player_items_transfers.h"

namespace Orvane::Rules {

enum class FuseValidation { Valid, Equipped, Locked, NoItem };
ORVANE_ENUM(FuseValidation, Valid, Equipped, Locked, NoItem)

// A fuse melts a fixed number of items into those of the recipe.
namespace FuseOperations {

// NoResources comes before NoCurrency, and both before NoItem.
FuseResult FuseItems(IPlayerContainers& containers, IPlayerItemIndex& index, IStore& store, Core::RecipeId recipeId,
                     std::span<const State::SlotReference> sourceReferences,
                     const RecipeFuseParametersRegistry& recipes, IItemCreationService& itemCreation);

// A slot that is named twice counts once.
bool AreItemsValid(IPlayerContainers& containers, std::span<const State::SlotReference> references,
                   const RecipeFuseParametersEntry& config);
FuseValidation ValidateSlot(State::SlotReference reference);
FuseValidation ValidateItem(const State::Item& item);

// Gives the results, and takes nothing.
FuseResult CreateItems(const RecipeFuseParametersEntry& recipe, IPlayerContainers& containers,
                       IItemCreationService& itemCreation);

} // namespace FuseOperations

// How the fuse screens judge the items that the player has picked.
namespace FuseStateUtils {

// The slot first: an equipped item is Equipped whether or not it is locked.
FuseValidation ValidateTarget(const TargetItem& slot);
int GetValidSlotsCount(std::span<const TargetItem> slots);

} // namespace FuseStateUtils

} // namespace Orvane::Rules
