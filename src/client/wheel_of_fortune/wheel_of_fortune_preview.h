#pragma once

#include "client/item_widgets/item_preview_with_info.h"
#include "client/wheel_of_fortune/wheel_of_fortune_animator.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"

namespace Orvane::UI {
class VisualObjectToggler;
}

namespace Orvane::Client::WheelOfFortune {

struct WheelOfFortunePreviewCurrentState {
    Core::LootBoxId LootBoxId;
    UI::SharedList<State::Item> FillElements;
    ItemClick OnItemClick;
    ItemWidgets::ItemPreviewCurrentState Previews;
};

struct WheelOfFortunePreviewInternalState {
    bool IsLootBoxInfoActive = false;
};

// A sample of what the wheel can give, and a button that shows all of it until the player presses elsewhere.
class WheelOfFortunePreviewUIComponent final
    : public UI::UIComponent<WheelOfFortunePreviewCurrentState, WheelOfFortunePreviewInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnItemClick(const Handle<ItemWidgets::ItemPreviewWithInfoUIComponent>& item);

    Handle<ItemWidgets::ItemPreviewWithInfoContainerUIComponent> itemsPreviewContainer;
    int previewItemsCount = 8;
    Handle<UI::VisualObjectToggler> infoTooltipToggler;
    Handle<Canvas::RectTransform> infoTooltipRect;
    // Every item of the wheel, in the tooltip.
    Handle<ItemWidgets::ItemPreviewWithInfoContainerUIComponent> infoTooltip;
    Handle<Canvas::Button> infoButton;

    ORVANE_FIELDS(itemsPreviewContainer, previewItemsCount, infoTooltipToggler, infoTooltipRect, infoTooltip,
                  infoButton)
};

} // namespace Orvane::Client::WheelOfFortune
