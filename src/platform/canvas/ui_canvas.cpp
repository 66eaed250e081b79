/*
 * Sizes a canvas, lists it for drawing, draws it and finds what lies under a pointer. Switching
 * it, moving it to another parent or changing its space or order leads to UpdateListing, which
 * notes a change in CanvasList and so outdates the root and the state above that canvases keep.
 * GetPlacement gives the bounds to cull by, and Submit draws, with the earlier batches where the
 * picture is the same. Space, scale and camera are read from the outermost canvas, so a nested
 * one's own values wait until it is the root.
 */
#include "platform/canvas/ui_canvas.h"

#include <utility>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_list.h"
#include "platform/canvas/drawing/painter.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/layout.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace Orvane::Canvas {
namespace {

using Render::DrawSpace;

// What is drawn may reach beyond the rectangle, and a free text has none. In the units of the world.
constexpr float CullingMargin = 4;

void BuildMeshesBelow(SceneObject& object) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (const RectTransform* rect = RectTransform::Of(object)) {
        for (const Handle<Graphic>& graphic : rect->GetRoles().Graphics) {
            if (Graphic* on = SwitchedOn(graphic)) {
                on->Mesh();
            }
        }
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        BuildMeshesBelow(object.Child(index));
    }
}

UICanvas* CanvasOn(const SceneObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    return rect ? rect->GetRoles().Canvas.Get() : nullptr;
}

} // namespace

// Whether a canvas above is switched off, and the alpha of the groups above, in one walk.
UICanvas::Above UICanvas::LookAbove(const SceneObject* object) {
    Above found;
    for (; object; object = object->Parent().Get()) {
        const RectTransform* rect = RectTransform::Of(*object);
        if (!rect) {
            continue;
        }
        const Roles& roles = rect->GetRoles();
        if (const UICanvas* canvas = roles.Canvas.Get(); canvas && !canvas->IsSwitchedOn()) {
            found.IsHidden = true;
        }
        // Only groups that are switched on count, and their alphas multiply: 0.5 inside 0.5 gives
        // 0.25.
        if (const CanvasGroup* group = SwitchedOn(roles.Group)) {
            found.Alpha *= group->Alpha();
        }
    }
    return found;
}

// On a screen of 2560 by 1080, the default reference gives the ratios 1.333 and 1. Expand takes 1,
// for a canvas of 2560 by 1080 units; Shrink takes 1.333, for 1920 by 810; Match at 0.5 takes the
// geometric mean, about 1.155.
float CanvasScaler::ScaleFor(const Vector2& screenSize) const {
    const Vector2 ratio = screenSize / Reference;
    switch (Mode) {
    case ScaleMode::Expand:
        return Min(ratio.x, ratio.y);
    case ScaleMode::Shrink:
        return Max(ratio.x, ratio.y);
    case ScaleMode::Match:
        return std::pow(ratio.x, 1 - Match) * std::pow(ratio.y, Match);
    default:
        return 1;
    }
}

UICanvas::UICanvas(DrawSpace space) : space(space) {}
UICanvas::~UICanvas() = default;

// The parent is asked first, so the outermost canvas wins and the object's own counts only when
// there is none above.
UICanvas* UICanvas::RootAbove(const SceneObject& object) {
    UICanvas* above = object.Parent() ? RootAbove(*object.Parent()) : nullptr;
    return above ? above : CanvasOn(object);
}

const UICanvas& UICanvas::Root() const {
    // While switched off, a canvas walks up on every call and leaves the kept root alone.
    if (!IsSwitchedOn()) {
        return *RootAbove(Owner());
    }
    if (rootSeen != CanvasList::Changes()) {
        root = RootAbove(Owner());
        rootSeen = CanvasList::Changes();
    }
    return *root;
}

// A rectangle is never replaced, and a component never changes its object.
RectTransform& UICanvas::OwnRect() const {
    if (!rect) {
        rect = &GetRect();
    }
    return *rect;
}

