#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math/vector.h"
#include "platform/base/object.h"
#include "platform/canvas/drawing/batcher.h"
#include "platform/canvas/drawing/placement.h"

namespace Orvane {
class SceneObject;
class Transform;
} // namespace Orvane

// The two walks over the objects of a canvas. Both pass over what is switched off and over canvases that stand alone.
namespace Orvane::Canvas {

class CanvasGroup;
class Element;
class Graphic;
class Mask;
class Painter;
class UICanvas;
struct Roles;

// Lists the graphics at and below a canvas's object for its painter from back to front.
//
// A frame reads only what it draws with: the shape of the tree is kept packed, as the active objects in the order of
// the walk with the transforms, graphics, groups, masks and canvases that they had, and it is read from the objects
// again only when the tree's revision says that an object came, went, moved among its siblings, was switched on or off
// or gained a component. A tree whose revision changes from frame to frame is walked as it stands, and kept only once
// it stays the same.
//
// Of a kept tree, the places, alphas and clips of what was drawn are kept too, and drawn again as they are while the
// canvas keeps its size and alpha, and its groups, masks and inner canvases are as they were. Where a rectangle below
// the canvas has been told to move (PlacementChanges), only what lies below it is placed anew, as long as that draws
// the same graphics and clips as before. The graphics of a kept tree tell it when their description may change: until
// one does, or one fades, nothing of them is read, and the painter draws again what it built (IsAsPainted).
class PaintedTree {
public:
    PaintedTree() = default;
    PaintedTree(const PaintedTree&) = delete;
    PaintedTree& operator=(const PaintedTree&) = delete;
    ~PaintedTree();

    // `area` is the rectangle of the canvas, whose size places what lies below it.
    void Paint(const SceneObject& canvas, const Rect& area, float alpha, Painter& painter);
    // Whether a picture would list for the painter just what the last one did: the tree is kept and drawn as it was
    // kept, nothing below has moved, and no graphic has told of a change since (nor, where it clips, a mask).
    bool IsAsPainted(const SceneObject& canvas, const Rect& area, float alpha);
    // Counts as a picture that was drawn as kept, for a canvas whose painter draws again what it built.
    void NotePaintedAsBefore();
    // A graphic of the tree tells it that its next description may differ from the last.
    void NoteGraphicChange(std::uint32_t graphic) {
        areGraphicsAsDescribed = false;
        if (graphic < isDescriptionKept.size()) {
            isDescriptionKept[graphic] = 0;
        }
    }

    // Adds the objects that a point in the canvas's local space hits, from front to back, as `HitTree` does, reading
    // the kept tree instead of the objects: the places it keeps and the pointer's parts of each node. False, with
    // nothing added, where the tree has changed since it was kept, or its canvas has another `area`: walk it then.
    bool Hit(const SceneObject& canvas, const Rect& area, const Vector2& point, std::vector<Handle<SceneObject>>& hits);

    // Whether the last call read the shape of the tree from its objects.
    bool HasWalked() const { return hasWalked; }
    // Whether it drew what it had kept of the places, without reading the objects.
    bool HasDrawnAsKept() const { return hasDrawnAsKept; }
    // Whether it drew what it had kept, with only the places below the rectangles that were told to move read again.
    bool HasPlacedWhatMoved() const { return hasPlacedWhatMoved; }

private:
    // An active object, the first of those below it that are listed after it, its graphics and what of it catches
    // the pointer.
    struct Node {
        const Transform* Place = nullptr;
        std::uint32_t End = 0;
        std::uint32_t FirstGraphic = 0;
        std::uint32_t GraphicEnd = 0;
        std::uint32_t FirstElement = 0;
        std::uint32_t ElementEnd = 0;
        std::int32_t Special = -1; // into `specials`, for an object with a group, a mask or a canvas
        bool IsCut = false;        // it has a canvas that stood alone, and nothing below it is listed
    };
    struct Special {
        Handle<CanvasGroup> Group;
        Handle<Orvane::Canvas::Mask> Mask;
        Handle<UICanvas> Canvas;
    };
    // How a special stood when the places were kept: what the drawing hung on.
    struct SpecialState {
        float GroupAlpha = -1; // -1 with no group switched on
        bool IsMasking = false;
        bool HidesOwnGraphics = false;
        bool LeavesOut = false;

        bool operator==(const SpecialState&) const = default;
    };
    // What may change the specials' states: while neither grows, they stand as they were found.
    struct RoleChanges {
        std::uint64_t Elements = 0;
        std::uint64_t Canvases = 0;

