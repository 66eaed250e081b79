#include "client/npc/clear_place.h"

#include <algorithm>

#include "platform/render/screen.h"

namespace Orvane::Client::Npc {

namespace {

// How many places out from under the panels are tried at most.
constexpr std::size_t MostWays = 96;

float Length(const Vector2& move) {
    return std::abs(move.x) + std::abs(move.y);
}

// In pixels, how far apart two boxes stand on the screen, across or up, whichever is more; 0 when they touch.
float Apart(const Rect& one, const Rect& other) {
    const float across = std::max({0.0f, other.X - (one.X + one.Width), one.X - (other.X + other.Width)});
    const float up = std::max({0.0f, other.Y - (one.Y + one.Height), one.Y - (other.Y + other.Height)});
    return std::max(across, up);
}

// Whether each of `pieces`, moved by `move`, stands within `farthest` of `by`.
bool IsWithin(std::span<const Rect> pieces, const Vector2& move, const Rect& by, float farthest) {
    return std::ranges::all_of(pieces, [&](const Rect& piece) { return Apart(Moved(piece, move), by) <= farthest; });
}

// Whether each of `pieces`, moved by `move`, stands over or under `by`, overlapping it across: beside its figure, a
// call's tail, in its middle, points at none, and the call is read as whatever else stands by it.
bool IsAcross(std::span<const Rect> pieces, const Vector2& move, const Rect& by) {
    return std::ranges::all_of(pieces, [&](const Rect& piece) {
        const float left = piece.X + move.x;
        return left < by.X + by.Width && by.X < left + piece.Width;
    });
}

// Whether the box stands off a corner of the figure: neither over or under it nor level with it.
bool IsOffACorner(const Rect& box, const Rect& figure) {
    const bool overOrUnder = box.X < figure.X + figure.Width && figure.X < box.X + box.Width;
    const bool level = box.Y < figure.Y + figure.Height && figure.Y < box.Y + box.Height;
    return !overOrUnder && !level;
}

} // namespace

// The shortest way clear of every obstacle that stays on the screen and within `farthest` pixels of `by`, found among
// the ways down and sideways out from under each obstacle in turn, a few deep; none when the label lies over none,
// and nothing when there is no way out nearby.
std::optional<Vector2> FindClearPlace(const ClearPlaceSearch& search, std::vector<Vector2>& ways) {
    const Rect& resting = search.Resting;
    const std::span<const Rect> pieces = search.Pieces;
    const std::span<const Rect> obstacles = search.Obstacles;
    const Rect& by = search.By;
    const float farthest = search.Farthest;
    const std::span<const Rect> panels = search.Panels;
    const std::span<const Rect> rivals = search.Rivals;
    const bool mayRise = search.MayRise;
    const bool overTheFigure = search.OverTheFigure;
    const Rect& playerFigure = search.PlayerFigure;
    const float gap = search.Gap;
    const Vector2 size{Render::Screen::Size()};
    const Rect screen{0, 0, size.x, size.y};
    // A plate that stands over, under or beside a panel, nearer it than its own figure, is read as the panel's title,
    // caption or label, as over a quest's card, under a button or beside a quick slot; where another character or the
    // player's bar stands about as near as its own figure, or nearer, it is read as theirs. Such a panel or figure
    // stands in its way as if the plate lay on it. A call alone is read by its tail, which stands over its figure, and
    // keeps no such distance.
    bool isNearerAnother = false;
    const Rect& standing = search.Standing;
    const Rect& seen = standing.IsEmpty() ? by : standing;
    // A plate is read by its own box, not by the mark over it: the box with the mark keeps off what is in its way.
    const Rect& read = search.Read.IsEmpty() ? resting : search.Read;
    const auto blocking = [&](const Vector2& moved) -> const Rect* {
        const Rect whole = Moved(resting, moved);
        isNearerAnother = false;
        for (const Rect& panel : obstacles) {
            if (whole.Overlaps(panel)) {
                return &panel;
            }
        }
        isNearerAnother = true;
        const Rect at = Moved(read, moved);
        const float fromTheFigure = Apart(at, by);
        // Against a panel the plate is read by the figure as it is seen, whose head stands lower on the screen than
        // the box it keeps off, and it stands clearly nearer that: tucked under the player's panel, the smith's plate
        // stood nearer the box than the panel but nearer the panel than his head, and read as its caption.
        const float fromTheFigureSeen = Apart(at, seen);
        // Beside its own figure, a plate in line over or under a panel within its own height is read as the panel's
        // whatever stands nearer: at 2400 the trader's, right of her, read as the title of the quick slot 38 px under
        // it.
        const bool overTheFigureSeen = at.X < seen.X + seen.Width && seen.X < at.X + at.Width;
        for (const Rect& panel : panels) {
            const bool overOrUnder = at.X < panel.X + panel.Width && panel.X < at.X + at.Width;
            const bool beside = at.Y < panel.Y + panel.Height && panel.Y < at.Y + at.Height;
            if (!overOrUnder && !beside) {
                continue;
            }
            const float fromThePanel = Apart(at, panel);
            // It keeps a gap nearer its figure than the panel: the figure as drawn is narrower than the box it is
            // measured by, and the smith's, beside him, stood 29 px from a panel of the HUD and 37 px from him as
            // drawn.
            if (fromThePanel < fromTheFigureSeen + gap ||
                (overOrUnder && !overTheFigureSeen && fromThePanel < at.Height)) {
                return &panel;
            }
        }
        for (const Rect& other : rivals) {
            if (Apart(at, other) < fromTheFigure + gap / 2) {
                return &other;
            }
        }
        // By the player's figure, nearer it than its own, a plate reads as the player's name, the bar over the head
        // shown or not: the elder's stood 8 px beside the player's head and 40 px from him.
        if (!rivals.empty() && !playerFigure.IsEmpty() && Apart(at, playerFigure) < fromTheFigure + gap / 2) {
            return &playerFigure;
        }
        return nullptr;
    };
    // A plate that reaches past the top or a side of the screen starts from within it.
    Vector2 start{};
    if (resting.Y + resting.Height > size.y - gap) {
        const float tail = by.Y + by.Height / 2 >= resting.Y + resting.Height ? search.Tail : 0.0f;
        start.y = size.y - gap - tail - (resting.Y + resting.Height);
    }
    if (resting.X < gap) {
        start.x = gap - resting.X;
    } else if (resting.X + resting.Width > size.x - gap) {
        start.x = size.x - gap - (resting.X + resting.Width);
    }
    const auto isNear = [&](const Vector2& move) {
        return IsWithin(pieces, move, by, farthest) && (!overTheFigure || IsAcross(pieces, move, by));
    };
    if (!isNear(start)) {
        return std::nullopt;
    }
    // A character's plate made to move is read as its figure's by how near it stands to the figure as drawn, over,
    // under or beside it: off a corner of it, neither over or under it nor level with it, it names no one. Of the
    // places clear, it takes the shortest way to one over, under or beside the figure and no farther from it than
    // where it rests, and where there is none, the nearest, off a corner only where nothing else is clear. Held
    // between the player's panel over his head and the quest's card under his feet, the elder's took the shortest way,
    // off the card's corner some 280 px from him, with the room beside him free.
    const bool byNearness = !standing.IsEmpty();
    const float asNearAsAtRest = Apart(Moved(read, start), seen) + 1;
    const auto nearness = [&](const Vector2& move) {
        const Rect at = Moved(read, move);
        const float apart = std::max(Apart(at, seen), asNearAsAtRest);
        return IsOffACorner(at, seen) ? apart + farthest : apart;
    };
    const auto isBetter = [&](const Vector2& move, const std::optional<Vector2>& than) {
        if (!than) {
            return true;
        }
        if (byNearness && nearness(move) != nearness(*than)) {
            return nearness(move) < nearness(*than);
        }
        return Length(move) < Length(*than);
    };
    ways.assign(1, start);
    // Held between a panel over the head and one under the feet, as at the edge of the view with the player's panel
    // over a character and the quest's card under them, a plate has no place over or under its figure: it stands
    // beside the box its labels keep off, level with the middle of the figure as it stands.
    // Level with the head or the legs it is read as the figure's as well: where a panel stands just over or under the
    // middle, as the HUD's top row over the trader's hat, one of those is the place left.
    if (byNearness) {
        const float middle = standing.Y + standing.Height / 2;
        const float head = standing.Y + standing.Height - resting.Height / 2;
        const float legs = standing.Y + standing.Height / 3;
        for (const float y : {middle, head, legs}) {
            for (const float x : {by.X + by.Width + gap, by.X - gap - resting.Width}) {
                const Vector2 way{x - resting.X, y - (resting.Y + resting.Height / 2)};
                if (Encloses(screen, Moved(resting, way)) && isNear(way)) {
                    ways.push_back(way);
                }
            }
        }
    }
    std::optional<Vector2> best;
    for (std::size_t next = 0; next < ways.size(); ++next) {
        const Vector2 moved = ways[next];
        if (best && Length(moved) >= Length(*best) && (!byNearness || nearness(*best) <= asNearAsAtRest)) {
            continue;
        }
        const Rect at = Moved(resting, moved);
        const Rect* panel = blocking(moved);
        if (!panel) {
            if (next == 0) {
                return start;
            }
            if (isBetter(moved, best)) {
                best = moved;
            }
            continue;
        }
        if (ways.size() > MostWays) {
            continue;
        }
        // Up only where `mayRise`: over a character's plate floats its speech bubble, which would rise off the screen.
        // Nor far from the figure, where the labels would be read as another's. A plate nearer another than its own
        // figure also tries the places beside its own figure and under it.
        for (const Rect* from : {panel, isNearerAnother ? &by : nullptr}) {
            if (!from) {
                continue;
            }
            const float up = mayRise ? from->Y + from->Height + gap - at.Y : 0;
            for (const Vector2& way :
                 {Vector2{0, from->Y - gap - (at.Y + at.Height)}, Vector2{from->X - gap - (at.X + at.Width), 0},
                  Vector2{from->X + from->Width + gap - at.X, 0}, Vector2{0, up}}) {
                const Rect there = Moved(at, way);
                if (way != Vector2{} && Encloses(screen, there) && isNear(moved + way)) {
                    ways.push_back(moved + way);
                }
            }
        }
    }
    return best;
}

} // namespace Orvane::Client::Npc
