/*
 * Merges a canvas's graphics into batches of vertices and indices, and rewrites as little as it
 * can when called again. Build compares its input with that of the last call. Where the changes
 * leave the choice of batches as it was, KeepPlan rewrites the changed pieces; otherwise Plan
 * chooses batches anew and Write brings each from its Written pieces to its Planned ones.
 * FindClips finds what the clips do to a graphic, and RunWriter copies or cuts its triangles
 * accordingly. The scratch lists are shared: `cutting` holds only until the next FindClips, and
 * the new vertices, indices and ends until the next WriteNew.
 */
#include "platform/canvas/drawing/batcher.h"

#include <algorithm>

#include "platform/canvas/drawing/convex_polygon.h"

namespace Orvane::Canvas {
namespace {

// How many batches back a graphic looks for one to join.
constexpr std::size_t MaxLookBack = 12;

// Edges that coincide count as inside, so a graphic that just fills its clip is not cut.
bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

// Relies on the order of the patches: the first holds the least corner and the last the greatest.
// There must be at least one, which FindClips checks before it asks.
Rect Extent(const Patches& shape) {
    return Rect::FromCorners(shape.All().front().Area.Min(), shape.All().back().Area.Max());
}

// Slots count from 1, with 0 for a texture that the batch does not hold: with A and B in use, B is
// 2. Null gives 0 too, as TakeSlot never stores it.
int FindSlot(const Batch& batch, const Render::Texture* texture) {
    const auto used = std::span(batch.Textures).first(static_cast<std::size_t>(batch.TextureCount));
    const auto found = std::ranges::find(used, texture);
    return found == used.end() ? 0 : static_cast<int>(found - used.begin()) + 1;
}

// Expects room for a new texture: Accepts sees to that for a batch that is joined, and a new batch
// starts with none.
int TakeSlot(Batch& batch, Render::Texture* texture) {
    if (texture && FindSlot(batch, texture) == 0) {
        batch.Textures[static_cast<std::size_t>(batch.TextureCount++)] = texture;
    }
    return FindSlot(batch, texture);
}

bool Accepts(const Batch& batch, const DrawItem& item, const Render::Texture* texture, const Render::Texture* mask) {
    if (batch.Material != item.Material) {
        return false;
    }
    // Without the canvas shader a batch takes a single texture, so the first must match exactly,
    // null included.
    if (!item.HasCanvasShader) {
        return batch.Textures[0] == texture;
    }
    // A run without a texture needs no slot, and one whose texture is already there fits even a
    // full batch.
    const bool hasSlot = !texture || batch.TextureCount < Batch::MaxTextures || FindSlot(batch, texture) > 0;
    // A batch holds one mask at most. Runs without a mask may join masked ones, since the slot
    // written to each vertex tells them apart.
    return hasSlot && (!mask || !batch.Mask || batch.Mask == mask);
}

// The weights add up to 1 and say how much of each corner goes into the result: (0.5, 0.5, 0) lies
// midway between the first two.
Vertex Blend(const std::array<const Vertex*, 3>& corners, const Vector3& weights) {
    const auto mix = [&](auto read) {
        return read(*corners[0]) * weights.x + read(*corners[1]) * weights.y + read(*corners[2]) * weights.z;
    };
    // Starting from a copy gives the fields that are not mixed below, such as Edge, the value of
    // the first corner.
    Vertex result = *corners[0];
    result.Position = mix([](const Vertex& vertex) { return vertex.Position; });
    result.Color = mix([](const Vertex& vertex) { return vertex.Color; });
    result.Uv = mix([](const Vertex& vertex) { return vertex.Uv; });
    for (std::size_t channel = 0; channel < result.Channels.size(); ++channel) {
        result.Channels[channel] = mix([&](const Vertex& vertex) { return vertex.Channels[channel]; });
    }
    return result;
}

// Vertices and indices for a batch, the first of the vertices at `Base` in it.
struct Triangles {
    std::vector<BatchVertex>& Vertices;
    std::vector<std::uint32_t>& Indices;
    std::size_t Base = 0;

    // Indices count from the start of the batch, though the vertices go to a list of their own
    // first: with Base 40 and 4 vertices in the list, the next is 44.
    std::uint32_t Next() const { return static_cast<std::uint32_t>(Base + Vertices.size()); }
};

// Writes one run of one graphic for its batch.
class RunWriter {
public:
    RunWriter(const Triangles& batch, const DrawItem& item, float slot) : batch(batch), item(item), slot(slot) {}