void UICanvas::OnInstantiated() {
    // Noted before FitToScreen, which asks for the root and must not get an outdated one.
    CanvasList::NoteChange();
    FitToScreen();
}

void UICanvas::OnDestroyed() {
    CanvasList::NoteChange();
}

void UICanvas::SetSpace(DrawSpace value) {
    space = value;
    UpdateListing();
}

void UICanvas::SetSortingOrder(int value) {
    order = value;
    UpdateListing();
}

void UICanvas::SetScaler(const CanvasScaler& value) {
    scaler = value;
    FitToScreen();
}

float UICanvas::ScaleFactor() const {
    return Space() == DrawSpace::Screen ? Root().scaler.ScaleFor(PixelRect().Size()) : 1;
}

Rect UICanvas::PixelRect() const {
    // At least one pixel each way, because FitToScreen divides by the scale that comes from this
    // size.
    return Rect::FromCorners({}, Max(Render::Screen::Size(), Vector2Int(1)));
}

void UICanvas::FitToScreen() {
    if (!IsScreenRoot()) {
        return;
    }
    const float scale = ScaleFactor();
    RectTransform& fitted = OwnRect();
    // The pivot comes before the position, which then puts the middle of the rectangle at the
    // middle of the screen. A world unit is a pixel here: on 3840 by 2160 the default scaler gives
    // scale 2, a size of 1920 by 1080 and the position 1920, 1080.
    fitted.SetPivot({0.5f, 0.5f});
    fitted.SetWorldScale(Vector3(scale));
    fitted.SetPositionAndRotation({PixelRect().Center(), 0}, IdentityRotation);
    fitted.SetSize(PixelRect().Size() / scale);
}

const Render::Camera* UICanvas::ViewingCamera() const {
    return Root().camera ? Root().camera.Get() : Render::Camera::Main().Get();
}

std::optional<Vector3> UICanvas::ScreenToWorld(const Vector2& screenPoint, const Transform& plane) const {
    if (Space() == DrawSpace::Screen) {
        return Vector3(screenPoint, 0);
    }
    const Render::Camera* viewer = ViewingCamera();
    if (!viewer) {
        return std::nullopt;
    }
    const auto ray = viewer->ScreenRay(screenPoint);
    // The distance along the ray to the plane: with 10 units between them along the normal and a
    // ray whose dot product with it is 0.5, it is 20. A ray parallel to the plane divides by zero,
    // which isfinite rejects; a negative distance lies behind the ray's origin.
    const float distance = Dot(plane.Position() - ray.Origin, plane.Forward()) / Dot(ray.Direction, plane.Forward());
    return std::isfinite(distance) && distance >= 0 ? std::optional(ray.Origin + ray.Direction * distance)
                                                    : std::nullopt;
}

Vector2 UICanvas::WorldToScreen(const Vector3& worldPoint) const {
    const Render::Camera* viewer = Space() == DrawSpace::World ? ViewingCamera() : nullptr;
    return Vector2(viewer ? viewer->WorldToScreen(worldPoint) : worldPoint);
}

int UICanvas::DrawCallCount() const {
    return painter ? painter->DrawCallCount() : 0;
}

bool UICanvas::IsHiddenFromAbove() const {
    for (const SceneObject* object = Owner().Parent().Get(); object; object = object->Parent().Get()) {
        if (const UICanvas* canvas = CanvasOn(*object); canvas && !canvas->IsSwitchedOn()) {
            return true;
        }
    }
    return false;
}

