/*
 * Fills the track of tiers on a station's upgrade screen. The container makes a view for each tier
 * from 1 up and works out whether the station has reached it and whether the player's reputation
 * allows it. The tier view passes this on to three parts, for its first recipe, its slots and its
 * speed-up, and hides those that the tier lacks. OnStateChanges prepares data and child states,
 * and OnRender writes to the widgets from what was prepared. Clicks go back up through the OnClick
 * callback.
 */
#include "client/crafting/stations/tier_track.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/fraction_reputation.h"
#include "client/item_widgets/item_preview.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "core/numbers/numbers_utils.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/reputation/reputation_restriction_service.h"

namespace Orvane::Client::Crafting {

void EquipmentUpgradeTierCraftUIComponent::OnStateChanges() {
    const Rules::EquipmentCraftConfig* config = currentState.CraftConfig;
    if (!config || config->CraftRecipes.empty() || !currentState.Context) {
        return;
    }
    const Rules::RecipeEntry& recipe = currentState.Context->RecipeRegistry->Get(config->CraftRecipes.front().RecipeId);
    // A copy, because the preview in the context is shared by all tiers; the item is set on the
    // copy alone.
    ItemWidgets::ItemPreviewCurrentState preview = currentState.Context->Preview;
    preview.Item = recipe.ResultItems.at(0);
    UpdateComponent(itemPreview, preview);
}

void EquipmentUpgradeTierCraftUIComponent::OnRender() {
    // Both stay hidden while the reputation falls short, even for a tier already reached.
    unlocked->SetVisible(currentState.Unlocked && currentState.Available);
    locked->SetVisible(!currentState.Unlocked && currentState.Available);
}

void EquipmentUpgradeTierSlotsUIComponent::OnRender() {
    unlocked->SetVisible(currentState.Unlocked && currentState.Available);
    locked->SetVisible(!currentState.Unlocked && currentState.Available);
    // Id 0 stands for a tier without a slots config; the old text then stays, and the tier view
    // hides this part by the same test.
    if (currentState.ContainerSlotsId.Value != 0 && currentState.Context) {
        const auto& slots = currentState.Context->SlotsConfigRegistry->Get(currentState.ContainerSlotsId);
        containerSlotsText->SetText(std::to_string(slots.SlotsCount));
    }
}

// The multiplier is what remains of the craft time: 0.75 gives 25, 1 gives 0, and a value above 1
// gives a negative number, such as -50 for 1.5.
int EquipmentUpgradeTierSpeedUpUIComponent::SavedPercent(float craftTimeMultiplier) {
    // Rounded rather than cut: 1 - 0.8f is a little below 0.2 in floating point, and a fifth saved reads 20.
    return RoundToInt<int>((1.0 - static_cast<double>(craftTimeMultiplier)) * 100.0);
}

void EquipmentUpgradeTierSpeedUpUIComponent::OnStateChanges() {
    const Rules::EquipmentCraftSpeedUpRecipesConfig* config = currentState.SpeedUpRecipesConfig;
    const bool isActive = config && !config->SpeedUpRecipes.empty() && currentState.Context;
    const auto edit = UpdateInternalState();
    // Written before the early return, so that a tier without speed-ups switches the part off; the
    // other fields may keep old values then, and OnRender does not reach them.
    edit->IsActive = isActive;
    if (!isActive) {
        return;
    }
    const EquipmentUpgradeContext& context = *currentState.Context;
    const State::Item item = context.RecipeRegistry->Get(config->SpeedUpRecipes.front()).ResultItems.at(0);
    edit->Item = item;
    edit->ItemEntry = context.ItemRegistry->TryGet(item.Id);
    edit->ItemVisualEntry = context.ItemVisualRegistry->TryGet(item.Id);
}

void EquipmentUpgradeTierSpeedUpUIComponent::OnRender() {
    // IsActive also vouches for the context and the config used below, which are not tested again.
    if (!internalState.IsActive) {
        return;
    }
    const Configuration::ILocalizationProvider& localization = *currentState.Context->LocalizationProvider;
    const int percent = SavedPercent(currentState.SpeedUpRecipesConfig->CraftTimeMultiplier);
    // An item missing from the registry counts as tier 0 and so takes the format with the name.
    const int tier = internalState.ItemEntry ? internalState.ItemEntry->Tier : 0;
    if (tier >= 1) {
        // The format gets the tier first and the percentage second: tier 3 at a multiplier of 0.8
        // passes III and 20.
        text->SetText(
            FormatText(localization.GetLocalizedString(textFormatId), Core::NumbersUtils::ToRoman(tier), percent));
        return;
    }
    const std::string name = internalState.ItemVisualEntry
                                 ? localization.GetLocalizedString(
                                       internalState.ItemVisualEntry->GetByRank(internalState.Item.Rank).NameStringId)
                                 : std::string();
    text->SetText(FormatText(localization.GetLocalizedString(nameFormatId), name, percent));
}

void EquipmentUpgradeTierUIComponent::OnCreate() {
    // The lambda reads the tier when the click comes, so one subscription is enough for a view
    // that is later given another tier.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.Tier, rect); });
}

void EquipmentUpgradeTierUIComponent::OnStateChanges() {
    const Rules::EquipmentTierConfig* config = currentState.TierConfig;
    if (!config || !currentState.Context) {
        return;
    }
    {
        const auto edit = UpdateComponent(reputationLevel);
        edit->FractionId = currentState.RequiredFraction;
        edit->Level = config->RequiredReputation;
        edit->IsEnoughReputation = currentState.Available;
        edit->FractionVisualRegistry = currentState.Context->FractionVisualRegistry;
    }
    // The parts get pointers into the tier's config, not copies, so the registry entry has to
    // outlive their use of it.
    UpdateComponent(craftUIComponent, {.CraftConfig = &config->CraftConfig,
                                       .Unlocked = currentState.Unlocked,
                                       .Available = currentState.Available,
                                       .Context = currentState.Context});
    UpdateComponent(slotsUIComponent, {.ContainerSlotsId = config->SlotsConfigId,
                                       .Unlocked = currentState.Unlocked,
                                       .Available = currentState.Available,
                                       .Context = currentState.Context});
    UpdateComponent(speedUpUIComponent,
                    {.SpeedUpRecipesConfig = &config->SpeedUpConfig, .Context = currentState.Context});
}

void EquipmentUpgradeTierUIComponent::OnRender() {
    const Rules::EquipmentTierConfig* config = currentState.TierConfig;
    if (!config) {
        return;
    }
    const bool isUnlocked = currentState.Unlocked;
    const bool isAvailable = currentState.Available;
    tierText->SetText(std::to_string(currentState.Tier));
    for (const Handle<Canvas::Graphic>& element : colorableElements) {
        if (element) {
            element->SetColor(isUnlocked ? unlockedColor : defaultColor);
        }
    }
    recipeToggler->SetVisible(!config->CraftConfig.CraftRecipes.empty());
    slotsToggler->SetVisible(config->SlotsConfigId.Value != 0);
    speedUpToggler->SetVisible(!config->SpeedUpConfig.SpeedUpRecipes.empty());
    // Exactly one of these three shows: reached wins over the reputation, then the reputation
    // decides between available and locked.
    upgradedToggler->SetVisible(isUnlocked);
    availableToggler->SetVisible(!isUnlocked && isAvailable);
    lockedToggler->SetVisible(!isUnlocked && !isAvailable);
    // Marks the tier that the station has now: at tier 2 it shows on view 2, not on view 3.
    nextTierToggler->SetVisible(currentState.Tier == currentState.CurrentTier);
    canvasGroup->SetAlpha(isUnlocked || isAvailable ? 1.0f : lockedAlpha);
    reputationToggler->SetVisible(currentState.RequiredFraction.Value != 0);
}

void EquipmentUpgradeTiersContainerUIComponent::OnStateChanges() {
    const Rules::EquipmentItemEntry* entry = currentState.CurrentEquipment;
    if (!entry || !currentState.Context || !currentState.DiariesState) {
        GetOrCreateItemViews(0);
        return;
    }
    const auto& tiers = entry->TierConfigs;
    // Index 0 holds the station before its first upgrade and gets no view, so four configs give
    // three views, for tiers 1 to 3; the test for empty keeps the count from becoming -1.
    const int count = tiers.empty() ? 0 : static_cast<int>(tiers.size()) - 1;
    GetOrCreateItemViews(count);
    for (int index = 0; index < count; ++index) {
        const int tier = index + 1;
        // A reference into the entry and not a local copy, since its address is handed to the view
        // and used after the loop.
        const Rules::EquipmentTierConfig& config = tiers[static_cast<std::size_t>(tier)];
        UpdateComponent(views[index], {.CurrentTier = currentState.Tier,
                                       .Tier = tier,
                                       .Unlocked = tier <= currentState.Tier,
                                       .Available = Rules::IsEnoughReputation(
                                           *currentState.DiariesState, entry->Fraction, config.RequiredReputation,
                                           *currentState.Context->DiaryRegistry),
                                       .RequiredFraction = entry->Fraction,
                                       .TierConfig = &config,
                                       .OnClick = currentState.OnEquipmentTierClick,
                                       .Context = currentState.Context});
    }
}

} // namespace Orvane::Client::Crafting
