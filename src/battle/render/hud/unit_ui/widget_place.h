#pragma once

#include "platform/base/math/rect.h"

namespace Orvane::Battle {

// Where the widget over one unit stands on the screen before it is lifted, and how far it rises.
struct WidgetPlace {
    Rect OnScreen;                 // in pixels, y up
    float Distance = 0;            // of its unit from the camera
    bool IsOwn = false;            // over the local player's own unit
    int Index = 0;                 // the caller's
    float Lift = 0;                // in pixels; written by SpreadWidgets
    float Across = 0;              // in pixels, to the right; written by SpreadWidgets
    bool IsCrowdedOut = false;     // with no room left on the screen; written by SpreadWidgets
    bool IsUnderTheTop = false;    // brought down to stand by the top of the screen; written by SpreadWidgets
    bool IsUnderItsFigure = false; // brought down under its unit's feet; written by SpreadWidgets
    bool IsFellow = false;         // over a unit of the player's own side, which keeps off the player's figure
    // In pixels, y up, the figure of its unit, from its feet up to where its widget rests; empty where unknown. A
    // fellow's keeps by it; a foe's, brought down by a panel, stops over it.
    Rect Figure;
};

// Where the widget stands once lifted and moved across.
inline Rect Raised(const WidgetPlace& place) {
    return {place.OnScreen.X + place.Across, place.OnScreen.Y + place.Lift, place.OnScreen.Width,
            place.OnScreen.Height};
}

// Whether `rising` lies on `placed`, or under or over it by less than the gap.
inline bool Crowds(const Rect& rising, const Rect& placed, float gap) {
    return rising.X < placed.X + placed.Width && placed.X < rising.X + rising.Width &&
           rising.Y < placed.Y + placed.Height + gap && placed.Y < rising.Y + rising.Height + gap;
}

} // namespace Orvane::Battle
