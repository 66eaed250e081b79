#pragma once

#include "configuration/core/currency_item.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/containers/player_items_interface.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Crafting {

using RequirementItemClick = Callback<void(Core::ItemId, const Handle<Canvas::RectTransform>&)>;

struct RecipeRequirementItemCurrentState {
    std::uint32_t AvailableAmount = 0;
    // 0 marks an empty slot.
    std::uint32_t RequiredAmount = 0;
    // Its id and count alone.
    State::Item Item;
    RequirementItemClick OnItemClick;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
};

// One item that a recipe asks for: its icon, and how many the player has of how many; or an empty slot.
class RecipeRequirementItemUIComponent final : public UI::UIComponent<RecipeRequirementItemCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> countText;
    Handle<Canvas::Button> button;
    Handle<Canvas::RectTransform> rect;
    Handle<Canvas::CanvasGroup> backgroundGroup;
    Handle<SceneObject> countRoot;
    Color enoughColor{1, 1, 1, 1};
    Color notEnoughColor{0.8862745f, 0.28235295f, 0.24313726f, 1};
    float emptyAlpha = 0.25f;
    float filledAlpha = 1;

    ORVANE_FIELDS(icon, countText, button, rect, backgroundGroup, countRoot, enoughColor, notEnoughColor, emptyAlpha,
                  filledAlpha)
};

struct RecipeRequirementItemsContainerCurrentState {
    UI::SharedList<Configuration::ItemPrice> RequirementItems;
    bool IsFree = false;
    std::uint32_t IterationsCount = 1;
    RequirementItemClick OnItemClick;
    Rules::EquatablePlayerItems PlayerItems;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
};

// The items that a recipe asks for, with the player's counts, in a row of at least `minSlotsCount` slots; while
// crafting is free the player counts as holding what is asked on top of what he has.
class RecipeRequirementItemsContainerUIComponent final
    : public UI::ContainerUIComponent<RecipeRequirementItemsContainerCurrentState, UI::None,
                                      RecipeRequirementItemUIComponent> {
    void OnStateChanges() override;

    int minSlotsCount = 6;

    ORVANE_FIELDS(minSlotsCount)
};

} // namespace Orvane::Client::Crafting
