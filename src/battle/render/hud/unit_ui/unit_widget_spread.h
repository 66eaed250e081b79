#pragma once

#include <span>
#include <vector>

#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/unit_ui/widget_place.h"
#include "platform/base/math/rect.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/canvas_group.h"
#include "platform/scene/component.h"
#include "ui/layout/sliding_place.h"

namespace Orvane::Battle {

// Keeps the widgets of a crowd from piling on one another. The player's own widget is placed first and the others by
// the distance of their units, the nearest first: each stays where it is unless it overlaps one placed before it, and
// then rises by the least that clears them all by the gap. A widget but the player's own that would then lie under one
// of the screen's panels in `keepOuts` (UI::LabelKeepOut, UI::FigureKeepOut) comes down out from under it instead, the
// gap clear, as far as it stays on the screen, and on down past the widgets placed before it that it would lie on: a
// unit by the top edge keeps its name readable, and no plate covers another. A foe's comes down no lower than the top
// of its own `Figure`, which it names and would lie on: stopped there, it moves the shorter way sideways to where it
// lies on nothing, or, where there is no such place, it is crowded out and hidden. Where there is no room below on
// `screen`, it rises over the panel, and where there is none above either, as under the column of controls at a side of
// a wide screen, it moves the shorter way sideways out from under it. The `placed` labels, such as the plates of
// characters, stand before them all: a widget rises clear of them as of the widgets placed before it, and one that a
// panel brings down goes on down past them. A widget that rising takes past the top of `screen` comes down under it and
// moves the shorter way sideways to where it lies on none of these; where there is no such place, it is crowded out and
// hidden. A fellow's widget, such as the name of the companion who runs at the player's heels, that still lies on
// `ownFigure`, the player's own figure up to its bar, goes the shorter way clear of it, up or aside, to a place that
// lies on none of these either; where there is none, it stays, and the figure gives way. A foe's stays over the foe.
// A fellow's widget that all this takes away from its own `Figure`, as the fox's beside the player would rise over the
// player's bar far over the fox, where it reads as nobody's, takes instead the shortest way from its rest to a place
// by that figure, over or under it across and clearly nearer it than the player's figure: aside at the height it
// rests, or down under its feet (PlaceByItsFigure, widget_place_search.h). Where there is none, it keeps the place the
// crowd gave it, unless a panel took it there, over the panel or sideways out from under it: then it is crowded out
// until there is one.
// The first `laidFirst` of `placed`, such as the arrow at the player's feet that points the way (UI::AddShownWayMarks),
// lie under every widget: the player's own rises clear of them as well, though of nothing else.
// Sorts the places in that order; allocates nothing.
void SpreadWidgets(std::span<WidgetPlace> places, float gap, std::span<const Rect> keepOuts = {},
                   const Rect& screen = {}, std::span<const Rect> placed = {}, const Rect& ownFigure = {},
                   std::size_t laidFirst = 0);

// The parts of a unit's widget that take room on the screen while they are shown, and how far the widget is lifted
// now. The widget rises over the unit's head, and goes sideways only out from under a panel that it can pass neither
// below nor above, or beside what it would rise over past the top of the screen, so that it stays over its own unit.
// While the crowd leaves it no room on the screen, its `group` is faded out.
class UnitWidgetFootprint final : public Component {
public:
    std::span<const Handle<SceneObject>> Parts() const { return parts; }
    bool IsCrowdedOut() const { return isCrowdedOut; }
    void SetCrowdedOut(bool crowdedOut);
    // Over the player's own unit, which keeps its place: while its bar lies on a figure of the world
    // (UI::FigureKeepOut) or a plate, such as those of the characters and things that stand just beyond the player, its
    // `group` fades to `givenWay` so that they show through it, and it comes back as it moves off them. `step` is the
    // share of the way to go this frame, 1 to get there at once.
    void GiveWay(bool givingWay, float step);
    bool IsGivingWay() const { return isGivingWay; }
    float Fade() const { return fade; }
    // What else floats with the widget but takes no room in a crowd, such as its speech bubble. Over the player's own
    // unit, the labels of the world keep off these too.
    std::span<const Handle<SceneObject>> Labels() const { return labels; }
    // In metres of the world, eased towards the height that the crowd asks for.
    float Lift = 0;
    // In metres across the view, to the right, eased as the lift is.
    float Across = 0;

private:
    std::vector<Handle<SceneObject>> parts;
    std::vector<Handle<SceneObject>> labels;
    Handle<Canvas::CanvasGroup> group;
    float givenWay = 0.3f;

    bool isCrowdedOut = false;
    bool isGivingWay = false;
    float fade = 1; // of the group while it is not crowded out

    void ShowFade() const;

    ORVANE_FIELDS(parts, labels, group, givenWay)
};

// The box on the screen round the parts of a widget that are shown, in pixels, y up; empty when none is.
Rect ShownBoxOnScreen(const UnitWidgetFootprint& footprint);

// The boxes on the screen of the unit widgets that were shown at the world's last update, each where it stood then, in
// pixels, y up; none in a world that does not spread them.
std::span<const Rect> ShownUnitWidgetBoxes(const Ecs::World& world);
// The same of the world that spread them last; none while no world does.
std::span<const Rect> ShownUnitWidgetBoxes();

// The box on the screen of the widget over the local player's own unit with its labels, such as a speech bubble,
// where the last spread of a crowd left it, in pixels, y up; empty while none is shown. Labels of the world that are
// not units' widgets keep off it.
Rect ShownOwnUnitWidgetBox();
// The same without its labels: the bar and name alone, which stay over the unit.
Rect ShownOwnUnitBarBox();
// The box on the screen round the figure of the local player's own unit, from its feet to the top of its head, in
// pixels, y up; empty while it has none. The labels of the world that are not units' widgets keep off it, so that
// a character's plate never hides the player standing behind that character.
Rect ShownOwnUnitFigureBox();

// Keeps a notice of a screen off the bar and name over the player's own unit, which the notices' keep-outs cannot move:
// while the notice at its place would lie over them, it slides up clear of them, or down past them when there is no
// room above, and comes back to its place once they are out of its way. The speech bubble over the unit keeps out
// from under the notice by itself (UI::LabelKeepOut).
class OwnUnitBarClearance final : public Component {
    void OnLateFrame() override;

    std::vector<Handle<SceneObject>> parts;
    float gap = 8;

    UI::SlidingPlace place;

    ORVANE_FIELDS(parts, gap)
};

void AddUnitWidgetSpreadSystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitWidgetFootprint)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::OwnUnitBarClearance)
