/*
 * Draws the state of a progress bar as the length of a rectangle, as a text or as a colour. The
 * rectangle bar lets its optional colour component paint first and then sets its length from
 * Ratio. If it was rendered while switched off and depends on its parent's size, OnEnabled starts
 * a routine that fills it once more a frame later.
 */
#include "ui/progress/progress_bars.h"

#include "platform/base/collections/list.h"
#include "platform/base/text/format.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/layout.h"

namespace Orvane::UI {

namespace {

void Paint(const std::vector<Handle<Canvas::Graphic>>& graphics, const Color& color) {
    for (const auto& graphic : graphics) {
        graphic->SetColor(color);
    }
}

} // namespace

void ChangeProgressColorOnFullValueUIComponent::UpdateView(float value, float maxValue) {
    // A value beyond the maximum counts as full too.
    Paint(graphics, value >= maxValue ? maxValueColor : defaultColor);
}

void ColorByValueProgressBarDecorationUIComponent::OnRender() {
    const float share = currentState.CurrentValue / currentState.MaxValue;
    // With steps at 0.3 and 0.7, a share of 0.5 takes the second colour, and 0.9 finds no step and
    // takes `defaultColor`.
    const auto* step = FindFirst(colorToValues, [&](const ColorToValue& each) { return each.MaxValue >= share; });
    Paint(fill, step ? step->Color : defaultColor);
}

// A root renders before the components under it are switched on. Such a bar is filled now, and if it depends on a
// layout, again after that.
void RectProgressBarUIComponent::OnRender() {
    if (IsEnabled() && Owner().IsActiveInHierarchy()) {
        UpdateFill();
    }
    if (!IsSwitchedOn()) {
        updateFillOnSwitchOn = fitToParent;
    }
}

void RectProgressBarUIComponent::OnEnabled() {
    if (updateFillOnSwitchOn) {
        UpdateFillAfterLayout();
    }
}

Routine RectProgressBarUIComponent::UpdateFillAfterLayout() {
    // The parent's size is read only in the next frame, when the layout marked here has had time
    // to run.
    Canvas::Layout::MarkDirty(*fillRect->ParentRect());
    co_await NextFrame();
    updateFillOnSwitchOn = false;
    UpdateFill();
}

void RectProgressBarUIComponent::UpdateFill() {
    if (changeColorComponent) {
        changeColorComponent->UpdateView(currentState.CurrentValue, currentState.MaxValue);
    }
    // With a maximum of 0 the colour above is still updated, but the rectangle keeps its last
    // length.
    if (currentState.MaxValue == 0) {
        return;
    }
    const auto axis = type == ProgressBarType::Vertical ? Canvas::Vertical : Canvas::Horizontal;
    const float fullLength = fitToParent ? fillRect->ParentRect()->Size()[axis] : static_cast<float>(maxValue);
    // The limits are lengths from the bar's own fields, not values of the state: 20 and 100 with a
    // Ratio of 0.5 give a length of 60.
    fillRect->SetSize(axis, Lerp(static_cast<float>(minValue), fullLength, Ratio()));
}

void RectProgressBarWithCounterUIComponent::OnRender() {
    RectProgressBarUIComponent::OnRender();
    progressText->SetText(FormatText(progressFormat, currentState.CurrentValue, currentState.MaxValue));
}

void CounterProgressUIComponent::OnRender() {
    progressText->SetText(FormatText(progressFormat, currentState.CurrentValue, currentState.MaxValue));
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::ImageFillProgressBarUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::RectProgressBarUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::RectProgressBarWithCounterUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::CounterProgressUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::ColorByValueProgressBarDecorationUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::ChangeProgressColorOnFullValueUIComponent)
