/*
 * Each change of value or range ends in SetValueSilently, which limits the value and moves the
 * anchors of bar and knob to match. A press or drag becomes a value through the pointer's place
 * along the track, the parent of the part that moves.
 */
#include "platform/canvas/slider.h"

namespace Orvane::Canvas {
namespace {

void MoveAnchors(RectTransform& rect, LayoutAxis axis, float from, float to) {
    Anchors anchors = rect.GetAnchors();
    anchors.Min[axis] = from;
    anchors.Max[axis] = to;
    rect.SetAnchors(anchors);
}

} // namespace

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueSilently(wanted);
    // Compared after rounding and clamping, so a drag within one whole step emits nothing.
    if (value != before) {
        OnChanged.Emit(value);
    }
}

void Slider::SetValueSilently(float wanted) {
    value = Clamp(wholeNumbers ? RoundHalfToEven(wanted) : wanted, min, max);
    if (bar) {
        MoveAnchors(*bar, Direction(), 0, NormalizedValue());
    }
    if (knob) {
        MoveAnchors(*knob, Direction(), NormalizedValue(), NormalizedValue());
    }
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
}

void Slider::SetRangeSilently(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValueSilently(value);
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    SetValueSilently(value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const bool holdsKnob = knob && knob->ContainsScreenPoint(event.Position);
    // The distance from the knob's pivot, so that a knob held off its centre does not jump. It
    // must be set before Follow, which subtracts it.
    grip = holdsKnob ? event.Position - knob->LocalToScreen({}) : Vector2();
    Follow(event);
}

void Slider::OnDrag(PointerEvent& event) {
    Follow(event);
}

const RectTransform& Slider::Track() const {
    const RectTransform* moved = knob ? knob.Get() : bar.Get();
    return moved && moved->ParentRect() ? *moved->ParentRect() : GetRect();
}

void Slider::Follow(const PointerEvent& event) {
    const auto point = Track().ScreenToLocal(event.Position - grip);
    if (point && event.IsPrimary() && Responds()) {
        const Rect track = Track().LocalRect();
        const LayoutAxis axis = Direction();
        // On a track from -100 to 100, a point at 50 is 0.75 along, which is 6 in a range of 0 to
        // 8.
        SetValue(Lerp(min, max, InverseLerp(track.Min()[axis], track.Max()[axis], (*point)[axis])));
    }
}

} // namespace Orvane::Canvas