    void Copy(const CanvasMesh::Run& run) {
        // Leads from the mesh's numbering to the batch's: for a run whose first vertex is 8,
        // written at 40, the shift is 32 and index 9 becomes 41. It is signed because a run may
        // also start further on in its mesh than in the batch.
        const auto shift = static_cast<int>(batch.Next()) - run.FirstVertex;
        for (const Vertex& vertex : item.Mesh->VerticesOf(run)) {
            Write(vertex, {});
        }
        for (const int index : item.Mesh->IndicesOf(run)) {
            batch.Indices.push_back(static_cast<std::uint32_t>(index + shift));
        }
    }

    // `shaped` is the one among the clips whose texture counts, if any.
    void Cut(const CanvasMesh::Run& run, std::span<const Clip* const> clips, const Clip* shaped) {
        // Each triangle is cut by itself and writes corners of its own, so vertices that triangles
        // share in the mesh are repeated here.
        const auto indices = item.Mesh->IndicesOf(run);
        for (std::size_t at = 0; at < indices.size(); at += 3) {
            for (std::size_t corner = 0; corner < 3; ++corner) {
                triangle[corner] = &item.Mesh->Vertices()[static_cast<std::size_t>(indices[at + corner])];
            }
            // Begins as the whole triangle: each corner has the full weight of one of the three
            // and nothing of the others.
            Part part{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
            for (const Clip* clip : clips) {
                KeepInside(part, CornersIn(*clip), Extent(clip->Shape));
            }
            shaped ? WriteShaped(part, *shaped) : WritePart(part, {}, nullptr);
        }
    }

private:
    // A part of the current triangle; each corner is the weights of the triangle's own three.
    using Part = ConvexPolygon<Vector3>;
    using Corners = glm::mat3x2;

    // Takes the corners from the mesh's space through the canvas into the clip's, where the clip's
    // rectangles are upright. As columns of a matrix they turn weights into a point there with one
    // multiplication, so one part can be cut by clips that are placed differently.
    Corners CornersIn(const Clip& clip) const {
        const Placement toClip = clip.Place.Inverse();
        const auto corner = [&](std::size_t at) { return toClip(item.Place(triangle[at]->Position)); };
        return {corner(0), corner(1), corner(2)};
    }

    // The bounds are those of the whole triangle, not of what is left of it, which is enough
    // because a part never reaches outside its triangle.
    static void KeepInside(Part& part, const Corners& corners, const Rect& rect) {
        const Rect bounds = Rect::FromCorners(Min(corners[0], Min(corners[1], corners[2])),
                                              Max(corners[0], Max(corners[1], corners[2])));
        if (!bounds.Overlaps(rect)) {
            part = {};
        } else if (!Encloses(rect, bounds)) {
            part.KeepInside(rect, [&](const Vector3& weights) { return corners * weights; });
        }
    }

    void WriteShaped(const Part& part, const Clip& clip) {
        const Corners corners = CornersIn(clip);
        for (const Patch& patch : clip.Shape.All()) {
            // Each patch cuts a copy, as the next one needs the part uncut. The split is needed
            // because every patch has its own UvAt, which a triangle lying across two patches
            // could not follow.
            Part onPatch = part;
            KeepInside(onPatch, corners, patch.Area);
            WritePart(onPatch, corners, &patch);
        }
    }

    void WritePart(const Part& part, const Corners& cornersInMask, const Patch* mask) {
        if (part.IsEmpty()) {
            return;
        }
        // Taken before the loop, since each vertex written moves Next on.
        const std::uint32_t first = batch.Next();
        for (int at = 0; at < part.Count(); ++at) {
            Write(Blend(triangle, part[at]), mask ? mask->UvAt(cornersInMask * part[at]) : Vector2());
            if (at >= 2) {
                // A fan around the first corner, which covers the part because it is convex: four
                // corners from 10 on give (10, 11, 12) and (10, 12, 13).
                const std::uint32_t last = first + static_cast<std::uint32_t>(at);
                batch.Indices.insert(batch.Indices.end(), {first, last - 1, last});
            }
        }
    }

    // Place and tint are worked into the vertices, so graphics that differ in them can share a
    // batch, but a change of either means writing them again.
    void Write(const Vertex& vertex, const Vector2& maskUv) {
        batch.Vertices.push_back({.Position = {item.Place(vertex.Position), 0},
                                  .Lookup = {maskUv, slot},
                                  .Color = (vertex.Color * item.Tint).ToBytes(),
                                  .UvAndEdge = {vertex.Uv, vertex.Edge},
                                  .Channels = vertex.Channels});
    }

    Triangles batch;
    const DrawItem& item;
    float slot;
    std::array<const Vertex*, 3> triangle{};
};

// Puts `values` in the place of the range [from, to).
template <class T>
void Replace(std::vector<T>& target, std::size_t from, std::size_t to, std::span<const T> values) {
    const auto start = target.begin() + static_cast<std::ptrdiff_t>(from);
    // With the same length nothing behind the range has to move.
    if (to - from == values.size()) {
        std::ranges::copy(values, start);
        return;
    }
    target.insert(target.erase(start, target.begin() + static_cast<std::ptrdiff_t>(to)), values.begin(), values.end());
}

} // namespace

bool Batcher::Build(std::span<const DrawItem> items, std::span<const Clip> clips) {
    const bool hasSameClips = std::ranges::equal(clips, builtClips);
    // The counts are compared before FindChanges, which reads builtItems and itemPlans by the
    // index of the new items.
    if (hasSameClips && items.size() == builtItems.size() && FindChanges(items, clips)) {
        if (changedItems.empty()) {
            return false;
        }
        KeepPlan(items, clips);
        return true;
    }
    if (!hasSameClips) {
        builtClips.assign(clips.begin(), clips.end());
        // A piece names its clip only by index, so it would pass as already written although the
        // clip at that index has changed. Emptying all batches, also those past batchCount, forces
        // them to be written again.
        for (Batch& batch : batches) {
            batch.Written.clear();
            batch.WrittenEnds.clear();
            batch.Vertices.clear();
            batch.Indices.clear();
        }
    }
    builtItems.assign(items.begin(), items.end());
    itemPlans.clear();
    plannedRuns.clear();
    batchCount = 0;
    for (const DrawItem& item : items) {
        Plan(item, clips);
    }
    // Batches past batchCount keep what was written, to be compared with when a later plan reaches
    // them.
    for (Batch& batch : std::span(batches).first(batchCount)) {
        batch.Changed.clear();
        if (batch.Planned != batch.Written) {
            Write(batch, clips);
        }
    }
    return true;
}

bool Batcher::FindChanges(std::span<const DrawItem> items, std::span<const Clip> clips) {
    // All changes are gathered before any overlap is checked, because two graphics may have moved
    // together and each must be held against the other's new bounds.
    changedItems.clear();
    for (std::uint32_t index = 0; index < items.size(); ++index) {
        if (items[index] == builtItems[index]) {
            continue;
        }
        const ItemPlan plan = PlanOf(items[index], clips);
        if (!IsPlannedAsBefore(index, items[index], plan)) {
            return false;
        }
        changedItems.emplace_back(index, plan);
    }
    return std::ranges::all_of(changedItems, [&](const auto& changed) {
        const auto& [index, plan] = changed;
        // Unmoved bounds need no check: whether two graphics overlap changes only if one of them
        // moved, and that one is checked itself.
        return !plan.IsShown || plan.Bounds == itemPlans[index].Bounds || OverlapsAsBefore(index, plan.Bounds);
    });
}

void Batcher::KeepPlan(std::span<const DrawItem> items, std::span<const Clip> clips) {
    // Each piece in its place while it keeps its number of vertices and indices; a batch where one does not is
    // written as a whole.
    isBatchTouched.assign(batchCount, 0);
    for (Batch& batch : std::span(batches).first(batchCount)) {
        batch.Changed.clear();
    }
    for (const auto& [index, plan] : changedItems) {
        builtItems[index] = items[index];
        ItemPlan& kept = itemPlans[index];
        kept.Bounds = plan.Bounds;
        for (const PlannedRun& run : std::span(plannedRuns).subspan(kept.FirstRun, kept.RunEnd - kept.FirstRun)) {
            Batch& batch = batches[run.Batch];
            // This batch will be written from Planned after the loop, so a further change only has
            // to be entered there.
            if (isBatchTouched[run.Batch]) {
                batch.Planned[run.Piece].Item = items[index];
                continue;
            }
            BatchPiece piece = batch.Written[run.Piece];
            // Run and slot stay as planned; only the item differs.
            piece.Item = items[index];
            if (!WriteInPlace(batch, run.Piece, piece, clips)) {
                isBatchTouched[run.Batch] = 1;
                // Copied from Written, so pieces already rewritten in place compare as equal in
                // Write and are not written twice.
                batch.Planned = batch.Written;
                batch.Planned[run.Piece] = piece;
            }
        }
    }
    for (std::size_t index = 0; index < batchCount; ++index) {
        if (isBatchTouched[index]) {
            Write(batches[index], clips);
        }
    }
}

// The same material, mask and shown runs with the same textures choose the same batches and slots, but for bounds.
bool Batcher::IsPlannedAsBefore(std::uint32_t item, const DrawItem& now, const ItemPlan& plan) const {
    const DrawItem& before = builtItems[item];
    const ItemPlan& was = itemPlans[item];
    if (now.Material != before.Material || now.HasCanvasShader != before.HasCanvasShader ||
        plan.IsShown != was.IsShown || plan.Mask != was.Mask) {
        return false;
    }
    if (!plan.IsShown) {
        return true;
    }
    const auto planned = std::span(plannedRuns).subspan(was.FirstRun, was.RunEnd - was.FirstRun);
    const auto runs = now.Mesh->Runs();
    // Runs without indices have no piece and are skipped: with runs 0 and 2 planned and run 1
    // empty, `at` goes from 0 to 2. A run too many fails inside the loop, one too few at the
    // return.
    std::size_t at = 0;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        if (now.Mesh->IndicesOf(runs[index]).empty()) {
            continue;
        }
        if (at == planned.size() || planned[at].Run != static_cast<int>(index) ||
            planned[at].Texture != runs[index].Texture.Get()) {
            return false;
        }
        ++at;
    }
    return at == planned.size();
}

// Bounds choose a batch only by whether they overlap those of another graphic: earlier ones' in the batches that a
// graphic looks back over, later ones' where those look back.
bool Batcher::OverlapsAsBefore(std::uint32_t item, const Rect& now) const {
    const Rect& was = itemPlans[item].Bounds;
    auto changed = changedItems.begin(); // in the order of the graphics
    for (std::uint32_t other = 0; other < itemPlans.size(); ++other) {
        for (; changed != changedItems.end() && changed->first < other; ++changed) {
        }
        // The old IsShown holds for the new state too, as IsPlannedAsBefore has already refused
        // any graphic that appeared or vanished.
        if (other == item || !itemPlans[other].IsShown) {
            continue;
        }
        const Rect& otherWas = itemPlans[other].Bounds;
        const Rect& otherNow =
            changed != changedItems.end() && changed->first == other ? changed->second.Bounds : otherWas;
        // The earlier graphic's rectangle is asked about the later one's, the same way round as in
        // BatchFor.
        const bool overlapped = other < item ? otherWas.Overlaps(was) : was.Overlaps(otherWas);
        const bool overlaps = other < item ? otherNow.Overlaps(now) : now.Overlaps(otherNow);
        if (overlapped != overlaps) {
            return false;
        }
    }
    return true;
}

Batcher::ItemPlan Batcher::PlanOf(const DrawItem& item, std::span<const Clip> clips) {
    ItemPlan plan;
    const Clip* shaped = nullptr;
    plan.IsShown = FindClips(item, clips, plan.Bounds, shaped);
    plan.Mask = shaped ? shaped->Texture : nullptr;
    return plan;
}

bool Batcher::FindClips(const DrawItem& item, std::span<const Clip> clips, Rect& bounds, const Clip*& shaped) {
    const Rect wholeBounds = item.Place(item.MeshBounds);
    bounds = wholeBounds;
    shaped = nullptr;
    cutting.clear();
    // Goes from the item's own clip outwards until an index is negative. When it returns false
    // early, `bounds` and `cutting` are only partly worked out.
    for (int at = item.Clip; at >= 0; at = clips[static_cast<std::size_t>(at)].Outer) {
        const Clip& clip = clips[static_cast<std::size_t>(at)];
        // Tested first, because Extent needs a patch and the clip's place is inverted below.
        if (clip.Shape.All().empty() || clip.Place.IsFlat()) {
            return false;
        }
        bounds = bounds.Intersection(clip.Place(Extent(clip.Shape)));
        // Only the innermost textured clip lends its shape; textured clips further out cut by
        // their extent alone. The shaped one is not added to `cutting`, since WriteShaped keeps
        // the part within its patches anyway.
        if (clip.Texture && !shaped && item.HasCanvasShader) {
            shaped = &clip;
        } else if (!Encloses(Extent(clip.Shape), clip.Place.Inverse()(wholeBounds))) {
            cutting.push_back(&clip);
        }
    }
    return !bounds.IsEmpty();
}

// Chooses the batch of each run of the item and takes its texture slot there, as writing its vertices would.
void Batcher::Plan(const DrawItem& item, std::span<const Clip> clips) {
    ItemPlan& plan = itemPlans.emplace_back();
    const auto first = static_cast<std::uint32_t>(plannedRuns.size());
    plan.FirstRun = first;
    plan.RunEnd = first;
    const Clip* shaped = nullptr;
    plan.IsShown = FindClips(item, clips, plan.Bounds, shaped);
    // A hidden graphic keeps an empty range of runs, so KeepPlan finds no pieces to rewrite for
    // it.
    if (!plan.IsShown) {
        return;
    }
    Render::Texture* mask = shaped ? shaped->Texture : nullptr;
    plan.Mask = mask;
    const auto runs = item.Mesh->Runs();
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const CanvasMesh::Run& run = runs[index];
        if (item.Mesh->IndicesOf(run).empty()) {
            continue;
        }
        Batch& batch = BatchFor(item, plan.Bounds, run.Texture.Get(), mask);
        batch.Covered.push_back(plan.Bounds);
        batch.Mask = mask ? mask : batch.Mask;
        // The half marks a masked run: the second texture gives 2 without a mask and 2.5 with one,
        // and no texture with a mask gives 0.5.
        const float slot = static_cast<float>(TakeSlot(batch, run.Texture.Get())) + (mask ? 0.5f : 0);
        // The batch is kept as an index, since a later BatchFor may grow `batches` and move its
        // elements.
        plannedRuns.push_back({.Batch = static_cast<std::uint32_t>(&batch - batches.data()),
                               .Piece = static_cast<std::uint32_t>(batch.Planned.size()),
                               .Run = static_cast<int>(index),
                               .Texture = run.Texture.Get()});
        batch.Planned.push_back({.Item = item, .Run = static_cast<int>(index), .Slot = slot});
    }
    plan.RunEnd = static_cast<std::uint32_t>(plannedRuns.size());
}