        bool operator==(const RoleChanges&) const = default;
    };
    static RoleChanges CurrentRoleChanges();
    // A graphic drawn, or a mask's clip added, with what it inherited.
    struct Drawn {
        std::uint32_t Index = 0; // into `graphics`, or into `specials` for a clip
        bool IsClip = false;
        // Placed anew since it was last drawn: its rectangle may have changed too.
        bool IsPlacedAnew = false;
        float Alpha = 1;
        int Clip = -1;
        Placement Place;
        // What the graphic was last listed with, when its description is kept.
        bool IsListed = false;
        DrawItem Item;
    };
    struct Inherited {
        std::uint32_t End = 0;
        Placement Place;
        float Alpha = 1;
        int Clip = -1;
    };
    // How a node was drawn by the last replay: what its children inherited, and where in `drawn` what they drew
    // begins; NotDrawn where nothing at or below it was.
    struct NodeDrawing {
        Inherited State;
        std::uint32_t ChildrenDrawn = NotDrawn;
    };
    static constexpr std::uint32_t NotDrawn = ~std::uint32_t{0};
    // The rectangles told to move since the last replay, past which all is replayed.
    static constexpr std::size_t MostMoved = 32;

    // How far a walk has come through the kept handles.
    struct Recording {
        std::size_t Graphics = 0;
        std::size_t Elements = 0;
        std::size_t Specials = 0;
    };
    // A node that a hit test reached, with the point in its own space.
    struct Reached {
        std::uint32_t Index = 0;
        std::uint32_t End = 0;
        Vector2 Point;
    };
    struct Parts;

    // What a walk over the kept nodes finds at one of them.
    struct Arrival {
        enum Kind { Visit, StepOver, Stale };
        const Node& Found;
        const Special& Held;
        // A node that the list left out for its canvas is stepped over; should that canvas come back into the list,
        // the list is stale and the walk stops.
        Kind Is;
    };

    static constexpr int WalksBeforeKeeping = 2;

    static void NoteMoved(const Transform& parent);

    void Walk(const SceneObject& object, const Roles& roles, const Inherited* parent, float alpha, Painter& painter);
    void Record(const SceneObject& object, const Roles& roles, const Inherited* parent, float alpha, Painter* painter,
                Recording& recording);
    bool Replay(float alpha, Painter& painter);
    bool PlaceWhatMoved();
    bool PlaceBelow(std::uint32_t parent);
    bool IsDrawnAsKept(const Rect& area, float alpha);
    void DrawAsKept(Painter& painter);
    static SpecialState StateOf(const Special& special, bool isRoot);
    void Index();
    void Unindex();
    void Prefetch(std::uint32_t index) const;
    const Placement& KeptPlace(std::uint32_t index);
    // Leaves the nodes of `above` that `index` is no longer below.
    template <class Above>
    Arrival Arrive(std::uint32_t index, std::vector<Above>& above) const;
    static bool Draw(const Parts& parts, const Inherited* parent, float alpha, Inherited& state, Painter& painter,
                     std::vector<Drawn>* drawn = nullptr, std::uint32_t firstGraphic = 0, std::int32_t special = -1);

    std::vector<Node> nodes;
    std::vector<Handle<Graphic>> graphics;
    // The graphics that were told that they are listed here, as they were when the tree was kept.
    std::vector<Handle<Graphic>> told;
    // For each graphic, whether the item that `drawn` keeps for it is its description still.
    std::vector<std::uint8_t> isDescriptionKept;
    std::vector<Handle<Element>> elements;
    std::vector<Special> specials;
    std::vector<Inherited> above;
    std::vector<Drawn> drawn;
    std::vector<SpecialState> specialStates;
    // When `specialStates` were last found as they are.
    RoleChanges specialsSeen;
    std::vector<NodeDrawing> drawings;
    // The nodes whose children were told to move since the last replay, while `drawn` is kept.
    std::vector<std::uint32_t> moved;
    // A hit test's scratch: the nodes it reached in the order of the walk, and those whose children it is in.
    std::vector<Reached> reached;
    std::vector<Reached> hitAbove;
    // The transforms whose children the kept tree places: a change below one of them is this tree's.
    std::vector<const Transform*> indexed;
    // The place of each node in its parent, and whether that still stands.
    std::vector<Placement> keptPlaces;
    std::vector<std::uint8_t> isPlaceKept;
    Rect drawnArea;
    float drawnAlpha = 0;
    std::uint32_t treeRevision = 0;
    std::uint32_t walkedRevision = 0;
    int stableWalks = 0;
    bool isRecorded = false;
    bool hasWalked = false;
    bool hasDrawnAsKept = false;
    bool hasPlacedWhatMoved = false;
    // Whether `drawn` holds what the kept tree draws with places that have not moved since.
    bool isDrawnKept = false;
    // A plain transform below a rectangle is not told of: what lies below one is read in each frame.
    bool hasPlainParents = false;
    // Whether no graphic of the kept tree has told of a change since they were last described.
    bool areGraphicsAsDescribed = false;
    // Whether the last picture added a mask's clip, whose shape is read in each picture, and what could change it.
    bool hasClips = false;
    RoleChanges clipsSeen;
};

// Adds the objects that a point in the canvas's local space hits, from front to back.
void HitTree(SceneObject& canvas, const Vector2& point, std::vector<Handle<SceneObject>>& hits);

} // namespace Orvane::Canvas
