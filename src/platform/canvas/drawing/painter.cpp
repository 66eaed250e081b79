#include "platform/canvas/drawing/painter.h"

#include <algorithm>

#include "platform/canvas/drawing/canvas_shader.h"
#include "platform/render/texture.h"

namespace Orvane::Canvas {
namespace {

using Render::VertexAttribute;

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
    return static_cast<int>(clips.size()) - 1;
}

void Painter::Submit(Render::DrawList& list, const Matrix4& toWorld, bool isDepthTested) {
    if (items != paintedItems || clips != paintedClips) {
        paintedItems = items;
        paintedClips = clips;
        batcher.Build(items, clips);
        Upload();
    }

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

void Painter::Upload() {
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const Batch& batch : batcher.Batches()) {
        vertexCount += batch.Vertices.size();
        indexCount += batch.Indices.size();
    }
    Render::MeshData& data = mesh.Edit();
    data.DeclareVertices(BatchLayout(), static_cast<int>(vertexCount));
    data.DeclareIndices(Render::IndexFormat::UInt32, static_cast<int>(indexCount));
    textures.resize(Max(textures.size(), batcher.Batches().size()));

    const auto vertices = data.Vertices<BatchVertex>();
    auto nextVertex = vertices.begin();
    auto nextIndex = data.Indices<std::uint32_t>().begin();
    auto properties = textures.begin();
    for (const Batch& batch : batcher.Batches()) {
        const auto shift = static_cast<std::uint32_t>(nextVertex - vertices.begin());
        nextVertex = std::ranges::copy(batch.Vertices, nextVertex).out;
        nextIndex = std::ranges::transform(batch.Indices, nextIndex, [&](auto index) { return index + shift; }).out;
        BindTextures(batch, *properties++);
    }
    std::for_each(properties, textures.end(), [](Render::PropertyBlock& unused) { unused.Clear(); });
}

} // namespace Orvane::Canvas
