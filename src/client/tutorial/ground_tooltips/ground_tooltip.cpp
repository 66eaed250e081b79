#include "client/tutorial/ground_tooltips/ground_tooltip.h"

#include <array>
#include <span>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_list.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace Orvane::Client::Tutorial {

namespace {

// A graphic of the screen's interface that draws over the world at these points: one that takes no touches draws all
// the same, so the canvases' own trees are walked rather than what pointers hit. A zone that only takes touches, one
// drawn clear and one that spans the whole screen (a veil or a frame round its edges) hide nothing.
class ScreenCover {
public:
    explicit ScreenCover(std::span<const Vector2> points) : points(points) {}

    bool IsAnyPointCovered() {
        const Vector2 screen(Render::Screen::Size());
        for (const Handle<Canvas::UICanvas>& canvas : Canvas::CanvasList::FrontToBack()) {
            if (canvas && canvas->Space() == Render::DrawSpace::Screen && Covers(canvas->Owner(), screen)) {
                return true;
            }
        }
        return false;
    }

private:
    bool Covers(const SceneObject& object, const Vector2& screen) {
        if (!object.IsActiveInHierarchy() || Canvas::CanvasGroup::TotalAt(&object).Alpha <= 0) {
            return false;
        }
        if (DrawsAt(object, screen)) {
            return true;
        }
        for (const Ref<SceneObject>& child : object.Children()) {
            if (Covers(*child, screen)) {
                return true;
            }
        }
        return false;
    }

    bool DrawsAt(const SceneObject& object, const Vector2& screen) const {
        const Handle<Canvas::Graphic> graphic = object.GetComponent<Canvas::Graphic>();
        const Canvas::RectTransform* rect = Canvas::RectTransform::Of(object);
        if (!graphic || !graphic->IsSwitchedOn() || dynamic_cast<const Canvas::HitArea*>(graphic.Get()) ||
            graphic->Alpha() <= 0 || !rect) {
            return false;
        }
        const bool spansTheScreen = rect->ContainsScreenPoint({0, 0}) && rect->ContainsScreenPoint(screen);
        if (spansTheScreen) {
            return false;
        }
        for (const Vector2& point : points) {
            if (rect->ContainsScreenPoint(point)) {
                return true;
            }
        }
        return false;
    }

    std::span<const Vector2> points;
};

} // namespace

void GroundTooltip::SetText(std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

bool GroundTooltip::IsClearOnScreen() const {
    const Canvas::UICanvas* canvas = text ? Canvas::UICanvas::RootAbove(text->Owner()) : nullptr;
    if (!canvas || canvas->Space() != Render::DrawSpace::World || !Render::Camera::Main()) {
        return true; // nothing seen through a camera, so nothing to cover it
    }
    // The words, not the whole box: they stand in its middle.
    const Canvas::RectTransform& rect = text->GetRect();
    const Rect box = rect.LocalRect();
    const Vector2 half =
        0.5f * Vector2(Min(text->PreferredWidth(), box.Width), Min(text->PreferredHeight(), box.Height));
    const Vector2 screen(Render::Screen::Size());
    std::array<Vector2, 9> points;
    std::size_t next = 0;
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float y : {-1.0f, 0.0f, 1.0f}) {
            const Vector2 point = rect.LocalToScreen(box.Center() + half * Vector2(x, y));
            if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) {
                return false;
            }
            points[next++] = point;
        }
    }
    return !ScreenCover(points).IsAnyPointCovered();
}

} // namespace Orvane::Client::Tutorial
