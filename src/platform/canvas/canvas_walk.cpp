#include "platform/canvas/canvas_walk.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_list.h"
#include "platform/canvas/drawing/painter.h"
#include "platform/canvas/element.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/mask.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/scene/placement_changes.h"

namespace Orvane::Canvas {
namespace {

// Which kept tree, and which of its nodes, places the children of a transform: open addressing with linear probing,
// which allocates only as it grows, and is looked up once for each change of a rectangle's place.
class PlacedIndex {
public:
    struct Place {
        PaintedTree* Tree = nullptr;
        std::uint32_t Node = 0;
    };

    Place Find(const Transform* key) const {
        if (slots.empty()) {
            return {};
        }
        for (std::size_t at = Home(key);; at = Next(at)) {
            if (slots[at].Key == key) {
                return slots[at].Value;
            }
            if (!slots[at].Key) {
                return {};
            }
        }
    }

    void Put(const Transform* key, Place value) {
        if ((count + 1) * 2 > slots.size()) {
            Grow();
        }
        std::size_t at = Home(key);
        for (; slots[at].Key && slots[at].Key != key; at = Next(at)) {
        }
        count += slots[at].Key ? 0 : 1;
        slots[at] = {key, value};
    }

    // Only while the key is still the value's: another tree may have taken it since.
    void Erase(const Transform* key, const PaintedTree* tree) {
        if (slots.empty()) {
            return;
        }
        std::size_t at = Home(key);
        for (; slots[at].Key != key; at = Next(at)) {
            if (!slots[at].Key) {
                return;
            }
        }
        if (slots[at].Value.Tree != tree) {
            return;
        }
        // The entries after it that it kept from their homes move back, so that no search stops short of them.
        for (std::size_t next = Next(at); slots[next].Key; next = Next(next)) {
            const std::size_t home = Home(slots[next].Key);
            if (((next - home) & Mask()) >= ((next - at) & Mask())) {
                slots[at] = slots[next];
                at = next;
            }
        }
        slots[at] = {};
        --count;
    }

private:
    struct Slot {
        const Transform* Key = nullptr;
        Place Value;
    };

    std::size_t Mask() const { return slots.size() - 1; }
    std::size_t Next(std::size_t at) const { return (at + 1) & Mask(); }
    std::size_t Home(const Transform* key) const {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ULL >> 32) & Mask();
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(std::max<std::size_t>(64, slots.size() * 2)));
        count = 0;
        for (const Slot& slot : old) {
            if (slot.Key) {
                Put(slot.Key, slot.Value);
            }
        }
    }

    std::vector<Slot> slots;
    std::size_t count = 0;
};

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

// The item of a graphic with what it inherits; false where nothing of it is drawn: it is switched off, clear or empty.
// With `isRectKept`, the graphic's rectangle is known to be as it was when it was last described.
[[gnu::always_inline]] inline bool DescribeGraphic(const Handle<Graphic>& handle, const Placement& place, float alpha,
                                                   int clip, DrawItem& item, bool isRectKept = false) {
    Graphic* graphic = SwitchedOn(handle);
    if (!graphic) {
        return false;
    }
    item = isRectKept ? graphic->DescribeWithKeptRect() : graphic->Describe();
    item.Place = place;
    item.Tint.a *= alpha;
    item.Clip = clip;
    return item.Tint.a > 0 && !item.Mesh->IsEmpty();
}

[[gnu::always_inline]] inline void PaintGraphic(const Handle<Graphic>& handle, const Placement& place, float alpha,
                                                int clip, Painter& painter) {
    if (DrawItem item; DescribeGraphic(handle, place, alpha, clip, item)) {
        painter.Add(item);
    }
}

PlacedIndex& Placed() {
    static PlacedIndex index;
    return index;
}

} // namespace

// What one object draws with: its transform, its graphics, and the group, mask and canvas that it may have.
struct PaintedTree::Parts {
    const Transform& Place;
    // Its place in its parent as it was last read, if that stands.
    const Placement* KeptPlace = nullptr;
    std::span<const Handle<Graphic>> Graphics;
    const Handle<CanvasGroup>& Group;
    const Handle<Orvane::Canvas::Mask>& Mask;
    const Handle<UICanvas>& Canvas;
};

