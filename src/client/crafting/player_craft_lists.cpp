/*
 * Shows the recipe lists of the player's craft screen as a tree of views: tabs and tier groups at
 * the top, then types, then single recipes, some with a custom picture. State flows down, each
 * level passing its children their slice of the data along with the shared Common, and clicks come
 * back through the callbacks in that state. The slices are pointers into the groups, so the groups
 * must stay alive and unmoved while views hold them. The list levels below the top return early on
 * a null slice or context and leave their children as they were.
 */
#include "client/crafting/player_craft_lists.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/fraction_reputation.h"
#include "client/common/tabs.h"
#include "client/item_widgets/item_preview.h"
#include "client/notifiers/notifiers.h"
#include "configuration/localization/localization_provider.h"
#include "core/numbers/numbers_utils.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_view.h"
#include "rules/battle/elemental_registry.h"
#include "rules/client_core/recipe_custom_visual_registry.h"
#include "rules/crafting/fuse_utils.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_modifier_utils.h"
#include "ui/scroll/scroll_rect_extension.h"

namespace Orvane::Client::Crafting {

void RecipeCustomPreviewUIComponent::OnRender() {
    const Rules::RecipeCustomVisualEntry* entry = currentState.GroupEntry;
    // Without an entry just the tier root is switched off here; the recipe view that owns this
    // preview hides it as a whole in that case.
    if (!currentState.HasCustomVisual || !entry) {
        tierRoot->SetActive(false);
        return;
    }
    icon->SetReference(entry->Icon);
    if (hideTier) {
        tierRoot->SetActive(false);
        tierBackgroundRoot->SetActive(false);
    } else {
        // The numeral needs tier 1 or more but the background accepts 0: tier 0 shows a bare
        // background, tier 2 shows both, and a negative tier shows neither.
        tierRoot->SetActive(entry->Tier >= 1);
        tierText->SetText(Core::NumbersUtils::ToRoman(entry->Tier));
        tierBackgroundRoot->SetActive(entry->Tier >= 0);
        if (currentState.TierVisualRegistry) {
            Color color = currentState.TierVisualRegistry->GetColorByTier(entry->Tier);
            // The registry's colour is used for its hue, while the transparency comes from this
            // component's own setting.
            color.a = customTierAlpha;
            tierBackground->SetColor(color);
        }
    }
    // Both the type and its visual entry are needed; the root is switched off explicitly because
    // the view may have shown an element before.
    if (currentState.ElementalType == Rules::ElementalType::None || !currentState.ElementalConfig) {
        elementalRoot->SetActive(false);
        return;
    }
    elementalRoot->SetActive(!hideElemental);
    // An image that is not a ContentImage keeps its own picture and takes just the tint below.
    if (auto* content = dynamic_cast<UI::ContentImage*>(elementalIcon.Get())) {
        content->SetReference(currentState.ElementalConfig->IconReference);
    }
    elementalIcon->SetColor(currentState.ElementalConfig->IconColor);
}

void PlayerCraftRecipeUIComponent::OnCreate() {
    // Subscribed once, on creation, so state changes do not stack up handlers. The id is read at
    // the time of the click, so a view that now shows another recipe reports that one. OnClick is
    // called without a test and must be set.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.RecipeId); });
}

void PlayerCraftRecipeUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    const PlayerCraftContext& context = *currentState.Context;
    const Core::ElementalId elemental =
        Rules::ItemModifierUtils::GetElementalId(currentState.ResultItem, *context.ItemModifierElementalRegistry);
    // The context holds a shared template for the preview; it is copied so that setting this
    // recipe's item does not alter it for the other views.
    ItemWidgets::ItemPreviewCurrentState preview = context.Preview;
    preview.Item = currentState.ResultItem;
    UpdateComponent(itemPreview, preview);
    // One lookup drives both sides: OnRender chooses between the two previews by the flag, and the
    // custom preview gets the entry itself. The pointer stays in the child's state, so the
    // registry entry must outlive it.
    const Rules::RecipeCustomVisualEntry* custom = context.RecipeCustomVisualRegistry->TryGet(currentState.RecipeId);
    UpdateInternalState()->HasCustomVisual = custom != nullptr;
    // An item with no known element ends up as None, which makes the custom preview hide its
    // elemental part.
    const Rules::ElementalConfig* element = context.ElementalRegistry->TryGet(elemental);
    UpdateComponent(customPreview, {.HasCustomVisual = custom != nullptr,
                                    .GroupEntry = custom,
                                    .ElementalConfig = context.ElementalVisualRegistry->TryGet(elemental),
                                    .ElementalType = element ? element->ElementalType : Rules::ElementalType::None,
                                    .TierVisualRegistry = context.TierVisualRegistry});
    locked->SetVisible(!currentState.IsUnlocked);
    // The restriction is passed on just for a locked recipe. The list marks a recipe locked only
    // when it found a restriction, so the default value it fills in otherwise is not shown here.
    if (!currentState.IsUnlocked) {
        const auto edit = UpdateComponent(reputationRestriction);
        edit->RestrictionId = currentState.ReputationRestrictions.RestrictionId;
        edit->Level = currentState.ReputationRestrictions.ReputationLevel;
        edit->RestrictionVisualRegistry = context.ReputationRestrictionVisualRegistry;
    }
    if (notifier) {
        UpdateComponent(notifier)->IsActive = currentState.HasNotifier;
    }
}

