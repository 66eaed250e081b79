#include "client/item_rarity_upgrade/item_rarity_upgrade_preview.h"

#include "client/crafting/recipe_requirement_items.h"
#include "client/item_leveling/level_upgrade_result.h"
#include "client/npc_shops/price_button.h"
#include "configuration/localization/localization_provider.h"
#include "platform/animation/clip_player.h"
#include "platform/base/text/format.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemRarityUpgrade {

using ItemLeveling::ItemLevelUpgradeResultSlotUIComponent;

namespace {

// The item one rarity up with the levels it loses; its modifiers but the first are rolled by the upgrade itself.
std::optional<State::Item> ResultOf(const std::optional<State::Item>& item, const Rules::UpgradeRarityRecipe& recipe,
                                    std::uint16_t decreaseItemRank) {
    if (!item) {
        return std::nullopt;
    }
    State::Item result = *item;
    result.Rank = static_cast<std::uint16_t>(result.Rank - decreaseItemRank);
    result.Rarity = static_cast<std::uint16_t>(recipe.NextRarity);
    for (int slot = 1; slot < State::MaxModifiers; ++slot) {
        result.Modifiers[slot] = {};
    }
    return result;
}

} // namespace

void RarityUpgradePreviewUIComponent::OnCreate() {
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

void RarityUpgradePreviewUIComponent::OnStateChanges() {
    const Rules::UpgradeRarityRecipe& recipe = currentState.UpgradeRarityRecipe;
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

    const std::optional<State::Item> preview =
        ResultOf(currentState.SelectedItem, recipe, currentState.DecreaseItemRank);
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
            if (preview && animation) {
                animation->PlayClip(animation->DefaultClip());
            }
        }
    }
    const auto edit = UpdateComponent(upgradeButton);
    edit->CurrencyItem = recipe.Currency;
    edit->IsEnoughCurrency = canUpgrade;
    edit->IsActive = true;
    edit->ItemVisualRegistry = currentState.Previews->Preview().ItemVisualRegistry;
}

void RarityUpgradePreviewUIComponent::OnRender() {
    const Ref<Configuration::ILocalizationProvider> texts = currentState.Previews->Preview().LocalizationProvider;
    toolTipText->SetText(
        currentState.HasItem
            ? FormatText(texts->GetLocalizedString(loseLevelTooltipId), currentState.DecreaseItemRank)
            : FormatText(texts->GetLocalizedString(selectItemTooltipId), currentState.RequiredItemRank));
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

} // namespace Orvane::Client::ItemRarityUpgrade
