#pragma once

#include <optional>

#include "client/item_leveling/upgrade_preview_parts.h"
#include "rules/exchange/tier_upgrade.h"
#include "rules/items/item_modifier_service.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::ItemTierUpgrade {

struct ItemTierUpgradePreviewCurrentState {
    bool HasItem = false;
    std::optional<State::Item> SelectedItem;
    Rules::UpgradeTierRecipe UpgradeTierRecipe;
    Configuration::ItemType SelectedType{};
    std::uint32_t AvailableAmount = 0;
    std::uint32_t RequiredAmount = 0;
    Action OnUpgradeClick;
    Callback<void(Core::ItemId, const Handle<Canvas::RectTransform>&)> OnRecipeClick;
    Callback<void(const ItemLeveling::ItemLevelUpgradeResultSlotUIComponent&)> OnResultClick;
    Callback<void(const ItemLeveling::ItemLevelUpgradeResultSlotUIComponent&)> OnSourceClick;
    Action OnClearClick;
    Ref<Rules::IItemModifierService> ItemModifierService;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

struct ItemTierUpgradePreviewInternalState {
    std::optional<State::Item> PreviewItem;
    bool CanUpgrade = false;
};

// The chosen item, the essence that its upgrade asks, an example of what it becomes, and the button with the price.
// The unique modifiers of the example are drawn anew, so they may differ from the real result.
class ItemTierUpgradePreviewUIComponent final
    : public UI::UIComponent<ItemTierUpgradePreviewCurrentState, ItemTierUpgradePreviewInternalState>,
      ItemLeveling::UpgradePreviewParts {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Core::UILocalizationId selectedItemTooltipId;

    ORVANE_FIELDS(sourceSlot, resultSlot, sourceSlotActiveRoot, recipeSlotActiveRoot, resultSlotActiveRoot,
                  requiredEssenceSlot, coloredElements, defaultColor, animation, toolTipText, upgradeButton,
                  selectItemTooltipId, selectedItemTooltipId)
};

} // namespace Orvane::Client::ItemTierUpgrade