void Batcher::Write(Batch& batch, std::span<const Clip> clips) {
    const std::span<const BatchPiece> planned = batch.Planned;
    const std::span<const BatchPiece> written = batch.Written;
    // Finds the equal pieces at both ends, which stay as they are: from A B C D to A X Y D,
    // `first` and `kept` are both 1. The second loop stops short of the first, so no piece is
    // counted twice.
    std::size_t first = 0;
    while (first < planned.size() && first < written.size() && planned[first] == written[first]) {
        ++first;
    }
    std::size_t kept = 0;
    while (first + kept < planned.size() && first + kept < written.size() &&
           planned[planned.size() - 1 - kept] == written[written.size() - 1 - kept]) {
        ++kept;
    }
    const auto startOf = [&](std::size_t piece) { return piece > 0 ? batch.WrittenEnds[piece - 1] : BatchOffsets{}; };

    // With as many pieces as before, each may still fit its old place. The first that does not
    // ends this, and everything from it up to the kept end is replaced together.
    for (; planned.size() == written.size() && first < planned.size() - kept; ++first) {
        if (planned[first] != written[first] && !WriteInPlace(batch, first, planned[first], clips)) {
            break;
        }
    }
    // The counts are compared as well because pieces may only have been dropped: from A B C to A C
    // nothing new is written, but B's range must go.
    if (first + kept < planned.size() || planned.size() != written.size()) {
        const BatchOffsets from = startOf(first);
        const std::size_t oldEnd = written.size() - kept;
        const BatchOffsets to = startOf(oldEnd);
        WriteNew(planned.subspan(first, planned.size() - kept - first), from, clips);
        Replace<BatchVertex>(batch.Vertices, from.Vertex, to.Vertex, newVertices);
        Replace<std::uint32_t>(batch.Indices, from.Index, to.Index, newIndices);
        const BatchOffsets end{from.Vertex + newVertices.size(), from.Index + newIndices.size()};
        // If vertices 10 to 20 become 6 new ones, the range ends at 16, and the indices of the
        // kept pieces behind it must drop by 4 to reach their vertices.
        const auto moved = static_cast<std::uint32_t>(end.Vertex - to.Vertex); // wraps round for fewer vertices
        if (end.Vertex != to.Vertex) {
            for (std::uint32_t& index : std::span(batch.Indices).subspan(end.Index)) {
                index += moved;
            }
        }
        Replace<BatchOffsets>(batch.WrittenEnds, first, oldEnd, newEnds);
        for (BatchOffsets& ends : std::span(batch.WrittenEnds).subspan(first + newEnds.size())) {
            ends.Vertex = ends.Vertex + end.Vertex - to.Vertex;
            ends.Index = ends.Index + end.Index - to.Index;
        }
        // Where the range changed its length, what lies behind it has moved, so the change reaches
        // to the end of the batch.
        batch.Changed.push_back({from, end == to ? end : BatchOffsets{batch.Vertices.size(), batch.Indices.size()}});
    }
    // Written now describes the contents again. The old pieces left in Planned do not matter, as
    // BatchFor or KeepPlan replaces them before they are read.
    std::swap(batch.Written, batch.Planned);
}

