/*
 * Fills the widgets that the upgrade previews share and connects their clicks. WireClicks ties the
 * slots and the button to the preview's callbacks, ShowParts writes the slots, the essence and the
 * price and reports whether the upgrade can go, and ShowTintAndAreas sets the colour and the lit
 * areas. The last two take what they show as arguments, so the preview has to call them again when
 * its state changes.
 */
#include "client/item_leveling/upgrade_preview_parts.h"

#include "client/crafting/recipe_requirement_items.h"
#include "client/item_leveling/level_upgrade_result.h"
#include "client/npc_shops/price_button.h"
#include "platform/canvas/graphic.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemLeveling {

// Each lambda captures a reference to the callback itself, not to the Clicks struct. The struct
// may be a temporary, and a callback assigned after the wiring is still the one called, but the
// callbacks must outlive the clicks.
void UpgradePreviewParts::WireClicks(const Object& owner, const Clicks& clicks) {
    sourceSlot->InitState().OnClick = {
        &owner, [&call = clicks.OnSourceClick](const ItemLevelUpgradeResultSlotUIComponent& slot) { call(slot); }};
    sourceSlot->InitState().OnClearClick = {&owner, [&call = clicks.OnClearClick] { call(); }};
    resultSlot->InitState().OnClick = {
        &owner, [&call = clicks.OnResultClick](const ItemLevelUpgradeResultSlotUIComponent& slot) { call(slot); }};
    requiredEssenceSlot->InitState().OnItemClick = {
        &owner,
        [&call = clicks.OnRecipeClick](Core::ItemId id, const Handle<Canvas::RectTransform>& rect) { call(id, rect); }};
    upgradeButton->InitState().OnClick = {&owner, [&call = clicks.OnUpgradeClick] { call(); }};
}

bool UpgradePreviewParts::ShowParts(const Shown& shown) {
    {
        // Each edit lives in its own block, so it ends before the next widget's begins; the
        // button's edit lasts until the return.
        const auto edit = UpdateComponent(sourceSlot);
        // Only the result slot is told that the upgrade can go.
        edit->CanUpgrade = false;
        edit->TargetItem = shown.SelectedItem;
        edit->SelectedType = shown.SelectedType;
        edit->Previews = shown.Previews;
    }
    {
        const auto edit = UpdateComponent(requiredEssenceSlot);
        // The count is what the recipe asks, not what the player holds; the held amount goes into
        // AvailableAmount.
        edit->Item = {.Id = shown.Essence, .Count = shown.RequiredAmount};
        edit->RequiredAmount = shown.RequiredAmount;
        edit->AvailableAmount = shown.AvailableAmount;
        edit->ItemVisualRegistry = shown.Previews->Preview().ItemVisualRegistry;
    }
    // Holding exactly the required amount is enough: 5 of 5 passes and 4 of 5 does not. Without an
    // item the answer is false whatever is held.
    const bool canUpgrade = shown.HasItem && shown.AvailableAmount >= shown.RequiredAmount;
    {
        const auto edit = UpdateComponent(resultSlot);
        edit->TargetItem = shown.Result;
        edit->SelectedType = shown.SelectedType;
        edit->CanUpgrade = canUpgrade;
        edit->Previews = shown.Previews;
    }
    const auto edit = UpdateComponent(upgradeButton);
    edit->CurrencyItem = shown.Currency;
    edit->IsEnoughCurrency = canUpgrade;
    // The caller decides this apart from canUpgrade, so the button can be active while the essence
    // is short.
    edit->IsActive = shown.IsButtonActive;
    edit->ItemVisualRegistry = shown.Previews->Preview().ItemVisualRegistry;
    return canUpgrade;
}

void UpgradePreviewParts::ShowTintAndAreas(bool hasItem, const std::optional<State::Item>& result,
                                           const ItemWidgets::ItemPreviewRegistries& previews) {
    // The default colour stays unless there is both a chosen item and a result, whose rarity then
    // picks the tint.
    Color tint = defaultColor;
    if (hasItem && result) {
        const auto rarity = static_cast<Core::RarityType>(result->Rarity);
        tint = previews.Preview().RarityProvider->GetVisualByTypeOrDefault(rarity).DesaturatedColor;
    }
    for (const Handle<Canvas::Graphic>& graphic : coloredElements) {
        graphic->SetColor(tint);
    }
    sourceSlotActiveRoot->SetVisible(hasItem);
    // With the essence short the player still sees what the item becomes and the essence it lacks, counted in the
    // colour of a shortfall; the result shows without its shine.
    recipeSlotActiveRoot->SetVisible(hasItem);
    resultSlotActiveRoot->SetVisible(hasItem);
}

} // namespace Orvane::Client::ItemLeveling
