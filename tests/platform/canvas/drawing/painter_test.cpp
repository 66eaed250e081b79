/*
 * Draws nine graphics with a painter that lives through a whole test and compares each picture
 * with that of a painter made on the spot. A draw list that only records stands in for the
 * renderer: it unrolls each call into the corners of its triangles, and these are compared in
 * order. The fixture describes the graphics in containers that share one index, and a test changes
 * entries in them between two comparisons. Each comparison draws one frame with the long-lived
 * painter, so what it kept from the frame before is put to use.
 */
#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/canvas/drawing/canvas_shader.h"
#include "platform/canvas/drawing/painter.h"
#include "platform/render/texture.h"

namespace Orvane::Canvas {
namespace {

// The calls of one canvas, each with the vertices of its triangles, corner after corner.
struct Drawn final : Render::DrawList {
    struct Call {
        // Compared by address, so both painters must submit the very same material object.
        const Render::Material* Material = nullptr;
        std::vector<BatchVertex> Corners;
    };

    const Render::View& GetView() const override { return view; }
    // Copies the corners through the index list, so the comparison sees which triangles are drawn
    // and in what order, and not where in the mesh their vertices lie. A painter that rewrites
    // parts of its mesh may lay them out in another way than a new one.
    void Add(const Render::DrawCall& call) override {
        Render::MeshData data = call.Mesh->Data();
        const auto vertices = data.Vertices<BatchVertex>();
        Call& added = calls.emplace_back(Call{.Material = call.Material});
        // The indices count from the start of the mesh: a call with first index 6 and count 6
        // reads entries 6 to 11, two triangles.
        for (int at = call.Range.FirstIndex; at < call.Range.FirstIndex + call.Range.IndexCount; ++at) {
            added.Corners.push_back(vertices[static_cast<std::size_t>(data.Index(at))]);
        }
    }
    // Shadows play no part in the comparison, so they are dropped.
    void AddSpotShadow(const Vector3& /*center*/, float /*radius*/) override {}

    Render::View view;
    std::vector<Call> calls;
};

bool IsSame(const BatchVertex& vertex, const BatchVertex& other) {
    return vertex.Position == other.Position && vertex.Lookup == other.Lookup && vertex.Color == other.Color &&
           vertex.UvAndEdge == other.UvAndEdge && vertex.Channels == other.Channels;
}

// The containers below go by one index per graphic. A test has to fill areas, revisions and tints
// before it refills or draws that graphic, since both read them without asking whether the entry
// is there.
class PainterTest : public testing::Test {
protected:
    // Rebuilds one graphic's triangles in place and raises its revision, as the mesh keeps its
    // address. The texture depends on the index alone and so stays the same from one refill to the
    // next.
    void Refill(std::size_t index, float amount) {
        CanvasMesh& mesh = meshes[index];
        mesh.Clear();
        mesh.SetTexture(textures[index % textures.size()]);
        AddPatches(mesh, Patches({areas[index]}), areas[index], {FillMode::Clockwise, amount}, {});
        revisions[index] += 100;
    }

    // One whole frame: Begin, the shown graphics from back to front, then Submit. It changes
    // nothing in the fixture, so two painters drawn one after the other get the same input.
    Drawn Draw(Painter& painter) {
        painter.Begin();
        for (std::size_t index = 0; index < meshes.size(); ++index) {
            // Asks for emptiness first, as an empty list has no entry to look up.
            if (!shown.empty() && !shown[index]) {
                continue;
            }
            // Graphics 2, 5 and 8 take the special material and the rest the plain one, so both
            // kinds are mixed throughout the order.
            painter.Add(DrawItem{.Mesh = &meshes[index],
                                 .Revision = revisions[index],
                                 .MeshBounds = areas[index],
                                 .Material = index % 3 == 2 ? special.Get() : plain.Get(),
                                 .Tint = tints[index]});
        }
        Drawn drawn;
        painter.Submit(drawn, IdentityMatrix);
        return drawn;
    }

