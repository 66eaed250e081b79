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

// Whether a canvas on a child leaves it out of its parent's canvas.
bool LeavesOut(const UICanvas* canvas) {
    return canvas && (!canvas->IsSwitchedOn() || canvas->StandsAlone());
}

// The roles of a child that is drawn and hit as part of its parent's canvas; null for one that is not. Both walks
// read the roles of a child once, from here.
const Roles* RolesInParentCanvas(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) {
        return nullptr;
    }
    const Roles& roles = RolesOf(object);
    return LeavesOut(roles.Canvas.Get()) ? nullptr : &roles;
}

Placement PlaceInParent(const Transform& transform) {
    Placement place{.Origin = Vector2(transform.LocalPosition())};
    if (transform.LocalRotation() != IdentityRotation) {
        place.Right = Vector2(transform.LocalRotation() * Axis::Right);
        place.Up = Vector2(transform.LocalRotation() * Axis::Up);
    }
    place.Right *= transform.LocalScale().x;
    place.Up *= transform.LocalScale().y;
    return place;
}

Placement PlaceInParent(const SceneObject& object) {
    return PlaceInParent(object.GetTransform());
}

void PaintGraphic(const Handle<Graphic>& handle, const Placement& place, float alpha, int clip, Painter& painter) {
    Graphic* graphic = SwitchedOn(handle);
    if (!graphic) {
        return;
    }
    DrawItem item = graphic->Describe();
    item.Place = place;
    item.Tint.a *= alpha;
    item.Clip = clip;
    if (item.Tint.a > 0 && !item.Mesh->IsEmpty()) {
        painter.Add(item);
    }
}

} // namespace

void PaintedTree::Paint(const SceneObject& canvas, float alpha, Painter& painter) {
    hasWalked = !isRecorded || canvas.TreeRevision() != treeRevision;
    if (hasWalked) {
        nodes.clear();
        graphics.clear();
        specials.clear();
        Record(canvas, RolesOf(canvas));
        treeRevision = canvas.TreeRevision();
        isRecorded = true;
    }
    Replay(alpha, painter);
}

// Lists every active object below, switched on or not, as that is read in each frame.
void PaintedTree::Record(const SceneObject& object, const Roles& roles) {
    const auto index = nodes.size();
    Node& node = nodes.emplace_back();
    node.Place = &object.GetTransform();
    node.FirstGraphic = static_cast<std::uint32_t>(graphics.size());
    graphics.insert(graphics.end(), roles.Graphics.begin(), roles.Graphics.end());
    node.GraphicEnd = static_cast<std::uint32_t>(graphics.size());
    if (roles.Group || roles.Mask || roles.Canvas) {
        node.Special = static_cast<std::int32_t>(specials.size());
        specials.push_back({roles.Group, roles.Mask, roles.Canvas});
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->IsActiveInHierarchy()) {
            Record(*child, RolesOf(*child));
        }
    }
    nodes[index].End = static_cast<std::uint32_t>(nodes.size());
}

void PaintedTree::Replay(float alpha, Painter& painter) {
    above.clear();
    for (std::uint32_t index = 0; index < nodes.size();) {
        const Node& node = nodes[index];
        while (!above.empty() && above.back().End <= index) {
            above.pop_back();
        }
        const Special* special = node.Special >= 0 ? &specials[static_cast<std::size_t>(node.Special)] : nullptr;
        Inherited state{.End = node.End, .Alpha = alpha};
        if (!above.empty()) {
            if (special && LeavesOut(special->Canvas.Get())) {
                index = node.End;
                continue;
            }
            const Inherited& parent = above.back();
            state = {node.End, parent.Place * PlaceInParent(*node.Place), parent.Alpha, parent.Clip};
        }

        const Mask* mask = nullptr;
        if (special) {
            if (const CanvasGroup* group = SwitchedOn(special->Group)) {
                state.Alpha *= group->Alpha();
            }
            mask = SwitchedOn(special->Mask);
        }
        if (state.Alpha <= 0 || state.Place.IsFlat()) {
            index = node.End;
            continue;
        }
        if (!mask || !mask->HidesOwnGraphics()) {
            for (auto graphic = node.FirstGraphic; graphic < node.GraphicEnd; ++graphic) {
                PaintGraphic(graphics[graphic], state.Place, state.Alpha, state.Clip, painter);
            }
        }
        if (mask) {
            state.Clip = painter.Add(Clip{state.Place, mask->Shape(), mask->ShapeTexture(), state.Clip});
        }
        above.push_back(state);
        ++index;
    }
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
