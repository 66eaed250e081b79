#pragma once

#include <optional>

#include "client/item_leveling/upgrade_preview_parts.h"
#include "rules/exchange/rarity_upgrade.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::ItemRarityUpgrade {

struct RarityUpgradePreviewCurrentState {
    bool HasItem = false;
    std::optional<State::Item> SelectedItem;
    Rules::UpgradeRarityRecipe UpgradeRarityRecipe;
    std::uint16_t DecreaseItemRank = 0;
    std::uint16_t RequiredItemRank = 0;
    Configuration::ItemType SelectedType{};
    std::uint32_t AvailableAmount = 0;
    std::uint32_t RequiredAmount = 0;
    Action OnUpgradeClick;
    Callback<void(Core::ItemId, const Handle<Canvas::RectTransform>&)> OnRecipeClick;
    Callback<void(const ItemLeveling::ItemLevelUpgradeResultSlotUIComponent&)> OnResultClick;
    Callback<void(const ItemLeveling::ItemLevelUpgradeResultSlotUIComponent&)> OnSourceClick;
    Action OnClearClick;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

struct RarityUpgradePreviewInternalState {
    std::optional<State::Item> PreviewItem;
    bool CanUpgrade = false;
};

// The chosen item, the essence that its upgrade asks, the item one rarity up with the levels it loses, and the button
// with the price. Only the first modifier of the result is shown: the others are rolled by the upgrade.
class RarityUpgradePreviewUIComponent final
    : public UI::UIComponent<RarityUpgradePreviewCurrentState, RarityUpgradePreviewInternalState>,
      ItemLeveling::UpgradePreviewParts {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    // selectItemTooltipId takes "{0}", the level that the shop asks
    Core::UILocalizationId loseLevelTooltipId; // "{0}": the levels that the upgrade takes

    ORVANE_FIELDS(sourceSlot, resultSlot, sourceSlotActiveRoot, recipeSlotActiveRoot, resultSlotActiveRoot,
                  requiredEssenceSlot, coloredElements, defaultColor, animation, toolTipText, upgradeButton,
                  selectItemTooltipId, loseLevelTooltipId)
};

} // namespace Orvane::Client::ItemRarityUpgrade
