/*
 * Fills the lootbox tooltip from the top down: the notification hands its box id, source and
 * context to the container, which makes a view for each loot category, and each category fills its
 * item previews and its header. Clicks go the other way, from the item previews up through each
 * level's OnItemClick to the handler in the notification's state. No category is filled before a
 * Context arrives.
 */
#include "client/lootboxes/lootbox_info_tooltip.h"

#include "configuration/localization/localization_provider.h"
#include "platform/base/text/format.h"
#include "platform/canvas/text.h"
#include "rules/client_core/rarity_visual_registry.h"

namespace Orvane::Client::Lootboxes {

void LootBoxInfoTooltipCategoryUIComponent::OnCreate() {
    if (itemsContainer) {
        // The lambda looks up currentState when the click comes, so a handler set after creation
        // is the one called.
        itemsContainer->InitState().OnClick = {
            this, [this](Handle<ItemWidgets::ItemPreviewWithInfoUIComponent> item) { currentState.OnItemClick(item); }};
    }
}

void LootBoxInfoTooltipCategoryUIComponent::OnStateChanges() {
    if (!itemsContainer || !currentState.LootBoxCategory || !currentState.Context) {
        return;
    }
    UpdateComponent(itemsContainer, {.Items = UI::SharedList<State::Item>::Within(
                                         *currentState.Context->LootBoxRegistry, currentState.LootBoxCategory->Items),
                                     .Preview = currentState.Context->Previews()});
}

void LootBoxInfoTooltipCategoryUIComponent::OnRender() {
    if (!categoryChanceText || !currentState.LootBoxCategory || !currentState.Context) {
        return;
    }
    const Rules::LootBoxCategory& category = *currentState.LootBoxCategory;
    const Rules::RarityVisualEntry& visual =
        currentState.Context->RarityProvider->GetVisualByTypeOrDefault(category.RarityType);
    // A source other than Lootbox takes the wheel's name for the same rarity; the chance is the
    // category's own either way.
    const Core::UILocalizationId name =
        currentState.SourceType == LootboxSourceType::Lootbox ? visual.NameId : visual.WheelOfFortuneNameId;
    categoryChanceText->SetText(
        FormatText(headerMask, currentState.Context->LocalizationProvider->GetLocalizedString(name), category.Chance));
}

void LootBoxInfoTooltipCategoryContainerUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    const Rules::LootBoxEntry& box = currentState.Context->LootBoxRegistry->Get(currentState.LootBoxId);
    GetOrCreateItemViews(CountOf(box.LootCategory));
    // The views and LootCategory share one index, so the call above must leave exactly one view
    // for each category; a surplus view would read past the end.
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index], {.LootBoxCategory = &box.LootCategory[index],
                                       .SourceType = currentState.SourceType,
                                       .OnItemClick = currentState.OnItemClick,
                                       .Context = currentState.Context});
    }
}

void LootBoxInfoTooltipNotificationUIComponent::OnCreate() {
    if (container) {
        container->InitState().OnItemClick = {
            this, [this](Handle<ItemWidgets::ItemPreviewWithInfoUIComponent> item) { currentState.OnItemClick(item); }};
    }
}

void LootBoxInfoTooltipNotificationUIComponent::OnStateChanges() {
    if (container) {
        // OnItemClick isn't named here: OnCreate gives the container its handler.
        UpdateComponent(container, {.LootBoxId = currentState.LootBoxId,
                                    .SourceType = currentState.SourceType,
                                    .Context = currentState.Context});
    }
}

} // namespace Orvane::Client::Lootboxes

ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxInfoTooltipCategoryUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxInfoTooltipCategoryContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxInfoTooltipNotificationUIComponent)
