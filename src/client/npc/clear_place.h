#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"

namespace Orvane::Client::Npc {

// A label over the world, such as a character's plate and call or a thing's plate or price, looking for a place on the
// screen: the shortest move, in pixels, that takes its box at rest off everything in its way and keeps it on the
// screen, near what it is read by and read as nobody else's. Where it lies on nothing, it stays. It stands over none of
// `Obstacles`; where `Panels` are given, over, under or beside none of them nearer it than its figure as it stands;
// clearly nearer `By` than any of `Rivals`, and, among rivals, than the `PlayerFigure` where that is given; with each
// of its `Pieces` within `Farthest` of `By`, and, where `OverTheFigure`, over or under it, overlapping it across. Only
// where `MayRise` is it moved up. Of the places clear, a plate with its figure `Standing` takes the shortest way to one
// over, under or beside the figure, no farther from it than where it rests, and off a corner of it only where nothing
// else is clear.
struct ClearPlaceSearch {
    Rect Resting; // in pixels, y up, with whatever stands over it
    std::span<const Rect> Pieces;
    std::span<const Rect> Obstacles;
    Rect By;
    float Farthest = 0;
    std::span<const Rect> Panels;
    std::span<const Rect> Rivals;
    bool MayRise = false;
    bool OverTheFigure = false;
    // The figure as it stands on the screen, by which nearness is measured; empty for a thing or without panels.
    Rect Standing;
    // The box it is read by at rest, without the mark over a plate; empty when that is `Resting`.
    Rect Read;
    Rect PlayerFigure;
    float Gap = 8;
    // Brought down under the top of the screen, with the middle of `By` over them, the labels come down so much
    // farther, that the tail of a call among them has room there to point up at its speaker.
    float Tail = 0;
};

// The move to the place found; nothing when no such place is near. `ways` holds the moves tried.
std::optional<Vector2> FindClearPlace(const ClearPlaceSearch& search, std::vector<Vector2>& ways);

inline Rect Moved(const Rect& rect, const Vector2& by) {
    return {rect.X + by.x, rect.Y + by.y, rect.Width, rect.Height};
}

inline bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.Width <= outer.X + outer.Width &&
           inner.Y + inner.Height <= outer.Y + outer.Height;
}

} // namespace Orvane::Client::Npc
