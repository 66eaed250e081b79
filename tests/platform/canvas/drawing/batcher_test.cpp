#include <deque>

#include <gtest/gtest.h>

#include "platform/canvas/drawing/batcher.h"
#include "platform/canvas/drawing/canvas_shader.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace Orvane::Canvas {
namespace {

class BatcherTest : public testing::Test {
protected:
    DrawItem& Add(const Rect& area, const Ref<Render::Material>& material, const Fill& fill = {}) {
        CanvasMesh& mesh = meshes.emplace_back();
        mesh.SetTexture(MakeRef<Render::Texture>(Render::Bitmap(1, 1)));
        AddPatches(mesh, Patches({area}), area, fill, {});
        return items.emplace_back(DrawItem{.Mesh = &mesh, .MeshBounds = area, .Material = material.Get()});
    }

    std::span<const Batch> Build() {
        batcher.Build(items, clips);
        return batcher.Batches();
    }

    float DrawnArea() {
        float area = 0;
        for (const Batch& batch : Build()) {
            for (std::size_t at = 0; at < batch.Indices.size(); at += 3) {
                const auto corner = [&](std::size_t step) { return batch.Vertices[batch.Indices[at + step]].Position; };
                area += Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
            }
        }
        return area;
    }

    Ref<Render::Material> plain = CanvasShader::DefaultMaterial();
    Ref<Render::Material> special = CanvasShader::EffectMaterial();
    std::deque<CanvasMesh> meshes;
    std::vector<DrawItem> items;
    std::vector<Clip> clips;
    Batcher batcher;
};

TEST_F(BatcherTest, SharesABatchAmongEightTextures) {
    for (int count = 0; count < 17; ++count) {
        Add({0, 0, 10, 10}, plain);
    }
    EXPECT_EQ(Build().size(), 3u);
}

TEST_F(BatcherTest, ReordersOnlyWhatDoesNotOverlap) {
    for (const float x : {0.0f, 20.0f, 40.0f}) {
        Add({x, 0, 10, 10}, plain);
        Add({x, 0, 10, 10}, special);
    }
    EXPECT_EQ(Build().size(), 2u);

    Add({45, 5, 10, 10}, plain);
    ASSERT_EQ(Build().size(), 3u);
    EXPECT_EQ(Build().back().Material, plain.Get());
}

TEST_F(BatcherTest, CutsTrianglesToNestedAndTurnedClips) {
    clips.push_back({.Shape = Patches({{0, 0, 100, 100}})});
    clips.push_back({.Place = {{1, 1}, {-1, 1}, {0, 50}}, .Shape = Patches({{-10, -10, 20, 20}}), .Outer = 0});
    Add({-100, -100, 400, 400}, plain).Clip = 1;
    Add({200, 200, 10, 10}, special).Clip = 0;

    EXPECT_NEAR(DrawnArea(), 400, 0.1);
    ASSERT_EQ(Build().size(), 1u);
    for (const BatchVertex& vertex : Build()[0].Vertices) {
        EXPECT_NEAR(vertex.UvAndEdge.x, (vertex.Position.x + 100) / 400, 1e-4);
    }
}

TEST_F(BatcherTest, FillsCoverTheirShare) {
    const std::pair<Fill, float> cases[] = {
        {{FillMode::Leftward, 0.3f}, 30},        {{FillMode::Upward, 2}, 100},
        {{FillMode::Clockwise, 0}, 0},           {{FillMode::Clockwise, 0.875f}, 87.5f},
        {{FillMode::Clockwise, 1, 90, 180}, 50}, {{FillMode::CounterClockwise, 0.25f}, 25},
    };
    for (const auto& [fill, area] : cases) {
        items.clear();
        Add({0, 0, 10, 10}, plain, fill);
        EXPECT_NEAR(DrawnArea(), area, 0.01) << fill.Amount;
    }
}

} // namespace
} // namespace Orvane::Canvas
