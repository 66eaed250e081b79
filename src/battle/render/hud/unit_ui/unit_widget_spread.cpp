#include "battle/render/hud/unit_ui/unit_widget_spread.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "battle/core/replication/replica.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/unit_ui/declarations.h"
#include "battle/render/hud/unit_ui/widget_place_search.h"
#include "battle/render/units/unit_visual_components.h"
#include "core/container/group_component.h"
#include "core/ids/ids.h"
#include "platform/base/clock.h"
#include "platform/base/collections/sort.h"
#include "platform/base/math/scalar.h"
#include "platform/base/process_state.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/ecs/world.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "ui/layout/figure_keep_out.h"
#include "ui/layout/label_keep_out.h"

namespace Orvane::Battle {

namespace {

struct OwnUnitWidget {
    Rect Box;
    Rect Bar;
    Rect Figure;
    // Of every unit, the player's own among them, as the last spread left them.
    std::vector<Rect> Shown;
};

Rect& OwnBox() {
    return ProcessState::Get<OwnUnitWidget>().Box;
}

Rect& OwnBar() {
    return ProcessState::Get<OwnUnitWidget>().Bar;
}

Rect& OwnFigure() {
    return ProcessState::Get<OwnUnitWidget>().Figure;
}

std::vector<Rect>& LastShown() {
    return ProcessState::Get<OwnUnitWidget>().Shown;
}

// Asks `pushedBy` of every widget placed before the one at `index` and of every label of `fixed`, and again while any
// of them moved it.
template <typename PushedBy>
void PushUntilClear(std::span<WidgetPlace> places, std::size_t index, std::span<const Rect> fixed,
                    const PushedBy& pushedBy) {
    for (bool pushed = true; pushed;) {
        pushed = false;
        for (std::size_t earlier = 0; earlier < index; ++earlier) {
            pushed = pushedBy(Raised(places[earlier])) || pushed;
        }
        for (const Rect& label : fixed) {
            pushed = pushedBy(label) || pushed;
        }
    }
}

// Raises the widget at `index` by the least that clears every widget placed before it, and every label of `fixed`, by
// the gap. Each can push it at most once, since the lift only grows. The lift is taken only when it grows: rounded
// back onto the screen, a lift that clears a widget can fall a hair short of it, and would be asked for again and
// again.
void RiseClearOfThePlaced(std::span<WidgetPlace> places, std::size_t index, float gap, std::span<const Rect> fixed) {
    WidgetPlace& rising = places[index];
    const auto pushedBy = [&](const Rect& placed) {
        const float clear = placed.Y + placed.Height + gap - rising.OnScreen.Y;
        if (Crowds(Raised(rising), placed, gap) && clear > rising.Lift) {
            rising.Lift = clear;
            return true;
        }
        return false;
    };
    PushUntilClear(places, index, fixed, pushedBy);
}

// Brings the widget at `index` down past the widgets placed before it and the labels of `fixed` that it lies on, the
// gap clear of them, as far as it stays on the screen; where it would leave the screen, it stays where it was.
void SinkClearOfThePlaced(std::span<WidgetPlace> places, std::size_t index, float gap, std::span<const Rect> fixed) {
    WidgetPlace& sinking = places[index];
    const float before = sinking.Lift;
    const auto pushedBy = [&](const Rect& placed) {
        const float clear = placed.Y - gap - sinking.OnScreen.Height - sinking.OnScreen.Y;
        if (Crowds(Raised(sinking), placed, gap) && clear < sinking.Lift) {
            sinking.Lift = clear;
            return true;
        }
        return false;
    };
    PushUntilClear(places, index, fixed, pushedBy);
    if (sinking.OnScreen.Y + sinking.Lift < 0) {
        sinking.Lift = before;
    }
}

// How far a widget standing at `at` moves the shorter way sideways to lie on nothing, the boxes of `also` among it,
// and stay whole on the screen; absent where neither way does.
std::optional<float> ShorterSideways(std::span<const WidgetPlace> places, std::size_t index, const Rect& at, float gap,
                                     std::span<const Rect> keepOuts, const Rect& screen, std::span<const Rect> placed,
                                     std::span<const Rect> also = {}) {
    const std::optional<float> left = SidewaysClear(places, index, at, gap, keepOuts, screen, placed, also, true);
    const std::optional<float> right = SidewaysClear(places, index, at, gap, keepOuts, screen, placed, also, false);
    if (left && right) {
        return -*left <= *right ? left : right;
    }
    return left ? left : right;
}

// As ShorterSideways, clear of `figure` as well where the screen leaves room for that, and otherwise as it was.
std::optional<float> ShorterSidewaysOffTheFigure(std::span<const WidgetPlace> places, std::size_t index, const Rect& at,
                                                 float gap, std::span<const Rect> keepOuts, const Rect& screen,
                                                 std::span<const Rect> placed, const Rect& figure) {
    if (!figure.IsEmpty()) {
        if (const std::optional<float> across =
                ShorterSideways(places, index, at, gap, keepOuts, screen, placed, std::span<const Rect>(&figure, 1))) {
            return across;
        }
    }
    return ShorterSideways(places, index, at, gap, keepOuts, screen, placed);
}

// A foe's widget that a panel brought down stops at the top of its own `Figure`: on down, the bar lay on the body it
// names, as a hurt golem's beside the player under the HUD's buttons, some 80 px down the golem. Stopped there, where
// it lies on what it came down from, it moves the shorter way sideways to where it lies on nothing, and on past the
// player's `figure` where there is room; where there is no such place, it is crowded out until there is. Answers
// whether it moved aside.
bool StopAtItsFigure(std::span<WidgetPlace> places, std::size_t index, float gap, std::span<const Rect> keepOuts,
                     const Rect& screen, std::span<const Rect> placed, const Rect& figure) {
    WidgetPlace& foe = places[index];
    const Rect& body = foe.Figure;
    const float overTheBody = body.Y + body.Height - foe.OnScreen.Y;
    if (foe.IsFellow || body.IsEmpty() || foe.Lift >= overTheBody) {
        return false;
    }
    foe.Lift = overTheBody;
    const Rect stopped = Raised(foe);
    Rect earlierBox;
    if (!InTheWay(places, index, stopped, gap, keepOuts, placed, {}, earlierBox)) {
        return false;
    }
    if (const std::optional<float> across =
            ShorterSidewaysOffTheFigure(places, index, stopped, gap, keepOuts, screen, placed, figure)) {
        foe.Across += *across;
        return true;
    }
    foe.IsCrowdedOut = true;
    return false;
}

// A panel of the screen goes before the crowd: a widget that it brings down goes on down past the nearer widgets
// rather than lie on them, and the farther ones are placed round it where it ends, a foe's no lower than the top of
// its own figure (StopAtItsFigure). One that can pass the panel neither below nor above moves sideways out from under
// it, and on past the player's `figure` where there is room: moved off its own unit, a name that came to lie on the
// figure would be read as the player's. Answers whether it rose over a panel or moved aside from under one, and so may
// stand far from its unit; brought down, it stays over it.
bool KeepOutFromUnderThePanels(std::span<WidgetPlace> places, std::size_t index, float gap,
                               std::span<const Rect> keepOuts, const Rect& screen, std::span<const Rect> placed,
                               const Rect& figure) {
    WidgetPlace& rising = places[index];
    const Rect raised = Raised(rising);
    const float down = UI::DownOutFrom(raised, keepOuts, gap);
    if (down > 0) {
        rising.Lift -= down;
        SinkClearOfThePlaced(places, index, gap, placed);
        return StopAtItsFigure(places, index, gap, keepOuts, screen, placed, figure);
    }
    if (screen.IsEmpty() || std::ranges::none_of(keepOuts, [&](const Rect& panel) { return raised.Overlaps(panel); })) {
        return false;
    }
    const float up = UI::UpOutFrom(raised, keepOuts, gap, screen.Y + screen.Height);
    if (up > 0) {
        rising.Lift += up;
    } else if (const std::optional<float> across =
                   ShorterSidewaysOffTheFigure(places, index, raised, gap, keepOuts, screen, placed, figure)) {
        // Out of a column of controls at the height it stands, clear of what stands there too: rising over another
        // label there could take it under the column again.
        rising.Across += *across;
        return true;
    } else {
        rising.Across = UI::AcrossOutFrom(raised, keepOuts, gap, screen);
    }
    RiseClearOfThePlaced(places, index, gap, placed);
    // Still under a panel, or risen over another label back under one, it has no room left.
    const Rect risen = Raised(rising);
    rising.IsCrowdedOut = std::ranges::any_of(keepOuts, [&](const Rect& panel) { return risen.Overlaps(panel); });
    return true;
}

// A widget that rising has taken past the top of the screen, as over the plate of a character who speaks by the top
// edge, comes down to stand whole under the top and moves the shorter way sideways to where it lies on nothing. Where
// there is no such place, it is hidden until there is: a name cut by the edge would be read as another's.
void KeepUnderTheTop(std::span<WidgetPlace> places, std::size_t index, float gap, std::span<const Rect> keepOuts,
                     const Rect& screen, std::span<const Rect> placed) {
    WidgetPlace& rising = places[index];
    const float top = screen.Y + screen.Height;
    if (screen.IsEmpty() || rising.IsCrowdedOut || rising.Lift <= 0 ||
        Raised(rising).Y + rising.OnScreen.Height <= top) {
        return;
    }
    rising.Lift = std::max(0.0f, top - gap - rising.OnScreen.Y - rising.OnScreen.Height);
    rising.IsUnderTheTop = true;
    const std::optional<float> across = ShorterSideways(places, index, Raised(rising), gap, keepOuts, screen, placed);
    if (!across) {
        rising.IsCrowdedOut = true;
        return;
    }
    rising.Across += *across;
}

// The player keeps sight of their own figure: a fellow's widget that lies on it, as the companion's at the player's
// heels does while it stands nearer the camera, goes the shorter way clear of it, up over the figure and whatever
// stands over it, or aside at the height it stands, to a place that lies on nothing else either. Aside, it stays by
// its unit, which stands at the player's side, rather than stack over the player's bar among the plates there. Where
// neither way has such a place, it stays: its name and bar stay readable over its own unit, and the figure gives way.
void KeepOffTheFigure(std::span<WidgetPlace> places, std::size_t index, float gap, std::span<const Rect> keepOuts,
                      const Rect& screen, std::span<const Rect> placed, const Rect& figure) {
    WidgetPlace& rising = places[index];
    if (figure.IsEmpty() || rising.IsCrowdedOut || !Crowds(Raised(rising), figure, gap)) {
        return;
    }
    const std::span<const Rect> onlyFigure(&figure, 1);
    const std::optional<float> aside =
        ShorterSideways(places, index, Raised(rising), gap, keepOuts, screen, placed, onlyFigure);
    const WidgetPlace before = rising;
    // Risen over the figure, it may lie on a placed label or an earlier widget there: the lift only grows, so this
    // ends.
    for (float lift = -1; lift != rising.Lift;) {
        lift = rising.Lift;
        RiseClearOfThePlaced(places, index, gap, onlyFigure);
        RiseClearOfThePlaced(places, index, gap, placed);
    }
    const Rect risen = Raised(rising);
    Rect earlierBox;
    const bool fitsAbove = !InTheWay(places, index, risen, gap, keepOuts, placed, onlyFigure, earlierBox) &&
                           (screen.IsEmpty() || risen.Y + risen.Height <= screen.Y + screen.Height);
    if (fitsAbove && (!aside || rising.Lift - before.Lift <= std::abs(*aside))) {
        return;
    }
    rising = before;
    if (aside) {
        rising.Across += *aside;
    }
}

// A fellow's widget that the crowd took away from its own figure goes the shortest way from its rest to a place by it
// that lies on nothing: aside, either way, at the height it rests, or down under the figure's feet, and aside from
// there. Where there is none and it was `sentAway` from under a panel, over it or sideways out from under a column of
// controls, it is hidden until there is one: under the quick slots and skill buttons the way out left a visitor's name
// and bar some 500 px off its fox, and over the skill buttons some 200 px over it, where it read as nobody's, or as the
// player's.
void KeepByItsFigure(std::span<WidgetPlace> places, std::size_t index, float gap, std::span<const Rect> keepOuts,
                     const Rect& screen, std::span<const Rect> placed, const Rect& ownFigure, bool sentAway) {
    WidgetPlace& fellow = places[index];
    if (fellow.Figure.IsEmpty() || fellow.IsCrowdedOut ||
        IsByItsFigure(Raised(fellow), fellow.Figure, ownFigure, gap)) {
        return;
    }
    if (const std::optional<Vector2> move = PlaceByItsFigure(places, index, gap, keepOuts, screen, placed, ownFigure)) {
        fellow.Across = move->x;
        fellow.Lift = move->y;
        fellow.IsUnderTheTop = false;
        fellow.IsUnderItsFigure = move->y < 0;
    } else if (sentAway) {
        fellow.IsCrowdedOut = true;
    }
}

} // namespace

void SpreadWidgets(std::span<WidgetPlace> places, float gap, std::span<const Rect> keepOuts, const Rect& screen,
                   std::span<const Rect> placed, const Rect& ownFigure, std::size_t laidFirst) {
    const std::span<const Rect> underAll = placed.first(std::min(laidFirst, placed.size()));
    InsertionSort(places, [](const WidgetPlace& a, const WidgetPlace& b) {
        return a.IsOwn != b.IsOwn ? a.IsOwn : a.Distance < b.Distance;
    });
    for (std::size_t index = 0; index < places.size(); ++index) {
        WidgetPlace& rising = places[index];
        rising.Lift = 0;
        rising.Across = 0;
        rising.IsCrowdedOut = false;
        rising.IsUnderTheTop = false;
        rising.IsUnderItsFigure = false;
        RiseClearOfThePlaced(places, index, gap, rising.IsOwn ? underAll : placed);
        if (rising.IsOwn) {
            continue;
        }
        const bool sentAway = KeepOutFromUnderThePanels(places, index, gap, keepOuts, screen, placed, ownFigure);
        KeepUnderTheTop(places, index, gap, keepOuts, screen, placed);
        if (rising.IsFellow) {
            KeepOffTheFigure(places, index, gap, keepOuts, screen, placed, ownFigure);
            KeepByItsFigure(places, index, gap, keepOuts, screen, placed, ownFigure, sentAway);
        }
    }
}

void UnitWidgetFootprint::SetCrowdedOut(bool crowdedOut) {
    if (crowdedOut == isCrowdedOut) {
        return;
    }
    isCrowdedOut = crowdedOut;
    ShowFade();
}

void UnitWidgetFootprint::GiveWay(bool givingWay, float step) {
    isGivingWay = givingWay;
    const float goal = givingWay ? givenWay : 1.0f;
    const float before = fade;
    fade = std::abs(goal - fade) < 0.01f ? goal : fade + (goal - fade) * std::clamp(step, 0.0f, 1.0f);
    if (fade != before) {
        ShowFade();
    }
}

void UnitWidgetFootprint::ShowFade() const {
    if (group) {
        group->SetAlpha(isCrowdedOut ? 0.0f : fade);
    }
}

Rect ShownBoxOnScreen(const UnitWidgetFootprint& footprint) {
    return Canvas::ShownBoxOnScreen(footprint.Parts());
}

namespace {

// The box of a widget's shown parts together with its shown labels.
Rect WithLabels(const Rect& box, const UnitWidgetFootprint& footprint) {
    const Rect labels = Canvas::ShownBoxOnScreen(footprint.Labels());
    if (labels.IsEmpty()) {
        return box;
    }
    return Rect::FromCorners(glm::min(box.Min(), labels.Min()), glm::max(box.Max(), labels.Max()));
}

// Lifts the widgets over a crowd apart on the screen, after they have been moved to their units.
class SpreadUnitWidgetsSystem final : public System {
public:
    ~SpreadUnitWidgetsSystem() override {
        OwnBox() = {};
        OwnBar() = {};
        OwnFigure() = {};
        LastShown().clear();
    }

