/*
 * Gathers the clips and graphics of a canvas, has the batcher turn them into batches, and packs
 * all batches one after another into a single mesh. Each batch becomes one draw command over its
 * part of the indices, with its own property block for textures. Upload and SubmitAgain walk the
 * batches in the same order, which keeps index ranges and property blocks matched to them.
 */
#include "platform/canvas/drawing/painter.h"

#include <algorithm>

#include "platform/canvas/drawing/canvas_shader.h"
#include "platform/render/texture.h"

namespace Orvane::Canvas {
namespace {

using Render::VertexAttribute;

// Follows the members of BatchVertex in order and size, because Upload writes whole BatchVertex
// values into this layout. The normal carries Lookup, Uv0 carries UvAndEdge, and Uv1 to Uv3 carry
// the channels.
const Render::VertexLayout& BatchLayout() {
    static const Render::VertexLayout layout{{VertexAttribute::Position, 3},
                                             {VertexAttribute::Normal, 3},
                                             {VertexAttribute::Color, 4, Render::VertexFormat::NormalizedByte},
                                             {VertexAttribute::Uv0, 4},
                                             {VertexAttribute::Uv1, 4},
                                             {VertexAttribute::Uv2, 4},
                                             {VertexAttribute::Uv3, 4}};
    return layout;
}

void BindTextures(const Batch& batch, Render::PropertyBlock& properties) {
    // The block is reused from earlier builds, so a mask or slot that this batch lacks must not
    // linger.
    properties.Clear();
    for (int slot = 0; slot < batch.TextureCount; ++slot) {
        properties.SetTexture(CanvasShader::TextureSlot(slot), batch.Textures[static_cast<std::size_t>(slot)]);
    }
    if (batch.Mask) {
        properties.SetTexture(CanvasShader::MaskSlot(), batch.Mask);
    }
}

} // namespace

void Painter::Begin() {
    items.clear();
    clips.clear();
}

int Painter::Add(const Clip& clip) {
    clips.push_back(clip);
    // The index is what a graphic's Clip or another clip's Outer refers to; it holds until Begin
    // empties the list.
    return static_cast<int>(clips.size()) - 1;
}

void Painter::Submit(Render::DrawList& list, const Matrix4& toWorld, bool isDepthTested) {
    // For unchanged input, the mesh and the property blocks still match the batches, so they are
    // only submitted.
    if (batcher.Build(items, clips)) {
        Upload();
    }
    SubmitAgain(list, toWorld, isDepthTested);
}

// Draws the last build again without looking at the items or clips. Batches of 6 and 12 indices
// get the ranges {0, 6} and {6, 12}.
void Painter::SubmitAgain(Render::DrawList& list, const Matrix4& toWorld, bool isDepthTested) {
    int firstIndex = 0;
    auto properties = textures.begin();
    for (const Batch& batch : batcher.Batches()) {
        const int indexCount = static_cast<int>(batch.Indices.size());
        list.Add({.Mesh = &mesh,
                  .Range = {firstIndex, indexCount},
                  .Material = batch.Material,
                  .ToWorld = toWorld,
                  .Properties = &*properties++,
                  .BaseMap = batch.HasCanvasShader ? nullptr : batch.Textures[0],
                  .DepthTest = isDepthTested});
        firstIndex += indexCount;
    }
}

// Copies the batches into the mesh: only what the last build wrote anew while every batch keeps its size.
void Painter::Upload() {
    const auto hasSize = [](const Batch& batch, const BatchOffsets& size) {
        return batch.Vertices.size() == size.Vertex && batch.Indices.size() == size.Index;
    };
    // Compares batch by batch, not by totals: if batches of 4 and 8 vertices swap places, the sum
    // stays but their offsets move. A different number of batches also counts as reshaped.
    const bool isReshaped = !std::ranges::equal(batcher.Batches(), uploadedSizes, hasSize);
    Render::MeshData& data = mesh.Edit();
    if (isReshaped) {
        uploadedSizes.clear();
        BatchOffsets total;
        for (const Batch& batch : batcher.Batches()) {
            uploadedSizes.push_back({batch.Vertices.size(), batch.Indices.size()});
            total.Vertex += batch.Vertices.size();
            total.Index += batch.Indices.size();
        }
        data.DeclareVertices(BatchLayout(), static_cast<int>(total.Vertex));
        data.DeclareIndices(Render::IndexFormat::UInt32, static_cast<int>(total.Index));
    }
    // Only grows, so there is a block for every batch and spare ones are kept for later builds.
    textures.resize(Max(textures.size(), batcher.Batches().size()));

    const auto vertices = data.Vertices<BatchVertex>();
    const auto indices = data.Indices<std::uint32_t>();
    BatchOffsets start;
    auto properties = textures.begin();
    for (const Batch& batch : batcher.Batches()) {
        // Indices count from 0 within their batch. After a first batch of 4 vertices, index 2 of
        // the second becomes 6 in the mesh.
        const auto shift = static_cast<std::uint32_t>(start.Vertex);
        const auto copy = [&](const BatchRange& range) {
            const BatchOffsets& from = range.From;
            std::ranges::copy(std::span(batch.Vertices).subspan(from.Vertex, range.To.Vertex - from.Vertex),
                              vertices.begin() + static_cast<std::ptrdiff_t>(start.Vertex + from.Vertex));
            std::ranges::transform(std::span(batch.Indices).subspan(from.Index, range.To.Index - from.Index),
                                   indices.begin() + static_cast<std::ptrdiff_t>(start.Index + from.Index),
                                   [&](std::uint32_t index) { return index + shift; });
        };
        if (isReshaped) {
            // New offsets make the mesh's former contents useless, so the whole batch is copied,
            // whatever Changed holds.
            copy({{}, {batch.Vertices.size(), batch.Indices.size()}});
        } else {
            std::ranges::for_each(batch.Changed, copy);
        }
        start.Vertex += batch.Vertices.size();
        start.Index += batch.Indices.size();
        // Done even for a batch with nothing in Changed, since its vertices hold slot numbers and
        // not the textures themselves.
        BindTextures(batch, *properties++);
    }
    // Blocks beyond the last batch let go of the textures of batches that no longer exist.
    std::for_each(properties, textures.end(), [](Render::PropertyBlock& unused) { unused.Clear(); });
}

} // namespace Orvane::Canvas
