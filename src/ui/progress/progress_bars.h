/*
 * Offers several views of one progress state: the fill of an image, the length of a rectangle, a
 * counter and colours. The bars draw themselves in OnRender, from the clamped Ratio or from the
 * raw values. Colour comes by two routes: a rectangle bar calls its
 * ChangeProgressColorUIComponentBase directly, while a decoration receives the state from the bar
 * that lists it.
 */
#pragma once

#include "platform/base/types/described_once.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/progress/progress_ui_component.h"

namespace Orvane::UI {

// Colours a bar by its value.
class ChangeProgressColorUIComponentBase : public Component {
public:
    // Gets the raw value and maximum, not the clamped share, and is also called when the maximum
    // is 0.
    virtual void UpdateView(float value, float maxValue) = 0;
};

// Knows two colours only: 9 of 10 is painted in `defaultColor`, 10 of 10 in `maxValueColor`.
class ChangeProgressColorOnFullValueUIComponent final : public ChangeProgressColorUIComponentBase {
public:
    void UpdateView(float value, float maxValue) override;

private:
    std::vector<Handle<Canvas::Graphic>> graphics;
    Color defaultColor = Colors::White;
    Color maxValueColor = Colors::White;

    ORVANE_FIELDS(graphics, defaultColor, maxValueColor)
};

struct ColorToValue {
    // The inclusive upper limit of a share, so 0.5 stands for half of the bar and not for an
    // amount.
    float MaxValue = 0;
    Orvane::Color Color;

    ORVANE_FIELDS(MaxValue, Color)
};

// Takes the first colour whose MaxValue the filled share does not exceed.
class ColorByValueProgressBarDecorationUIComponent final : public ProgressBarDecorationUIComponent {
    void OnRender() override;

    std::vector<Handle<Canvas::Graphic>> fill;
    // Searched from the front, so the steps have to stand in rising order of MaxValue; a lower one
    // behind a higher one is never reached.
    std::vector<ColorToValue> colorToValues;
    // Used when the share is above every step, or when there are no steps.
    Color defaultColor = Colors::White;

    ORVANE_FIELDS(fill, colorToValues, defaultColor)
};

// Moves the fill amount of an image between two limits.
class ImageFillProgressBarUIComponent final : public ProgressUIComponent {
    // With limits of 0.2 and 0.8, a Ratio of 0.5 fills the image to 0.5 and an empty bar still
    // shows 0.2.
    void OnRender() override { fill->SetFillAmount(Lerp(minValue, maxValue, Ratio())); }

    Handle<Canvas::Image> fill;
    float minValue = 0;
    float maxValue = 1;

    ORVANE_FIELDS(fill, minValue, maxValue)
};

enum class ProgressBarType { Horizontal = 0, Vertical = 1 };
ORVANE_ENUM(ProgressBarType, Horizontal, Vertical)

// Grows a rectangle from `minValue` to `maxValue`, or to the length of its parent.
class RectProgressBarUIComponent : public ProgressUIComponent {
protected:
    void OnRender() override;

private:
    void OnEnabled() override;
    Routine UpdateFillAfterLayout();
    void UpdateFill();

    Handle<Canvas::RectTransform> fillRect;
    ProgressBarType type = ProgressBarType::Horizontal;
    int minValue = 0;
    bool fitToParent = false;
    // The length of the full bar; ignored when `fitToParent` is set.
    int maxValue = 100;
    // Optional; without it the bar keeps its colour.
    Handle<ChangeProgressColorUIComponentBase> changeColorComponent;

    // Set by a render that comes while the component is off, read by OnEnabled, and cleared once
    // the delayed fill runs.
    bool updateFillOnSwitchOn = false;

    ORVANE_FIELDS(fillRect, type, minValue, fitToParent, maxValue, changeColorComponent)
};

// In the formats of the two counters, {0} is the value and {1} the maximum.
class RectProgressBarWithCounterUIComponent final : public RectProgressBarUIComponent {
    void OnRender() override;

    Handle<Canvas::Text> progressText;
    std::string progressFormat = "{0}/{1}";

    ORVANE_FIELDS(progressText, progressFormat)
};

// Prints the raw numbers without a bar, so a value above the maximum shows as it is.
class CounterProgressUIComponent final : public ProgressUIComponent {
    void OnRender() override;

    Handle<Canvas::Text> progressText;
    std::string progressFormat = "{0}/{1}";

    ORVANE_FIELDS(progressText, progressFormat)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::ImageFillProgressBarUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::RectProgressBarUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::RectProgressBarWithCounterUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::CounterProgressUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::ColorByValueProgressBarDecorationUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::ChangeProgressColorOnFullValueUIComponent)
