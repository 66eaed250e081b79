/*
 * Builds small sets of graphics and clips, runs a batcher over them and checks the batches it
 * gives. The first tests pin down fixed outcomes: how many batches come out, in which order, and
 * how much area is left after clips and fills. The later ones change the same graphics step by
 * step and, after each step, compare the batcher that has seen every change with one made for that
 * step alone. Both read the same items and clips, so a difference can come only from what the
 * older batcher kept. The random tests draw their changes from a generator with a fixed seed.
 */
#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/canvas/drawing/batcher.h"
#include "platform/canvas/drawing/canvas_shader.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace Orvane::Canvas {
namespace {

// Graphics, clips and the long-lived batcher that one test works on. A test changes the items or
// clips directly and then builds; the batcher learns of a change only through the next build.
class BatcherTest : public testing::Test {
protected:
    // Gives each graphic a mesh and a texture of its own, so that graphics added this way never
    // share a texture. The returned reference points into a vector and holds only until the next
    // Add; the tests use it at once, to set the clip.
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

    // Adds up half the length of the cross product of two edges of each triangle, so winding does
    // not matter and triangles that overlap count twice. A 10 by 10 square made of two triangles
    // gives 50 + 50 = 100.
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

    // What the batcher that built every change gives, a new one gives too.
    void ExpectAsNew(std::string_view after) {
        // Made anew in each call, so it has nothing kept from an earlier build.
        Batcher fresh;
        fresh.Build(items, clips);
        // This is also what moves the long-lived batcher on by one build: changes made between two
        // calls reach it together, as one step.
        const auto built = Build();
        // The loop reads both sides by the same index, so a differing count has to stop here. The
        // assertion leaves only this function, which is why the random tests also ask HasFailure.
        ASSERT_EQ(built.size(), fresh.Batches().size()) << after;
        for (std::size_t index = 0; index < built.size(); ++index) {
            const Batch& batch = built[index];
            const Batch& expected = fresh.Batches()[index];
            EXPECT_EQ(batch.Material, expected.Material) << after;
            EXPECT_EQ(batch.Textures, expected.Textures) << after;
            EXPECT_EQ(batch.Mask, expected.Mask) << after;
            EXPECT_EQ(batch.Indices, expected.Indices) << after << ", batch " << index;
            ASSERT_EQ(batch.Vertices.size(), expected.Vertices.size()) << after;
            for (std::size_t at = 0; at < batch.Vertices.size(); ++at) {
                const BatchVertex& vertex = batch.Vertices[at];
                const BatchVertex& other = expected.Vertices[at];
                // One combined check prints no values, so the message names the batch and the
                // vertex.
                EXPECT_TRUE(vertex.Position == other.Position && vertex.Lookup == other.Lookup &&
                            vertex.Color == other.Color && vertex.UvAndEdge == other.UvAndEdge &&
                            vertex.Channels == other.Channels)
                    << after << ", batch " << index << ", vertex " << at;
            }
        }
    }

