#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/canvas/canvas_walk.h"
#include "platform/canvas/element.h"
#include "platform/render/drawable.h"

namespace Orvane::Render {
class Camera;
ORVANE_ENUM(DrawSpace, World, Screen)
} // namespace Orvane::Render

namespace Orvane::Canvas {

class Painter;

enum class ScaleMode {
    Pixels, // a unit is a pixel
    Expand, // the canvas is at least as large as the reference
    Shrink, // it is at most as large
    Match,  // it has the width of the reference, its height, or something in between
};
ORVANE_ENUM(ScaleMode, Pixels, Expand, Shrink, Match)

// How many pixels a unit of a screen canvas is.
struct CanvasScaler {
    ScaleMode Mode = ScaleMode::Expand;
    Vector2 Reference{1920, 1080};
    float Match = 1; // 0 is the width and 1 the height

    float ScaleFor(const Vector2& screenSize) const;

    ORVANE_FIELDS(Mode, Reference, Match)
};

// Draws the graphics at and below its object, and lets pointers hit them, while it is switched on. On the screen it
// sizes its rectangle to cover that; in the world its transform places it.
//
// One that lies inside another hides its part while it is switched off, and is drawn in its place among the others
// unless it has an order of its own.
class UICanvas final : public Element, private Render::Drawable {
public:
    explicit UICanvas(Render::DrawSpace space = Render::DrawSpace::Screen);
    ~UICanvas() override;

    // The outermost canvas at or above an object, switched on or not; null when there is none.
    static UICanvas* RootAbove(const SceneObject& object);

    Render::DrawSpace Space() const { return Root().space; }
    void SetSpace(Render::DrawSpace value);

    // A higher order is drawn later, and hit first. Among equals the canvas that was switched on last is in front.
    int SortingOrder() const { return order.value_or(0); }
    void SetSortingOrder(int value);

    const CanvasScaler& Scaler() const { return scaler; }
    void SetScaler(const CanvasScaler& value);
    // 1 in the world.
    float ScaleFactor() const;
    Rect PixelRect() const;

    void SetTakesPointer(bool value) { takesPointer = value; }
    // In the world: whether it is drawn over the scenery in front of it, as its outermost canvas says.
    bool DrawsOverScenery() const { return Root().overScenery; }
    // What a canvas in the world is pointed at through; the main camera unless it is set.
    void SetCamera(const Handle<Render::Camera>& value) { camera = value; }

    // The point of the world under a point of the screen, in the plane of a transform.
    std::optional<Vector3> ScreenToWorld(const Vector2& screenPoint, const Transform& plane) const;
    Vector2 WorldToScreen(const Vector3& worldPoint) const;

    // In the last picture.
    int DrawCallCount() const;

    // Whether it has its own place in the order of canvases.
    bool StandsAlone() const { return order || &Root() == this; }
    // For the frame: follows the size of the screen, if it is the root of a canvas in screen space.
    void FitToScreen();
    bool IsScreenRoot() const { return space == Render::DrawSpace::Screen && &Root() == this; }
    // Adds the objects of this canvas that are under the point, the frontmost first.
    void Raycast(const Vector2& screenPoint, std::vector<Handle<SceneObject>>& hits);

    void OnFieldsWritten() override { UpdateListing(); }

    // Whether the last picture read the shape of its tree from the objects, rather than from what it had kept.
    bool HasWalked() const { return painted.HasWalked(); }
    // Whether it drew what it had kept of the places below it, without reading them.
    bool HasDrawnAsKept() const { return painted.HasDrawnAsKept(); }
    // Whether it drew what it had kept with only the places that were told to move read again.
    bool HasPlacedWhatMoved() const { return painted.HasPlacedWhatMoved(); }
    // Whether it drew again the batches that it had built, without reading its graphics.
    bool HasDrawnAsBefore() const { return hasDrawnAsBefore; }

private:
    void TakeRole(Roles& roles) override { roles.Canvas = this; }
    void OnInstantiated() override;
    void OnDestroyed() override;
    void OnEnabled() override { UpdateListing(); }
    void OnDisabled() override { UpdateListing(); }
    void OnParentChanged() override { UpdateListing(); }

    Render::Placement GetPlacement() override;
    void Submit(Render::DrawList& list) override;

    // Both are asked for several times a frame: the root is kept while no canvas comes, goes, moves or is switched.
    const UICanvas& Root() const;
    // Whether a canvas above is switched off, and the alpha of the groups above.
    struct Above {
        bool IsHidden = false;
        float Alpha = 1;
    };
    static Above LookAbove(const SceneObject* object);
    const Above& CurrentAbove();
    bool DrawsNothingAsBefore();
    RectTransform& OwnRect() const;
    const Render::Camera* ViewingCamera() const;
    bool IsHiddenFromAbove() const;
    void UpdateListing();

    Render::DrawSpace space;
    std::optional<int> order;
    CanvasScaler scaler;
    bool takesPointer = true;
    // In the world: drawn over the scenery in front of it, as a bar over a unit should be, rather than hidden by it.
    bool overScenery = false;

    Handle<Render::Camera> camera;
    std::optional<Render::DrawSpace> listedIn;
    std::unique_ptr<Painter> painter;
    PaintedTree painted;
    mutable RectTransform* rect = nullptr;
    mutable const UICanvas* root = nullptr;
    mutable std::uint64_t rootSeen = 0;
    // What was found above, and when: the changes of the canvases and of the groups that it stands for.
    Above above;
    std::pair<std::uint64_t, std::uint64_t> aboveSeen{~std::uint64_t{0}, ~std::uint64_t{0}};
    // Whether the painter's last batches are none.
    bool drewNothing = false;
    bool hasDrawnAsBefore = false;

    ORVANE_FIELDS(space, order, scaler, takesPointer, overScenery)
};

// Brings the layouts at and below an object up to date and builds the meshes of its switched-on graphics, texts with
// their arrangement, as drawing would, without drawing: for a part that is not drawn until it is first shown, kept at
// alpha 0 by its group or switched on for the call alone, so that the frame that shows it only places and draws what
// is ready.
void PrepareDrawing(SceneObject& object);

} // namespace Orvane::Canvas
