#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/declarations.h"
#include "state/items/item.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::ItemWidgets {
class ItemPreviewRegistries;
class ItemPreviewUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::ItemLeveling {

// The part of an upgrade screen's item slot that does not depend on its states: the item's preview while the slot holds
// one, and the frame that tells a filled slot from an empty one. The slots of the extraction and the disassembly are
// of this kind; each answers its own taps.
class ItemSlotUIComponentBase : public UI::UIComponentBase {
public:
    Canvas::RectTransform& RootRect() const { return *rootRect; }

protected:
    // The preview shows `item`, as made or as it is; it is switched off while the slot holds no item.
    void ShowItem(const std::optional<State::Item>& item, const ItemWidgets::ItemPreviewRegistries& previews,
                  bool isCreated);
    // `activeRoot`, the indicators and the shine while filled, `inactiveRoot` while empty.
    void ShowFilled(bool filled);
    static bool HasItem(const std::optional<State::Item>& item) { return item && item->Id != Core::ItemId(); }

    Handle<Canvas::RectTransform> rootRect;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<SceneObject> activeRoot;
    Handle<UI::ViewToggler> activeIndicatorsRoot;
    std::vector<Handle<Component>> shinyComponents;
    Handle<SceneObject> inactiveRoot;
    Handle<Canvas::Button> button;
    Handle<Canvas::Button> clearButton;

    ORVANE_FIELDS(rootRect, itemPreview, activeRoot, activeIndicatorsRoot, shinyComponents, inactiveRoot, button,
                  clearButton)
};

} // namespace Orvane::Client::ItemLeveling