    std::span<const Rect> Shown() const { return shown; }

private:
    struct Owner {
        Entity Widget;
        Vector3 Position;
        const Canvas::UICanvas* View = nullptr; // for this update only
        Vector3 Anchor;                         // where the canvas stands while the widget rests on its unit
        Rect Standing;                          // its box on the screen where it stands now
    };

    void OnUpdate() override {
        const MainCameraData* camera = FindSingleton<MainCameraData>();
        if (!camera || !camera->Transform) {
            return;
        }
        const Vector3 eye = camera->Transform->Position();
        right = camera->Transform->Right();
        OwnBox() = {};
        OwnBar() = {};
        OwnFigure() = {};
        LastShown().clear();
        places.clear();
        owners.clear();
        shown.clear();
        teams.clear();
        ownTeam.reset();
        own = nullptr;
        ownLift = 0;
        for (const auto [unit, place, reference] : units) {
            auto* footprint = Find<UnitWidgetFootprint>(reference.Entity);
            const auto* canvas = Find<Canvas::UICanvas>(reference.Entity);
            if (!footprint || !canvas || std::isnan(place.Position.x)) {
                continue;
            }
            const Rect box = ShownBoxOnScreen(*footprint);
            // An ally that this client runs is its own as well, and a player's kind, but no player's own unit.
            const bool isOwn = Has<Self>(unit) && Has<Player>(unit) && !Has<Core::AllyId>(unit);
            const auto* team = Find<TeamParameters>(unit);
            if (isOwn) {
                OwnFigure() = FigureOnScreen(*canvas, place.Position, box);
                own = footprint;
            }
            if (box.IsEmpty()) {
                // Hidden, it comes down to its unit at once, so that it rises again from there when it shows. The
                // player's line over a bar put away for a talk still keeps the world's labels off it.
                Lift({reference.Entity, place.Position}, *footprint, {}, 1);
                footprint->SetCrowdedOut(false);
                if (isOwn) {
                    OwnBox() = Canvas::ShownBoxOnScreen(footprint->Labels());
                }
                continue;
            }
            if (isOwn) {
                // Placed first, the player's own widget rises over nothing but what lies under every widget.
                OwnBox() = WithLabels(box, *footprint);
                OwnBar() = box;
            }
            // The spread works from the place where the widget rests on its unit, measured there, since a lift in
            // the world moves its box on the screen by a share that changes with the height. Measured where the widget
            // stands and worked back, the rest place moved with the lift, and a plate brought down past another swung
            // about its place instead of settling there.
            Transform* transform = Find<Transform>(reference.Entity);
            Rect resting = box;
            if (transform) {
                const Vector3 standing = transform->Position();
                transform->SetPosition(place.Position);
                resting = ShownBoxOnScreen(*footprint);
                transform->SetPosition(standing);
            }
            const Vector3 anchor = canvas->Owner().GetTransform().Position() -
                                   Vector3{0, transform ? transform->Position().y - place.Position.y : 0, 0};
            if (isOwn && team) {
                ownTeam = team->TeamId;
            }
            places.push_back({.OnScreen = resting,
                              .Distance = glm::length(place.Position - eye),
                              .IsOwn = isOwn,
                              .Index = static_cast<int>(owners.size())});
            teams.push_back(team ? std::optional<int>(team->TeamId) : std::nullopt);
            owners.push_back({reference.Entity, place.Position, canvas, anchor, box});
            if (isOwn) {
                OverTheHead(unit, places.back(), owners.back());
            }
        }
        for (WidgetPlace& place : places) {
            place.IsFellow = !place.IsOwn && ownTeam && teams[place.Index] == ownTeam;
            if (!place.IsOwn) {
                const Owner& owner = owners[place.Index];
                place.Figure = FigureUnder(*owner.View, owner.Position, place.OnScreen);
            }
        }
        UI::LabelKeepOut::ShownRects(keepOuts);
        UI::FigureKeepOut::AddShownRects(keepOuts);
        placedLabels.clear();
        UI::AddShownWayMarks(placedLabels);
        const std::size_t laidFirst = placedLabels.size();
        const std::span<const Rect> plates = UI::PlacedPlates();
        placedLabels.insert(placedLabels.end(), plates.begin(), plates.end());
        const Vector2Int size = Render::Screen::Size();
        SpreadWidgets(places, gap, keepOuts, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)},
                      placedLabels, OwnFigure(), laidFirst);
        const float step = 1 - std::exp(-easing * Clock::DeltaTime());
        if (own) {
            // Hidden, as for a talk, it shows again whole.
            own->GiveWay(LiesOnTheWorld(OwnBar()), OwnBar().IsEmpty() ? 1 : step);
        }
        for (const WidgetPlace& spread : places) {
            const Owner& owner = owners[spread.Index];
            auto* footprint = Find<UnitWidgetFootprint>(owner.Widget);
            if (!footprint) {
                continue;
            }
            footprint->SetCrowdedOut(spread.IsCrowdedOut);
            if (spread.IsCrowdedOut) {
                // Hidden where it stands, it comes back from there once there is room. A fellow's waits hidden on its
                // own unit instead: from where the way out from under the controls took it, far off its unit, it
                // would cross the screen to the place by its figure once one is free.
                if (spread.IsFellow) {
                    Lift(owner, *footprint, {}, 1);
                }
                continue;
            }
            shown.push_back(owner.Standing);
            // A widget brought under the top of the screen or under its unit's feet is lifted by its top edge, and
            // one moved sideways by the edge it moves away from, at the height it is lifted to: the box grows or
            // shrinks with the height, and those are the edges set clear of what stands there.
            const Rect& rest = spread.OnScreen;
            const Vector3 up{0, 1, 0};
            const Edge top = spread.IsUnderTheTop || spread.IsUnderItsFigure ? Edge::Top : Edge::Foot;
            float lift = spread.Lift == 0 ? 0 : MetresTo(EdgeOf(rest, top) + spread.Lift, up, top, {}, owner);
            // The player's own rests just over the head, and rises from there.
            if (spread.IsOwn && spread.Lift == 0) {
                lift = ownLift;
            }
            const Edge side = spread.Across < 0 ? Edge::Right : Edge::Left;
            const float across =
                spread.Across == 0 ? 0 : MetresTo(EdgeOf(rest, side) + spread.Across, right, side, up * lift, owner);
            Lift(owner, *footprint, {across, lift}, step);
            // Eased, a widget that a panel brings down, or one that comes into view under a panel, lay under the
            // panel for a few frames, where the HUD covered it: a mate's name under the pass button's timer. From
            // under a panel it goes the rest of the way at once. So does a fellow's from over the player's figure:
            // eased from one side of it to the other as the fox ran past the player, it lay on the player in frames
            // where its place did not.
            const Rect easedTo = ShownBoxOnScreen(*footprint);
            if (step < 1 && (LiesUnderAPanel(easedTo) || (spread.IsFellow && easedTo.Overlaps(OwnFigure())))) {
                Lift(owner, *footprint, {across, lift}, 1);
            }
        }
        LastShown().assign(shown.begin(), shown.end());
    }

