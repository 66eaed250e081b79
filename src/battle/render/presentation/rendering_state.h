#pragma once

namespace Orvane::Battle {

// Whether a visual entity is to be drawn, as the culling wants it; false until it is placed.
struct RenderingEnabled {
    bool Value = false;
};

// Whether it is drawn now.
struct RenderingActualState {
    bool Value = false;
};

} // namespace Orvane::Battle
