/*
 * Checks the procedural meshes of area effects by their counts and by a few chosen vertices. Each
 * generator is run through one helper, which builds the mesh and validates it before a test looks
 * at it. The number of jobs, vertices and indices follows from the resolution and from optional
 * parts such as a rim or the sides of a sector, so the expected values are written as sums of
 * those parts.
 */
#include <gmock/gmock.h>

#include "battle/render/vfx/meshes/mesh_generators.h"
#include "platform/render/mesh_data.h"

namespace Orvane::Battle {
namespace {

Render::MeshData Generate(IMeshGenerator& generator) {
    Render::MeshData data;
    MultiStream streams;
    GenerateMesh(data, generator, streams);
    data.Validate();
    return data;
}

TEST(RadialAreaMesh, HasARimOnlyWithASmoothBorder) {
    RadialAreaMesh area;
    area.commonMeshParameters = {
        .MinDistance = 1, .MaxDistance = 3, .AngleWidth = 90, .ResolutionX = 4, .ResolutionY = 2};
    EXPECT_EQ(area.JobLength(), 2);
    // Each of the 2 rows has its own inner and outer line of 4 + 1 vertices, 20 in all; rows share
    // none.
    EXPECT_EQ(Generate(area).VertexCount(), (2 * 4 + 2) * 2);

    area.SmoothBorderSize = 0.2f;
    const Render::MeshData rimmed = Generate(area);
    EXPECT_EQ(area.JobLength(), 3);
    // The rim adds 2 * 5 vertices along the arcs and 2 * 3 along the sides, so 36 in all, and
    // takes one more job than the rows.
    EXPECT_EQ(rimmed.VertexCount(), (2 * 4 + 2) * 2 + 2 * 5 + 2 * 3);
    EXPECT_EQ(rimmed.IndexCount(), 6 * 4 * 2 + 12 * (4 + 2));
    // The rim is transparent on its outside.
    EXPECT_FLOAT_EQ(rimmed.Get(Render::VertexAttribute::Color, area.BodyVertexCount()).w, 0);
}

TEST(RadialAreaMesh, SpansTheSectorAroundForwardAndFadesByRowAndColumn) {
    RadialAreaMesh area;
    area.commonMeshParameters = {
        .MinDistance = 0, .MaxDistance = 2, .AngleWidth = 90, .ResolutionX = 2, .ResolutionY = 1};
    // Three values for the start, middle and end of each direction. Vertex 2 lies in the middle
    // column, so its alpha is 0.8 * 1; vertex 0 lies in the first, where the -1 was raised to 0,
    // so its alpha is 0.
    area.VerticalAlpha = {0, 0.5f, 0.8f};
    area.HorisontalAlpha = {-1, 1, 0.5f};
    area.Validate();
    EXPECT_EQ(area.HorisontalAlpha.x, 0);
    const Render::MeshData data = Generate(area);
    // Column 1 of 2 lies on +z at the outer radius; one row takes its factor from lerp3 at 1.
    EXPECT_NEAR(glm::distance(data.Position(2), Vector3{0, 0, 2}), 0, 1e-5f);
    EXPECT_NEAR(data.Get(Render::VertexAttribute::Color, 2).w, 0.8f, 1e-5f);
    // Column 0 lies on the +x side.
    EXPECT_NEAR(data.Position(0).x, 2 * std::sin(glm::radians(135.0f)), 1e-4f);
    EXPECT_FLOAT_EQ(data.Get(Render::VertexAttribute::Color, 0).w, 0);
}

TEST(RadialBorderMesh, AFullRingHasOnlyItsArc) {
    RadialBorderMesh border;
    border.commonMeshParameters = {
        .MinDistance = 0.5f, .MaxDistance = 4, .AngleWidth = 360, .ResolutionX = 16, .ResolutionY = 2};
    const Render::MeshData ring = Generate(border);
    EXPECT_EQ(border.JobLength(), 1);
    EXPECT_EQ(ring.VertexCount(), 3 * 16 + 3);
    EXPECT_EQ(ring.IndexCount(), 12 * 16);
    // Vertex 48 begins the 17th column, which lies on the first but has its own texture coordinate
    // of 1, so that the texture closes without running backwards.
    EXPECT_FLOAT_EQ(ring.Get(Render::VertexAttribute::Uv0, 3 * 16).x, 1);

    border.commonMeshParameters.AngleWidth = 60;
    const Render::MeshData sector = Generate(border);
    EXPECT_EQ(border.JobLength(), 3);
    // Each of the two sides adds 3 vertices for each of its 2 + 1 steps, 18 together, and takes a
    // job of its own.
    EXPECT_EQ(sector.VertexCount(), 3 * 16 + 3 + 6 * 2 + 6);
    EXPECT_EQ(sector.IndexCount(), 12 * 16 + 24 * 2);
}

TEST(SquareGrid, WritesSeparateQuads) {
    SquareGrid grid;
    grid.Resolution = 0;
    EXPECT_EQ(Generate(grid).VertexCount(), 0);
    grid.Resolution = 1;
    const Render::MeshData quad = Generate(grid);
    // One cell is one unit wide and centred on the origin, so its last corner lies at 0.5, 0.5.
    EXPECT_EQ(quad.VertexCount(), 4);
    EXPECT_EQ(quad.Position(3), (Vector3{0.5f, 0, 0.5f}));
}

TEST(RadialMeshDeformer, BendsARectOntoTheSectorInBatchesOf64) {
    Render::MeshData source;
    SingleStream layout;
    layout.Setup(source, {}, 128, 3);
    for (int vertex = 0; vertex < 128; ++vertex) {
        layout.SetVertex(vertex, {.position = {1, 0, 1}, .color = {1, 1, 1, 1}});
    }
    RadialMeshDeformer deformer;
    deformer.commonMeshParameters = {.MinDistance = 1, .MaxDistance = 3, .AngleWidth = 90};
    deformer.sourceMesh = &source;
    // The count is 128 / 64 + 1, so a whole number of batches still gets one more, which has no
    // vertices left to bend.
    EXPECT_EQ(deformer.JobLength(), 3);
    const Render::MeshData bent = Generate(deformer);
    // x = 1 is the edge of the opening, 45 degrees to the right; z = 1 the outer radius.
    EXPECT_NEAR(glm::distance(bent.Position(127), Vector3{3 * std::sqrt(0.5f), 0, 3 * std::sqrt(0.5f)}), 0, 1e-4f);
}

} // namespace
} // namespace Orvane::Battle
