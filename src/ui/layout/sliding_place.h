#pragma once

#include <optional>
#include <span>

#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"
#include "platform/base/object.h"

namespace Orvane {
class SceneObject;
}
namespace Orvane::Canvas {
class RectTransform;
}

namespace Orvane::UI {

// Where the shown parts of a label would lie on the screen at its place, in pixels, y up, and how many pixels a unit of
// their canvas spans.
struct RestingBox {
    Rect Box;
    float PixelsPerUnit = 1;
};

// The place of a label's or a notice's holder on its canvas, from which it slides up or down to keep out of the way.
class SlidingPlace {
public:
    // The holder of the object, whose place is taken the first time; null when it has none.
    Canvas::RectTransform* Holder(SceneObject& owner);
    // In units of the canvas, how far above its place the holder stands; below it when negative.
    float Shift() const { return shift; }
    // Moves the holder so far above its place, and `across` to its right, unless it stands there within half a unit
    // already.
    void SlideTo(Canvas::RectTransform& holder, float wanted, float across = 0);
    // The box of those of `parts` that are shown, taken back to the place; nothing while none is, or while the first
    // part, whose height gives the canvas's scale, has none.
    std::optional<RestingBox> Resting(std::span<const Handle<SceneObject>> parts) const;

private:
    std::optional<Vector2> rest;
    float shift = 0;
    float sideways = 0;
};

} // namespace Orvane::UI
