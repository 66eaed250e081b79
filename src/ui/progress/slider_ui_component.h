#pragma once

#include "platform/base/types/described_once.h"
#include "platform/canvas/button.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "ui/core/ui_component.h"

namespace Orvane::UI {

struct SliderCurrentState {
    int CurrentValue = 0;
    int MaxValue = 0;
    int MinValue = 0;
    // Above 0, the labels show the limits multiplied by it.
    int CountPerStep = 0;
    Callback<void(int)> OnChange;
};

// A slider for whole numbers between a minus and a plus button. The owner answers OnChange with a new CurrentValue.
class SliderUIComponent final : public UIComponent<SliderCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<Canvas::Slider> slider;
    Handle<Canvas::Text> minValueText;
    Handle<Canvas::Text> maxValueText;
    Handle<Canvas::Button> minusButton;
    Handle<Canvas::Button> plusButton;

    ORVANE_FIELDS(slider, minValueText, maxValueText, minusButton, plusButton)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::SliderUIComponent)
