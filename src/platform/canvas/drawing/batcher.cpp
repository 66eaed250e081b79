#include "platform/canvas/drawing/batcher.h"

#include <algorithm>

#include "platform/canvas/drawing/convex_polygon.h"

namespace Orvane::Canvas {
namespace {

// How many batches back a graphic looks for one to join.
constexpr std::size_t MaxLookBack = 12;

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

Rect Extent(const Patches& shape) {
    return Rect::FromCorners(shape.All().front().Area.Min(), shape.All().back().Area.Max());
}

int FindSlot(const Batch& batch, const Render::Texture* texture) {
    const auto used = std::span(batch.Textures).first(static_cast<std::size_t>(batch.TextureCount));
    const auto found = std::ranges::find(used, texture);
    return found == used.end() ? 0 : static_cast<int>(found - used.begin()) + 1;
}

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
    if (!item.HasCanvasShader) {
        return batch.Textures[0] == texture;
    }
    const bool hasSlot = !texture || batch.TextureCount < Batch::MaxTextures || FindSlot(batch, texture) > 0;
    return hasSlot && (!mask || !batch.Mask || batch.Mask == mask);
}

Vertex Blend(const std::array<const Vertex*, 3>& corners, const Vector3& weights) {
    const auto mix = [&](auto read) {
        return read(*corners[0]) * weights.x + read(*corners[1]) * weights.y + read(*corners[2]) * weights.z;
    };
    Vertex result = *corners[0];
    result.Position = mix([](const Vertex& vertex) { return vertex.Position; });
    result.Color = mix([](const Vertex& vertex) { return vertex.Color; });
    result.Uv = mix([](const Vertex& vertex) { return vertex.Uv; });
    for (std::size_t channel = 0; channel < result.Channels.size(); ++channel) {
        result.Channels[channel] = mix([&](const Vertex& vertex) { return vertex.Channels[channel]; });
    }
    return result;
}

// Writes one run of one graphic into its batch.
class RunWriter {
public:
    RunWriter(Batch& batch, const DrawItem& item, float slot) : batch(batch), item(item), slot(slot) {}

    void Copy(const CanvasMesh::Run& run) {
        const auto shift = static_cast<int>(batch.Vertices.size()) - run.FirstVertex;
        for (const Vertex& vertex : item.Mesh->VerticesOf(run)) {
            Write(vertex, {});
        }
        for (const int index : item.Mesh->IndicesOf(run)) {
            batch.Indices.push_back(static_cast<std::uint32_t>(index + shift));
        }
    }

    // `shaped` is the one among the clips whose texture counts, if any.
    void Cut(const CanvasMesh::Run& run, std::span<const Clip* const> clips, const Clip* shaped) {
        const auto indices = item.Mesh->IndicesOf(run);
        for (std::size_t at = 0; at < indices.size(); at += 3) {
            for (std::size_t corner = 0; corner < 3; ++corner) {
                triangle[corner] = &item.Mesh->Vertices()[static_cast<std::size_t>(indices[at + corner])];
            }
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

    Corners CornersIn(const Clip& clip) const {
        const Placement toClip = clip.Place.Inverse();
        const auto corner = [&](std::size_t at) { return toClip(item.Place(triangle[at]->Position)); };
        return {corner(0), corner(1), corner(2)};
    }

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
            Part onPatch = part;
            KeepInside(onPatch, corners, patch.Area);
            WritePart(onPatch, corners, &patch);
        }
    }

    void WritePart(const Part& part, const Corners& cornersInMask, const Patch* mask) {
        if (part.IsEmpty()) {
            return;
        }
        const auto first = static_cast<std::uint32_t>(batch.Vertices.size());
        for (int at = 0; at < part.Count(); ++at) {
            Write(Blend(triangle, part[at]), mask ? mask->UvAt(cornersInMask * part[at]) : Vector2());
            if (at >= 2) {
                const std::uint32_t last = first + static_cast<std::uint32_t>(at);
                batch.Indices.insert(batch.Indices.end(), {first, last - 1, last});
            }
        }
    }

    void Write(const Vertex& vertex, const Vector2& maskUv) {
        batch.Vertices.push_back({.Position = {item.Place(vertex.Position), 0},
                                  .Lookup = {maskUv, slot},
                                  .Color = (vertex.Color * item.Tint).ToBytes(),
                                  .UvAndEdge = {vertex.Uv, vertex.Edge},
                                  .Channels = vertex.Channels});
    }

    Batch& batch;
    const DrawItem& item;
    float slot;
    std::array<const Vertex*, 3> triangle{};
};

} // namespace

void Batcher::Build(std::span<const DrawItem> items, std::span<const Clip> clips) {
    batchCount = 0;
    for (const DrawItem& item : items) {
        Add(item, clips);
    }
}

void Batcher::Add(const DrawItem& item, std::span<const Clip> clips) {
    const Rect wholeBounds = item.Place(item.MeshBounds);
    Rect bounds = wholeBounds;
    const Clip* shaped = nullptr;
    cutting.clear();
    for (int at = item.Clip; at >= 0; at = clips[static_cast<std::size_t>(at)].Outer) {
        const Clip& clip = clips[static_cast<std::size_t>(at)];
        if (clip.Shape.All().empty() || clip.Place.IsFlat()) {
            return;
        }
        bounds = bounds.Intersection(clip.Place(Extent(clip.Shape)));
        if (clip.Texture && !shaped && item.HasCanvasShader) {
            shaped = &clip;
        } else if (!Encloses(Extent(clip.Shape), clip.Place.Inverse()(wholeBounds))) {
            cutting.push_back(&clip);
        }
    }
    if (bounds.IsEmpty()) {
        return;
    }

    Render::Texture* mask = shaped ? shaped->Texture : nullptr;
    for (const CanvasMesh::Run& run : item.Mesh->Runs()) {
        if (item.Mesh->IndicesOf(run).empty()) {
            continue;
        }
        Batch& batch = BatchFor(item, bounds, run.Texture.Get(), mask);
        batch.Covered.push_back(bounds);
        batch.Mask = mask ? mask : batch.Mask;
        RunWriter writer(batch, item, static_cast<float>(TakeSlot(batch, run.Texture.Get())) + (mask ? 0.5f : 0));
        shaped || !cutting.empty() ? writer.Cut(run, cutting, shaped) : writer.Copy(run);
    }
}

Batch& Batcher::BatchFor(const DrawItem& item, const Rect& bounds, Render::Texture* texture, Render::Texture* mask) {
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
    Batch& batch = batches[batchCount++];
    batch.Material = item.Material;
    batch.Textures = {};
    batch.TextureCount = 0;
    batch.Mask = nullptr;
    batch.HasCanvasShader = item.HasCanvasShader;
    batch.Vertices.clear();
    batch.Indices.clear();
    batch.Covered.clear();
    return batch;
}

} // namespace Orvane::Canvas
