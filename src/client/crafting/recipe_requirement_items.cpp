#include "client/crafting/recipe_requirement_items.h"

#include <fmt/format.h>

#include "rules/items/player_items_index.h"

namespace Orvane::Client::Crafting {

void RecipeRequirementItemUIComponent::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this, [this] { currentState.OnItemClick(currentState.Price.Id, rect); });
    }
}

void RecipeRequirementItemUIComponent::OnRender() {
    const bool isEnough = currentState.IsFree || currentState.OwnedCount >= currentState.Price.Count;
    countText->SetText(fmt::format("{0}/{1}", currentState.OwnedCount, currentState.Price.Count));
    countText->SetColor(isEnough ? enoughColor : notEnoughColor);
    const Rules::ItemVisualEntry* visual =
        currentState.ItemVisualRegistry ? currentState.ItemVisualRegistry->TryGet(currentState.Price.Id) : nullptr;
    icon->SetReference(visual ? visual->VisualParameters.Icon : AssetReference());
}

void RecipeRequirementItemsContainerUIComponent::OnStateChanges() {
    const auto& items = currentState.RequirementItems;
    GetOrCreateItemViews(items.Count());
    for (int index = 0; index < views.Count(); ++index) {
        const Configuration::ItemPrice& price = items[index];
        const std::uint32_t owned =
            currentState.PlayerItems.Value ? Rules::GetItemCount(*currentState.PlayerItems, price.Id) : 0;
        UpdateComponent(views[index], {.Price = price.WithCount(price.Count * currentState.IterationsCount),
                                       .OwnedCount = owned,
                                       .IsFree = currentState.IsFree,
                                       .OnItemClick = currentState.OnItemClick,
                                       .ItemVisualRegistry = currentState.ItemVisualRegistry});
    }
}

} // namespace Orvane::Client::Crafting
