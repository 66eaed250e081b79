#pragma once

#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_click.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "ui/core/equatable_list.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::ItemWidgets {

struct ItemPreviewWithInfoCurrentState {
    State::Item Item;
    ItemPreviewClick OnClick;
    ItemPreviewCurrentState Preview; // the registries handed on to the preview
};

// An item kind from the configuration that opens its information when tapped: what a chest, an offer or a recipe gives.
class ItemPreviewWithInfoUIComponent final : public UI::UIComponent<ItemPreviewWithInfoCurrentState>,
                                             public UI::IInfoTooltipTarget {
public:
    Canvas::RectTransform& GetRectTransform() const override { return *rootRect; }
    State::Item GetItem() const override { return currentState.Item; }

private:
    void OnCreate() override;
    void OnStateChanges() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<Canvas::Button> infoButton;
    Handle<ItemPreviewUIComponent> itemPreviewUIComponent;

    ORVANE_FIELDS(rootRect, infoButton, itemPreviewUIComponent)
};

struct ItemPreviewWithInfoContainerCurrentState {
    UI::SharedList<State::Item> Items;
    ItemPreviewClick OnClick;
    ItemPreviewCurrentState Preview;
};

// A row of item kinds that each open their information.
class ItemPreviewWithInfoContainerUIComponent
    : public UI::ContainerUIComponent<ItemPreviewWithInfoContainerCurrentState, UI::None,
                                      ItemPreviewWithInfoUIComponent> {
protected:
    void OnStateChanges() override;
};

struct ItemSlotPreviewContainerCurrentState {
    UI::EquatableList<State::Item> Items;
    ItemPreviewClick OnClick;
    ItemPreviewCurrentState Preview;
};

// The same, for a list that its owner edits in place.
class ItemSlotPreviewContainerUIComponent final
    : public UI::ContainerUIComponent<ItemSlotPreviewContainerCurrentState, UI::None, ItemPreviewWithInfoUIComponent> {
    void OnStateChanges() override;
};

} // namespace Orvane::Client::ItemWidgets
