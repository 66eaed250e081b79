/*
 * Maps progress through a change to the share of it that is done, by a named ease or by a curve.
 */
#include "platform/animation/ease.h"

#include "platform/base/math/scalar.h"

namespace Orvane::Animation {

namespace {

float Cube(float t) {
    return t * t * t;
}

// Dips a tenth below 0 before it rises to 1.
float WindUp(float t) {
    return t * t * (1 + 2.7f * (t - 1));
}

} // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::In:
        return Square(t);
    // Each Out form is its In form turned around: at 0.5, In gives 0.25 and Out gives 0.75.
    case Ease::Out:
        return 1 - Square(1 - t);
    case Ease::InOut:
        return SmoothStep(t);
    case Ease::InCubic:
        return Cube(t);
    case Ease::OutCubic:
        return 1 - Cube(1 - t);
    case Ease::InBack:
        return WindUp(t);
    case Ease::OutBack:
        return 1 - WindUp(1 - t);
    case Ease::Step:
        // Progress 0.99 still gives 0, so a stepped key holds the old value until its own time.
        return t < 1 ? 0 : 1;
    }
    return t;
}

Easing::Easing(const Curve& curve) : shape(Ease::Out) {
    if (!curve.Keys().empty()) {
        shape = curve;
    }
}

float Easing::operator()(float progress) const {
    const auto* curve = std::get_if<Curve>(&shape);
    // Eased clamps progress to 0 to 1; a curve gets it as it is.
    return curve ? curve->Evaluate(progress) : Eased(std::get<Ease>(shape), progress);
}

} // namespace Orvane::Animation