    // Whether the box lies under one of the screen's panels or a marked face, as this update found them.
    bool LiesUnderAPanel(const Rect& box) const {
        return !box.IsEmpty() && std::ranges::any_of(keepOuts, [&](const Rect& panel) { return box.Overlaps(panel); });
    }

    // Whether the player's own `bar` lies on a figure of the world or on a plate placed at the last frame.
    bool LiesOnTheWorld(const Rect& bar) {
        if (bar.IsEmpty()) {
            return false;
        }
        figures.clear();
        UI::FigureKeepOut::AddWholeRects(figures);
        for (const std::span<const Rect> boxes : {std::span<const Rect>(figures), UI::PlacedPlates()}) {
            for (const Rect& box : boxes) {
                if (Crowds(bar, box, 0)) {
                    return true;
                }
            }
        }
        return false;
    }

    // The player's own bar stands a gap over the head as it is drawn, whatever it wears: floating where the blueprint
    // puts it, high enough to clear the tallest hat, it stood some 40 px over a bare head, and in the fight with the
    // crypt's golem it lay on the golem behind the player and read as the golem's. `place` is moved to where the bar
    // then rests, and `ownLift` set to the metres that take it there; with no figure drawn, the bar keeps its place.
    // From there it rises, as every widget does, clear of what lies under them all, as the arrow that points the way
    // two metres out up the screen: just over the head the bar hid it, and a newcomer lost the way.
    void OverTheHead(Entity unit, WidgetPlace& place, const Owner& owner) {
        ownLift = 0;
        const std::optional<float> head = HeadOnScreen(unit, *owner.View);
        if (!head) {
            return;
        }
        const float foot = *head + headGap;
        ownLift = MetresTo(foot, Vector3{0, 1, 0}, Edge::Foot, {}, owner);
        place.OnScreen.Y = foot;
    }

