/*
 * Builds small scenes, has Picture draw them, and checks colours at points of the world, counts of
 * pixels, or the calls and triangles of the last frame. The fixture supplies the screen size, the
 * quality level and a camera that looks at the origin. A change to the scene is seen only in a
 * picture taken after it, so the tests alternate between changing and taking, and
 * Display::LastFrame is read right after the frame it describes. Panel feeds hand-made draw calls
 * into screen space. The last two tests do without the fixture: one draws a whole battleground,
 * the other runs in a process of its own.
 */
#include <gmock/gmock.h>

#include "platform/render/display.h"
#include "platform/render/lighting.h"
#include "platform/render/line_renderer.h"
#include "platform/render/post_processing.h"
#include "platform/render/quality.h"
#include "platform/render/render_pass.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/standard_shaders.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene.h"
#include "support/expected_log.h"
#include "support/render/battleground.h"
#include "support/render/figure.h"
#include "support/render/picture.h"
#include "support/render/stage.h"

namespace Orvane::Render {
namespace {

using namespace Testing;

// Looks along +z at the origin, on black, without shadows or smoothing.
class DrawingTest : public testing::Test {
protected:
    // The initialiser of camera has run before this body, so the camera is there to take its
    // background. Size and quality are set for each test because some tests change them and do not
    // put them back.
    DrawingTest() {
        Screen::SetSize(320, 180);
        Quality::SetLevel(0);
        camera->Background = Colors::Black;
    }

    // The colours of vertices and material are multiplied, so white vertices leave the material's
    // colour as it is. The box is one unit wide: its near face lies half a unit closer to the
    // camera than the centre.
    static Handle<MeshRenderer> AddPlain(const Vector3& center, const Color& color) {
        return AddBox(center, Vector3(1), Colors::White, PlainMaterial(color));
    }

    // The camera looks at the origin, which therefore falls on the middle of the screen. The
    // colour is that of whatever is seen along this line of sight, at any depth, and not only of
    // things at the origin itself.
    static Color Middle() { return Picture::Take().AtWorld({}); }

    // The picture is taken for its side effect alone: LastFrame tells of the frame drawn last, so
    // without a new one the count would date from before the latest change to the scene.
    static int DrawCalls() {
        Picture::Take();
        return Display::LastFrame().DrawCalls;
    }

    Handle<Camera> camera = AddCamera({0, 0, -10}, {});
};

// Fills a rectangle of the screen.
class Panel final : public Drawable {
public:
    Panel(const Rect& area, const Color& color, int order)
        : mesh(BoxMesh(Bounds::FromCorners({area.Min(), 0}, {area.Max(), 0}))),
          material(PlainMaterial(color)),
          order(order) {
        // Filled here and not in the initialiser list: Call is declared before mesh and material,
        // so its own initialiser would run before either exists. Call points to this panel's mesh,
        // so a copied Call must not outlive the panel.
        Call = {.Mesh = &mesh, .Range = mesh.Data().Submeshes[0], .Material = material.Get()};
        Show(DrawSpace::Screen);
    }

    Placement GetPlacement() override { return {.SortingOrder = order}; }
    // Call is read anew at each submission, which lets a test set its scissor, stencil or colour
    // writing after the panel has been made and shown.
    void Submit(DrawList& list) override { list.Add(Call); }

