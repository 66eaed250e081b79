/*
 * Declares the pair of slots that compares an upgrade target before and after, and the single slot
 * they are built from. The outer state carries the upgrade snapshot and the computed delta, from
 * which each slot receives a finished item. Clicks return through callbacks that carry the slot
 * itself, so the receiver can read its item and its place on screen.
 */
#pragma once

#include <optional>

#include "client/item_widgets/item_preview_registries.h"
#include "configuration/core/item_registry.h"
#include "model/item_upgrades/item_level_upgrade_state.h"
#include "model/item_upgrades/item_upgrade_events.h"
#include "platform/base/callback.h"
#include "platform/canvas/declarations.h"
#include "platform/content/asset_reference.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}

namespace Orvane::Client::ItemLeveling {

class ItemLevelUpgradeResultSlotUIComponent;
using ResultSlotClick = Callback<void(const ItemLevelUpgradeResultSlotUIComponent&)>;

struct ItemLevelUpgradeResultSlotCurrentState {
    bool CanUpgrade = false;
    // May be absent, or present with the default id; HasItem treats both as empty.
    std::optional<State::Item> TargetItem;
    // Matters only for an empty slot, where it picks the icon.
    Configuration::ItemType SelectedType{};
    ResultSlotClick OnClick;
    Action OnClearClick;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// An item of an upgrade screen, or an empty frame with the icon of the chosen item type.
class ItemLevelUpgradeResultSlotUIComponent final : public UI::UIComponent<ItemLevelUpgradeResultSlotCurrentState> {
public:
    // Gives the raw state, so a caller may get an item with the default id and should not take a
    // set optional for a filled slot.
    const std::optional<State::Item>& TargetItem() const { return currentState.TargetItem; }
    Canvas::RectTransform& RootRect() const { return *rootRect; }

private:
    // The optional is tested first, since reading the id of an absent item would be undefined.
    bool HasItem() const { return currentState.TargetItem && currentState.TargetItem->Id != Core::ItemId(); }

    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<UI::ContentImage> slotIcon;
    AssetReference unknownIcon;
    AssetReference armorIcon;
    AssetReference weaponIcon;
    Handle<SceneObject> activeRoot;
    Handle<SceneObject> inactiveRoot;
    std::vector<Handle<Component>> shinyComponents;
    Handle<Canvas::Button> button;
    // Optional: a slot without this button never calls OnClearClick.
    Handle<Canvas::Button> clearButton;

    ORVANE_FIELDS(rootRect, itemPreview, slotIcon, unknownIcon, armorIcon, weaponIcon, activeRoot, inactiveRoot,
                  shinyComponents, button, clearButton)
};

struct ItemLevelUpgradeResultCurrentState {
    bool CanUpgrade = false;
    Configuration::ItemType SelectedType{};
    // Only the new level and experience are read from it, for the second slot.
    Model::ItemLevelAndExperienceDelta ItemLevelAndExperienceDelta;
    ResultSlotClick OnClick;
    Action OnClearClick;
    Snapshot<Model::ItemLevelUpgradeState> ItemTypedRankUpgradeState;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// The target as it is and as the chosen donors would leave it.
class ItemLevelUpgradeResultUIComponent final : public UI::UIComponent<ItemLevelUpgradeResultCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;

    Handle<ItemLevelUpgradeResultSlotUIComponent> sourceItem;
    Handle<ItemLevelUpgradeResultSlotUIComponent> newItem;

    ORVANE_FIELDS(sourceItem, newItem)
};

} // namespace Orvane::Client::ItemLeveling