void PlayerCraftRecipeUIComponent::OnRender() {
    // Exactly one of the two previews is active, as both lines use the same flag with opposite
    // sense.
    itemPreview->Owner().SetActive(!internalState.HasCustomVisual);
    customPreview->Owner().SetActive(internalState.HasCustomVisual);
    const bool isSelected = currentState.RecipeId == currentState.SelectedRecipeId;
    backgroundGroup->SetAlpha(isSelected ? selectedBackgroundAlpha : defaultBackgroundAlpha);
    // The selected recipe cannot be clicked, so selecting it again raises no callback.
    button->SetInteractable(!isSelected);
    // The check mark gives way to the notifier: an unlocked, craftable recipe with an active
    // notifier shows no check.
    checkRoot->SetActive(currentState.IsUnlocked && currentState.IsCraftable && !currentState.HasNotifier);
    rootGroup->SetAlpha(currentState.IsUnlocked ? 1.0f : lockedAlpha);
}

void PlayerCraftRecipesContainerUIComponent::OnStateChanges() {
    const PlayerCraftListCommon& common = currentState.Common;
    if (!currentState.TypeGroup || !common.Context || !common.PlayerItems.Value) {
        return;
    }
    const PlayerCraftContext& context = *common.Context;
    const auto& recipes = currentState.TypeGroup->Recipes;
    // Views are matched to recipes by index, so there must be one for each before the loop indexes
    // them.
    GetOrCreateItemViews(static_cast<int>(recipes.size()));
    for (std::size_t index = 0; index < recipes.size(); ++index) {
        const auto& [recipeId, recipe] = recipes[index];
        // A missing provider counts as no restriction. The provider is used again below only when
        // a restriction was found, which proves it is not null.
        const auto restriction = context.ReputationRestrictionsProvider
                                     ? context.ReputationRestrictionsProvider->TryGetRestriction(recipeId)
                                     : std::nullopt;
        const bool isUnlocked = !restriction || context.ReputationRestrictionsProvider->IsEnoughReputation(
                                                    restriction->RestrictionId, restriction->ReputationLevel);
        const bool hasNotifier = context.NotifiersProvider &&
                                 context.NotifiersProvider->IsNotifierActive(playerCraftRecipeId, recipeId.Value);
        // The list reads the first result of each recipe, custom visual or not, so each recipe
        // shown here needs one. IsCraftable is worked out from the player's items and the recipe
        // registry; the currency price is not passed in.
        UpdateComponent(views[static_cast<int>(index)],
                        {.RecipeId = recipeId,
                         .SelectedRecipeId = common.SelectedRecipeId,
                         .ResultItem = recipe->ResultItems.at(0),
                         .IsUnlocked = isUnlocked,
                         .IsCraftable = Rules::FuseUtils::IsFreeOrEnoughItems(*common.PlayerItems, recipeId,
                                                                              *context.RecipeRegistry, 1),
                         .HasNotifier = hasNotifier,
                         .ReputationRestrictions = restriction.value_or(Rules::ReputationRestriction{}),
                         .OnClick = common.OnClick,
                         .Context = common.Context});
    }
}

