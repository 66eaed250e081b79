#include "client/npc/plate_clearance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>

#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "client/npc/clear_place.h"
#include "platform/base/clock.h"
#include "platform/base/collections/sort.h"
#include "platform/base/math/scalar.h"
#include "platform/base/process_state.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_object.h"
#include "ui/layout/figure_keep_out.h"
#include "ui/layout/label_keep_out.h"

namespace Orvane::Client::Npc {

namespace {

// Below this a change of place, in metres, is not worth a new layout of the canvas.
constexpr float StillShift = 0.005f;
// The share of its size that a character's plate is drawn at where it has no room whole: a name read small by its own
// figure is better than none.
constexpr float SmallPlate = 0.7f;

// The box drawn at `share` of its size about its middle.
Rect Shrunk(const Rect& rect, float share) {
    const Vector2 middle = rect.Center();
    return {middle.x - rect.Width * share / 2, middle.y - rect.Height * share / 2, rect.Width * share,
            rect.Height * share};
}

// The box round both; either may be empty.
Rect Joined(const Rect& one, const Rect& other) {
    if (one.IsEmpty()) {
        return other;
    }
    if (other.IsEmpty()) {
        return one;
    }
    return Rect::FromCorners(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

// The plates that are switched on, and this frame's layout of them.
struct Plates {
    Plates() { FrameLoop::InsertSystemAfter(Phase::LateUpdate, "PlateLayout", &NpcPlateClearance::LayOutAll); }

    struct Laid {
        NpcPlateClearance* Plate = nullptr;
        bool LaidOut = false;
        float Bottom = 0;
    };
    std::vector<Handle<NpcPlateClearance>> Enabled;
    std::vector<Laid> Order;
    // The order of the first layout, while the plates left waiting by it are tried first.
    std::vector<Laid> Retried;
    std::vector<Rect> Obstacles;
    // The screen's panels, which a character's labels stand farther from than from their own figure.
    std::vector<Rect> Panels;
    std::vector<Rect> PricePanels;
    std::vector<Rect> Figures;
    // The player's own bar with its labels, which a character's plate stands farther from than from its own figure.
    Rect OwnBar;
    // What lies under every label over the world (UI::AddShownWayMarks).
    std::vector<Rect> WayMarks;
    int LaidOutFrame = 0;
};

Plates& AllPlates() {
    return ProcessState::Get<Plates>();
}

// The labels' place that `placeThem` finds clear of `obstacles` with `marks` among them, such as the arrow at the
// player's feet that points the way, as every label keeps off them where it has room, `gap` clear: a label that
// rests where it lies on nothing stays there, and the trader's plate so rested touching the arrow's tail. Where they
// have none, or where `mayLieOnThem` still says so once placed, they are placed as if the marks were not there: a call
// with no room is held, and one held for as long as the player stood still by the arrow was never said.
template <typename PlaceThem, typename MayLieOnThem>
std::optional<Vector2> OffTheWayMarks(std::vector<Rect>& obstacles, std::span<const Rect> marks, float gap,
                                      const PlaceThem& placeThem, const MayLieOnThem& mayLieOnThem) {
    std::optional<Vector2> pixels;
    if (!marks.empty()) {
        for (const Rect& mark : marks) {
            obstacles.push_back({mark.X - gap, mark.Y - gap, mark.Width + 2 * gap, mark.Height + 2 * gap});
        }
        pixels = placeThem();
        obstacles.resize(obstacles.size() - marks.size());
    }
    if (!pixels || mayLieOnThem()) {
        pixels = placeThem();
    }
    return pixels;
}

} // namespace

void NpcPlateClearance::OnEnabled() {
    auto& enabled = AllPlates().Enabled;
    if (std::ranges::find(enabled, Handle<NpcPlateClearance>(this)) == enabled.end()) {
        enabled.emplace_back(this);
    }
}

void NpcPlateClearance::OnDisabled() {
    std::erase(AllPlates().Enabled, Handle<NpcPlateClearance>(this));
    Show(true, true);
}

// A nearer character's label keeps its place and a farther one makes way, so the plates are placed from the bottom of
// the screen up, each clear of the panels, of the player's own bar and of those placed before it.
void NpcPlateClearance::LayOutAll() {
    Plates& plates = AllPlates();
    if (plates.LaidOutFrame == Clock::FrameCount()) {
        return;
    }
    plates.LaidOutFrame = Clock::FrameCount();
    std::erase_if(plates.Enabled, [](const Handle<NpcPlateClearance>& plate) { return !plate; });
    if (plates.Enabled.empty()) {
        UI::SetPlacedPlates({});
        return;
    }
    plates.Order.clear();
    for (const Handle<NpcPlateClearance>& plate : plates.Enabled) {
        const bool laidOut = plate->Measure();
        plates.Order.push_back({.Plate = &*plate, .LaidOut = laidOut, .Bottom = plate->restingBox.Y});
    }
    InsertionSort(plates.Order, [](const Plates::Laid& one, const Plates::Laid& other) {
        return one.LaidOut != other.LaidOut ? one.LaidOut : one.Bottom < other.Bottom;
    });
    UI::LabelKeepOut::ShownRects(plates.Obstacles);
    plates.Panels.assign(plates.Obstacles.begin(), plates.Obstacles.end());
    for (const Rect& own : {Battle::ShownOwnUnitWidgetBox(), Battle::ShownOwnUnitFigureBox()}) {
        if (!own.IsEmpty()) {
            plates.Obstacles.push_back(own);
        }
    }
    plates.OwnBar = Battle::ShownOwnUnitWidgetBox();
    plates.WayMarks.clear();
    UI::AddShownWayMarks(plates.WayMarks);
    UI::FigureKeepOut::AddShownRects(plates.Obstacles);
    UI::PriceKeepOut::ShownRects(plates.PricePanels);
    plates.Figures.clear();
    for (const Plates::Laid& laid : plates.Order) {
        const Rect whole = laid.Plate->figure ? laid.Plate->figure->WholeOnScreen() : Rect{};
        if (!whole.IsEmpty()) {
            plates.Figures.push_back(whole);
        }
    }
    const std::size_t first = plates.Obstacles.size();
    const auto layOut = [&](bool measure) {
        plates.Obstacles.resize(first);
        for (const Plates::Laid& laid : plates.Order) {
            if (measure) {
                laid.Plate->Measure();
            }
            laid.Plate->Place(laid.LaidOut, plates.Obstacles, plates.PricePanels, plates.Figures, plates.Panels,
                              plates.OwnBar);
        }
    };
    layOut(false);
    // A plate placed first may take the only room that one placed after it had, as the elder's did beside the smith at
    // the edge of the view, where the smith's name was gone: the plates left waiting are placed first once more, and
    // that layout is kept where it shows more names.
    const auto waiting = [](const Plates::Laid& laid) {
        return laid.LaidOut && laid.Plate->figure && !laid.Plate->isPlateSeen;
    };
    const auto namesSeen = [&] {
        return std::ranges::count_if(plates.Order, [](const Plates::Laid& laid) {
            return laid.LaidOut && laid.Plate->figure && laid.Plate->isPlateSeen;
        });
    };
    if (std::ranges::any_of(plates.Order, waiting)) {
        const auto before = namesSeen();
        plates.Retried.assign(plates.Order.begin(), plates.Order.end());
        plates.Order.clear();
        std::ranges::copy_if(plates.Retried, std::back_inserter(plates.Order), waiting);
        std::ranges::remove_copy_if(plates.Retried, std::back_inserter(plates.Order), waiting);
        layOut(true);
        if (namesSeen() <= before) {
            plates.Order.swap(plates.Retried);
            layOut(true);
        }
    }
    UI::SetPlacedPlates(std::span<const Rect>(plates.Obstacles).subspan(first));
    for (const Plates::Laid& laid : plates.Order) {
        laid.Plate->PointTheCall();
    }
}

void NpcPlateClearance::PointTheCall() {
    if (!call) {
        return;
    }
    if (!canvas) {
        call->PointAt(std::nullopt);
        return;
    }
    if (const Rect plate = isPlateSeen ? ShownBox(true, false, false) : Rect{}; !plate.IsEmpty()) {
        call->PointAt(plate);
        return;
    }
    // A figure is pointed at by its middle: a call held under the top of the screen may lie over its legs.
    const Rect whole = figure ? figure->WholeOnScreen() : Rect{};
    const Vector2 middle = whole.IsEmpty() ? canvas->WorldToScreen(GetTransform().Position()) : whole.Center();
    call->PointAt(Rect{middle.x, middle.y, 0, 0});
}

bool NpcPlateClearance::Measure() {
    if (!canvas) {
        return false;
    }
    Transform& transform = canvas->Owner().GetTransform();
    if (!rest) {
        rest = transform.LocalPosition();
    }
    // Each layout measures the plate whole, and draws it small again only where it still has no room.
    DrawPlateAt(1);
    const Vector3 place = transform.Position();
    // Along the canvas, which faces the camera, a move keeps the label's distance and so its size on the screen.
    const Vector2 origin = canvas->WorldToScreen(place);
    pixelsPerMetre = {canvas->WorldToScreen(place + transform.Right()).x - origin.x,
                      canvas->WorldToScreen(place + transform.Up()).y - origin.y};
    shiftPixels = {shift.x * pixelsPerMetre.x, shift.y * pixelsPerMetre.y};
    plateResting = Moved(ShownBox(true, false, false), -shiftPixels);
    // The mark is measured a gap over the plate where that stands now, and goes with it from there.
    markResting = {};
    if (IsMarkShown()) {
        PlaceTheMarkOverThePlate();
        markResting = Moved(mark->StandingOnScreen(), -shiftPixels);
    }
    const Rect box = ShownBox();
    restingBox = Moved(box, -shiftPixels);
    // A character's labels rest a gap over the box they keep off, however the view shows it: at their height in the
    // world, in the close view of a talk, the speaker's plate floated 40 to 110 px over the head, and by the top of the
    // view the smith's stood at the screen's top with the player's bar between it and him.
    sunk = {};
    const Rect whole = figure ? figure->WholeOnScreen() : Rect{};
    if (!whole.IsEmpty() && !box.IsEmpty()) {
        sunk.y = -std::max(0.0f, restingBox.Y - (whole.Y + whole.Height + gap));
        restingBox = Moved(restingBox, sunk);
        plateResting = Moved(plateResting, sunk);
    }
    return !box.IsEmpty() && std::abs(pixelsPerMetre.x) > 0 && pixelsPerMetre.y > 0 &&
           (IsNearTheScreen(restingBox) || IsPartlyOnTheScreen(restingBox));
}

void NpcPlateClearance::Place(bool laidOut, std::vector<Rect>& obstacles, std::span<const Rect> pricePanels,
                              std::span<const Rect> figures, std::span<const Rect> panels, const Rect& ownBar) {
    if (!canvas) {
        return;
    }
    Vector2 moved{};
    const std::span<const Rect> marks = AllPlates().WayMarks;
    const auto never = [] { return false; };
    if (!laidOut) {
        Show(true, true);
    } else if (!figure) {
        ownObstacles.assign(obstacles.begin(), obstacles.end());
        if (keepsOffPricePanels) {
            ownObstacles.insert(ownObstacles.end(), pricePanels.begin(), pricePanels.end());
        }
        const float farthest = reach * Vector2{Render::Screen::Size()}.y;
        std::optional<Vector2> pixels;
        if (keepsOffPricePanels) {
            // A price is read by where it rests, and must be read on the way up to its thing: it goes as far as it
            // takes to be clear of everything, and where nothing is, it stays where it rests. Made way for the
            // screen's panels, it stands half its height clear of them where it can: tucked 14 px under the quick
            // slots at 16:9, the crypt's vault's "0/3" read as a fifth slot. Where it finds no place off them at all,
            // it waits unseen rather than lie on a control.
            const std::span<const Rect> whole(&restingBox, 1);
            const std::size_t near = ownObstacles.size();
            const float margin = restingBox.Height / 2;
            for (std::size_t panel = 0; panel < panels.size() + pricePanels.size(); ++panel) {
                const Rect& kept = panel < panels.size() ? panels[panel] : pricePanels[panel - panels.size()];
                ownObstacles.push_back(
                    {kept.X - margin, kept.Y - margin, kept.Width + 2 * margin, kept.Height + 2 * margin});
            }
            const auto clearOf = [&](float distance) {
                return OffTheWayMarks(
                    ownObstacles, marks, gap,
                    [&] { return Clearance(restingBox, whole, ownObstacles, restingBox, distance); }, never);
            };
            const float anyDistance = std::numeric_limits<float>::infinity();
            pixels = clearOf(farthest);
            pixels = pixels ? pixels : clearOf(anyDistance);
            ownObstacles.resize(near);
            pixels = pixels ? pixels : clearOf(anyDistance);
            Show(pixels.has_value(), true);
            if (!pixels) {
                return;
            }
        } else {
            // The plate of a thing, as a chest's or a station's, moved farther than `reach` from where it rests,
            // however wide its canvas, is read as the label of whatever it then stands by; with no bubble over it, it
            // may rise over what is in its way, as over the bar of the player who stands by it. It keeps off the
            // other units' bars and names where they stand: those make way for a plate a frame late and eased, and one
            // risen onto another player's bar hid it. Where it has no place that near, as while its thing stands under
            // the HUD's buttons, it waits unseen and takes no room.
            const std::span<const Rect> bars = Battle::ShownUnitWidgetBoxes();
            ownObstacles.insert(ownObstacles.end(), bars.begin(), bars.end());
            const Vector2 middle = restingBox.Center();
            const Rect atRest{middle.x, middle.y, 0, 0};
            pixels = OffTheWayMarks(
                ownObstacles, marks, gap,
                [&] {
                    return Clearance(restingBox, std::span<const Rect>(&atRest, 1), ownObstacles, atRest, farthest, {},
                                     {}, true);
                },
                never);
            Show(pixels.has_value(), true);
            if (!pixels) {
                return;
            }
        }
        moved = pixels.value_or(Vector2{});
        obstacles.push_back(Moved(restingBox, moved));
    } else {
        const Rect own = figure->WholeOnScreen();
        ownObstacles.assign(obstacles.begin(), obstacles.end());
        if (keepsOffPricePanels) {
            ownObstacles.insert(ownObstacles.end(), pricePanels.begin(), pricePanels.end());
        }
        rivals.clear();
        // While the player's bar is put away for a talk, a plate by the player's head reads as the player's name in
        // its stead: in the close view of a talk, the speaker's plate stood some 90 px over the speaker's head, beside
        // the player's.
        playerFigure = Battle::ShownOwnUnitFigureBox();
        const Rect rival = ownBar.IsEmpty() ? playerFigure : ownBar;
        if (!rival.IsEmpty()) {
            rivals.push_back(rival);
        }
        for (const Rect& other : figures) {
            if (other != own) {
                ownObstacles.push_back(other);
                rivals.push_back(other);
            }
        }
        if (!own.IsEmpty()) {
            ownObstacles.push_back(own);
        }
        const std::optional<Vector2> pixels = OffTheWayMarks(
            ownObstacles, marks, gap, [&] { return PlaceByTheFigure(own, ownObstacles, panels, rivals); },
            [&] { return call && call->IsShowing() && !isCallSeen; });
        // With nothing of them seen, the labels keep where they stand and take no room.
        if (!pixels) {
            PlaceTheMarkInThePlatesStead(obstacles, panels);
            return;
        }
        moved = *pixels;
        obstacles.push_back(seenBox);
        if (!isPlateSeen || markApart) {
            ownObstacles.push_back(seenBox);
            PlaceTheMarkInThePlatesStead(obstacles, panels);
        }
    }
    moved += sunk;
    const Vector2 wanted{moved.x / pixelsPerMetre.x, moved.y / pixelsPerMetre.y};
    if (std::abs(wanted.x - shift.x) >= StillShift || std::abs(wanted.y - shift.y) >= StillShift) {
        shift = wanted;
        Transform& transform = canvas->Owner().GetTransform();
        // The holder turns with the character; the shift is along the view.
        const Vector3 along = transform.Right() * shift.x + transform.Up() * shift.y;
        transform.SetLocalPosition(*rest + glm::inverse(GetTransform().Rotation()) * along);
    }
    // Measured over the plate drawn whole, the mark comes down over it where it is drawn small, moved or not.
    if (IsMarkShown() && isPlateSeen && !markApart) {
        PlaceTheMarkOverThePlate();
    }
}

bool NpcPlateClearance::IsMarkShown() const {
    return mark && mark->Owner().IsActiveInHierarchy();
}

// The plate faces the camera and the mark stands upright, and under a slanting view they do not move alike on the
// screen for one move in the world: the mark placed at the height it is given lay on the plate's top, and moved with
// the plate down the view it came onto it. It is set where it stands on the screen, from where it is placed.
void NpcPlateClearance::PlaceTheMarkAt(const Vector2& foot) {
    const Handle<Render::Camera> camera = Render::Camera::Main();
    Transform& placed = mark->Owner().GetTransform();
    if (!markRest) {
        markRest = placed.LocalPosition();
    }
    placed.SetLocalPosition(*markRest);
    if (!camera) {
        return;
    }
    const Transform& view = canvas->Owner().GetTransform();
    // The screen is not linear in depth: a second look corrects the first.
    for (int look = 0; look < 2; ++look) {
        const Rect now = mark->StandingOnScreen();
        const Vector3 at = placed.Position();
        const Vector3 origin = camera->WorldToScreen(at);
        const float acrossPerMetre = camera->WorldToScreen(at + view.Right()).x - origin.x;
        const float upPerMetre = camera->WorldToScreen(at + view.Up()).y - origin.y;
        if (now.IsEmpty() || std::abs(acrossPerMetre) <= 0 || upPerMetre <= 0) {
            return;
        }
        const Vector2 move{foot.x - now.Center().x, foot.y - now.Y};
        placed.SetPosition(at + view.Right() * (move.x / acrossPerMetre) + view.Up() * (move.y / upPerMetre));
    }
}

void NpcPlateClearance::PlaceTheMarkOverThePlate() {
    const Rect plate = ShownBox(true, false, false);
    if (plate.IsEmpty()) {
        return;
    }
    PlaceTheMarkAt({plate.Center().x, plate.Y + plate.Height + gap});
}

// Over the plate where it is free, else beside it, level with it, as under the screen's top, else under it; none
// where each lies on the plate, on what is in the way or past the screen's edges.
std::optional<Rect> NpcPlateClearance::FreePlaceForTheMarkBy(const Rect& plate, std::span<const Rect> obstacles) const {
    const Vector2 size{Render::Screen::Size()};
    const Rect screen{0, 0, size.x, size.y};
    const float width = markResting.Width;
    const float height = markResting.Height;
    const float middle = plate.Center().x - width / 2;
    const std::array<Rect, 4> places{
        Rect{middle, plate.Y + plate.Height + gap, width, height},
        Rect{plate.X + plate.Width + gap, plate.Y, width, height},
        Rect{plate.X - gap - width, plate.Y, width, height},
        Rect{middle, plate.Y - gap - height, width, height},
    };
    const auto free = std::ranges::find_if(places, [&](const Rect& at) {
        return Encloses(screen, at) && !at.Overlaps(plate) &&
               std::ranges::none_of(obstacles, [&](const Rect& other) { return at.Overlaps(other); });
    });
    return free != places.end() ? std::optional<Rect>(*free) : std::nullopt;
}

// Over a plate that gives way, the mark would float high over nothing, read as nobody's, and at the top of the view it
// stood over the elder's fire: it comes down to where the plate would stand, and from there, as a plate would, takes
// the shortest way clear of what is in its way near the figure. Where the plate found a place only without its mark,
// the mark stands over that place where it is free, else beside the plate, as under the screen's top, else under it.
void NpcPlateClearance::PlaceTheMarkInThePlatesStead(std::vector<Rect>& obstacles, std::span<const Rect> panels) {
    if (!IsMarkShown() || markResting.IsEmpty() || plateResting.IsEmpty()) {
        return;
    }
    const Vector2 size{Render::Screen::Size()};
    Rect placed;
    if (markApart) {
        placed = FreePlaceForTheMarkBy(seenBox, ownObstacles).value_or(seenBox);
    } else {
        const Rect inStead = Moved(markResting, {0, plateResting.Y - markResting.Y});
        const Rect by = figure ? figure->WholeOnScreen() : Rect{};
        const float farthest = reach * size.y;
        const std::optional<Vector2> pixels = Clearance(inStead, std::span<const Rect>(&inStead, 1), ownObstacles,
                                                        by.IsEmpty() ? inStead : by, farthest, panels);
        // With no place clear near the figure, it stands in the plate's stead all the same, under the screen's top.
        const Vector2 under{0, std::min(0.0f, size.y - gap - (inStead.Y + inStead.Height))};
        placed = Moved(inStead, pixels.value_or(under));
    }
    PlaceTheMarkAt({placed.Center().x, placed.Y});
    obstacles.push_back(placed);
}

// The call matters more than the name: the plate gives way to it first, and only where the call has no place either
// does it wait for one.
std::optional<Vector2> NpcPlateClearance::PlaceByTheFigure(const Rect& own, std::span<const Rect> obstacles,
                                                           std::span<const Rect> panels, std::span<const Rect> rivals) {
    const Rect by = own.IsEmpty() ? restingBox : own;
    const float farthest = reach * Vector2{Render::Screen::Size()}.y;
    const bool calling = call && call->IsShowing() && !ShownBox(false, true).IsEmpty();
    struct Choice {
        bool Plate;
        bool Call;
    };
    static constexpr Choice WithACall[] = {{true, true}, {false, true}, {true, false}};
    static constexpr Choice WithoutOne[] = {{true, true}};
    markApart = false;
    for (const Choice& choice : calling ? std::span<const Choice>(WithACall) : std::span<const Choice>(WithoutOne)) {
        // Where the plate with its mark over it finds a place only by the player, where it would read as the player's
        // name, the plate stands alone where it finds one and the mark takes a place of its own.
        const bool mayLeaveTheMark = choice.Plate && IsMarkShown();
        std::optional<Vector2> pixels;
        Rect resting;
        for (const auto& [offThePlayer, withTheMark] :
             {std::pair{true, true}, std::pair{true, false}, std::pair{false, true}}) {
            if (!withTheMark && !mayLeaveTheMark) {
                continue;
            }
            resting = Moved(ShownBox(choice.Plate, choice.Call, withTheMark), sunk - shiftPixels);
            if (resting.IsEmpty()) {
                break;
            }
            readResting = Moved(ShownBox(choice.Plate, choice.Call, false), sunk - shiftPixels);
            // Each of plate and call, not only the two together, stands within reach.
            std::array<Rect, 2> pieces{};
            std::size_t count = 0;
            for (const auto& [ofThePlate, ofTheCall] :
                 {std::pair{choice.Plate, false}, std::pair{false, choice.Call}}) {
                const Rect piece = ofThePlate || ofTheCall ? ShownBox(ofThePlate, ofTheCall, withTheMark) : Rect{};
                if (!piece.IsEmpty()) {
                    pieces[count++] = Moved(piece, sunk - shiftPixels);
                }
            }
            // By the player is the last place a plate takes: where it has no other, as the trader's under the map at
            // 1920 with the player just past her, it stands there rather than go unseen.
            keepsOffThePlayer = offThePlayer;
            pixels = Clearance(resting, std::span<const Rect>(pieces.data(), count), obstacles, by, farthest,
                               choice.Plate ? panels : std::span<const Rect>(),
                               choice.Plate ? rivals : std::span<const Rect>(), false, !own.IsEmpty() && !choice.Plate);
            // Apart from the plate the mark needs a place of its own by it.
            if (pixels && !withTheMark && !FreePlaceForTheMarkBy(Moved(resting, *pixels), obstacles)) {
                pixels.reset();
            }
            if (pixels || !choice.Plate) {
                markApart = pixels && !withTheMark;
                break;
            }
        }
        keepsOffThePlayer = true;
        readResting = {};
        if (pixels) {
            Show(choice.Plate, choice.Call);
            seenBox = Moved(resting, *pixels);
            return pixels;
        }
    }
    // Held between panels, as the trader's under the HUD's top row at 1920 with the quick slots under her feet, the
    // plate has no room whole: drawn smaller, it may stand by her where it would not.
    // Only the plate is drawn small: the mark keeps its size and stands a gap over the small plate, and the two
    // together keep under the screen's top and off the panels. Shrunk with the plate, the mark's room was taken for
    // less than it is, and at the lookout at 2400 the trader's mark stood over the top of the screen.
    const Rect plate = ShownBox(true, false, false);
    if (!plate.IsEmpty()) {
        const Rect small = Shrunk(Moved(plate, sunk - shiftPixels), SmallPlate);
        const bool marked = IsMarkShown() && !markResting.IsEmpty();
        const Rect markOver{small.Center().x - markResting.Width / 2, small.Y + small.Height + gap, markResting.Width,
                            markResting.Height};
        for (const bool withTheMark : {true, false}) {
            if (withTheMark && !marked) {
                continue;
            }
            const Rect resting = withTheMark ? Joined(small, markOver) : small;
            std::optional<Vector2> pixels =
                Clearance(resting, std::span<const Rect>(&small, 1), obstacles, by, farthest, panels, rivals);
            // Apart from the plate the mark needs a place of its own by it.
            if (pixels && marked && !withTheMark && !FreePlaceForTheMarkBy(Moved(small, *pixels), obstacles)) {
                pixels.reset();
            }
            if (pixels) {
                DrawPlateAt(SmallPlate);
                Show(true, !calling);
                markApart = marked && !withTheMark;
                seenBox = Moved(resting, *pixels);
                return pixels;
            }
        }
    }
    Show(false, !calling);
    return std::nullopt;
}

void NpcPlateClearance::DrawPlateAt(float share) {
    if (plateScale == share) {
        return;
    }
    plateScale = share;
    for (const Handle<SceneObject>& part : parts) {
        if (part && !IsOfTheCall(*part)) {
            part->GetTransform().SetLocalScale(Vector3(share));
        }
    }
}

void NpcPlateClearance::Show(bool plateSeen, bool callSeen) {
    if (plateSeen != isPlateSeen || callSeen != isCallSeen) {
        isPlateSeen = plateSeen;
        isCallSeen = callSeen;
        for (const Handle<SceneObject>& part : parts) {
            if (!part) {
                continue;
            }
            const bool seen = IsOfTheCall(*part) ? callSeen : plateSeen;
            Handle<Canvas::CanvasGroup> group = part->GetComponent<Canvas::CanvasGroup>();
            if (!group && seen) {
                continue;
            }
            if (!group) {
                group = part->AddComponent<Canvas::CanvasGroup>();
            }
            group->SetAlpha(seen ? 1.0f : 0.0f);
        }
    }
    if (call) {
        call->Hold(call->IsShowing() && !callSeen);
    }
}

bool NpcPlateClearance::IsOfTheCall(const SceneObject& part) const {
    if (!call) {
        return false;
    }
    for (const SceneObject* object = &part; object; object = object->Parent().Get()) {
        if (object == &call->Owner()) {
            return true;
        }
    }
    return false;
}

std::optional<Vector2> NpcPlateClearance::Clearance(const Rect& resting, std::span<const Rect> pieces,
                                                    std::span<const Rect> obstacles, const Rect& by, float farthest,
                                                    std::span<const Rect> panels, std::span<const Rect> rivals,
                                                    bool mayRise, bool overTheFigure) {
    return FindClearPlace({.Resting = resting,
                           .Pieces = pieces,
                           .Obstacles = obstacles,
                           .By = by,
                           .Farthest = farthest,
                           .Panels = panels,
                           .Rivals = rivals,
                           .MayRise = mayRise,
                           .OverTheFigure = overTheFigure,
                           .Standing = figure && !panels.empty() ? figure->StandingOnScreen() : Rect{},
                           .Read = readResting,
                           .PlayerFigure = keepsOffThePlayer ? playerFigure : Rect{},
                           .Gap = gap,
                           .Tail = call && call->IsShowing() ? call->TailLength() : 0.0f},
                          ways);
}

Rect NpcPlateClearance::ShownBox(bool ofThePlate, bool ofTheCall, bool withTheMark) {
    const Rect shownMark = ofThePlate && withTheMark && IsMarkShown() ? mark->StandingOnScreen() : Rect{};
    if (ofThePlate && ofTheCall) {
        return Joined(Canvas::ShownBoxOnScreen(parts), shownMark);
    }
    shownParts.clear();
    for (const Handle<SceneObject>& part : parts) {
        if (part && IsOfTheCall(*part) == ofTheCall) {
            shownParts.push_back(part);
        }
    }
    return Joined(Canvas::ShownBoxOnScreen(shownParts), shownMark);
}

bool NpcPlateClearance::IsPartlyOnTheScreen(const Rect& resting) {
    const Vector2 size{Render::Screen::Size()};
    return resting.Overlaps(Rect{0, 0, size.x, size.y});
}

bool NpcPlateClearance::IsNearTheScreen(const Rect& resting) const {
    const Vector2 feet = canvas->WorldToScreen(GetTransform().Position());
    const Vector2 screen{Render::Screen::Size()};
    return feet.x >= 0 && feet.x <= screen.x && feet.y >= 0 && feet.y <= screen.y + resting.Height;
}

} // namespace Orvane::Client::Npc
