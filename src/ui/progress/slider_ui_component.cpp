/*
 * Links a slider and its two buttons to the owner's state: input goes out through OnChange, and
 * the state comes back in a render.
 */
#include "ui/progress/slider_ui_component.h"

#include "platform/base/types/type_of.h"

namespace Orvane::UI {

void SliderUIComponent::OnCreate() {
    // The buttons move the slider instead of calling OnChange, so their steps take the same way as
    // a drag.
    minusButton->OnClick.Subscribe(this, [this] { slider->SetValue(slider->Value() - 1); });
    plusButton->OnClick.Subscribe(this, [this] { slider->SetValue(slider->Value() + 1); });
    slider->OnChanged.Subscribe(this, [this](float value) { currentState.OnChange(TruncateToInt(value)); });
}

void SliderUIComponent::OnRender() {
    const SliderCurrentState& state = currentState;
    // Set silently, so that a render is not reported as input; the range goes first, so that the
    // value meets the new limits.
    slider->SetRangeSilently(static_cast<float>(state.MinValue), static_cast<float>(state.MaxValue));
    slider->SetValueSilently(static_cast<float>(state.CurrentValue));

    // With 10 per step, limits of 1 and 5 are labelled 10 and 50.
    const int perStep = Max(state.CountPerStep, 1);
    minValueText->SetText(std::to_string(state.MinValue * perStep));
    maxValueText->SetText(std::to_string(state.MaxValue * perStep));
    minusButton->SetInteractable(state.MinValue < state.CurrentValue);
    plusButton->SetInteractable(state.CurrentValue < state.MaxValue);
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::SliderUIComponent)