void UICanvas::Raycast(const Vector2& screenPoint, std::vector<Handle<SceneObject>>& hits) {
    if (!takesPointer || IsHiddenFromAbove() || !CanvasGroup::TotalAt(Owner().Parent().Get()).BlocksPointer) {
        return;
    }
    const Vector3 scale = GetRect().WorldScale();
    // A canvas scaled to zero has no area to hit. The tree itself is walked only when painted.Hit
    // returns false.
    if (const auto point = GetRect().ScreenToLocal(screenPoint); point && scale.x * scale.y != 0) {
        if (!painted.Hit(Owner(), OwnRect().LocalRect(), *point, hits)) {
            HitTree(Owner(), *point, hits);
        }
    }
}

void UICanvas::UpdateListing() {
    // Comes first because Space and StandsAlone below both go through the kept root.
    CanvasList::NoteChange();
    const auto wanted = IsSwitchedOn() && StandsAlone() ? std::optional(Space()) : std::nullopt;
    if (Change(listedIn, wanted)) {
        // These two also run when the canvas was not listed before. A new sorting order alone does
        // not get here, so a listed canvas then keeps its place in the list.
        Hide();
        CanvasList::Remove(*this);
        if (wanted) {
            Show(*wanted);
            CanvasList::Add(*this);
        }
    }
    if (wanted) {
        FitToScreen();
    }
}

// What lies above changes only where a canvas comes, goes, moves or is switched, or a group changes.
const UICanvas::Above& UICanvas::CurrentAbove() {
    const std::pair now(CanvasList::Changes(), DrawingRoleChanges());
    if (now != aboveSeen) {
        above = LookAbove(Owner().Parent().Get());
        aboveSeen = now;
    }
    return above;
}

// As many canvases in the world draw nothing for most of the time, a bar that is full or a message not shown, this is
// all that they read in a frame.
bool UICanvas::DrawsNothingAsBefore() {
    const Above& now = CurrentAbove();
    return now.IsHidden || (drewNothing && painted.IsAsPainted(Owner(), OwnRect().LocalRect(), now.Alpha));
}

// One that draws nothing has no bounds to cull by: whether it is culled or not, it adds nothing.
Render::Placement UICanvas::GetPlacement() {
    if (DrawsNothingAsBefore()) {
        return {.Layer = Owner().Layer(), .SortingOrder = SortingOrder()};
    }
    const RectTransform& placed = OwnRect();
    const Rect area = placed.LocalRect();
    Bounds bounds = Bounds::FromSize({area.Center(), 0}, {area.Size(), 0}).Transformed(placed.LocalToWorld());
    // The margin goes on all axes, so the flat rectangle gains depth as well.
    bounds.Extents += CullingMargin;
    return {.Layer = Owner().Layer(), .Bounds = bounds, .SortingOrder = SortingOrder()};
}

// A canvas whose tree would list the same items as in the last picture draws again the batches it built.
void UICanvas::Submit(Render::DrawList& list) {
    const Above& now = CurrentAbove();
    if (now.IsHidden) {
        return;
    }
    if (!painter) {
        painter = std::make_unique<Painter>();
    }
    const RectTransform& placed = OwnRect();
    // The transform is not part of this comparison but goes with each submission, so kept batches
    // still follow a canvas that moves.
    hasDrawnAsBefore = painted.IsAsPainted(Owner(), placed.LocalRect(), now.Alpha);
    if (hasDrawnAsBefore) {
        painted.NotePaintedAsBefore();
        if (!drewNothing) {
            painter->SubmitAgain(list, placed.LocalToWorld(), !Root().overScenery);
        }
        return;
    }
    painter->Begin();
    painted.Paint(Owner(), placed.LocalRect(), now.Alpha, *painter);
    painter->Submit(list, placed.LocalToWorld(), !Root().overScenery);
    // Kept for the next frames: while the picture stays the same, GetPlacement then skips the
    // bounds and Submit adds nothing.
    drewNothing = painter->DrawCallCount() == 0;
}

void PrepareDrawing(SceneObject& object) {
    // Layouts are settled first, since they can change the sizes that the meshes are built for.
    Layout::Flush();
    BuildMeshesBelow(object);
}

} // namespace Orvane::Canvas
