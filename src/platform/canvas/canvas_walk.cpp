#include "platform/canvas/canvas_walk.h"

#include <ranges>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/drawing/painter.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/mask.h"
#include "platform/canvas/ui_canvas.h"

namespace Orvane::Canvas {
namespace {

const Roles& RolesOf(const SceneObject& object) {
    static const Roles none;
    const RectTransform* rect = RectTransform::Of(object);
    return rect ? rect->GetRoles() : none;
}

// The roles of a child that is drawn and hit as part of its parent's canvas; null for one that is not. Both walks
// read the roles of a child once, from here.
const Roles* RolesInParentCanvas(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) {
        return nullptr;
    }
    const Roles& roles = RolesOf(object);
    const UICanvas* canvas = roles.Canvas.Get();
    if (canvas && (!canvas->IsSwitchedOn() || canvas->StandsAlone())) {
        return nullptr;
    }
    return &roles;
}

Placement PlaceInParent(const SceneObject& object) {
    const Transform& transform = object.GetTransform();
    Placement place{.Origin = Vector2(transform.LocalPosition())};
    if (transform.LocalRotation() != IdentityRotation) {
        place.Right = Vector2(transform.LocalRotation() * Axis::Right);
        place.Up = Vector2(transform.LocalRotation() * Axis::Up);
    }
    place.Right *= transform.LocalScale().x;
    place.Up *= transform.LocalScale().y;
    return place;
}

struct Inherited {
    Placement Place;
    float Alpha = 1;
    int Clip = -1;
};

void PaintGraphics(const Roles& roles, const Inherited& state, Painter& painter) {
    for (const Handle<Graphic>& handle : roles.Graphics) {
        Graphic* graphic = SwitchedOn(handle);
        if (!graphic) {
            continue;
        }
        DrawItem item = graphic->Describe();
        item.Place = state.Place;
        item.Tint.a *= state.Alpha;
        item.Clip = state.Clip;
        if (item.Tint.a > 0 && !item.Mesh->IsEmpty()) {
            painter.Add(item);
        }
    }
}

void Paint(const SceneObject& object, const Roles& roles, Inherited state, Painter& painter) {
    if (const CanvasGroup* group = SwitchedOn(roles.Group)) {
        state.Alpha *= group->Alpha();
    }
    if (state.Alpha <= 0 || state.Place.IsFlat()) {
        return;
    }

    const Mask* mask = SwitchedOn(roles.Mask);
    if (!mask || !mask->HidesOwnGraphics()) {
        PaintGraphics(roles, state, painter);
    }
    if (mask) {
        state.Clip = painter.Add(Clip{state.Place, mask->Shape(), mask->ShapeTexture(), state.Clip});
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        if (const Roles* childRoles = RolesInParentCanvas(*child)) {
            Paint(*child, *childRoles, {state.Place * PlaceInParent(*child), state.Alpha, state.Clip}, painter);
        }
    }
}

} // namespace

void PaintTree(const SceneObject& canvas, float alpha, Painter& painter) {
    Paint(canvas, RolesOf(canvas), {.Alpha = alpha}, painter);
}

namespace {

void HitTree(SceneObject& object, const Roles& roles, const Vector2& point, std::vector<Handle<SceneObject>>& hits) {
    if (const CanvasGroup* group = SwitchedOn(roles.Group); group && !group->BlocksPointer()) {
        return;
    }

    if (const Mask* mask = SwitchedOn(roles.Mask); !mask || mask->Area().Contains(point)) {
        for (const Ref<SceneObject>& child : object.Children() | std::views::reverse) {
            const Roles* childRoles = RolesInParentCanvas(*child);
            if (!childRoles) {
                continue;
            }
            if (const Placement place = PlaceInParent(*child); !place.IsFlat()) {
                HitTree(*child, *childRoles, place.Inverse()(point), hits);
            }
        }
    }
    const auto catches = [&](const Handle<Element>& element) {
        return SwitchedOn(element) && element->CatchesPointer(point);
    };
    if (std::ranges::any_of(roles.Elements, catches)) {
        hits.emplace_back(&object);
    }
}

} // namespace

void HitTree(SceneObject& canvas, const Vector2& point, std::vector<Handle<SceneObject>>& hits) {
    HitTree(canvas, RolesOf(canvas), point, hits);
}

} // namespace Orvane::Canvas