bool Batcher::WriteInPlace(Batch& batch, std::size_t index, const BatchPiece& piece, std::span<const Clip> clips) {
    const BatchOffsets from = index > 0 ? batch.WrittenEnds[index - 1] : BatchOffsets{};
    const BatchOffsets to = batch.WrittenEnds[index];
    // Written to the scratch lists first, so the batch is untouched when the sizes differ and
    // false is returned.
    WriteNew(std::span(&piece, 1), from, clips);
    if (newVertices.size() != to.Vertex - from.Vertex || newIndices.size() != to.Index - from.Index) {
        return false;
    }
    std::ranges::copy(newVertices, batch.Vertices.begin() + static_cast<std::ptrdiff_t>(from.Vertex));
    std::ranges::copy(newIndices, batch.Indices.begin() + static_cast<std::ptrdiff_t>(from.Index));
    batch.Changed.push_back({from, to});
    batch.Written[index] = piece;
    return true;
}

// `from` is where the first piece will start in the batch; with it, the new indices and ends
// already count from the batch's start. The pieces must belong to shown graphics, as the result of
// FindClips is not looked at.
void Batcher::WriteNew(std::span<const BatchPiece> pieces, const BatchOffsets& from, std::span<const Clip> clips) {
    newVertices.clear();
    newIndices.clear();
    newEnds.clear();
    const Triangles triangles{newVertices, newIndices, from.Vertex};
    for (const BatchPiece& piece : pieces) {
        Rect bounds;
        const Clip* shaped = nullptr;
        FindClips(piece.Item, clips, bounds, shaped);
        const CanvasMesh::Run& run = piece.Item.Mesh->Runs()[static_cast<std::size_t>(piece.Run)];
        RunWriter writer(triangles, piece.Item, piece.Slot);
        shaped || !cutting.empty() ? writer.Cut(run, cutting, shaped) : writer.Copy(run);
        newEnds.push_back({from.Vertex + newVertices.size(), from.Index + newIndices.size()});
    }
}

