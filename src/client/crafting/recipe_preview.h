#pragma once

#include "client/crafting/player_craft_lists.h"
#include "client/declarations.h"
#include "rules/exchange/config/recipe_registries.h"
#include "ui/core/ui_component.h"

namespace Orvane::Configuration {
struct ItemEntry;
}

namespace Orvane::Rules {
struct ItemVisualParameters;
}

namespace Orvane::Client::Crafting {

// A tap on a recipe's picture, with where the picture lies, for the recipe's information.
using RecipePreviewClick = Callback<void(Core::RecipeId, const Handle<Canvas::RectTransform>&)>;

struct RecipeElementCurrentState {
    Core::RecipeId RecipeId;
    Ref<Rules::RecipeRegistry> Registry;
    Ref<Configuration::ItemRegistry> ItemRegistry;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Ref<Battle::TierVisualRegistry> TierVisualRegistry;
    RecipePreviewClick OnClick;
};

struct RecipeElementInternalState {
    const Configuration::ItemEntry* Item = nullptr;
    const Rules::ItemVisualParameters* ItemVisualParameters = nullptr;
};

// A recipe drawn as its first result: the result's icon, and its tier over a wash of the tier's colour.
class RecipeElementUIComponent final : public UI::UIComponent<RecipeElementCurrentState, RecipeElementInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<UI::ViewToggler> tierToggler;
    Handle<Canvas::Text> tierText;
    Handle<Canvas::Image> tierBackground;
    Handle<Canvas::Button> infoButton;
    float customTierAlpha = 0.2f;

    ORVANE_FIELDS(icon, tierToggler, tierText, tierBackground, infoButton, customTierAlpha)
};

// The registries are those that the two pictures below read; a recipe's custom look and its result's element come from
// the last four.
struct RecipePreviewCurrentState {
    Core::RecipeId RecipeId;
    RecipePreviewClick OnClick;
    Ref<Rules::RecipeRegistry> RecipeRegistry;
    Ref<Configuration::ItemRegistry> ItemRegistry;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Ref<Battle::TierVisualRegistry> TierVisualRegistry;
    Ref<Rules::RecipeCustomVisualRegistry> RecipeCustomVisualRegistry;
    Ref<Rules::ElementalRegistry> ElementalRegistry;
    Ref<Battle::ElementalVisualRegistry> ElementalVisualRegistry;
    Ref<Rules::ItemModifierElementalRegistry> ItemModifierElementalRegistry;
};

struct RecipePreviewInternalState {
    bool IsGroup = false;
};

// What a recipe makes: its result item, or the set it is drawn as when it has a custom look.
class RecipePreviewUIComponent final : public UI::UIComponent<RecipePreviewCurrentState, RecipePreviewInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<RecipeElementUIComponent> recipePreview;
    Handle<RecipeCustomPreviewUIComponent> customPreview;

    ORVANE_FIELDS(recipePreview, customPreview)
};

} // namespace Orvane::Client::Crafting
