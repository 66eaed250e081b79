/*
 * Declares the nested components of the lootbox tooltip and the states they pass down. The
 * notification and its container share one state type, which names the box by id; the container
 * turns it into a separate state for each category, which points at the category itself. Both
 * states carry the context and the click callback along.
 */
#pragma once

#include "client/item_widgets/item_preview_with_info.h"
#include "client/lootboxes/lootbox_context.h"
#include "platform/base/types/described_once.h"
#include "rules/shop/config/loot_box_registries.h"
#include "ui/core/container_ui_component.h"

namespace Orvane::Client::Lootboxes {

// Whose names the rarities take.
enum class LootboxSourceType { Lootbox, WheelOfFortune };
// Repeats the enumerators by hand, so a value added to the enum has to be added here too.
ORVANE_ENUM(LootboxSourceType, Lootbox, WheelOfFortune)

struct LootBoxInfoTooltipCategoryCurrentState {
    // Not owned: the container points it at an element of the box's LootCategory, so it must not
    // outlive that registry entry. Null leaves the category unfilled.
    const Rules::LootBoxCategory* LootBoxCategory = nullptr;
    LootboxSourceType SourceType = LootboxSourceType::Lootbox;
    ItemWidgets::ItemPreviewClick OnItemClick;
    Ref<LootBoxContext> Context;
};

// One loot category: its rarity's name and chance, and all its items.
class LootBoxInfoTooltipCategoryUIComponent final : public UI::UIComponent<LootBoxInfoTooltipCategoryCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> categoryChanceText;
    Handle<ItemWidgets::ItemPreviewWithInfoContainerUIComponent> itemsContainer;
    // {0} takes the rarity's localized name and {1} the category's chance, in the order that
    // OnRender passes them.
    std::string headerMask = "{0} - {1:P}";

    ORVANE_FIELDS(categoryChanceText, itemsContainer, headerMask)
};

struct LootBoxInfoTooltipCurrentState {
    Core::LootBoxId LootBoxId;
    LootboxSourceType SourceType = LootboxSourceType::Lootbox;
    ItemWidgets::ItemPreviewClick OnItemClick;
    Ref<LootBoxContext> Context;
};

// The loot categories of a lootbox, in the order of its configuration.
class LootBoxInfoTooltipCategoryContainerUIComponent final
    : public UI::ContainerUIComponent<LootBoxInfoTooltipCurrentState, UI::None, LootBoxInfoTooltipCategoryUIComponent> {
    void OnStateChanges() override;
};

// What a lootbox can drop, category by category.
class LootBoxInfoTooltipNotificationUIComponent final : public UI::UIComponent<LootBoxInfoTooltipCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;

    Handle<LootBoxInfoTooltipCategoryContainerUIComponent> container;

    ORVANE_FIELDS(container)
};

} // namespace Orvane::Client::Lootboxes

ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxInfoTooltipCategoryUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxInfoTooltipCategoryContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxInfoTooltipNotificationUIComponent)
