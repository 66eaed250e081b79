#pragma once

#include <optional>

#include "model/battle/cooldown_state.h"
#include "model/items/inventory_selection_state.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "state/declarations.h"
#include "state/items/item.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"
#include "ui/drag_and_drop/drag_and_drop_cell.h"

// The slot holds its parts by declared classes; its source file and the module that describes it know them in full.

namespace Orvane::Canvas {
class EffectTweener;
class GraphicEffect;
} // namespace Orvane::Canvas

namespace Orvane::UI {
class DoubleTapButton;
} // namespace Orvane::UI

namespace Orvane::Client::Dialogs {
class TextPopupSource;
} // namespace Orvane::Client::Dialogs

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Configuration {
struct ItemEntry;
} // namespace Orvane::Configuration

namespace Orvane::Client::Inventory {

class InventorySlotUIComponent;
struct InventorySlotRegistries;

// Whether the slot holding an item shows the rarity shine. Loot screens give one; it is compared, so that a screen
// that gives another one makes its slots ask again.
struct IsRareIndicatorActiveDelegate {
    Callback<bool(const std::optional<State::Item>&)> Test;

    explicit operator bool() const { return static_cast<bool>(Test); }
    bool operator()(const std::optional<State::Item>& item) const { return Test(item); }
    bool operator==(const IsRareIndicatorActiveDelegate&) const = default;
};

using InventorySlotCallback = Callback<void(InventorySlotUIComponent&)>;

struct InventorySlotCurrentState {
    bool IsAvailable = false; // it can take an item
    bool IsReadOnly = false;  // unavailable because the container is broken, not because it is too small
    std::optional<State::Item> Item;
    UI::ContainerSlotUIData SlotData;
    Handle<Model::IInventorySelectionElement> SelectedElement;
    UI::DragAndDropEvents DragAndDropEvents;
    UI::DragCellCurrentState DragState;
    Battle::CooldownState GlobalConsumableCooldownState;
    IsRareIndicatorActiveDelegate IsRareIndicatorActiveDelegate;
    InventorySlotCallback OnClick;
    InventorySlotCallback OnDoubleClick;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Ref<InventorySlotRegistries> Registries;
};

struct InventorySlotInternalState {
    bool IsOnCooldown = false;
    bool IsRarityVFX = false;
};

// One slot of an item container: the item's preview, a cell to drag it from and drop on, a tap and a double tap, the
// cooldown of a consumable, the rarity shine, and whether the slot can be used. Screens with slots of their own derive
// from it and extend OnStateChanges and OnRender.
class InventorySlotUIComponent : public UI::UIComponent<InventorySlotCurrentState, InventorySlotInternalState>,
                                 public Model::IInventorySelectionElement {
public:
    const std::optional<State::Item>& Item() const { return currentState.Item; }
    const UI::ContainerSlotUIData& ContainerSlotData() const { return currentState.SlotData; }
    const Handle<Canvas::RectTransform>& TargetRect() const { return rootRect; }
    const Handle<Dialogs::TextPopupSource>& TextPopupSource() const { return textPopupSource; }

protected:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;

    bool HasItem() const { return currentState.Item.has_value(); }
    bool IsSelected() const;
    // Lights the slot as one that would take what is being dragged.
    void ShowAsDropTarget() const;

private:
    void UpdateDragAndDropCell(const Configuration::ItemEntry* entry);
    void UpdateItemPreview();
    void UpdateCooldown();
    void UpdateCooldownComponent();
    void UpdateRarityEffect();

    Handle<UI::DragAndDropCellUIComponent> dragAndDrop;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<Canvas::RectTransform> rootRect;
    Handle<UI::ViewToggler> cooldownRoot; // may be absent
    Handle<UI::BaseCooldownUIComponent> cooldownComponent;
    Handle<Dialogs::TextPopupSource> textPopupSource;
    Handle<Canvas::GraphicEffect> rarityEffect;
    Handle<Canvas::EffectTweener> rarityEffectTweener;
    Handle<SceneObject> activeRoot;
    Handle<SceneObject> inactiveRoot;
    Handle<SceneObject> crossIcon;
    Handle<SceneObject> chainIcon;
    Handle<Canvas::CanvasGroup> backgroundGroup;
    Handle<Canvas::Image> backgroundImage;
    Color defaultColor = Colors::White;
    Color disabledColor = Colors::White;
    Color emptyColor = Colors::White;
    float defaultAlpha = 0.25f;
    float selectedAlpha = 1;
    Handle<UI::DoubleTapButton> button;

    ORVANE_FIELDS(dragAndDrop, itemPreview, rootRect, cooldownRoot, cooldownComponent, textPopupSource, rarityEffect,
                  rarityEffectTweener, activeRoot, inactiveRoot, crossIcon, chainIcon, backgroundGroup, backgroundImage,
                  defaultColor, disabledColor, emptyColor, defaultAlpha, selectedAlpha, button)
};

} // namespace Orvane::Client::Inventory