// Paints the graphics of one object with what it inherits, and adds its clip. False when nothing at or below it is
// drawn.
// It is inlined into each of the three walks, which call it for every object.
// With `drawn`, it also notes what it drew, `firstGraphic` and `special` being where the object's are kept.
[[gnu::always_inline]] inline bool PaintedTree::Draw(const Parts& parts, const Inherited* parent, float alpha,
                                                     Inherited& state, Painter& painter, std::vector<Drawn>* drawn,
                                                     std::uint32_t firstGraphic, std::int32_t special) {
    state = {.Alpha = alpha};
    if (parent) {
        if (LeavesOut(parts.Canvas.Get())) {
            return false;
        }
        const Placement local = parts.KeptPlace ? *parts.KeptPlace : PlaceInParent(parts.Place);
        state = {0, parent->Place * local, parent->Alpha, parent->Clip};
    }

    if (const CanvasGroup* group = SwitchedOn(parts.Group)) {
        state.Alpha *= group->Alpha();
    }
    if (state.Alpha <= 0 || state.Place.IsFlat()) {
        return false;
    }
    const Mask* mask = SwitchedOn(parts.Mask);
    if (!mask || !mask->HidesOwnGraphics()) {
        for (std::uint32_t index = 0; index < parts.Graphics.size(); ++index) {
            PaintGraphic(parts.Graphics[index], state.Place, state.Alpha, state.Clip, painter);
            if (drawn) {
                drawn->push_back(
                    {.Index = firstGraphic + index, .Alpha = state.Alpha, .Clip = state.Clip, .Place = state.Place});
            }
        }
    }
    if (mask) {
        if (drawn) {
            drawn->push_back({.Index = static_cast<std::uint32_t>(special),
                              .IsClip = true,
                              .Alpha = state.Alpha,
                              .Clip = state.Clip,
                              .Place = state.Place});
        }
        state.Clip = painter.Add(Clip{state.Place, mask->Shape(), mask->ShapeTexture(), state.Clip});
    }
    return true;
}

PaintedTree::~PaintedTree() {
    Unindex();
}

void PaintedTree::Paint(const SceneObject& canvas, const Rect& area, float alpha, Painter& painter) {
    // Every graphic that is drawn is described below: what tells of a change from here on is for the next picture.
    areGraphicsAsDescribed = true;
    const std::uint32_t revision = canvas.TreeRevision();
    hasWalked = !isRecorded || revision != treeRevision;
    hasPlacedWhatMoved = false;
    hasDrawnAsKept = !hasWalked && IsDrawnAsKept(area, alpha);
    if (hasDrawnAsKept && !moved.empty()) {
        hasDrawnAsKept = false;
        hasPlacedWhatMoved = PlaceWhatMoved();
    }
    if (hasDrawnAsKept || hasPlacedWhatMoved) {
        DrawAsKept(painter);
        return;
    }
    isDrawnKept = false;
    moved.clear();
    if (area != drawnArea) {
        std::ranges::fill(isPlaceKept, std::uint8_t{0});
    }
    drawnArea = area;
    drawnAlpha = alpha;
    if (!hasWalked && Replay(alpha, painter)) {
        return;
    }
    isDrawnKept = false;
    if (!hasWalked) {
        painter.Begin();
        hasWalked = true;
    }
    // A tree that changes in frame after frame, as a list does while it scrolls, is walked without being kept: it is
    // kept once it has stayed the same for two walks.
    stableWalks = revision == walkedRevision ? std::min(stableWalks + 1, WalksBeforeKeeping) : 0;
    walkedRevision = revision;
    isRecorded = false;
    if (stableWalks < WalksBeforeKeeping) {
        Walk(canvas, RolesOf(canvas), nullptr, alpha, painter);
        return;
    }
    nodes.clear();
    Recording recording;
    Record(canvas, RolesOf(canvas), nullptr, alpha, &painter, recording);
    graphics.erase(graphics.begin() + static_cast<std::ptrdiff_t>(recording.Graphics), graphics.end());
    elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(recording.Elements), elements.end());
    specials.erase(specials.begin() + static_cast<std::ptrdiff_t>(recording.Specials), specials.end());
    treeRevision = revision;
    isRecorded = true;
    Index();
}

bool PaintedTree::IsAsPainted(const SceneObject& canvas, const Rect& area, float alpha) {
    return isRecorded && areGraphicsAsDescribed && moved.empty() && canvas.TreeRevision() == treeRevision &&
           IsDrawnAsKept(area, alpha) && (!hasClips || CurrentRoleChanges() == clipsSeen);
}