    // What the painter that drew every change draws, a new one draws too.
    void ExpectAsNew(std::string_view after) {
        Painter fresh;
        const Drawn expected = Draw(fresh);
        const Drawn drawn = Draw(painter);
        ASSERT_EQ(drawn.calls.size(), expected.calls.size()) << after;
        for (std::size_t call = 0; call < drawn.calls.size(); ++call) {
            EXPECT_EQ(drawn.calls[call].Material, expected.calls[call].Material) << after;
            // Ranges of different lengths are unequal as well, so the number of corners needs no
            // check of its own.
            EXPECT_TRUE(std::ranges::equal(drawn.calls[call].Corners, expected.calls[call].Corners, IsSame))
                << after << ", call " << call;
        }
    }

    Ref<Render::Material> plain = CanvasShader::DefaultMaterial();
    Ref<Render::Material> special = CanvasShader::EffectMaterial();
    std::vector<Ref<Render::Texture>> textures{MakeRef<Render::Texture>(Render::Bitmap(1, 1)),
                                               MakeRef<Render::Texture>(Render::Bitmap(1, 1))};
    // Nine empty meshes: the 9 is a count and not an element. The tests take their number of
    // graphics from here.
    std::deque<CanvasMesh> meshes{9};
    std::vector<Rect> areas;
    std::vector<std::uint64_t> revisions;
    std::vector<Color> tints;
    std::vector<bool> shown; // all when empty
    Painter painter;
};

// Of a canvas whose graphics change one at a time, only what changed is written again into its mesh.
TEST_F(PainterTest, DrawsAfterEachChangeWhatANewPainterDraws) {
    for (std::size_t index = 0; index < meshes.size(); ++index) {
        // 15 wide and 20 apart, so no two graphics overlap and each material's graphics can be
        // drawn together.
        areas.push_back({static_cast<float>(index) * 20, 0, 15, 10});
        revisions.push_back(index + 1);
        tints.push_back(Colors::White);
        Refill(index, 1);
    }
    ExpectAsNew("the first picture");

    Refill(4, 0.45f);
    ExpectAsNew("one graphic with fewer vertices");
    // The vertices change but not their number, so the new ones fit exactly where the old ones
    // were.
    Refill(4, 0.4f);
    ExpectAsNew("the same with as many");
    Refill(7, 0.9f);
    ExpectAsNew("another one");
    // The mesh and its revision stay the same; only the item's tint tells of the change.
    tints[1] = Colors::Red;
    ExpectAsNew("a tint");
    // Both frames get the same input, so this one must come out right from what the painter kept.
    ExpectAsNew("nothing changed");
}

// Graphics that change, vanish and come back in any mix from frame to frame, so that batches appear, go and change
// their number of vertices while the others keep theirs.
TEST_F(PainterTest, DrawsAfterMixedChangesWhatANewPainterDraws) {
    shown.assign(meshes.size(), true);
    for (std::size_t index = 0; index < meshes.size(); ++index) {
        // Two rows, of five and four graphics. They are 12 apart for a width of 15, and the rows 5
        // apart for a height of 10, so neighbours overlap and the drawing order limits which can
        // share a batch.
        areas.push_back({static_cast<float>(index % 5) * 12, static_cast<float>(index / 5) * 5, 15, 10});
        revisions.push_back(index + 1);
        tints.push_back(Colors::White);
        Refill(index, 1);
    }
    std::mt19937 random(5);
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    ExpectAsNew("the first picture");
    for (int round = 0; round < 300; ++round) {
        for (int change = pick(3); change >= 0; --change) {
            const auto index = static_cast<std::size_t>(pick(static_cast<int>(meshes.size())));
            switch (pick(4)) {
            case 0:
                Refill(index, 0.1f + 0.1f * static_cast<float>(pick(10)));
                break;
            case 1:
                tints[index] = pick(2) == 0 ? Colors::Red : Colors::White;
                break;
            case 2:
                // Moves only the bounds. The triangles and the revision stay until a later Refill
                // builds the mesh at the new place, so bounds can change while the mesh does not.
                areas[index].X = static_cast<float>(pick(6) * 10);
                break;
            default:
                // Nothing keeps a last graphic shown, so the picture may even become empty for a
                // while.
                shown[index] = !shown[index];
            }
        }
        ExpectAsNew("round " + std::to_string(round));
        // A failed assertion in ExpectAsNew leaves only that function; this ends the test at the
        // first round that differs.
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
} // namespace Orvane::Canvas
