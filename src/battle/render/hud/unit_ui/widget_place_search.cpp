/*
 * Looks for a free spot for one widget by testing boxes against what is already settled on the
 * screen. InTheWay tests one spot, SidewaysClear repeats that test and steps past each box it
 * returns, and PlaceByItsFigure tries several such moves and keeps the shortest that passes. The
 * entries before `index` need their final Lift and Across first, since they are tested where
 * Raised puts them. The move found is only returned, not written to `places`.
 */
#include "battle/render/hud/unit_ui/widget_place_search.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orvane::Battle {

namespace {

// In pixels, how far apart two boxes stand on the screen, across or up, whichever is more; 0 where they touch.
float Apart(const Rect& one, const Rect& other) {
    // The larger axis counts, not the diagonal: a box 3 across and 8 up from another is 8 apart.
    const float across = std::max({0.0f, other.X - (one.X + one.Width), one.X - (other.X + other.Width)});
    const float up = std::max({0.0f, other.Y - (one.Y + one.Height), one.Y - (other.Y + other.Height)});
    return std::max(across, up);
}

bool IsWholeOn(const Rect& at, const Rect& screen) {
    return screen.IsEmpty() || (at.X >= screen.X && at.Y >= screen.Y && at.X + at.Width <= screen.X + screen.Width &&
                                at.Y + at.Height <= screen.Y + screen.Height);
}

} // namespace

// Returns the first hit in this order, not the nearest. The pointer may lead to `earlierBox`, so
// it must be used before the next call that fills the same box.
const Rect* InTheWay(std::span<const WidgetPlace> places, std::size_t index, const Rect& at, float gap,
                     std::span<const Rect> keepOuts, std::span<const Rect> placed, std::span<const Rect> also,
                     Rect& earlierBox) {
    for (const Rect& panel : keepOuts) {
        if (at.Overlaps(panel)) {
            return &panel;
        }
    }
    for (const std::span<const Rect> labels : {placed, also}) {
        for (const Rect& label : labels) {
            if (Crowds(at, label, gap)) {
                return &label;
            }
        }
    }
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
        earlierBox = Raised(places[earlier]);
        if (Crowds(at, earlierBox, gap)) {
            return &earlierBox;
        }
    }
    return nullptr;
}

std::optional<float> SidewaysClear(std::span<const WidgetPlace> places, std::size_t index, const Rect& at, float gap,
                                   std::span<const Rect> keepOuts, const Rect& screen, std::span<const Rect> placed,
                                   std::span<const Rect> also, bool toTheLeft) {
    Rect earlierBox;
    float across = 0;
    // Each step goes on the same way past one box, so none blocks twice and one test more than
    // there are boxes is enough.
    for (std::size_t passed = 0; passed <= keepOuts.size() + placed.size() + also.size() + index; ++passed) {
        const Rect moved{at.X + across, at.Y, at.Width, at.Height};
        // Only the sides are checked here; the caller has to check the top and bottom.
        if (moved.X < screen.X || moved.X + moved.Width > screen.X + screen.Width) {
            return std::nullopt;
        }
        const Rect* blocking = InTheWay(places, index, moved, gap, keepOuts, placed, also, earlierBox);
        if (!blocking) {
            return across;
        }
        // Measured from `at`, not from the last step. With `at` from 100 to 140, a blocker from
        // 120 to 170 and a gap of 4, left gives -24 and right 74.
        across = toTheLeft ? blocking->X - gap - (at.X + at.Width) : blocking->X + blocking->Width + gap - at.X;
    }
    return std::nullopt;
}

// With a height of 20 and a gap of 4, a widget 6 from its figure is within the limit of 10, and
// must then be at least 6 + 4 + 5 = 15 from the player's.
bool IsByItsFigure(const Rect& at, const Rect& figure, const Rect& ownFigure, float gap) {
    const float middle = figure.X + figure.Width / 2;
    const float apart = Apart(at, figure);
    return at.X <= middle && middle <= at.X + at.Width && apart <= at.Height / 2 &&
           (ownFigure.IsEmpty() || apart + gap + at.Height / 4 <= Apart(at, ownFigure));
}

std::optional<Vector2> PlaceByItsFigure(std::span<const WidgetPlace> places, std::size_t index, float gap,
                                        std::span<const Rect> keepOuts, const Rect& screen,
                                        std::span<const Rect> placed, const Rect& ownFigure) {
    const WidgetPlace& fellow = places[index];
    const Rect& figure = fellow.Figure;
    const Rect& rest = fellow.OnScreen;
    // An empty figure is left out, since Crowds can still report a box without size that lies
    // inside the widget.
    const std::span<const Rect> onlyFigure(&ownFigure, ownFigure.IsEmpty() ? 0 : 1);
    std::optional<Vector2> best;
    const auto consider = [&](const Vector2& move) {
        const Rect at{rest.X + move.x, rest.Y + move.y, rest.Width, rest.Height};
        Rect earlierBox;
        if (!IsWholeOn(at, screen) || InTheWay(places, index, at, gap, keepOuts, placed, onlyFigure, earlierBox) ||
            !IsByItsFigure(at, figure, ownFigure, gap)) {
            return;
        }
        // Of equally long moves the first tried stays: straight down, then left before right.
        if (!best || std::abs(move.x) + std::abs(move.y) < std::abs(best->x) + std::abs(best->y)) {
            best = move;
        }
    };
    // Puts the top edge the gap below the feet: with feet at 200, a gap of 4 and a rest from 260
    // to 280, this is -84.
    const float down = figure.Y - gap - (rest.Y + rest.Height);
    const Rect under{rest.X, rest.Y + down, rest.Width, rest.Height};
    consider({0, down});
    // Under the feet, a button of the HUD or the arrow that points the way may be in its way: it goes aside from
    // there as far as it stays under the figure.
    for (const bool toTheLeft : {true, false}) {
        for (const auto& [from, lift] : {std::pair{rest, 0.0f}, std::pair{under, down}}) {
            if (const std::optional<float> across =
                    SidewaysClear(places, index, from, gap, keepOuts, screen, placed, onlyFigure, toTheLeft)) {
                consider({*across, lift});
            }
        }
    }
    return best;
}

} // namespace Orvane::Battle