    // Items hold plain pointers to the materials; these references keep both alive for the whole
    // test.
    Ref<Render::Material> plain = CanvasShader::DefaultMaterial();
    Ref<Render::Material> special = CanvasShader::EffectMaterial();
    // A deque, as adding at its end leaves the addresses of its elements alone, and the items
    // point at them. Meshes stay here even after their item is gone.
    std::deque<CanvasMesh> meshes;
    std::vector<DrawItem> items;
    // An item names its clip by its index here, and -1 names none; Outer of a clip is an index
    // here too.
    std::vector<Clip> clips;
    Batcher batcher;
};

TEST_F(BatcherTest, SharesABatchAmongEightTextures) {
    // Seventeen graphics with one material and seventeen textures fill two batches of eight and
    // leave one graphic over: 8 + 8 + 1 gives three.
    for (int count = 0; count < 17; ++count) {
        Add({0, 0, 10, 10}, plain);
    }
    EXPECT_EQ(Build().size(), 3u);
}

TEST_F(BatcherTest, ReordersOnlyWhatDoesNotOverlap) {
    // Each plain square lies under a special one at the same place, while the pairs are 10 units
    // apart. All three plain squares can therefore go first and the three special ones after them,
    // which makes two batches instead of six.
    for (const float x : {0.0f, 20.0f, 40.0f}) {
        Add({x, 0, 10, 10}, plain);
        Add({x, 0, 10, 10}, special);
    }
    EXPECT_EQ(Build().size(), 2u);

    // Covers x from 45 to 55 and y from 5 to 15, and so overlaps the special square at 40 to 50.
    // Drawn with the earlier plain ones it would end up beneath that square, so it needs a third
    // batch at the end.
    Add({45, 5, 10, 10}, plain);
    ASSERT_EQ(Build().size(), 3u);
    EXPECT_EQ(Build().back().Material, plain.Get());
}

TEST_F(BatcherTest, CutsTrianglesToNestedAndTurnedClips) {
    clips.push_back({.Shape = Patches({{0, 0, 100, 100}})});
    // The axes (1, 1) and (-1, 1) turn the 20 by 20 square by 45 degrees and double its area to
    // 800. It becomes a diamond around (0, 50) that reaches 20 units each way, and the outer clip,
    // which starts at x = 0, takes away its left half. That leaves 400.
    clips.push_back({.Place = {{1, 1}, {-1, 1}, {0, 50}}, .Shape = Patches({{-10, -10, 20, 20}}), .Outer = 0});
    Add({-100, -100, 400, 400}, plain).Clip = 1;
    // Lies wholly outside the clip that ends at 100, so it must leave neither triangles nor a
    // batch: the one batch expected below is that of the first graphic.
    Add({200, 200, 10, 10}, special).Clip = 0;

    EXPECT_NEAR(DrawnArea(), 400, 0.1);
    ASSERT_EQ(Build().size(), 1u);
    for (const BatchVertex& vertex : Build()[0].Vertices) {
        // Corners made by cutting need a texture coordinate that fits their new place. The graphic
        // runs from x = -100 over 400 units, so the diamond's right tip at x = 20 has to read 120
        // / 400 = 0.3.
        EXPECT_NEAR(vertex.UvAndEdge.x, (vertex.Position.x + 100) / 400, 1e-4);
    }
}

TEST_F(BatcherTest, FillsCoverTheirShare) {
    // Each graphic covers 100 units, so the expected area is the share in percent. An amount of 2
    // counts as 1. The turning fills go by eighths of a turn, where the share of the angle is also
    // the share of the square: 0.875 leaves out a triangle with legs of 5 and 5, which is 12.5. At
    // angles between those the two shares differ.
    const std::pair<Fill, float> cases[] = {
        {{FillMode::Leftward, 0.3f}, 30},        {{FillMode::Upward, 2}, 100},
        {{FillMode::Clockwise, 0}, 0},           {{FillMode::Clockwise, 0.875f}, 87.5f},
        {{FillMode::Clockwise, 1, 90, 180}, 50}, {{FillMode::CounterClockwise, 0.25f}, 25},
    };
    for (const auto& [fill, area] : cases) {
        // Only the items go; the meshes of earlier cases stay in the deque, and the same batcher
        // serves all cases.
        items.clear();
        Add({0, 0, 10, 10}, plain, fill);
        EXPECT_NEAR(DrawnArea(), area, 0.01) << fill.Amount;
    }
}

// A batcher keeps the vertices of the pieces of a batch that did not change; what it gives must not differ from what a
// new one makes of the same graphics and clips.
TEST_F(BatcherTest, GivesAfterEachChangeWhatANewBatcherGives) {
    clips.push_back({.Shape = Patches({{0, 0, 100, 100}})});
    for (const float x : {0.0f, 20.0f, 40.0f, 60.0f, 80.0f, 100.0f}) {
        // The graphics at 0, 20 and 40 take the clip and the other three none, so clipped and
        // unclipped pieces stand side by side among the plain graphics.
        Add({x, 0, 15, 10}, plain).Clip = x < 50 ? 0 : -1;
    }
    // Overlaps the first plain graphic, as the next one overlaps the third. Both have to be drawn
    // after the plain ones, and since they do not overlap each other they can share a batch.
    Add({5, 5, 10, 10}, special);
    Add({45, 5, 10, 10}, special);
    // Rebuilds the triangles in the same mesh, with a new texture. The item's pointer and bounds
    // stay as they were, so the raised Revision is what sets it apart from before. The index fits
    // both containers only while no item has been erased, so every refill comes before the erase
    // below.
    const auto refill = [&](std::size_t index, float amount) {
        CanvasMesh& mesh = meshes[index];
        mesh.Clear();
        mesh.SetTexture(MakeRef<Render::Texture>(Render::Bitmap(1, 1)));
        AddPatches(mesh, Patches({items[index].MeshBounds}), items[index].MeshBounds, {FillMode::Clockwise, amount},
                   {});
        items[index].Revision += 100;
    };
    ExpectAsNew("the first build");
    // A second build with nothing changed in between. Six plain graphics and two special ones stay
    // within eight textures each, hence two batches.
    ASSERT_EQ(Build().size(), 2u);

    refill(2, 0.4f);
    ExpectAsNew("one graphic with more vertices");
    refill(4, 0.7f);
    ExpectAsNew("a later one with more");
    // An equal number of vertices in new places: the count alone cannot show that the piece
    // changed.
    refill(2, 0.45f);
    ExpectAsNew("the first again with as many");
    refill(2, 0.1f);
    ExpectAsNew("the first with fewer");

    // The mesh and Revision of both items stay the same; the change is only in the items' own
    // fields.
    items[5].Place.Origin = {3, 2};
    items[1].Tint = Colors::Red;
    ExpectAsNew("a move and a tint");

    // No item changes here, yet the three that use the clip must be cut again: the first spans 0
    // to 15 and keeps only the part from 10 on.
    clips[0].Shape = Patches({{10, 0, 50, 100}});
    ExpectAsNew("another clip");

    // The items behind the erased one move up by one place, so their position in the list no
    // longer matches that of the last build.
    items.erase(items.begin() + 3);
    ExpectAsNew("one graphic fewer");

    // Leaves two plain graphics, so the batch of special ones has to vanish altogether.
    items.resize(2);
    ExpectAsNew("most graphics gone");
}

// A screen's frames mostly change what graphics show and not which batches they take: bars filled, texts written anew
// with their font, tints and small moves, some of which make two graphics overlap or part.
TEST_F(BatcherTest, GivesWhatANewBatcherGivesWhileGraphicsKeepTheirBatches) {
    clips.push_back({.Shape = Patches({{0, 0, 200, 100}})});
    for (int at = 0; at < 30; ++at) {
        // Three rows of ten, 16 units wide and 20 apart, which leaves gaps of 4. One graphic moved
        // by 3 touches nothing; two neighbours moved towards each other by 3 close the gap and
        // overlap by 2.
        Add({static_cast<float>(at % 10) * 20, static_cast<float>(at / 10) * 20, 16, 16}, at % 4 == 0 ? special : plain)
            .Clip = at % 3 == 0 ? 0 : -1;
    }
    // The fixed seed makes a run repeatable, so a round named in a failure can be reached again.
    std::mt19937 random(5);
    // Gives a number from 0 to count - 1. The count must be at least 1, or the range is empty.
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    ExpectAsNew("the first build");
    for (int round = 0; round < 200; ++round) {
        // Counts down to 0 inclusive, so each round makes one to three changes before the next
        // comparison.
        for (int change = pick(3); change >= 0; --change) {
            const auto index = static_cast<std::size_t>(pick(static_cast<int>(items.size())));
            DrawItem& item = items[index];
            switch (pick(3)) {
            case 0: {
                CanvasMesh& mesh = meshes[index];
                // Held by a Ref of its own across Clear, so that the same texture can be set
                // again. Only the triangles change then, unlike with a new texture.
                const Ref<Render::Texture> texture = mesh.Runs().front().Texture;
                mesh.Clear();
                mesh.SetTexture(texture);
                const FillMode mode = pick(2) == 0 ? FillMode::Leftward : FillMode::Clockwise;
                AddPatches(mesh, Patches({item.MeshBounds}), item.MeshBounds,
                           {mode, 0.2f + 0.1f * static_cast<float>(pick(8))}, {});
                item.Revision += 1000;
                break;
            }
            case 1:
                item.Tint = pick(2) == 0 ? Colors::Red : Colors::White;
                break;
            default:
                // Offsets of -3 to 3 from the graphic's own place. They replace the last offset
                // and do not add to it, so graphics cannot drift away.
                item.Place.Origin = {static_cast<float>(pick(7)) - 3, static_cast<float>(pick(7)) - 3};
            }
        }
        ExpectAsNew("round " + std::to_string(round));
        // Stops at the first round that differs; later rounds build on the same kept state and
        // would only repeat the failure.
        if (HasFailure()) {
            return;
        }
    }
}

// Many changes at once, of every kind that a canvas makes between two frames: graphics refilled with their texture or
// another, moved, tinted, given another material or clip, drawn in another order, added and removed, and clips
// reshaped. Where what changed keeps its batches, the plan is kept; the rest are planned anew.
TEST_F(BatcherTest, GivesAfterMixedChangesWhatANewBatcherGives) {
    clips.push_back({.Shape = Patches({{0, 0, 100, 100}})});
    clips.push_back({.Shape = Patches({{10, 0, 40, 100}}), .Outer = 0});
    std::mt19937 random(17);
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    // One counter for all items, as they are swapped, added and removed: each filled mesh gets a
    // number that no other had.
    std::uint64_t revision = 0;
    // Puts the item on a new mesh with a new texture, where refill keeps both. The old mesh stays
    // in the deque, unused.
    const auto fill = [&](DrawItem& item, float amount) {
        CanvasMesh& mesh = meshes.emplace_back();
        mesh.SetTexture(MakeRef<Render::Texture>(Render::Bitmap(1, 1)));
        AddPatches(mesh, Patches({item.MeshBounds}), item.MeshBounds, {FillMode::Clockwise, amount}, {});
        item.Mesh = &mesh;
        item.Revision = ++revision;
    };
    // As a bar or a text does: the same mesh with the same texture, its triangles anew.
    const auto refill = [&](DrawItem& item, float amount) {
        // Inserts and swaps break any match between the index of an item and that of its mesh, so
        // the mesh is found by its address. The search cannot come up empty, as each item got its
        // mesh from the deque through fill.
        CanvasMesh& mesh = *std::ranges::find_if(meshes, [&](const CanvasMesh& held) { return &held == item.Mesh; });
        const Ref<Render::Texture> texture = mesh.Runs().front().Texture;
        mesh.Clear();
        mesh.SetTexture(texture);
        AddPatches(mesh, Patches({item.MeshBounds}), item.MeshBounds, {FillMode::Clockwise, amount}, {});
        item.Revision = ++revision;
    };
    const auto addOne = [&] {
        // Columns are 15 apart for a width of 12 and rows 8 apart for a height of 10. Graphics in
        // different columns start apart, while those in neighbouring rows of a column overlap by
        // 2. The clip is none, the outer or the nested one.
        DrawItem item{.MeshBounds = {static_cast<float>(pick(8) * 15), static_cast<float>(pick(3) * 8), 12, 10},
                      .Material = pick(3) == 0 ? special.Get() : plain.Get(),
                      .Clip = pick(3) - 1};
        fill(item, 1);
        // Any place from the front to the very end, so a new graphic can also come beneath those
        // already there.
        items.insert(items.begin() + pick(static_cast<int>(items.size()) + 1), item);
    };
    for (int count = 0; count < 14; ++count) {
        addOne();
    }
    ExpectAsNew("the first build");
    for (int round = 0; round < 300; ++round) {
        for (int change = pick(3); change >= 0; --change) {
            // Taken anew for each change, as adding or erasing an item can leave the reference
            // pointing nowhere; those branches do not use it afterwards.
            DrawItem& item = items[static_cast<std::size_t>(pick(static_cast<int>(items.size())))];
            switch (pick(9)) {
            case 0:
                fill(item, 0.1f + 0.1f * static_cast<float>(pick(10)));
                break;
            case 7:
                refill(item, 0.1f + 0.1f * static_cast<float>(pick(10)));
                break;
            case 1:
                item.Place.Origin = {static_cast<float>(pick(5)), static_cast<float>(pick(5))};
                break;
            case 2:
                item.Tint = pick(2) == 0 ? Colors::Red : Colors::White;
                break;
            case 3:
                item.Material = item.Material == plain.Get() ? special.Get() : plain.Get();
                break;
            case 4:
                item.Clip = pick(3) - 1;
                break;
            case 5:
                // Swaps whole items, and with them their places in the drawing order. Both picks
                // may fall on the same item, which then changes nothing.
                std::swap(item, items[static_cast<std::size_t>(pick(static_cast<int>(items.size())))]);
                break;
            case 6:
                // Items are removed only above 3 and added below 20 otherwise, so the list is
                // never empty and pick gets a valid count.
                if (items.size() > 3) {
                    items.erase(items.begin() + pick(static_cast<int>(items.size())));
                } else {
                    addOne();
                }
                break;
            default:
                if (pick(4) == 0) {
                    // Only the nested clip moves, to start at 0, 10, 20 or 30; the items that use
                    // it stay as they are.
                    clips[1].Shape = Patches({{static_cast<float>(pick(4) * 10), 0, 40, 100}});
                } else if (items.size() < 20) {
                    addOne();
                }
            }
        }
        ExpectAsNew("round " + std::to_string(round));
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
} // namespace Orvane::Canvas