void PaintedTree::NotePaintedAsBefore() {
    hasWalked = false;
    hasDrawnAsKept = true;
    hasPlacedWhatMoved = false;
}

// Each kept tree is told of the changes of place below the transforms whose children it places, and of the changes of
// its graphics.
void PaintedTree::Index() {
    static const bool isListening = (PlacementChanges::Listen(&PaintedTree::NoteMoved), true);
    (void)isListening;
    Unindex();
    hasPlainParents = false;
    for (std::uint32_t index = 0; index < nodes.size(); ++index) {
        const Node& node = nodes[index];
        if (node.IsCut || node.End == index + 1) {
            continue;
        }
        hasPlainParents |= dynamic_cast<const RectTransform*>(node.Place) == nullptr;
        indexed.push_back(node.Place);
        Placed().Put(node.Place, {this, index});
    }
    for (std::uint32_t index = 0; index < graphics.size(); ++index) {
        if (Graphic* graphic = graphics[index].Get()) {
            graphic->keptIn = this;
            graphic->keptAt = index;
            told.push_back(graphics[index]);
        }
    }
    isDescriptionKept.assign(graphics.size(), 0);
    keptPlaces.resize(nodes.size());
    isPlaceKept.assign(nodes.size(), 0);
    drawings.resize(nodes.size());
    moved.reserve(MostMoved);
}

void PaintedTree::Unindex() {
    for (const Transform* place : indexed) {
        Placed().Erase(place, this);
    }
    indexed.clear();
    for (const Handle<Graphic>& graphic : told) {
        if (graphic && graphic->keptIn == this) {
            graphic->keptIn = nullptr;
        }
    }
    told.clear();
}

// What lies below a rectangle is placed anew, since a child that changed its size places its own children anew too.
void PaintedTree::NoteMoved(const Transform& parent) {
    const auto [tree, node] = Placed().Find(&parent);
    if (!tree) {
        return;
    }
    if (tree->isDrawnKept && tree->moved.size() < MostMoved) {
        tree->moved.push_back(node);
    } else {
        tree->isDrawnKept = false;
    }
    std::vector<std::uint8_t>& kept = tree->isPlaceKept;
    if (node < kept.size() && node < tree->nodes.size()) {
        const std::size_t end = std::min<std::size_t>(tree->nodes[node].End, kept.size());
        std::fill(kept.begin() + node + 1, kept.begin() + static_cast<std::ptrdiff_t>(end), std::uint8_t{0});
    }
}

// The canvas of the root is its own, and whether it leaves itself out is never asked.
PaintedTree::SpecialState PaintedTree::StateOf(const Special& special, bool isRoot) {
    const CanvasGroup* group = SwitchedOn(special.Group);
    const Mask* mask = SwitchedOn(special.Mask);
    return {.GroupAlpha = group ? group->Alpha() : -1,
            .IsMasking = mask != nullptr,
            .HidesOwnGraphics = mask && mask->HidesOwnGraphics(),
            .LeavesOut = !isRoot && LeavesOut(special.Canvas.Get())};
}

PaintedTree::RoleChanges PaintedTree::CurrentRoleChanges() {
    return {DrawingRoleChanges(), CanvasList::Changes()};
}

// The specials lie apart in memory: they are looked at only when some group, mask or canvas may have changed.
bool PaintedTree::IsDrawnAsKept(const Rect& area, float alpha) {
    if (!isDrawnKept || hasPlainParents || area != drawnArea || alpha != drawnAlpha) {
        return false;
    }
    const RoleChanges now = CurrentRoleChanges();
    if (now == specialsSeen) {
        return true;
    }
    const std::int32_t root = nodes.empty() ? -1 : nodes.front().Special;
    for (std::size_t index = 0; index < specials.size(); ++index) {
        if (!(StateOf(specials[index], static_cast<std::int32_t>(index) == root) == specialStates[index])) {
            return false;
        }
    }
    specialsSeen = now;
    return true;
}

