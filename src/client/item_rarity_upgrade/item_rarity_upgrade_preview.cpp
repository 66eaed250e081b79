/*
 * Works out what the chosen item would be after the upgrade and shows it together with a hint
 * about levels. OnStateChanges builds this result afresh from the current state, passes it to the
 * shared preview parts, and keeps it in the internal state, from which OnRender draws. The result
 * is a copy; the player's item is not touched.
 */
#include "client/item_rarity_upgrade/item_rarity_upgrade_preview.h"

#include "configuration/localization/localization_provider.h"
#include "platform/animation/clip_player.h"
#include "platform/base/text/format.h"
#include "platform/canvas/text.h"

namespace Orvane::Client::ItemRarityUpgrade {

namespace {

// The item one rarity up with the levels it loses; its modifiers but the first are rolled by the upgrade itself.
std::optional<State::Item> ResultOf(const std::optional<State::Item>& item, const Rules::UpgradeRarityRecipe& recipe,
                                    std::uint16_t decreaseItemRank) {
    if (!item) {
        return std::nullopt;
    }
    State::Item result = *item;
    // The rank must be at least decreaseItemRank: 20 less 5 gives 15, but 3 less 5 would wrap to
    // 65534 in sixteen bits.
    result.Rank = static_cast<std::uint16_t>(result.Rank - decreaseItemRank);
    result.Rarity = static_cast<std::uint16_t>(recipe.NextRarity);
    // Slot 0 keeps its modifier, so the clearing starts at 1.
    for (int slot = 1; slot < State::MaxModifiers; ++slot) {
        result.Modifiers[slot] = {};
    }
    return result;
}

} // namespace

void RarityUpgradePreviewUIComponent::OnCreate() {
    // The callbacks are read from the state as it is at creation, so the owner must have set them
    // before OnCreate runs.
    WireClicks(*this, {currentState.OnSourceClick, currentState.OnClearClick, currentState.OnResultClick,
                       currentState.OnRecipeClick, currentState.OnUpgradeClick});
}

void RarityUpgradePreviewUIComponent::OnStateChanges() {
    const Rules::UpgradeRarityRecipe& recipe = currentState.UpgradeRarityRecipe;
    const std::optional<State::Item> preview =
        ResultOf(currentState.SelectedItem, recipe, currentState.DecreaseItemRank);
    const bool canUpgrade = ShowParts(currentState, recipe, preview, true);
    const auto edit = UpdateInternalState();
    edit->CanUpgrade = canUpgrade;
    // The clip plays when the result becomes a different item, not on every state change, such as
    // a new essence amount. The comparison has to come before the new result is stored. A missing
    // animation is allowed.
    if (preview != internalState.PreviewItem) {
        edit->PreviewItem = preview;
        if (preview && animation) {
            animation->PlayClip(animation->DefaultClip());
        }
    }
}

void RarityUpgradePreviewUIComponent::OnRender() {
    const Ref<Configuration::ILocalizationProvider> texts = currentState.Previews->Preview().LocalizationProvider;
    // The number follows the text: with an item it is the levels to be lost, such as 5, and
    // without one the level that the shop requires, such as 20.
    toolTipText->SetText(
        currentState.HasItem
            ? FormatText(texts->GetLocalizedString(loseLevelTooltipId), currentState.DecreaseItemRank)
            : FormatText(texts->GetLocalizedString(selectItemTooltipId), currentState.RequiredItemRank));
    ShowTintAndAreas(currentState.HasItem, internalState.PreviewItem, *currentState.Previews);
}

} // namespace Orvane::Client::ItemRarityUpgrade
