#include "client/item_tier_upgrade/item_tier_upgrade_preview.h"

#include "client/crafting/recipe_requirement_items.h"
#include "client/item_leveling/level_upgrade_result.h"
#include "client/npc_shops/price_button.h"
#include "configuration/localization/localization_provider.h"
#include "platform/animation/clip_player.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemTierUpgrade {

using ItemLeveling::ItemLevelUpgradeResultSlotUIComponent;

void ItemTierUpgradePreviewUIComponent::OnCreate() {
    sourceSlot->InitState().OnClick = {
        this, [this](const ItemLevelUpgradeResultSlotUIComponent& slot) { currentState.OnSourceClick(slot); }};
    sourceSlot->InitState().OnClearClick = {this, [this] { currentState.OnClearClick(); }};
    resultSlot->InitState().OnClick = {
        this, [this](const ItemLevelUpgradeResultSlotUIComponent& slot) { currentState.OnResultClick(slot); }};
    requiredEssenceSlot->InitState().OnItemClick = {
        this,
        [this](Core::ItemId id, const Handle<Canvas::RectTransform>& rect) { currentState.OnRecipeClick(id, rect); }};
    upgradeButton->InitState().OnClick = {this, [this] { currentState.OnUpgradeClick(); }};
}

void ItemTierUpgradePreviewUIComponent::OnStateChanges() {
    const Rules::UpgradeTierRecipe& recipe = currentState.UpgradeTierRecipe;
    {
        const auto edit = UpdateComponent(sourceSlot);
        edit->CanUpgrade = false;
        edit->TargetItem = currentState.SelectedItem;
        edit->SelectedType = currentState.SelectedType;
        edit->Previews = currentState.Previews;
    }
    {
        const auto edit = UpdateComponent(requiredEssenceSlot);
        edit->Item = {.Id = recipe.Essence.Id, .Count = currentState.RequiredAmount};
        edit->RequiredAmount = currentState.RequiredAmount;
        edit->AvailableAmount = currentState.AvailableAmount;
        edit->ItemVisualRegistry = currentState.Previews->Preview().ItemVisualRegistry;
    }

    std::optional<State::Item> preview = currentState.SelectedItem;
    if (preview) {
        preview->Id = recipe.NewItemId;
        if (recipe.NewItemId != Core::ItemId()) {
            currentState.ItemModifierService->ReplaceOrCreateUniqueModifiers(*preview);
        }
    }
    const bool canUpgrade = currentState.HasItem && currentState.AvailableAmount >= currentState.RequiredAmount;
    {
        const auto edit = UpdateComponent(resultSlot);
        edit->TargetItem = preview;
        edit->SelectedType = currentState.SelectedType;
        edit->CanUpgrade = canUpgrade;
        edit->Previews = currentState.Previews;
    }
    {
        const auto edit = UpdateInternalState();
        edit->CanUpgrade = canUpgrade;
        if (preview != internalState.PreviewItem) {
            edit->PreviewItem = preview;
            if (currentState.HasItem && animation) {
                animation->PlayClip(animation->DefaultClip());
            }
        }
    }
    const auto edit = UpdateComponent(upgradeButton);
    edit->CurrencyItem = recipe.Currency;
    edit->IsEnoughCurrency = canUpgrade;
    edit->IsActive = currentState.HasItem;
    edit->ItemVisualRegistry = currentState.Previews->Preview().ItemVisualRegistry;
}

void ItemTierUpgradePreviewUIComponent::OnRender() {
    const Ref<Configuration::ILocalizationProvider> texts = currentState.Previews->Preview().LocalizationProvider;
    toolTipText->SetText(texts->GetLocalizedString(currentState.HasItem ? selectedItemTooltipId : selectItemTooltipId));
    Color tint = defaultColor;
    if (currentState.HasItem && internalState.PreviewItem) {
        const auto rarity = static_cast<Core::RarityType>(internalState.PreviewItem->Rarity);
        tint = currentState.Previews->Preview().RarityProvider->GetVisualByTypeOrDefault(rarity).DesaturatedColor;
    }
    for (const Handle<Canvas::Graphic>& graphic : coloredElements) {
        graphic->SetColor(tint);
    }
    sourceSlotActiveRoot->SetVisible(currentState.HasItem);
    recipeSlotActiveRoot->SetVisible(internalState.CanUpgrade);
    resultSlotActiveRoot->SetVisible(internalState.CanUpgrade);
}

} // namespace Orvane::Client::ItemTierUpgrade
