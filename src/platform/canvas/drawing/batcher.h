#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/canvas/drawing/canvas_mesh.h"
#include "platform/canvas/drawing/patches.h"
#include "platform/canvas/drawing/placement.h"

namespace Orvane::Render {
class Material;
}

namespace Orvane::Canvas {

// What a mask lets through.
struct Clip {
    Placement Place;
    Patches Shape;
    Render::Texture* Texture = nullptr; // its alpha thins what is drawn; none for a plain rectangle
    int Outer = -1;                     // the clip that this one lies in

    bool operator==(const Clip&) const = default;
};

// One graphic as it lies on its canvas.
struct DrawItem {
    const CanvasMesh* Mesh = nullptr;
    std::uint64_t Revision = 0; // no other content of any mesh had this number
    Rect MeshBounds;
    Render::Material* Material = nullptr;
    // A material that was not written for the canvas takes one texture at a time, and no mask.
    bool HasCanvasShader = true;
    Placement Place;
    Color Tint = Colors::White;
    int Clip = -1;

    bool operator==(const DrawItem&) const = default;
};

// A vertex as the graphics card gets it.
struct BatchVertex {
    Vector3 Position;
    Vector3 Lookup; // the mask's uv, and the slot of the texture from 1; a half is added under a mask
    std::array<std::uint8_t, 4> Color;
    Vector4 UvAndEdge;
    std::array<Vector4, 3> Channels;
};

// One run of triangles of one graphic in a batch, with the slot that its texture took there. The same pieces over the
// same clips make the same vertices.
struct BatchPiece {
    DrawItem Item;
    int Run = 0;
    float Slot = 0;

    bool operator==(const BatchPiece&) const = default;
};

// A place in the vertices and the indices of a batch.
struct BatchOffsets {
    std::size_t Vertex = 0;
    std::size_t Index = 0;

    bool operator==(const BatchOffsets&) const = default;
};

// The vertices and the indices of a batch from one place to another.
struct BatchRange {
    BatchOffsets From;
    BatchOffsets To;
};

// What one draw call draws.
struct Batch {
    static constexpr int MaxTextures = 8;

    Render::Material* Material = nullptr;
    std::array<Render::Texture*, MaxTextures> Textures{};
    int TextureCount = 0;
    Render::Texture* Mask = nullptr;
    bool HasCanvasShader = true;
    std::vector<BatchVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Rect> Covered;
    // What the vertices were made of, where the vertices and indices of each of those pieces end, and what they are
    // to be made of now.
    std::vector<BatchPiece> Written;
    std::vector<BatchOffsets> WrittenEnds;
    std::vector<BatchPiece> Planned;
    // What the last build wrote anew: where the number of vertices and indices stayed, the batch is as before outside
    // these ranges.
    std::vector<BatchRange> Changed;
};

// Turns the graphics of a canvas into few draw calls. Masks are applied to the triangles, a batch holds several
// textures, and a graphic joins an earlier batch when nothing that is drawn in between overlaps it.
class Batcher {
public:
    // Reuses the memory of the batches before, and the vertices of each batch that is made of the same pieces as
    // before over the same clips: where one graphic of many changes, only its batch is written anew. Where the
    // graphics that changed would take the same batches and slots as before, the plan stands and only their pieces
    // are replaced. False, with nothing done, for the same graphics and clips as the last build.
    bool Build(std::span<const DrawItem> items, std::span<const Clip> clips);

    std::span<const Batch> Batches() const { return std::span(batches).first(batchCount); }

private:
    // Where a run of a graphic was planned, with its texture as it was then: a mesh is refilled in place.
    struct PlannedRun {
        std::uint32_t Batch = 0;
        std::uint32_t Piece = 0;
        int Run = 0;
        const Render::Texture* Texture = nullptr;
    };
    // What the plan of a graphic hung on, and its runs in `plannedRuns`.
    struct ItemPlan {
        bool IsShown = false;
        Rect Bounds;
        const Render::Texture* Mask = nullptr;
        std::uint32_t FirstRun = 0;
        std::uint32_t RunEnd = 0;
    };

    void Plan(const DrawItem& item, std::span<const Clip> clips);
    // Lists the graphics that differ from those built, as many, in `changedItems`; false if the plan would not stay as
    // it is. A plan hangs on each graphic's material, mask, runs' textures and whether its bounds overlap another's.
    bool FindChanges(std::span<const DrawItem> items, std::span<const Clip> clips);
    // Replaces the pieces of the graphics that changed.
    void KeepPlan(std::span<const DrawItem> items, std::span<const Clip> clips);
    bool IsPlannedAsBefore(std::uint32_t item, const DrawItem& now, const ItemPlan& plan) const;
    bool OverlapsAsBefore(std::uint32_t item, const Rect& now) const;
    ItemPlan PlanOf(const DrawItem& item, std::span<const Clip> clips);
    Batch& BatchFor(const DrawItem& item, const Rect& bounds, Render::Texture* texture, Render::Texture* mask);
    // False when the clips hide the whole item. Otherwise narrows `bounds` to them, and finds the clip whose texture
    // shapes the item, if any, and those that cut its triangles, in `cutting`.
    bool FindClips(const DrawItem& item, std::span<const Clip> clips, Rect& bounds, const Clip*& shaped);
    // Writes the pieces that differ from those written before: each in its place while it keeps its number of
    // vertices and indices, otherwise all between those that are the same at either end.
    void Write(Batch& batch, std::span<const Clip> clips);
    // Writes a piece of the batch over the one written before, if it has as many vertices and indices; false, with the
    // batch as it was, if not.
    bool WriteInPlace(Batch& batch, std::size_t index, const BatchPiece& piece, std::span<const Clip> clips);
    // Writes the pieces into the new vertices and indices, the first of them at `from` in their batch.
    void WriteNew(std::span<const BatchPiece> pieces, const BatchOffsets& from, std::span<const Clip> clips);

    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    std::vector<const Clip*> cutting;
    std::vector<Clip> builtClips;
    std::vector<DrawItem> builtItems;
    std::vector<ItemPlan> itemPlans;
    std::vector<PlannedRun> plannedRuns;
    // A kept plan's scratch: the graphics that changed, with their plans now, and the batches that they touch.
    std::vector<std::pair<std::uint32_t, ItemPlan>> changedItems;
    std::vector<std::uint8_t> isBatchTouched;
    std::vector<BatchVertex> newVertices;
    std::vector<std::uint32_t> newIndices;
    std::vector<BatchOffsets> newEnds;
};

} // namespace Orvane::Canvas
