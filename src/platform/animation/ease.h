#pragma once

#include <cstdint>
#include <variant>

#include "platform/base/math/curve.h"
#include "platform/base/types/fields.h"

namespace Orvane::Animation {

// How a change is spread over its time. In starts slowly, Out ends slowly, Back overshoots, Step jumps at the end.
enum class Ease : std::uint8_t { Linear, In, Out, InOut, InCubic, OutCubic, InBack, OutBack, Step };
ORVANE_ENUM(Ease, Linear, In, Out, InOut, InCubic, OutCubic, InBack, OutBack, Step)

// The share of the change that is done at `progress`, from 0 to 1.
float Eased(Ease ease, float progress);

// A named ease, or a curve over 0 to 1. A curve without keys, such as one that a blueprint left out, is Ease::Out.
class Easing {
public:
    Easing(Ease ease = Ease::Out) : shape(ease) {}
    Easing(const Curve& curve);

    float operator()(float progress) const;

private:
    std::variant<Ease, Curve> shape;
};

} // namespace Orvane::Animation
