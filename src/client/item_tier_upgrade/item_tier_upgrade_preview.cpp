/*
 * Draws the chosen item beside an example of its upgraded form. A state change builds the example,
 * lets the shared parts show it and tell whether the upgrade is possible, and keeps both answers
 * in the internal state. Rendering then sets the tooltip, the tint and the areas from there.
 */
#include "client/item_tier_upgrade/item_tier_upgrade_preview.h"

#include "configuration/localization/localization_provider.h"
#include "platform/animation/clip_player.h"
#include "platform/canvas/text.h"

namespace Orvane::Client::ItemTierUpgrade {

void ItemTierUpgradePreviewUIComponent::OnCreate() {
    // The callbacks are read from the state once, here, so the owner has to set them before
    // creation.
    WireClicks(*this, {currentState.OnSourceClick, currentState.OnClearClick, currentState.OnResultClick,
                       currentState.OnRecipeClick, currentState.OnUpgradeClick});
}

void ItemTierUpgradePreviewUIComponent::OnStateChanges() {
    const Rules::UpgradeTierRecipe& recipe = currentState.UpgradeTierRecipe;
    std::optional<State::Item> preview = currentState.SelectedItem;
    if (preview) {
        // The example starts as a copy of the chosen item and takes the recipe's id. With an empty
        // id there is no item to draw modifiers for.
        preview->Id = recipe.NewItemId;
        if (recipe.NewItemId != Core::ItemId()) {
            currentState.ItemModifierService->ReplaceOrCreateUniqueModifiers(*preview);
        }
    }
    const bool canUpgrade = ShowParts(currentState, recipe, preview, currentState.HasItem);
    const auto edit = UpdateInternalState();
    edit->CanUpgrade = canUpgrade;
    if (preview != internalState.PreviewItem) {
        edit->PreviewItem = preview;
        // Clearing the choice changes the example too, but then no clip plays.
        if (currentState.HasItem && animation) {
            animation->PlayClip(animation->DefaultClip());
        }
    }
}

void ItemTierUpgradePreviewUIComponent::OnRender() {
    const Ref<Configuration::ILocalizationProvider> texts = currentState.Previews->Preview().LocalizationProvider;
    toolTipText->SetText(texts->GetLocalizedString(currentState.HasItem ? selectedItemTooltipId : selectItemTooltipId));
    ShowTintAndAreas(currentState.HasItem, internalState.PreviewItem, *currentState.Previews);
}

} // namespace Orvane::Client::ItemTierUpgrade