    DrawCall Call;

private:
    Mesh mesh;
    Ref<Material> material;
    int order;
};

TEST_F(DrawingTest, SeeThroughThingsBlendFromFarToNearAndHideBehindOpaqueOnes) {
    // The boxes are added out of order on purpose. White at 4 is hidden by the opaque blue at 2.
    // Green then covers half of the blue, giving (0, 0.5, 0.5), and red, the nearest, covers half
    // of that: (0.5, 0.25, 0.25).
    AddPlain({0, 0, -2}, Colors::Red.WithAlpha(0.5f));
    AddPlain({0, 0, 4}, Colors::White.WithAlpha(0.5f));
    AddPlain({0, 0, 2}, Colors::Blue);
    const auto green = AddPlain({0, 0, 0}, Colors::Green.WithAlpha(0.5f));
    EXPECT_THAT(Middle(), IsNearColor({0.5f, 0.25f, 0.25f}));

    // The sorting order outranks distance. Red now comes first over the blue, giving (0.5, 0,
    // 0.5), and green goes over it last although it lies farther away: (0.25, 0.5, 0.25).
    green->SortingOrder = 1;
    EXPECT_THAT(Middle(), IsNearColor({0.25f, 0.5f, 0.25f}));
}

TEST_F(DrawingTest, WhatIsMaskedOutOfSightOrSwitchedOffCostsNoCall) {
    // One box is far to the side, one behind the camera and one switched off. Only the fourth, on
    // layer 31, may cost a call.
    AddPlain({50, 0, 0}, Colors::White);
    AddPlain({0, 0, -20}, Colors::White);
    AddPlain({}, Colors::White)->SetEnabled(false);
    AddPlain({}, Colors::Red)->Owner().SetLayer(31);
    EXPECT_EQ(DrawCalls(), 1);
    // The mask has one bit for each layer. This value clears bit 31 alone, so the last visible box
    // drops out as well.
    camera->CullingMask = 0x7FFFFFFF;
    EXPECT_EQ(DrawCalls(), 0);
}

TEST_F(DrawingTest, MaterialsAreSharedUntilARendererAsksForItsOwn) {
    const auto shared = PlainMaterial(Colors::Red);
    const auto left = AddBox({-3, 0, 0}, Vector3(1), Colors::White, shared);
    const auto middle = AddBox({}, Vector3(1), Colors::White, shared);
    const auto right = AddBox({3, 0, 0}, Vector3(1), Colors::White, shared);

    // From here on left has a material of its own, so the green stays off the two boxes that still
    // share the red one. Properties override the colour for right alone, again without touching
    // the shared material.
    const auto own = left->OwnMaterial();
    own->SetColor("_BaseColor", Colors::Green);
    EXPECT_EQ(left->OwnMaterials().front(), own);
    right->Properties().SetColor("_BaseColor", Colors::Blue);
    // The box has a single submesh, so the second material draws it once more on top. Half white
    // over red gives (1, 0.5, 0.5).
    middle->SetMaterials({shared, PlainMaterial(Colors::White.WithAlpha(0.5f))});

    const Picture picture = Picture::Take();
    EXPECT_THAT(picture.AtWorld({-3, 0, 0}), IsNearColor(Colors::Green));
    EXPECT_THAT(picture.AtWorld({}), IsNearColor({1, 0.5f, 0.5f})) << "the extra material is a layer";
    EXPECT_THAT(picture.AtWorld({3, 0, 0}), IsNearColor(Colors::Blue));
}

TEST_F(DrawingTest, TheCharacterShaderShowsItsColours) {
    // Even white light, so that a surface shows its own colour.
    const auto lighting = SceneObject::Create("Light")->AddComponent<SceneLighting>();
    lighting->SunColor = Colors::Black;
    lighting->SkyColor = lighting->GroundColor = Colors::White;
    const auto box = AddBox({}, Vector3(1), Colors::Gray);
    const auto look = [&](const std::function<void(Material&)>& change,
                          std::string_view shader = StandardShaders::Character) {
        // Each look starts from a new material, so no property or keyword of the look before leaks
        // into it. The material stays on the box afterwards, and the side of the box is later
        // checked with the one set last.
        box->SetMaterial(MakeRef<Material>(shader));
        change(*box->SharedMaterial());
        return Middle();
    };

    // The box has grey vertices of 0.5, which scale the base colour: red becomes (0.5, 0, 0). The
    // flash mixes by its alpha instead, halfway from (0.5, 0.5, 0.5) to (1, 0, 0), hence (0.75,
    // 0.25, 0.25). An alpha of 0.5 over the black background halves the grey to 0.25.
    EXPECT_THAT(look([](Material& it) { it.SetColor("_BaseColor", Colors::Red); }), IsNearColor({0.5f, 0, 0}));
    EXPECT_THAT(look([](Material& it) { it.SetColor("_FlashColor", {1, 0, 0, 0.5f}); }),
                IsNearColor({0.75f, 0.25f, 0.25f}));
    EXPECT_THAT(look([](Material& it) { it.SetFloat("_Alpha", 0.5f); }, StandardShaders::CharacterTransparent),
                IsNearColor({0.25f, 0.25f, 0.25f}));
    // Emission is added to the lit colour, so green goes from 0.5 to 1.5 and is cut to 1. It needs
    // the keyword beside the colour.
    EXPECT_THAT(look([](Material& it) {
                    it.SetColor("_EmissionColor", Colors::Green);
                    it.SetKeyword("_EMISSION", true);
                }),
                IsNearColor({0.5f, 1, 0.5f}));
    // With the alpha test on, a pixel as faint as 0.2 is dropped whole and not blended, so the
    // black background remains.
    EXPECT_THAT(look([](Material& it) {
                    it.SetFloat("_Alpha", 0.2f);
                    it.SetKeyword("_ALPHATEST_ON", true);
                }),
                IsNearColor(Colors::Black));

    // The rim shows on a face that is seen from the side.
    box->GetTransform().SetRotation(RotationAround(Axis::Up, 20));
    for (const char* keyword : {"_FRESNEL", "_RIMLIGHT_FRESNEL"}) {
        const Color front = look([&](Material& it) {
            it.SetColor("_FresnelColor1", Colors::Red);
            it.SetVector("_RimLight", {-2, -1, 1, 0});
            it.SetKeyword(keyword, true);
        });
        // The centre of the box's local +x face. After the turn by 20 degrees that face is seen at
        // about 70 degrees from its normal, where the rim is strong, while the front face is only
        // 20 degrees off. Green must stay at the grey's 0.5, which shows that just the red rim was
        // added.
        const Color side = Picture::Take().AtWorld(box->GetTransform().PointToWorld({0.5f, 0, 0}));
        EXPECT_GT(side.r, front.r + 0.15f) << keyword;
        EXPECT_NEAR(side.g, 0.5f, 0.02f) << keyword;
    }
}

// A mark over the scenery lies behind a crate and a character: it shows through the crate, and the character stays in
// front of it, where the character stands and where the character is drawn in silhouette through the crate. A mark
// over the figures as well shows over the character.
TEST_F(DrawingTest, AMarkOverTheSceneryShowsThroughItButNotThroughACharacter) {
    const auto lighting = SceneObject::Create("Light")->AddComponent<SceneLighting>();
    lighting->SunColor = Colors::Black;
    lighting->SkyColor = lighting->GroundColor = Colors::White;
    // Twelve units wide, so that it reaches behind the two crates and both characters and still
    // shows in the open between them.
    const auto mark = AddBox({0, 0, 3}, {12, 2, 1}, Colors::White, PlainMaterial(Colors::Green));
    mark->SetOverScenery(true);
    AddPlain({-2, 0, 0}, Colors::Red);
    const auto character = AddBox({1, 0, 0}, Vector3(1), Colors::White);
    character->SetMaterial(MakeRef<Material>(StandardShaders::Character));
    character->SharedMaterial()->SetColor("_BaseColor", Colors::Blue);
    // The crate before a character who is drawn through it.
    AfterOpaques().Subscribe(
        [](PassContext& context) { context.DrawRenderers({.Tag = "Highlight", .MaxQueue = RenderQueue::LastOpaque}); });
    AddPlain({3, 0, -2}, Colors::Red);
    // The crate's face at (3, 0, -2.5) covers this character: the line from the camera at z = -10
    // through that point has moved on to x = 3.8 at z = -0.5, which is inside the box from 3.25 to
    // 4.25. It meets the mark at x = 5, so the mark could show there too if it were not held back.
    const auto hidden = AddBox({3.75f, 0, 0}, Vector3(1), Colors::White);
    hidden->SetMaterial(MakeRef<Material>(StandardShaders::Character));
    hidden->SharedMaterial()->SetKeyword("HIGHLIGHT_ON", true);
    hidden->SharedMaterial()->SetColor("_HighlightColor", Colors::Blue);

    const Picture picture = Picture::Take();
    EXPECT_THAT(picture.AtWorld({-2, 0, -0.5f}), IsNearColor(Colors::Green)) << "the crate hides the mark";
    EXPECT_THAT(picture.AtWorld({-3.5f, 0, 2.5f}), IsNearColor(Colors::Green)) << "the mark is not drawn in the open";
    // Blue, of the character's own colour or of its silhouette, and none of the mark's green.
    for (const auto& [at, where] : {std::pair{Vector3(1, 0, -0.5f), "the character"},
                                    std::pair{Vector3(3, 0, -2.5f), "the silhouette of the hidden character"}}) {
        const Color seen = picture.AtWorld(at);
        EXPECT_TRUE(seen.g < 0.1f && seen.b > 0.3f)
            << "the mark lies over " << where << ": " << seen.r << " " << seen.g << " " << seen.b;
    }

    // Over the figures as well, it shows where the character stands before it, and still through the crate.
    mark->SetOverFigures(true);
    const Picture overFigures = Picture::Take();
    EXPECT_THAT(overFigures.AtWorld({1, 0, -0.5f}), IsNearColor(Colors::Green)) << "the character hides the mark";
    EXPECT_THAT(overFigures.AtWorld({-2, 0, -0.5f}), IsNearColor(Colors::Green)) << "the crate hides the mark";

    // SetOverFigures is still on here, yet the crate hides the mark again: being over the figures
    // does not by itself lift the mark over the scenery.
    mark->SetOverScenery(false);
    EXPECT_THAT(Picture::Take().AtWorld({-2, 0, -0.5f}), IsNearColor(Colors::Red));
}

TEST_F(DrawingTest, ARefilledMeshWithADeclaredLayoutIsDrawnAnew) {
    struct Vertex {
        Vector3 Position;
        std::array<std::uint8_t, 4> Color;
    };
    // The first picture is taken with the box's own mesh, so the refill below has to replace
    // something that has been drawn already, with another layout, another index format and fewer
    // vertices.
    const auto box = AddPlain({}, Colors::White);
    EXPECT_THAT(Middle(), IsNearColor(Colors::White));

    MeshData& data = box->GetMesh()->Edit();
    data.Clear();
    // The declaration has to match Vertex byte for byte, as the vertices are copied in as whole
    // structs: three floats, then four bytes that are read as 0 to 1.
    data.DeclareVertices({{VertexAttribute::Position, 3}, {VertexAttribute::Color, 4, VertexFormat::NormalizedByte}},
                         3);
    data.DeclareIndices(IndexFormat::UInt16, 3);
    const auto cyan = Colors::Cyan.ToBytes();
    std::ranges::copy(std::array{Vertex{{-1, -1, 0}, cyan}, Vertex{{0, 1, 0}, cyan}, Vertex{{1, -1, 0}, cyan}},
                      data.Vertices<Vertex>().begin());
    data.Indices<std::array<std::uint16_t, 3>>()[0] = {0, 1, 2};
    EXPECT_THAT(Middle(), IsNearColor(Colors::Cyan));

    // A negative scale on one axis turns the winding round on screen, so the renderer has to swap
    // the side that it culls, or the triangle would vanish.
    box->GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Middle(), IsNearColor(Colors::Cyan)) << "a mirrored triangle still faces the camera";
    // With the indices reversed the triangle really does face away, and back faces are not drawn.
    // The mesh is changed through Edit again, after it was drawn.
    box->GetMesh()->Edit().Indices<std::array<std::uint16_t, 3>>()[0] = {2, 1, 0};
    EXPECT_THAT(Middle(), IsNearColor(Colors::Black));
}

TEST_F(DrawingTest, ABadMeshOrShaderIsReportedOnceAndTheRestIsDrawn) {
    AddPlain({}, Colors::Red);
    // The index lies far past the vertices of a box. The mesh and the shader are broken on
    // different objects, and the good red box stands between them in the middle of the screen.
    AddPlain({2, 0, 0}, Colors::White)->GetMesh()->Edit().Indices<int>()[0] = 99;
    AddBox({-2, 0, 0}, Vector3(1), Colors::White,
           MakeRef<Material>(Shader::Define({.Name = "Broken", .Passes = {{.Vertex = "nonsense", .Fragment = ""}}})));
    {
        // Both expectations end with this block. The picture after it is drawn with the same
        // broken mesh and shader, outside the reach of either.
        const ExpectedLog mesh(LogLevel::Error, "An index points outside");
        const ExpectedLog shader(LogLevel::Error, "\"Broken\" does not compile");
        Picture::Take();
    }
    EXPECT_THAT(Middle(), IsNearColor(Colors::Red));
}

TEST_F(DrawingTest, ACameraDrawsIntoATextureThatAnotherShows) {
    Quality::SetLevel(2);
    // The previewed scene lies 100 units to the side, out of the main camera's sight, so its
    // yellow and blue can reach the picture only by way of the texture.
    const auto preview = AddCamera({100, 0, -3}, {100, 0, 0});
    preview->TargetTexture = MakeRef<RenderTexture>(32, 32);
    preview->Background = Colors::Blue;
    // Raised by 0.8, the box fills the upper part of the preview and leaves background below. A
    // texture shown upside down would swap the two colours checked at the end.
    AddPlain({100, 0.8f, 0}, Colors::Yellow);
    AddBox({}, {4, 4, 0}, Colors::White, PlainMaterial(Colors::White))
        ->SharedMaterial()
        ->SetTexture("_BaseMap", preview->TargetTexture);

    const Picture picture = Picture::Take();
    EXPECT_THAT(picture.AtWorld({0, 1.5f, 0}), IsNearColor(Colors::Yellow));
    EXPECT_THAT(picture.AtWorld({0, -1.5f, 0}), IsNearColor(Colors::Blue));
}

TEST_F(DrawingTest, ALineTapersAndChangesColourAlongItsPoints) {
    const auto line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetMaterial(PlainMaterial(Colors::White));
    // The points are unevenly spaced on purpose. The origin is 4 of 8 units along, so the colour
    // is an even mix of red and blue. Counted by points instead of length, it would lie at only a
    // third of the way.
    line->Positions = {{-4, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    line->Width = 2;
    line->WidthCurve = Curve::Straight(0, 1, 1, 0);
    line->StartColor = Colors::Red;
    line->EndColor = Colors::Blue;

    const Picture picture = Picture::Take();
    EXPECT_THAT(picture.AtWorld({}), IsNearColor({0.5f, 0, 0.5f}));
    // At x = -3 an eighth of the line is done: the width is 2 * 0.875 = 1.75, so 0.6 is inside the
    // half width of 0.875, and red is still 0.875. At x = 3 the half width has shrunk to 0.125,
    // and the same height misses the line.
    EXPECT_GT(picture.AtWorld({-3, 0.6f, 0}).r, 0.8f);
    EXPECT_THAT(picture.AtWorld({3, 0.6f, 0}), IsNearColor(Colors::Black));
}

TEST_F(DrawingTest, StaticSceneryIsMergedAndStillFollowsChanges) {
    std::vector<Handle<MeshRenderer>> boxes;
    boxes.reserve(40);
    for (int index = 0; index < 40; ++index) {
        // Rows of eight, 0.7 apart with boxes of 0.5, so that gaps of 0.2 remain and no box hides
        // behind another.
        boxes.push_back(AddBox(Vector3(index % 8, index / 8, 2) * 0.7f + 0.1f, Vector3(0.5f), Colors::Orange));
    }
    // A mirrored box among the others: merging has to turn its triangles round, or it would show
    // its inside and the two pictures would differ.
    boxes[1]->GetTransform().SetLocalScale({-1, 1, 1});
    const Picture separate = Picture::Take();
    EXPECT_EQ(DrawCalls(), 40);

    for (const auto& box : boxes) {
        box->SetStatic(true);
    }
    EXPECT_LT(Picture::Take().CountDifferences(separate), 10);
    EXPECT_EQ(DrawCalls(), 1);
    const Ref<Material> seeThrough = boxes[4]->SharedMaterial();
    // The first queue past the opaque ones. The box can no longer share a call with the rest,
    // which makes two, and returning it to the shader's queue joins them again.
    seeThrough->SetQueue(RenderQueue::LastOpaque + 1);
    EXPECT_EQ(DrawCalls(), 2);
    seeThrough->SetQueue(RenderQueue::FromShader);
    EXPECT_EQ(DrawCalls(), 1);

    // The position is noted first, as the place is checked for black once the box is off. The four
    // changes that follow go by different ways, through the component, the transform, the
    // properties and a material of its own, and a single picture has to show them all.
    const Vector3 hidden = boxes[0]->GetTransform().Position();
    boxes[0]->SetEnabled(false);
    boxes[1]->GetTransform().SetPosition({-3, 0, 0});
    boxes[2]->Properties().SetColor("_BaseColor", Colors::Black);
    boxes[3]->OwnMaterial()->SetColor("_FlashColor", Colors::Green);
    const Picture changed = Picture::Take();
    EXPECT_THAT(changed.AtWorld(hidden), IsNearColor(Colors::Black));
    EXPECT_GT(changed.AtWorld({-3, 0, 0}).r, 0.3f);
    EXPECT_THAT(changed.AtWorld(boxes[2]->GetTransform().Position()), IsNearColor(Colors::Black));
    EXPECT_THAT(changed.AtWorld(boxes[3]->GetTransform().Position()), IsNearColor(Colors::Green));

    for (const auto& box : boxes) {
        box->Owner().DestroyNow();
    }
    EXPECT_EQ(DrawCalls(), 0);
}

// A quiet picture between changes, so that each change is the only one that the merging has to notice.
TEST_F(DrawingTest, StaticSceneryNoticesEachChangeAlone) {
    // Make applies one change to a box that is already merged, and Check gets the picture taken
    // right after it. Casting no shadow leaves the picture as it was, so that case looks at the
    // calls instead: the box and its neighbour no longer fit into one.
    struct Case {
        const char* Change;
        std::function<void(MeshRenderer& box, SceneObject& holder)> Make;
        std::function<void(const Picture& picture, MeshRenderer& box)> Check;
    };
    const std::vector<Case> cases{
        {"its holder moved", [](MeshRenderer&, SceneObject& holder) { holder.GetTransform().SetPosition({-3, 0, 0}); },
         [](const Picture& picture, MeshRenderer&) {
             EXPECT_GT(picture.AtWorld({-3, 0, 2}).r, 0.3f);
             EXPECT_THAT(picture.AtWorld({0, 0, 2}), IsNearColor(Colors::Black));
         }},
        {"a layer out of sight", [](MeshRenderer& box, SceneObject&) { box.Owner().SetLayer(31); },
         [](const Picture& picture, MeshRenderer&) {
             EXPECT_THAT(picture.AtWorld({0, 0, 2}), IsNearColor(Colors::Black));
         }},
        {"its mesh emptied", [](MeshRenderer& box, SceneObject&) { box.GetMesh()->Edit().Clear(); },
         [](const Picture& picture, MeshRenderer&) {
             EXPECT_THAT(picture.AtWorld({0, 0, 2}), IsNearColor(Colors::Black));
         }},
        {"another material", [](MeshRenderer& box, SceneObject&) { box.SetMaterial(PlainMaterial(Colors::Green)); },
         [](const Picture& picture, MeshRenderer&) {
             // The box carries its orange in its vertices, and the green material is multiplied
             // with it. Only the green part of the orange, 0.5, is left.
             EXPECT_THAT(picture.AtWorld({0, 0, 2}), IsNearColor({0, 0.5f, 0})) << "green on orange vertices";
         }},
        {"no shadows", [](MeshRenderer& box, SceneObject&) { box.SetCastsShadows(false); },
         [](const Picture&, MeshRenderer&) { EXPECT_EQ(DrawCalls(), 2); }},
    };
    camera->CullingMask = 0x7FFFFFFF;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Change);
        const Handle<SceneObject> holder = SceneObject::Create("Holder");
        const auto box = AddBox({0, 0, 2}, Vector3(0.5f), Colors::Orange);
        box->Owner().SetParent(holder);
        const auto neighbour = AddBox({2, 0, 2}, Vector3(0.5f), Colors::Orange);
        box->SetStatic(true);
        neighbour->SetStatic(true);
        // Two static boxes in one call show that the merging has taken place before the change.
        // Without this, a change to a box that was never merged would prove nothing.
        EXPECT_EQ(DrawCalls(), 1);
        EXPECT_GT(Picture::Take().AtWorld({0, 0, 2}).r, 0.3f);

        test.Make(*box, *holder);
        test.Check(Picture::Take(), *box);
        // Destroying the holder takes its child, the box, along. The neighbour has no parent here
        // and has to go by itself, or it would still be there in the next case.
        holder->DestroyNow();
        neighbour->Owner().DestroyNow();
    }
}

TEST_F(DrawingTest, ScreenSpaceIsSortedClippedAndStaysSharpAtALowRenderScale) {
    AddPlain({}, Colors::White);
    const Picture sharp = Picture::Take();
    // Made before the green panel that it covers, so creation order alone would put it below. The
    // scissor leaves 21 of its 40 columns: 21 * 40 = 840 red pixels, and 3600 - 840 = 2760 green
    // ones.
    Panel over({0, 0, 40, 40}, Colors::Red, 2);
    over.Call.Scissor = Rect{0, 0, 21, 40};
    Panel under({0, 0, 60, 60}, Colors::Green, 1);
    // Writes 1 into the stencil and no colour. The blue panel is 60 by 60 but passes only where
    // the stencil equals 1, so 10 * 10 pixels remain. Both have order 0, so the count also needs
    // the mask, which was shown first, to be drawn first.
    Panel mask({280, 0, 10, 10}, Colors::White, 0);
    mask.Call.ColorWrite = false;
    mask.Call.Stencil = {.Reference = 1, .Write = StencilWrite::Replace};
    Panel masked({260, 0, 60, 60}, Colors::Blue, 0);
    masked.Call.Stencil = {.Test = Comparison::Equal, .Reference = 1};
    // The scene is now drawn at a quarter of the width and height, while the exact counts below
    // hold the panels to full pixels. The blur shows around the white box, in the middle 80 by 80
    // pixels.
    Quality::SetRenderScale(0.25f);

    const Picture picture = Picture::Take();
    EXPECT_EQ(picture.CountNear(Colors::Red), 21 * 40);
    EXPECT_EQ(picture.CountNear(Colors::Green), 60 * 60 - 21 * 40);
    EXPECT_EQ(picture.CountNear(Colors::Blue), 10 * 10);
    EXPECT_THAT(picture.AtWorld({}), IsNearColor(Colors::White));
    EXPECT_GT(picture.CountDifferences(sharp, Rect{120, 50, 80, 80}), 100);
}

TEST_F(DrawingTest, OnlyWhatIsBrightBlooms) {
    AddPlain({-3, 0, 0}, Colors::White);
    AddPlain({3, 0, 0}, Colors::Gray);
    const auto volume = SceneObject::Create("Volume")->AddComponent<PostProcessingVolume>();
    // The threshold lies between the white box and the grey one at 0.5, so only the white one may
    // glow. The points checked are at a height of 0.8, above the boxes' top edge, where without
    // bloom there is just black background.
    volume->Bloom = Bloom{.Intensity = 1, .Threshold = 0.8f};

    const Picture picture = Picture::Take();
    EXPECT_GT(Brightness(picture.AtWorld({-3, 0.8f, 0})), 0.08f);
    EXPECT_LT(Brightness(picture.AtWorld({3, 0.8f, 0})), 0.01f);
    volume->Bloom.reset();
    EXPECT_EQ(Brightness(Picture::Take().AtWorld({-3, 0.8f, 0})), 0);
}

TEST_F(DrawingTest, AFigureHasAShadowAtEveryQualityLevel) {
    camera->GetTransform().SetPosition({0, 8, -6});
    camera->GetTransform().LookAt({});
    AddBox({0, -0.5f, 0}, {30, 1, 30});
    AddFigure(*LoadFigure(), {});
    const Vector3 ray = RotationFromEuler(Lighting().SunAngles) * Axis::Forward;
    // Follows the sunlight from the chest at a height of 1.3 down to the ground at 0. Along a ray
    // of (0, -0.6, 0.8), for example, that takes 1.3 / 0.6 = 2.17 lengths and ends at z = 1.73.
    // The sun has to shine downwards, as ray.y is divided by.
    const Vector3 shadowOfChest = Vector3(0, 1.3f, 0) + ray * (1.3f / -ray.y);

    for (int level = 0; level < Quality::LevelCount; ++level) {
        Quality::SetLevel(level);
        const Picture picture = Picture::Take();
        const float sunlit = Brightness(picture.AtWorld({3, 0, 0}));
        EXPECT_GT(sunlit, 0.9f) << level;
        // The lowest level is checked close to the feet, whatever the sun's direction. The others
        // must darken the spot where the chest's shadow really falls.
        EXPECT_LT(Brightness(picture.AtWorld(level == 0 ? Vector3(0, 0, -0.25f) : shadowOfChest)), sunlit * 0.75f)
            << level;
        // The right 100 columns hold nothing but sunlit ground, so a surface that casts shadow
        // specks on itself would lower the count.
        EXPECT_EQ(picture.CountNear(picture.AtWorld({3, 0, 0}), Rect{220, 0, 100, 180}), 100 * 180)
            << "speckles at " << level;
    }
}

TEST_F(DrawingTest, FramesAreDrawnOnlyOnceADisplayIsOpenAndAssetsOutliveIt) {
    AddPlain({}, Colors::Red);
    FrameLoop::RunFrame();
    EXPECT_EQ(Display::LastFrame().DrawCalls, 0);

    // The box was made before any display was open and is kept across both sizes, so its mesh and
    // material have to work on each display anew. Twelve triangles are its six faces, and the
    // picture has the display's width and not the fixture's 320.
    for (const int width : {64, 96}) {
        Display::Open({.Mode = DisplayMode::Offscreen, .Width = width, .Height = 48});
        FrameLoop::RunFrame();
        EXPECT_EQ(Display::LastFrame().Triangles, 12);
        EXPECT_EQ(Picture::Take().Pixels().Width(), width);
        EXPECT_THAT(Middle(), IsNearColor(Colors::Red));
    }
}

TEST(BattlegroundTest, LeavesDrawCallsForTheInterfaceAndShowsOnlyTheHiddenFigureAsASilhouette) {
    BuildBattleground();
    const Picture picture = Picture::Take("render/battleground");
    EXPECT_LE(Display::LastFrame().DrawCalls, 80);

    // With the keyword off on each figure's own material, the second picture lacks only the
    // silhouettes, so the pixels that differ between the two are the silhouettes themselves.
    for (const auto& root : Camera::Main()->Owner().GetScene()->Roots()) {
        if (const auto renderer = root->GetComponentInChildren<SkinnedMeshRenderer>()) {
            renderer->OwnMaterial()->SetKeyword("HIGHLIGHT_ON", false);
        }
    }
    const Picture without = Picture::Take();
    // A square of 120 pixels around the figure that stands hidden. Differences within it are the
    // silhouette that is wanted, and those elsewhere would be figures showing through one another.
    const Vector2 hidden(Camera::Main()->WorldToScreen({-4.5f, 1, 6.8f}));
    const int silhouette = picture.CountDifferences(without, Rect::FromCorners(hidden - 60.0f, hidden + 60.0f));
    EXPECT_GT(silhouette, 800);
    EXPECT_LT(picture.CountDifferences(without) - silhouette, 50) << "figures do not hide each other or themselves";
}

TEST(DisplayTest, SaysInOneLineThatThereIsNoDisplay) {
    const auto openWithoutDisplay = [] {
        // SDL_VIDEODRIVER goes too, since it could name a driver that needs no display. This runs
        // only in the child process of the death test, so the environment of the other tests is
        // untouched.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
            unsetenv(name);
        }
        // Leaves without running destructors or exit handlers, so nothing but the message of
        // TryOpen can reach the error output that is matched.
        std::_Exit(Display::TryOpen({}) ? 0 : 1);
    };
    // In this style the child process starts the test program afresh instead of going on from a
    // fork, so it does not inherit a display or threads of earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(openWithoutDisplay(), testing::ExitedWithCode(1), "^There is no display[^\n]*\n$");
}

} // namespace
} // namespace Orvane::Render
