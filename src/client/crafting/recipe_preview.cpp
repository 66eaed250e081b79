/*
 * Turns a recipe id into a picture, either of its first result or of a custom look. The outer
 * preview looks up the custom entry, passes data down to both child pictures and records which one
 * applies; its render step then switches them. The element picture resolves the result into
 * pointers when its state changes and draws from those pointers alone. A tap travels the other
 * way, through the callback handed down with the state.
 */
#include "client/crafting/recipe_preview.h"

#include "battle/render/units/config/visual_registries.h"
#include "configuration/core/item_registry.h"
#include "core/numbers/numbers_utils.h"
#include "platform/base/collections/list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "rules/battle/elemental_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/recipe_custom_visual_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_modifier_utils.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Crafting {

namespace {

// A recipe without results is a fault of the configuration, and the preview's update stops on it.
const State::Item& FirstResultOf(const Rules::RecipeRegistry& recipes, Core::RecipeId recipeId) {
    // For a recipe that yields several items, the one at index 0 stands for them all.
    return At(recipes.Get(recipeId).ResultItems, 0);
}

} // namespace

// The button is optional: an element without one draws as usual and reports no taps.
void RecipeElementUIComponent::OnCreate() {
    if (!infoButton) {
        return;
    }
    // The handler reads currentState at the moment of the tap, so one subscription is enough. If
    // the element moves from recipe 7 to recipe 9, the next tap reports 9.
    infoButton->OnClick.Subscribe(this, [this] {
        currentState.OnClick(currentState.RecipeId,
                             Handle<Canvas::RectTransform>(dynamic_cast<Canvas::RectTransform*>(&GetTransform())));
    });
}

void RecipeElementUIComponent::OnStateChanges() {
    // Until these three are present the internal item stays null and OnRender draws nothing. The
    // tier registry isn't required, because OnRender has a branch for its absence.
    if (!currentState.Registry || !currentState.ItemRegistry || !currentState.ItemVisualRegistry) {
        return;
    }
    const State::Item& result = FirstResultOf(*currentState.Registry, currentState.RecipeId);
    const Rules::ItemVisualEntry* visual = currentState.ItemVisualRegistry->TryGet(result.Id);
    const auto edit = UpdateInternalState();
    // A result without a visual entry is allowed: the pointer becomes null and OnRender sets an
    // empty icon. Both pointers written here are plain and own nothing, so the registries' entries
    // must outlive them.
    edit->ItemVisualParameters = visual ? &visual->GetByRank(result.Rank) : nullptr;
    edit->Item = &currentState.ItemRegistry->Get(result.Id);
}

void RecipeElementUIComponent::OnRender() {
    if (!internalState.Item) {
        return;
    }
    icon->SetReference(internalState.ItemVisualParameters ? internalState.ItemVisualParameters->Icon
                                                          : AssetReference());
    const int tier = internalState.Item->Tier;
    // Tiers start at 1. Tier 4 shows "IV", while tier 0 hides the toggler and clears the text.
    tierToggler->SetVisible(tier >= 1);
    tierText->SetText(tier >= 1 ? Core::NumbersUtils::ToRoman(tier) : std::string());
    if (tierBackground) {
        Color color =
            currentState.TierVisualRegistry ? currentState.TierVisualRegistry->GetColorByTier(tier) : Color{0, 0, 0, 0};
        // Replaces whatever alpha the tier's colour carries, so the strength of the wash is set by
        // this field, 0.2 by default.
        color.a = customTierAlpha;
        tierBackground->SetColor(color);
    }
}

void RecipePreviewUIComponent::OnStateChanges() {
    // Only the registries dereferenced directly in this method are tested here. The element
    // picture tests its own, and the two elemental ones are tested where they are used.
    if (!currentState.RecipeRegistry || !currentState.RecipeCustomVisualRegistry ||
        !currentState.ItemModifierElementalRegistry) {
        return;
    }
    const Rules::RecipeCustomVisualEntry* custom =
        currentState.RecipeCustomVisualRegistry->TryGet(currentState.RecipeId);
    const State::Item& result = FirstResultOf(*currentState.RecipeRegistry, currentState.RecipeId);
    const Core::ElementalId elemental =
        Rules::ItemModifierUtils::GetElementalId(result, *currentState.ItemModifierElementalRegistry);
    // Both pictures are updated whichever is shown, so the hidden one already holds this recipe's
    // data.
    UpdateComponent(recipePreview, {.RecipeId = currentState.RecipeId,
                                    .Registry = currentState.RecipeRegistry,
                                    .ItemRegistry = currentState.ItemRegistry,
                                    .ItemVisualRegistry = currentState.ItemVisualRegistry,
                                    .TierVisualRegistry = currentState.TierVisualRegistry,
                                    .OnClick = currentState.OnClick});
    // A result whose element has no entry, or a missing registry, falls back to
    // ElementalType::None.
    const Rules::ElementalConfig* element =
        currentState.ElementalRegistry ? currentState.ElementalRegistry->TryGet(elemental) : nullptr;
    UpdateComponent(customPreview, {.HasCustomVisual = custom != nullptr,
                                    .GroupEntry = custom,
                                    .ElementalConfig = currentState.ElementalVisualRegistry
                                                           ? currentState.ElementalVisualRegistry->TryGet(elemental)
                                                           : nullptr,
                                    .ElementalType = element ? element->ElementalType : Rules::ElementalType::None,
                                    .TierVisualRegistry = currentState.TierVisualRegistry});
    UpdateInternalState()->IsGroup = custom != nullptr;
}

void RecipePreviewUIComponent::OnRender() {
    // Both calls use the same flag with opposite sense, so exactly one picture is switched on. A
    // recipe with a custom entry sets IsGroup and shows customPreview.
    recipePreview->Owner().SetActive(!internalState.IsGroup);
    customPreview->Owner().SetActive(internalState.IsGroup);
}

} // namespace Orvane::Client::Crafting
