#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/math/color.h"
#include "platform/base/math/rect.h"
#include "platform/base/object.h"

namespace Orvane::Render {
class Texture;
}

namespace Orvane::Canvas {

struct Vertex {
    Vector2 Position{};
    Orvane::Color Color = Colors::White;
    Vector2 Uv{};
    // Only for glyphs: the value of the distance field at the edge, and how much to blur that edge.
    Vector2 Edge{};
    // For a graphic's own shader, which reads them as channel1, channel2 and channel3.
    std::array<Vector4, 3> Channels{};
};

// The whole of a texture.
inline constexpr Rect FullUv{0, 0, 1, 1};

// The triangles of one graphic, in its local space. Clearing and refilling keeps the memory.
class CanvasMesh {
public:
    // Consecutive triangles with one texture, and the vertices that they use.
    struct Run {
        Ref<Render::Texture> Texture; // none is plain white
        int FirstVertex = 0;
        int FirstIndex = 0;
    };

    void Clear();
    bool IsEmpty() const { return indices.empty(); }

    // Holds for what is added from now on. A triangle uses only vertices that were added under its own texture.
    void SetTexture(const Ref<Render::Texture>& texture);

    // Returns its index.
    int AddVertex(const Vertex& vertex);
    // Either winding. Throws for an index that is no vertex.
    void AddTriangle(int first, int second, int third);
    // The corners go round the quad.
    void AddQuad(const std::array<Vertex, 4>& corners);
    // Returns the new vertices, from the lower left corner clockwise.
    std::span<Vertex> AddQuad(const Rect& area, const Color& color, const Rect& uv = FullUv);

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    std::span<Vertex> Vertices() { return vertices; }
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const int> Indices() const { return indices; }

    std::span<const Run> Runs() const { return runs; }
    std::span<const Vertex> VerticesOf(const Run& run) const;
    std::span<const int> IndicesOf(const Run& run) const;

private:
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Run> runs;
};

} // namespace Orvane::Canvas
