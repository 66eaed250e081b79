#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "battle/render/hud/unit_ui/widget_place.h"
#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"

namespace Orvane::Battle {

// The search for a place of a unit's widget on the screen among the others, in pixels, y up. What stands in its way
// is one of the screen's panels in `keepOuts`, which it may not lie on, and, the gap clear, a label of `placed`, a box
// of `also`, or a widget of `places` placed before the one at `index`, where that was raised to.

// What the widget at `index` would lie on at `at`; null when it lies on none. `earlierBox` holds the box of an earlier
// widget that is returned.
const Rect* InTheWay(std::span<const WidgetPlace> places, std::size_t index, const Rect& at, float gap,
                     std::span<const Rect> keepOuts, std::span<const Rect> placed, std::span<const Rect> also,
                     Rect& earlierBox);

// How far a widget standing at `at` moves one way, `toTheLeft` or right, to lie on nothing; absent where that leaves
// it partly off the screen.
std::optional<float> SidewaysClear(std::span<const WidgetPlace> places, std::size_t index, const Rect& at, float gap,
                                   std::span<const Rect> keepOuts, const Rect& screen, std::span<const Rect> placed,
                                   std::span<const Rect> also, bool toTheLeft);

// Whether a fellow's widget at `at` is read as its own `figure`'s: over or under the middle of that figure, no farther
// from it than half its own height, and clearly nearer it than the player's `ownFigure`, by the gap and a quarter of
// its height: beside the player's chest, over the end of a fox at the player's feet, it read as the player's.
bool IsByItsFigure(const Rect& at, const Rect& figure, const Rect& ownFigure, float gap);

// The shortest move of the fellow's widget at `index` from its rest to a place by its own figure (IsByItsFigure)
// that lies on nothing, the player's figure among it, and stays whole on `screen`: aside, either way, at the height it
// rests, or down under the figure's feet, and aside from there; nothing where there is none.
std::optional<Vector2> PlaceByItsFigure(std::span<const WidgetPlace> places, std::size_t index, float gap,
                                        std::span<const Rect> keepOuts, const Rect& screen,
                                        std::span<const Rect> placed, const Rect& ownFigure);

} // namespace Orvane::Battle