// A rectangle below the canvas that changed tells its parent, which is kept here, so that one that was not placed anew
// has the size and pivot that its graphics last saw. A graphic that has not told of a change since it was described,
// and was not placed anew, is listed as it was then, without reading it.
// The graphics lie apart in memory: the handles of those to describe are asked for some way ahead, and what a
// description reads of them once the handle may have come in.
void PaintedTree::DrawAsKept(Painter& painter) {
    constexpr std::size_t handlesAhead = 8;
    constexpr std::size_t valuesAhead = 4;
    const auto isDescribed = [&](const Drawn& item) {
        return !item.IsClip && (item.IsPlacedAnew || !isDescriptionKept[item.Index]);
    };
    hasClips = false;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        if (index + handlesAhead < drawn.size() && isDescribed(drawn[index + handlesAhead])) {
            graphics[drawn[index + handlesAhead].Index].Prefetch();
        }
        if (index + valuesAhead < drawn.size() && isDescribed(drawn[index + valuesAhead])) {
            if (const Graphic* later = graphics[drawn[index + valuesAhead].Index].Get()) {
                later->PrefetchDescription();
            }
        }
        Drawn& item = drawn[index];
        if (!item.IsClip) {
            if (isDescribed(item)) {
                // Marked first: a graphic that fades tells of it as it is described.
                isDescriptionKept[item.Index] = 1;
                item.IsListed = DescribeGraphic(graphics[item.Index], item.Place, item.Alpha, item.Clip, item.Item,
                                                !item.IsPlacedAnew);
                item.IsPlacedAnew = false;
            }
            if (item.IsListed) {
                painter.Add(item.Item);
            }
            continue;
        }
        const Mask* mask = specials[item.Index].Mask.Get();
        painter.Add(Clip{item.Place, mask->Shape(), mask->ShapeTexture(), item.Clip});
        hasClips = true;
    }
    if (hasClips) {
        clipsSeen = CurrentRoleChanges();
    }
}

namespace {

// Copies a handle only where another one stood in the last recording, so that a walk after a small change copies few.
template <class T>
void Keep(Handle<T>& kept, const Handle<T>& value) {
    if (!(kept == value)) {
        kept = value;
    }
}

template <class T>
void Keep(std::vector<Handle<T>>& list, std::size_t& next, const Handle<T>& value) {
    if (next == list.size()) {
        list.push_back(value);
    } else {
        Keep(list[next], value);
    }
    ++next;
}

} // namespace

// Paints what is drawn at and below an object.
void PaintedTree::Walk(const SceneObject& object, const Roles& roles, const Inherited* parent, float alpha,
                       Painter& painter) {
    Inherited state;
    if (!Draw({object.GetTransform(), nullptr, roles.Graphics, roles.Group, roles.Mask, roles.Canvas}, parent, alpha,
              state, painter)) {
        return;
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        if (const Roles* childRoles = RolesInParentCanvas(*child)) {
            Walk(*child, *childRoles, &state, alpha, painter);
        }
    }
}

// Lists every active object below, drawn or not, as each frame reads them afresh, and paints what is drawn on the
// way. A painter of null stands for a part that is not drawn.
void PaintedTree::Record(const SceneObject& object, const Roles& roles, const Inherited* parent, float alpha,
                         Painter* painter, Recording& recording) {
    const auto index = static_cast<std::uint32_t>(nodes.size());
    Node& node = nodes.emplace_back();
    node.Place = &object.GetTransform();
    node.FirstGraphic = static_cast<std::uint32_t>(recording.Graphics);
    for (const Handle<Graphic>& graphic : roles.Graphics) {
        Keep(graphics, recording.Graphics, graphic);
    }
    node.GraphicEnd = static_cast<std::uint32_t>(recording.Graphics);
    node.FirstElement = static_cast<std::uint32_t>(recording.Elements);
    for (const Handle<Element>& element : roles.Elements) {
        Keep(elements, recording.Elements, element);
    }
    node.ElementEnd = static_cast<std::uint32_t>(recording.Elements);
    if (roles.Group.IsSet() || roles.Mask.IsSet() || roles.Canvas.IsSet()) {
        node.Special = static_cast<std::int32_t>(recording.Specials);
        if (recording.Specials == specials.size()) {
            specials.emplace_back();
        }
        Special& kept = specials[recording.Specials++];
        Keep(kept.Group, roles.Group);
        Keep(kept.Mask, roles.Mask);
        Keep(kept.Canvas, roles.Canvas);
    }

    // What another canvas draws is left out of the list, and walked again should it come back.
    if (parent && LeavesOut(roles.Canvas.Get())) {
        nodes[index].IsCut = true;
        nodes[index].End = index + 1;
        return;
    }
    Inherited state;
    const Parts parts{object.GetTransform(), nullptr, roles.Graphics, roles.Group, roles.Mask, roles.Canvas};
    if (painter && !Draw(parts, parent, alpha, state, *painter)) {
        painter = nullptr;
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->IsActiveInHierarchy()) {
            Record(*child, RolesOf(*child), &state, alpha, painter, recording);
        }
    }
    nodes[index].End = static_cast<std::uint32_t>(nodes.size());
}

