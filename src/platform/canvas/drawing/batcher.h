#pragma once

#include <array>
#include <cstdint>
#include <span>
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
};

// Turns the graphics of a canvas into few draw calls. Masks are applied to the triangles, a batch holds several
// textures, and a graphic joins an earlier batch when nothing that is drawn in between overlaps it.
class Batcher {
public:
    // Reuses the memory of the batches before.
    void Build(std::span<const DrawItem> items, std::span<const Clip> clips);

    std::span<const Batch> Batches() const { return std::span(batches).first(batchCount); }

private:
    void Add(const DrawItem& item, std::span<const Clip> clips);
    Batch& BatchFor(const DrawItem& item, const Rect& bounds, Render::Texture* texture, Render::Texture* mask);

    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    std::vector<const Clip*> cutting;
};

} // namespace Orvane::Canvas
