#pragma once

#include "platform/canvas/selectable.h"
#include "platform/scene/scene_event.h"

namespace Orvane::Canvas {

// A value between two limits that follows the pointer. It moves the anchors of its bar and its knob, which should
// stretch across their parents; the parent of the knob, or else of the bar, is the track.
class Slider : public Selectable, public IDragHandler {
public:
    float Value() const { return value; }
    // Kept within the limits, and rounded if it takes whole numbers.
    void SetValue(float wanted);
    void SetValueSilently(float wanted);
    // From 0 to 1.
    float NormalizedValue() const { return InverseLerp(min, max, value); }

    float MinValue() const { return min; }
    float MaxValue() const { return max; }
    // The value moves inside the new limits.
    void SetRange(float newMin, float newMax);
    void SetRangeSilently(float newMin, float newMax);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    SceneEvent<float> OnChanged;

protected:
    void OnEnabled() override;

private:
    LayoutAxis Direction() const { return vertical ? Vertical : Horizontal; }
    const RectTransform& Track() const;
    void Follow(const PointerEvent& event);

    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
    bool vertical = false;
    Handle<RectTransform> bar;
    Handle<RectTransform> knob;

    Vector2 grip{}; // from the middle of the knob to where it is held, in pixels

    ORVANE_FIELDS(min, max, value, wholeNumbers, vertical, bar, knob, OnChanged)
    ORVANE_METHODS(SetValue)
};

} // namespace Orvane::Canvas