    // The height on the screen, in pixels, y up, of the top of the player's own figure as it is drawn, its headgear
    // included; nothing while it draws none. Its body's meshes are looked for again, at most a few times a second,
    // while it has none or one is gone, as when it is dressed anew.
    std::optional<float> HeadOnScreen(Entity unit, const Canvas::UICanvas& canvas) {
        const auto* visual = Find<UnitVisualReference>(unit);
        const auto* group = visual ? Find<UnitVisualGroupReference>(visual->Value) : nullptr;
        if (!group || !group->Value) {
            ownDrawn.clear();
            return std::nullopt;
        }
        const bool missing =
            ownDrawn.empty() || group->Value.Get() != ownDrawnOf ||
            std::ranges::any_of(ownDrawn, [](const Handle<Render::SkinnedMeshRenderer>& body) { return !body; });
        if (missing && (ownSoughtFrame < 0 || Clock::FrameCount() - ownSoughtFrame >= soughtEvery ||
                        group->Value.Get() != ownDrawnOf)) {
            ownSoughtFrame = Clock::FrameCount();
            ownDrawnOf = group->Value.Get();
            ownDrawn = group->Value->Owner().GetComponentsInChildren<Render::SkinnedMeshRenderer>();
        }
        float top = -std::numeric_limits<float>::infinity();
        Vector3 head{};
        for (const Handle<Render::SkinnedMeshRenderer>& body : ownDrawn) {
            if (!body || !body->IsSwitchedOn() || !body->Owner().IsActiveInHierarchy()) {
                continue;
            }
            const Bounds bounds = body->WorldBounds();
            if (bounds.Max().y > top) {
                top = bounds.Max().y;
                head = {bounds.Center.x, top, bounds.Center.z};
            }
        }
        if (!std::isfinite(top)) {
            return std::nullopt;
        }
        return canvas.WorldToScreen(head).y;
    }

