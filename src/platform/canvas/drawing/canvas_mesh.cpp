/*
 * Collects one graphic's vertices and indices in flat arrays, split into runs by texture. The
 * texture is set first, then vertices, then triangles over them; a run stores only where it
 * starts, so the next run's start, or the end of the arrays, closes it.
 */
#include "platform/canvas/drawing/canvas_mesh.h"

#include "platform/base/exception.h"

namespace Orvane::Canvas {

void CanvasMesh::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

void CanvasMesh::SetTexture(const Ref<Render::Texture>& texture) {
    // A last run without vertices is dropped, so setting A, then B, then A with nothing added
    // after B continues the first run of A.
    if (!runs.empty() && runs.back().FirstVertex == VertexCount()) {
        runs.pop_back();
    }
    if (runs.empty() || runs.back().Texture != texture) {
        runs.push_back({texture, VertexCount(), static_cast<int>(indices.size())});
    }
}

int CanvasMesh::AddVertex(const Vertex& vertex) {
    if (runs.empty()) {
        // Without a texture set, the first vertex opens a run with a null texture.
        runs.emplace_back();
    }
    vertices.push_back(vertex);
    return VertexCount() - 1;
}

void CanvasMesh::AddTriangle(int first, int second, int third) {
    for (const int index : {first, second, third}) {
        // With 8 vertices and a last run from vertex 4, only 4 to 7 pass. All three are checked
        // before any is stored.
        if (runs.empty() || index < runs.back().FirstVertex || index >= VertexCount()) {
            throw ArgumentOutOfRangeException("A triangle uses vertex {0} of {1}", index, VertexCount());
        }
    }
    indices.insert(indices.end(), {first, second, third});
}

void CanvasMesh::AddQuad(const std::array<Vertex, 4>& corners) {
    const int first = VertexCount();
    for (const Vertex& corner : corners) {
        AddVertex(corner);
    }
    // The corners were just added to the last run, so no check is needed; from vertex 4 this gives
    // 4, 5, 6 and 6, 7, 4.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

std::span<Vertex> CanvasMesh::AddQuad(const Rect& area, const Color& color, const Rect& uv) {
    const auto corner = [&](float x, float y) { return Vertex{area.PointAt({x, y}), color, uv.PointAt({x, y})}; };
    AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    return Vertices().last(4);
}

std::span<const Vertex> CanvasMesh::VerticesOf(const Run& run) const {
    // The address of the run finds its neighbour, so it must be an element of this mesh's own
    // runs, not a copy.
    const auto end = &run == &runs.back() ? vertices.end() : vertices.begin() + (&run + 1)->FirstVertex;
    return {vertices.begin() + run.FirstVertex, end};
}

std::span<const int> CanvasMesh::IndicesOf(const Run& run) const {
    const auto end = &run == &runs.back() ? indices.end() : indices.begin() + (&run + 1)->FirstIndex;
    return {indices.begin() + run.FirstIndex, end};
}

} // namespace Orvane::Canvas
