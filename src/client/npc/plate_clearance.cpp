#include "client/npc/plate_clearance.h"

#include <cmath>

#include "platform/base/math/scalar.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "ui/layout/label_keep_out.h"

namespace Orvane::Client::Npc {

namespace {

// Below this a change of place, in metres, is not worth a new layout of the canvas.
constexpr float StillShift = 0.005f;
// How many places out from under the panels are tried at most.
constexpr std::size_t MostWays = 96;

Rect Moved(const Rect& rect, const Vector2& by) {
    return {rect.X + by.x, rect.Y + by.y, rect.Width, rect.Height};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.Width <= outer.X + outer.Width &&
           inner.Y + inner.Height <= outer.Y + outer.Height;
}

float Length(const Vector2& move) {
    return std::abs(move.x) + std::abs(move.y);
}

} // namespace

void NpcPlateClearance::OnLateFrame() {
    if (!canvas) {
        return;
    }
    Transform& transform = canvas->Owner().GetTransform();
    if (!rest) {
        rest = transform.LocalPosition();
    }
    Vector2 wanted{};
    const Rect box = ShownBox();
    const Vector3 place = transform.Position();
    // Along the canvas, which faces the camera, a move keeps the label's distance and so its size on the screen.
    const Vector3 right = transform.Right();
    const Vector3 up = transform.Up();
    const Vector2 origin = canvas->WorldToScreen(place);
    const float perMetreAcross = canvas->WorldToScreen(place + right).x - origin.x;
    const float perMetreUp = canvas->WorldToScreen(place + up).y - origin.y;
    const Rect resting = Moved(box, -Vector2{shift.x * perMetreAcross, shift.y * perMetreUp});
    if (!box.IsEmpty() && std::abs(perMetreAcross) > 0 && perMetreUp > 0 &&
        (IsOnTheScreen() || IsPartlyOnTheScreen(resting))) {
        UI::LabelKeepOut::ShownRects(panels);
        const Vector2 pixels = Clearance(resting);
        wanted = {pixels.x / perMetreAcross, pixels.y / perMetreUp};
    }
    if (std::abs(wanted.x - shift.x) < StillShift && std::abs(wanted.y - shift.y) < StillShift) {
        return;
    }
    shift = wanted;
    // The holder turns with the character; the shift is along the view.
    const Vector3 along = right * shift.x + up * shift.y;
    transform.SetLocalPosition(*rest + glm::inverse(GetTransform().Rotation()) * along);
}

// The shortest way out from under every panel that stays on the screen, found among the ways down and sideways out from
// under each panel in turn, a few panels deep; none when the label lies under no panel, or when there is no way out
// nearby.
Vector2 NpcPlateClearance::Clearance(const Rect& resting) {
    const Vector2 size{Render::Screen::Size()};
    const Rect screen{0, 0, size.x, size.y};
    const auto blocking = [&](const Rect& at) -> const Rect* {
        for (const Rect& panel : panels) {
            if (at.Overlaps(panel)) {
                return &panel;
            }
        }
        return nullptr;
    };
    // A plate that reaches past the top or a side of the screen starts from within it.
    Vector2 start{};
    if (resting.Y + resting.Height > size.y - gap) {
        start.y = size.y - gap - (resting.Y + resting.Height);
    }
    if (resting.X < gap) {
        start.x = gap - resting.X;
    } else if (resting.X + resting.Width > size.x - gap) {
        start.x = size.x - gap - (resting.X + resting.Width);
    }
    ways.assign(1, start);
    std::optional<Vector2> best;
    for (std::size_t next = 0; next < ways.size(); ++next) {
        const Vector2 moved = ways[next];
        if (best && Length(moved) >= Length(*best)) {
            continue;
        }
        const Rect at = Moved(resting, moved);
        const Rect* panel = blocking(at);
        if (!panel) {
            best = moved;
            continue;
        }
        if (ways.size() > MostWays) {
            continue;
        }
        // Never up: over the plate floats the character's speech bubble, which would rise off the screen.
        for (const Vector2& way :
             {Vector2{0, panel->Y - gap - (at.Y + at.Height)}, Vector2{panel->X - gap - (at.X + at.Width), 0},
              Vector2{panel->X + panel->Width + gap - at.X, 0}}) {
            if (Encloses(screen, Moved(at, way))) {
                ways.push_back(moved + way);
            }
        }
    }
    return best.value_or(Vector2{});
}

Rect NpcPlateClearance::ShownBox() const {
    return Canvas::ShownBoxOnScreen(parts);
}

bool NpcPlateClearance::IsPartlyOnTheScreen(const Rect& resting) {
    const Vector2 size{Render::Screen::Size()};
    return resting.Overlaps(Rect{0, 0, size.x, size.y});
}

bool NpcPlateClearance::IsOnTheScreen() const {
    const Vector2 feet = canvas->WorldToScreen(GetTransform().Position());
    const Vector2 screen{Render::Screen::Size()};
    return feet.x >= 0 && feet.x <= screen.x && feet.y >= 0 && feet.y <= screen.y;
}

} // namespace Orvane::Client::Npc