    // The figure of a unit standing at `feet`, as tall and as wide as a player's, and on up to the foot of its bar
    // where that is shown, so that no label is wedged between the head and the bar over it.
    Rect FigureOnScreen(const Canvas::UICanvas& canvas, const Vector3& feet, const Rect& bar) const {
        const Vector3 side = right * (figureWidth / 2);
        const Vector2 low = canvas.WorldToScreen(feet - side);
        Vector2 high = canvas.WorldToScreen(feet + side + Vector3{0, figureHeight, 0});
        if (!bar.IsEmpty()) {
            high.y = std::max(high.y, bar.Y);
        }
        return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    }

    // The figure of a unit standing at `feet` on ground as wide and as deep as a player's, up to the foot of its widget
    // where it rests: the look of each kind of unit sets its widget just over its head. Its foot is the front of that
    // ground, which a long body such as the fox's reaches as it runs at the camera.
    Rect FigureUnder(const Canvas::UICanvas& canvas, const Vector3& feet, const Rect& resting) const {
        const Vector3 side = right * (figureWidth / 2);
        const Vector3 ahead = glm::normalize(glm::cross(right, Vector3{0, 1, 0})) * (figureWidth / 2);
        Vector2 low(std::numeric_limits<float>::infinity());
        Vector2 high(-std::numeric_limits<float>::infinity());
        for (const Vector3& corner :
             {feet - side - ahead, feet - side + ahead, feet + side - ahead, feet + side + ahead}) {
            const Vector2 point = canvas.WorldToScreen(corner);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        return resting.Y > low.y ? Rect{low.x, low.y, high.x - low.x, resting.Y - low.y} : Rect{};
    }

    // The edge of a widget's box by which a move along the screen is measured.
    enum class Edge { Left, Right, Foot, Top };

    static float EdgeOf(const Rect& box, Edge edge) {
        switch (edge) {
        case Edge::Left:
            return box.X;
        case Edge::Right:
            return box.X + box.Width;
        case Edge::Foot:
            return box.Y;
        case Edge::Top:
            return box.Y + box.Height;
        }
        return box.Y;
    }

    // The move in metres along `direction` (a metre across the view or up) from `from`, metres off the widget's rest,
    // that takes the `edge` of its box to `target` on the screen, in pixels: a first guess from a metre's move of its
    // canvas, then secant steps from how far each guess moves the edge, since the camera's perspective bends the one
    // into the other. One step left a lift over a whole figure some pixels off, more than the gap between two widgets.
    float MetresTo(float target, const Vector3& direction, Edge edge, const Vector3& from, const Owner& owner) {
        const UnitWidgetFootprint* footprint = Find<UnitWidgetFootprint>(owner.Widget);
        Transform* transform = Find<Transform>(owner.Widget);
        const Canvas::UICanvas& canvas = *owner.View;
        const int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
        const Vector3 start = owner.Anchor + from;
        const float perMetre = (canvas.WorldToScreen(start + direction) - canvas.WorldToScreen(start))[axis];
        if (!footprint || !transform || perMetre <= 0) {
            return 0;
        }
        const Vector3 standing = transform->Position();
        const auto edgeAt = [&](float metres) {
            transform->SetPosition(owner.Position + from + direction * metres);
            return EdgeOf(ShownBoxOnScreen(*footprint), edge);
        };
        float last = 0;
        float lastEdge = edgeAt(0);
        float metres = (target - lastEdge) / perMetre;
        for (int step = 0; step < secantSteps; ++step) {
            const float reached = edgeAt(metres);
            const float moved = reached - lastEdge;
            if (std::abs(target - reached) < closeEnough || moved * (metres - last) <= 0) {
                break;
            }
            const float next = metres + (target - reached) * (metres - last) / moved;
            last = metres;
            lastEdge = reached;
            metres = next;
        }
        transform->SetPosition(standing);
        return metres;
    }

    // Eases the widget towards `wanted`, metres across the view and up.
    void Lift(const Owner& owner, UnitWidgetFootprint& footprint, const Vector2& wanted, float step) {
        const float liftBefore = footprint.Lift;
        const float acrossBefore = footprint.Across;
        const auto ease = [&](float before, float goal) {
            return std::abs(goal - before) < settled ? goal : before + (goal - before) * step;
        };
        footprint.Lift = ease(liftBefore, wanted.y);
        footprint.Across = ease(acrossBefore, wanted.x);
        if (footprint.Lift == 0 && liftBefore == 0 && footprint.Across == 0 && acrossBefore == 0) {
            return;
        }
        if (Transform* transform = Find<Transform>(owner.Widget)) {
            transform->SetPosition(owner.Position + Vector3{0, footprint.Lift, 0} + right * footprint.Across);
        }
    }

    static constexpr float gap = 4;          // pixels between two widgets
    static constexpr float easing = 14;      // per second
    static constexpr float settled = 0.002f; // metres
    static constexpr int secantSteps = 4;
    static constexpr float closeEnough = 0.25f; // pixels
    static constexpr float figureHeight = 1.9f;
    static constexpr float figureWidth = 1.0f;
    static constexpr float headGap = 6;    // pixels between the player's head and bar
    static constexpr int soughtEvery = 30; // frames

    Query<Entity, LocalTransform, UnitUIReference> units{*this, Required};
    std::vector<WidgetPlace> places;
    std::vector<std::optional<int>> teams; // of the places' units, by their index
    std::optional<int> ownTeam;            // of the player's own unit, for this update
    std::vector<Owner> owners;
    std::vector<Rect> shown;
    std::vector<Rect> keepOuts;
    std::vector<Rect> placedLabels;     // the way marks first, then the plates
    std::vector<Rect> figures;          // of the world, for the player's own bar
    UnitWidgetFootprint* own = nullptr; // over the player's own unit, for this update
    float ownLift = 0;                  // metres that take the player's own bar over the head, for this update
    std::vector<Handle<Render::SkinnedMeshRenderer>> ownDrawn; // the body of the player's own figure
    const GroupComponent* ownDrawnOf = nullptr;                // the figure whose body that is
    int ownSoughtFrame = -1;
    Vector3 right{1, 0, 0}; // of the camera, for this update
};

} // namespace