template <class Above>
PaintedTree::Arrival PaintedTree::Arrive(std::uint32_t index, std::vector<Above>& above) const {
    static const Special none;
    while (!above.empty() && above.back().End <= index) {
        above.pop_back();
    }
    const Node& node = nodes[index];
    const Special& held = node.Special >= 0 ? specials[static_cast<std::size_t>(node.Special)] : none;
    const Arrival::Kind kind =
        !node.IsCut ? Arrival::Visit : (LeavesOut(held.Canvas.Get()) ? Arrival::StepOver : Arrival::Stale);
    return {node, held, kind};
}

// False when a canvas that the list left out has come back into it.
bool PaintedTree::Replay(float alpha, Painter& painter) {
    constexpr std::uint32_t ahead = 4;
    above.clear();
    drawn.clear();
    isDrawnKept = false;
    moved.clear();
    std::ranges::fill(drawings, NodeDrawing{});
    for (std::uint32_t index = 0; index < nodes.size();) {
        Prefetch(index + ahead);
        const auto [node, held, is] = Arrive(index, above);
        if (is == Arrival::Stale) {
            return false;
        }
        if (is == Arrival::StepOver) {
            index = node.End;
            continue;
        }
        const Parts parts{*node.Place,
                          &KeptPlace(index),
                          std::span(graphics).subspan(node.FirstGraphic, node.GraphicEnd - node.FirstGraphic),
                          held.Group,
                          held.Mask,
                          held.Canvas};
        Inherited state;
        if (!Draw(parts, above.empty() ? nullptr : &above.back(), alpha, state, painter, &drawn, node.FirstGraphic,
                  node.Special)) {
            index = node.End;
            continue;
        }
        state.End = node.End;
        above.push_back(state);
        drawings[index] = {state, static_cast<std::uint32_t>(drawn.size())};
        ++index;
    }
    const std::int32_t root = nodes.empty() ? -1 : nodes.front().Special;
    specialStates.resize(specials.size());
    for (std::size_t special = 0; special < specials.size(); ++special) {
        specialStates[special] = StateOf(specials[special], static_cast<std::int32_t>(special) == root);
    }
    specialsSeen = CurrentRoleChanges();
    // What was drawn is described afresh in the next picture, which keeps those descriptions.
    std::ranges::fill(isDescriptionKept, std::uint8_t{0});
    hasClips = std::ranges::any_of(drawn, &Drawn::IsClip);
    clipsSeen = specialsSeen;
    isDrawnKept = true;
    return true;
}

// Places anew what lies below the rectangles that were told to move, in what the last replay drew. False where that
// would draw other graphics or clips than it did: a node that was drawn is no longer, or the other way round.
bool PaintedTree::PlaceWhatMoved() {
    std::ranges::sort(moved);
    std::uint32_t placedEnd = 0;
    for (const std::uint32_t parent : moved) {
        if (parent < placedEnd) {
            continue; // below one placed already
        }
        if (!PlaceBelow(parent)) {
            isDrawnKept = false;
            moved.clear();
            return false;
        }
        placedEnd = nodes[parent].End;
    }
    moved.clear();
    return true;
}

