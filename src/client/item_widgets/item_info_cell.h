#pragma once

#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "ui/core/ui_component.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::ItemWidgets {

// An item shown where a tap on it asks for its information: the cell reports itself through its state's `OnClick`, and
// the tooltip stands at its `rootRect`, or at the cell itself without one. `TapArea` names the button of the cell.
template <class TState, class TInternal = UI::None>
class ItemInfoCellUIComponent : public UI::UIComponent<TState, TInternal>, public UI::IInfoTooltipTarget {
public:
    Canvas::RectTransform& GetRectTransform() const override { return rootRect ? *rootRect : this->GetRect(); }

protected:
    virtual const Handle<Canvas::Button>& TapArea() const = 0;

    void OnCreate() override {
        if (const Handle<Canvas::Button>& button = TapArea()) {
            button->OnClick.Subscribe(this, [this] { this->currentState.OnClick(*this); });
        }
    }

    Handle<Canvas::RectTransform> rootRect;

    ORVANE_FIELDS(rootRect)
};

} // namespace Orvane::Client::ItemWidgets