std::span<const Rect> ShownUnitWidgetBoxes(const Ecs::World& world) {
    const auto* spread = world.FindSystem<SpreadUnitWidgetsSystem>();
    return spread ? spread->Shown() : std::span<const Rect>();
}

std::span<const Rect> ShownUnitWidgetBoxes() {
    return LastShown();
}

Rect ShownOwnUnitWidgetBox() {
    return OwnBox();
}

Rect ShownOwnUnitBarBox() {
    return OwnBar();
}

Rect ShownOwnUnitFigureBox() {
    return OwnFigure();
}

void OwnUnitBarClearance::OnLateFrame() {
    Canvas::RectTransform* holder = place.Holder(Owner());
    if (!holder) {
        return;
    }
    float wanted = 0;
    const Rect box = Canvas::ShownBoxOnScreen(parts);
    const Rect bar = ShownOwnUnitBarBox();
    const float height = holder->LocalRect().Height;
    if (!box.IsEmpty() && !bar.IsEmpty() && height > 0) {
        // A panel of a screen canvas stands in one ratio to the screen's pixels.
        const float pixelsPerUnit = box.Height / height;
        const Rect resting{box.X, box.Y - place.Shift() * pixelsPerUnit, box.Width, box.Height};
        const Rect kept{bar.X - gap, bar.Y - gap, bar.Width + 2 * gap, bar.Height + 2 * gap};
        if (resting.Overlaps(kept)) {
            const float up = kept.Y + kept.Height - resting.Y;
            const float down = resting.Y + resting.Height - kept.Y;
            const bool roomAbove = resting.Y + resting.Height + up <= static_cast<float>(Render::Screen::Size().y);
            wanted = (roomAbove ? up : -down) / pixelsPerUnit;
        }
    }
    place.SlideTo(*holder, wanted);
}

void AddUnitWidgetSpreadSystems(Ecs::SystemRegistry& systems) {
    systems.Add<SpreadUnitWidgetsSystem>().Last().After<Systems::CopyTranslationToUnitUISystem>();
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitWidgetFootprint)
ORVANE_DESCRIBE_HERE(Orvane::Battle::OwnUnitBarClearance)