// As Replay does below one node, writing the new places into what it drew.
bool PaintedTree::PlaceBelow(std::uint32_t parent) {
    const NodeDrawing& from = drawings[parent];
    if (from.ChildrenDrawn == NotDrawn) {
        return true; // nothing below it was drawn, and what it is itself has not changed
    }
    above.clear();
    above.push_back(from.State);
    std::uint32_t next = from.ChildrenDrawn;
    for (std::uint32_t index = parent + 1; index < nodes[parent].End;) {
        const auto [node, held, is] = Arrive(index, above);
        (void)held;
        if (is == Arrival::Stale) {
            return false;
        }
        if (is == Arrival::StepOver) {
            index = node.End;
            continue;
        }
        // The specials are as they were when `drawn` was kept, and so the alphas and clips: only the places change.
        const SpecialState* special =
            node.Special >= 0 ? &specialStates[static_cast<std::size_t>(node.Special)] : nullptr;
        const float alpha = above.back().Alpha * (special && special->GroupAlpha >= 0 ? special->GroupAlpha : 1.0f);
        const Placement place = above.back().Place * KeptPlace(index);
        const bool isDrawn = !(special && special->LeavesOut) && alpha > 0 && !place.IsFlat();
        NodeDrawing& drawing = drawings[index];
        if (isDrawn != (drawing.ChildrenDrawn != NotDrawn)) {
            return false;
        }
        if (!isDrawn) {
            index = node.End;
            continue;
        }
        for (; next < drawing.ChildrenDrawn; ++next) {
            drawn[next].Place = place;
            drawn[next].IsPlacedAnew = true;
        }
        drawing.State.Place = place;
        above.push_back(drawing.State);
        ++index;
    }
    return true;
}

// The place of a node in its parent, read from its transform only when it has moved since it was last read.
const Placement& PaintedTree::KeptPlace(std::uint32_t index) {
    if (!isPlaceKept[index]) {
        keptPlaces[index] = PlaceInParent(*nodes[index].Place);
        isPlaceKept[index] = hasPlainParents ? 0 : 1;
    }
    return keptPlaces[index];
}

// The walk of `HitTree` over the kept nodes: a group that lets the pointer through hides its object and all below it
// from the pointer, a mask that the point misses hides only what lies below its object, and the objects reached are
// asked from the last to the first, as a child lies in front of its parent and of the siblings before it.
bool PaintedTree::Hit(const SceneObject& canvas, const Rect& area, const Vector2& point,
                      std::vector<Handle<SceneObject>>& hits) {
    if (!isRecorded || canvas.TreeRevision() != treeRevision || area != drawnArea) {
        return false;
    }
    reached.clear();
    hitAbove.clear();
    for (std::uint32_t index = 0; index < nodes.size();) {
        const auto [node, held, is] = Arrive(index, hitAbove);
        if (is == Arrival::Stale) {
            return false;
        }
        if (is == Arrival::StepOver) {
            index = node.End;
            continue;
        }
        Vector2 local = point;
        if (!hitAbove.empty()) {
            const Placement& place = KeptPlace(index);
            if (LeavesOut(held.Canvas.Get()) || place.IsFlat()) {
                index = node.End;
                continue;
            }
            local = place.Inverse()(hitAbove.back().Point);
        }
        if (const CanvasGroup* group = SwitchedOn(held.Group); group && !group->BlocksPointer()) {
            index = node.End;
            continue;
        }
        reached.push_back({index, node.End, local});
        if (const Mask* mask = SwitchedOn(held.Mask); mask && !mask->Area().Contains(local)) {
            index = node.End;
            continue;
        }
        hitAbove.push_back(reached.back());
        ++index;
    }
    for (const Reached& at : reached | std::views::reverse) {
        const Node& node = nodes[at.Index];
        const auto catches = [&](const Handle<Element>& element) {
            return SwitchedOn(element) && element->CatchesPointer(at.Point);
        };
        if (std::ranges::any_of(std::span(elements).subspan(node.FirstElement, node.ElementEnd - node.FirstElement),
                                catches)) {
            hits.emplace_back(&node.Place->Owner());
        }
    }
    return true;
}

// The objects of a canvas lie apart in memory: asking for what a node a little ahead reads lets those lines come in
// while the nodes before it are drawn, instead of one after another.
void PaintedTree::Prefetch(std::uint32_t index) const {
    if (index >= nodes.size()) {
        return;
    }
    const Node& node = nodes[index];
    if (!isPlaceKept[index]) {
        node.Place->PrefetchLocalValues();
    }
    for (std::uint32_t graphic = node.FirstGraphic; graphic < node.GraphicEnd; ++graphic) {
        graphics[graphic].Prefetch();
    }
    if (node.Special >= 0) {
        const Special& held = specials[static_cast<std::size_t>(node.Special)];
        held.Group.Prefetch();
        held.Mask.Prefetch();
        held.Canvas.Prefetch();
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