void PlayerCraftRecipesTierGroupContainerUIComponent::OnStateChanges() {
    if (!currentState.TierGroup) {
        return;
    }
    const auto& types = currentState.TierGroup->TypeRecipes;
    GetOrCreateItemViews(static_cast<int>(types.size()));
    for (std::size_t index = 0; index < types.size(); ++index) {
        // The child keeps the address of this element, so adding to or sorting TypeRecipes while
        // the view is shown would leave it with the wrong list or a dangling pointer.
        UpdateComponent(views[static_cast<int>(index)], {.TypeGroup = &types[index], .Common = currentState.Common});
    }
}

void PlayerCraftRecipesTierGroupContainerUIComponent::OnRender() {
    if (!currentState.TierGroup || !currentState.Common.Context) {
        return;
    }
    const PlayerCraftContext& context = *currentState.Common.Context;
    const int tier = currentState.TierGroup->Tier;
    tierText->SetText(Core::NumbersUtils::ToRoman(tier));
    // Tier 0 and below show no numeral.
    tierRoot->SetActive(tier > 0);
    const Battle::FractionVisualEntry* fraction =
        context.FractionVisualRegistry->TryGet(currentState.TierGroup->FractionId);
    // The text is set even when the fraction has no visual entry, so a reused view does not keep
    // the name of the fraction it showed before.
    fractionText->SetText(fraction ? context.LocalizationProvider->GetLocalizedString(fraction->NameKeyId)
                                   : std::string());
}

void PlayerCraftRecipesTierGroupsContainerUIComponent::OnStateChanges() {
    if (!currentState.TierRecipes) {
        return;
    }
    const auto& tiers = *currentState.TierRecipes;
    GetOrCreateItemViews(static_cast<int>(tiers.size()));
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        UpdateComponent(views[static_cast<int>(index)], {.TierGroup = &tiers[index], .Common = currentState.Common});
    }
}

void PlayerCraftRecipesTierGroupsContainerUIComponent::OnRender() {
    // The index counts tier groups in the list being shown, the same order in which the views were
    // filled. A value of −1, as FindGroupIndexWithRecipe gives for a recipe it cannot find, leaves
    // the scroll position alone.
    const int index = currentState.SelectedTierRecipeGroupIndex;
    if (!currentState.ShouldScrollToSelectedItem || index < 0 || index >= views.Count() || !scrollView) {
        return;
    }
    // Views that were just created or resized have no final position until layout has run. Without
    // the flush, the scroll would aim at old rectangles. This happens on each render for as long
    // as the scroll flag stays set.
    Canvas::Layout::Flush();
    UI::ScrollRectExtension::FocusToItem(*scrollView, *Canvas::RectTransform::Of(views[index].Owner()), true,
                                         UI::ScrollRectExtension::SnapPosition::Max, 1);
}

void PlayerCraftRecipesUIComponent::OnStateChanges() {
    // With no tab selected the list gets a null pointer, and the container then keeps the views it
    // had.
    UpdateComponent(
        tierGroups,
        {.TierRecipes = currentState.SelectedTabRecipes ? &currentState.SelectedTabRecipes->TierRecipes : nullptr,
         .SelectedTierRecipeGroupIndex = currentState.SelectedTierRecipeGroupIndex,
         .ShouldScrollToSelectedItem = currentState.ShouldScrollToSelectedItem,
         .Common = currentState.Common});
    // The tabs are updated even without a context; they then get null for the provider and the
    // registry taken from it.
    const PlayerCraftContext* context = currentState.Common.Context.Get();
    UpdateComponent(tabs, {.FractionIds = currentState.FractionIds,
                           .FractionToSuitableIds = currentState.FractionToSuitableIds,
                           .SelectedFractionId = currentState.SelectedFractionId,
                           .CurrentSection = sectionId,
                           .OnTabClick = currentState.OnTabClick,
                           .ScreenState = currentState.ScreenState,
                           .NotifiersState = currentState.Common.NotifiersState,
                           .NotifiersProvider = context ? context->NotifiersProvider : nullptr,
                           .FractionVisualRegistry = context ? context->FractionVisualRegistry : nullptr});
}

} // namespace Orvane::Client::Crafting
