#pragma once

#include <optional>

#include "platform/base/math/vector.h"

namespace Orvane {
class SceneObject;
}
namespace Orvane::Canvas {
class RectTransform;
}

namespace Orvane::UI {

// The place of a label's or a notice's holder on its canvas, from which it slides up or down to keep out of the way.
class SlidingPlace {
public:
    // The holder of the object, whose place is taken the first time; null when it has none.
    Canvas::RectTransform* Holder(SceneObject& owner);
    // In units of the canvas, how far above its place the holder stands; below it when negative.
    float Shift() const { return shift; }
    // Moves the holder so far above its place, unless it stands there within half a unit already.
    void SlideTo(Canvas::RectTransform& holder, float wanted);

private:
    std::optional<Vector2> rest;
    float shift = 0;
};

} // namespace Orvane::UI