Batch& Batcher::BatchFor(const DrawItem& item, const Rect& bounds, Render::Texture* texture, Render::Texture* mask) {
    // Looks from the newest batch backwards. Joining an earlier batch draws the graphic before all
    // later ones, which is allowed only while nothing in the batches passed over overlaps it;
    // otherwise it would end up beneath what it should cover.
    for (std::size_t back = 1; back <= Min(batchCount, MaxLookBack); ++back) {
        Batch& batch = batches[batchCount - back];
        if (Accepts(batch, item, texture, mask)) {
            return batch;
        }
        if (std::ranges::any_of(batch.Covered, [&](const Rect& covered) { return covered.Overlaps(bounds); })) {
            break;
        }
    }

    if (batchCount == batches.size()) {
        batches.emplace_back();
    }
    // Takes up a batch of an earlier build where there is one. Only its plan is reset: the written
    // pieces, vertices and indices stay for Write to compare with and reuse.
    Batch& batch = batches[batchCount++];
    batch.Material = item.Material;
    batch.Textures = {};
    batch.TextureCount = 0;
    batch.Mask = nullptr;
    batch.HasCanvasShader = item.HasCanvasShader;
    batch.Covered.clear();
    batch.Planned.clear();
    return batch;
}

} // namespace Orvane::Canvas
