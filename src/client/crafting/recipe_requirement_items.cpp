/*
 * Turns a recipe's price list and the player's items into a row of ingredient slots. The container
 * works out the amounts for each slot and pushes them into the slot views, which draw them and
 * hand a tap back through the callback with the item id and their own rect. Both sides rely on one
 * convention: a slot whose required amount is 0 is empty.
 */
#include "client/crafting/recipe_requirement_items.h"

#include <algorithm>

#include <fmt/format.h>

#include "rules/items/player_items_index.h"

namespace Orvane::Client::Crafting {

void RecipeRequirementItemUIComponent::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this, [this] { currentState.OnItemClick(currentState.Item.Id, rect); });
    }
}

void RecipeRequirementItemUIComponent::OnRender() {
    const bool isEmpty = currentState.RequiredAmount == 0;
    if (backgroundGroup) {
        backgroundGroup->SetAlpha(isEmpty ? emptyAlpha : filledAlpha);
    }
    if (button) {
        button->SetInteractable(!isEmpty);
    }
    (countRoot ? *countRoot : countText->Owner()).SetActive(!isEmpty);
    icon->Owner().SetActive(!isEmpty);
    if (isEmpty) {
        return;
    }
    countText->SetText(fmt::format("{0}/{1}", currentState.AvailableAmount, currentState.RequiredAmount));
    countText->SetColor(currentState.AvailableAmount < currentState.RequiredAmount ? notEnoughColor : enoughColor);
    const Rules::ItemVisualEntry* visual =
        currentState.ItemVisualRegistry ? currentState.ItemVisualRegistry->TryGet(currentState.Item.Id) : nullptr;
    icon->SetReference(visual ? visual->VisualParameters.Icon : AssetReference());
}

void RecipeRequirementItemsContainerUIComponent::OnStateChanges() {
    const auto& items = currentState.RequirementItems;
    if (!items) {
        return;
    }
    // Short recipes are padded: 2 ingredients with a minimum of 6 give six views, and indexes 2 to
    // 5 keep the default amounts, so they draw dimmed and take no tap.
    GetOrCreateItemViews(std::max(items.Count(), minSlotsCount));
    for (int index = 0; index < views.Count(); ++index) {
        RecipeRequirementItemCurrentState slot{.OnItemClick = currentState.OnItemClick,
                                               .ItemVisualRegistry = currentState.ItemVisualRegistry};
        if (index < items.Count()) {
            const Configuration::ItemPrice& price = items[index];
            // A price of 4 over 3 iterations asks for 12; a player holding 5 sees 5/12 in the
            // short colour, or 12/12 while crafting is free.
            const std::uint32_t required = currentState.IterationsCount * price.Count;
            const std::uint32_t owned =
                currentState.PlayerItems.Value ? Rules::GetItemCount(*currentState.PlayerItems, price.Id) : 0;
            // Free, it reads as enough; adding the price to what is held showed a player with 3 ore "6/3".
            slot.AvailableAmount = currentState.IsFree ? std::max(owned, required) : owned;
            slot.RequiredAmount = required;
            slot.Item = {.Id = price.Id, .Count = price.Count};
        }
        UpdateComponent(views[index], slot);
    }
}

} // namespace Orvane::Client::Crafting
