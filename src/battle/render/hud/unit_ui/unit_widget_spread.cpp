#include "battle/render/hud/unit_ui/unit_widget_spread.h"

#include <algorithm>
#include <cmath>

#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/unit_ui/declarations.h"
#include "battle/render/units/unit_visual_components.h"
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
#include "ui/layout/figure_keep_out.h"
#include "ui/layout/label_keep_out.h"

namespace Orvane::Battle {

namespace {

bool Crowds(const Rect& rising, const Rect& placed, float gap) {
    return rising.X < placed.X + placed.Width && placed.X < rising.X + rising.Width &&
           rising.Y < placed.Y + placed.Height + gap && placed.Y < rising.Y + rising.Height + gap;
}

struct OwnUnitWidget {
    Rect Box;
    Rect Bar;
    Rect Figure;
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

Rect Raised(const WidgetPlace& place) {
    return {place.OnScreen.X + place.Across, place.OnScreen.Y + place.Lift, place.OnScreen.Width,
            place.OnScreen.Height};
}

} // namespace

namespace {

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

} // namespace

void SpreadWidgets(std::span<WidgetPlace> places, float gap, std::span<const Rect> keepOuts, const Rect& screen,
                   std::span<const Rect> placed) {
    InsertionSort(places, [](const WidgetPlace& a, const WidgetPlace& b) {
        return a.IsOwn != b.IsOwn ? a.IsOwn : a.Distance < b.Distance;
    });
    for (std::size_t index = 0; index < places.size(); ++index) {
        WidgetPlace& rising = places[index];
        rising.Lift = 0;
        rising.Across = 0;
        RiseClearOfThePlaced(places, index, gap, rising.IsOwn ? std::span<const Rect>() : placed);
        if (rising.IsOwn) {
            continue;
        }
        // A panel of the screen goes before the crowd: a widget that it brings down goes on down past the nearer
        // widgets rather than lie on them, and the farther ones are placed round it where it ends.
        const Rect raised = Raised(rising);
        const float down = UI::DownOutFrom(raised, keepOuts, gap);
        if (down > 0) {
            rising.Lift -= down;
            SinkClearOfThePlaced(places, index, gap, placed);
            continue;
        }
        if (screen.IsEmpty() ||
            std::ranges::none_of(keepOuts, [&](const Rect& panel) { return raised.Overlaps(panel); })) {
            continue;
        }
        const float up = UI::UpOutFrom(raised, keepOuts, gap, screen.Y + screen.Height);
        if (up > 0) {
            rising.Lift += up;
        } else {
            rising.Across = UI::AcrossOutFrom(raised, keepOuts, gap, screen);
        }
        RiseClearOfThePlaced(places, index, gap, placed);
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
    }

    std::span<const Rect> Shown() const { return shown; }

private:
    struct Owner {
        Entity Widget;
        Vector3 Position;
        const Canvas::UICanvas* View = nullptr; // for this update only
        Vector3 Anchor;                         // where the canvas stands while the widget rests on its unit
        float RestingY = 0;                     // the foot of its box on the screen then
        float RestingX = 0;                     // and its left edge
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
        places.clear();
        owners.clear();
        shown.clear();
        for (const auto [unit, place, reference] : units) {
            auto* footprint = Find<UnitWidgetFootprint>(reference.Entity);
            const auto* canvas = Find<Canvas::UICanvas>(reference.Entity);
            if (!footprint || !canvas || std::isnan(place.Position.x)) {
                continue;
            }
            const Rect box = ShownBoxOnScreen(*footprint);
            // An ally that this client runs is its own as well, and a player's kind, but no player's own unit.
            const bool isOwn = Has<Self>(unit) && Has<Player>(unit) && !Has<Core::AllyId>(unit);
            if (isOwn) {
                OwnFigure() = FigureOnScreen(*canvas, place.Position, box);
            }
            if (box.IsEmpty()) {
                // Hidden, it comes down to its unit at once, so that it rises again from there when it shows. The
                // player's line over a bar put away for a talk still keeps the world's labels off it.
                Lift({reference.Entity, place.Position}, *footprint, {}, 1);
                if (isOwn) {
                    OwnBox() = Canvas::ShownBoxOnScreen(footprint->Labels());
                }
                continue;
            }
            shown.push_back(box);
            if (isOwn) {
                // Placed first, the player's own widget is never lifted.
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
            places.push_back({.OnScreen = resting,
                              .Distance = glm::length(place.Position - eye),
                              .IsOwn = isOwn,
                              .Index = static_cast<int>(owners.size())});
            owners.push_back({reference.Entity, place.Position, canvas, anchor, resting.Y, resting.X});
        }
        UI::LabelKeepOut::ShownRects(keepOuts);
        UI::FigureKeepOut::AddShownRects(keepOuts);
        const Vector2Int size = Render::Screen::Size();
        SpreadWidgets(places, gap, keepOuts, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)},
                      UI::PlacedPlates());
        const float step = 1 - std::exp(-easing * Clock::DeltaTime());
        for (const WidgetPlace& spread : places) {
            const Owner& owner = owners[spread.Index];
            if (auto* footprint = Find<UnitWidgetFootprint>(owner.Widget)) {
                const Vector2 wanted{MetresAlong(spread.Across, right, 0, owner, *footprint),
                                     MetresAlong(spread.Lift, Vector3{0, 1, 0}, 1, owner, *footprint)};
                Lift(owner, *footprint, wanted, step);
            }
        }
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

    // The move in metres along `direction` (a metre across the view or up) that takes the widget's box these pixels
    // along the screen's `axis` (0 across, 1 up): a first guess from a metre's move of its canvas, corrected by how far
    // that guess moves the box, since the camera's perspective bends the one into the other.
    float MetresAlong(float pixels, const Vector3& direction, int axis, const Owner& owner,
                      const UnitWidgetFootprint& footprint) {
        const Canvas::UICanvas& canvas = *owner.View;
        const float perMetre =
            (canvas.WorldToScreen(owner.Anchor + direction) - canvas.WorldToScreen(owner.Anchor))[axis];
        if (pixels == 0 || perMetre <= 0) {
            return 0;
        }
        const float guess = pixels / perMetre;
        Transform* transform = Find<Transform>(owner.Widget);
        if (!transform) {
            return guess;
        }
        const Vector3 standing = transform->Position();
        transform->SetPosition(owner.Position + direction * guess);
        const Rect box = ShownBoxOnScreen(footprint);
        const float moved = axis == 0 ? box.X - owner.RestingX : box.Y - owner.RestingY;
        transform->SetPosition(standing);
        return moved * pixels > 0 ? guess * pixels / moved : guess;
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
    static constexpr float figureHeight = 1.9f;
    static constexpr float figureWidth = 1.0f;

    Query<Entity, LocalTransform, UnitUIReference> units{*this, Required};
    std::vector<WidgetPlace> places;
    std::vector<Owner> owners;
    std::vector<Rect> shown;
    std::vector<Rect> keepOuts;
    Vector3 right{1, 0, 0}; // of the camera, for this update
};

} // namespace

std::span<const Rect> ShownUnitWidgetBoxes(const Ecs::World& world) {
    const auto* spread = world.FindSystem<SpreadUnitWidgetsSystem>();
    return spread ? spread->Shown() : std::span<const Rect>();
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
