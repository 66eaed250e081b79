#include "client/tutorial/ground_tooltips/ground_tooltip.h"

#include "platform/canvas/graphic.h"
#include "platform/canvas/pointers.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace Orvane::Client::Tutorial {

namespace {

// Whether a thing under the pointer is something the screen's interface draws: a zone that only takes touches, or
// one drawn clear, hides nothing.
bool DrawsOverTheWorld(const SceneObject& hit) {
    const Canvas::UICanvas* canvas = Canvas::UICanvas::RootAbove(hit);
    if (!canvas || canvas->Space() != Render::DrawSpace::Screen) {
        return false;
    }
    const Handle<Canvas::Graphic> graphic = hit.GetComponent<Canvas::Graphic>();
    return graphic && !dynamic_cast<const Canvas::HitArea*>(graphic.Get()) && graphic->Alpha() > 0;
}

} // namespace

void GroundTooltip::SetText(std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

bool GroundTooltip::IsClearOnScreen(std::vector<Handle<SceneObject>>& hits) const {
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
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float y : {-1.0f, 0.0f, 1.0f}) {
            const Vector2 point = rect.LocalToScreen(box.Center() + half * Vector2(x, y));
            if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) {
                return false;
            }
            Canvas::Pointers::Raycast(point, hits);
            for (const Handle<SceneObject>& hit : hits) {
                if (hit && DrawsOverTheWorld(*hit)) {
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace Orvane::Client::Tutorial
