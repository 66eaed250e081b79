/*
 * Loads models from glTF files, both written by the tests and generated by WriteFigure, and checks
 * what becomes of them: node transforms, meshes, materials, clips and errors. The skinning tests
 * put the figure into a scene, move its bones by hand and compare either the posed vertices or the
 * pictures. BytesOf and Chunk assemble a binary file piece by piece, so that it can be cut short
 * or falsified at a known place.
 */
#include <gmock/gmock.h>

#include "platform/base/exception.h"
#include "platform/base/text/strings.h"
#include "platform/render/display.h"
#include "platform/render/model.h"
#include "platform/render/quality.h"
#include "platform/render/render_pass.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/skinning.h"
#include "platform/render/texture.h"
#include "support/files/temporary_directory.h"
#include "support/render/figure.h"
#include "support/render/picture.h"
#include "support/render/stage.h"

namespace Orvane::Render {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Tells by hue and not by an exact colour, since the figure is lit and its red varies with the
// shading.
bool IsRed(const Color& color) {
    return color.r > 0.3f && color.g < 0.05f && color.b < 0.05f;
}

TEST(ModelTest, ASkinnedAnimatedFileMovesOnScreen) {
    const auto model = LoadFigure();
    const auto figure = AddFigure(*model, {});
    Screen::SetSize(200, 200);
    // The camera looks from the side, along x, so the arm swings across the picture and not
    // towards it.
    AddCamera({4, 1, 0}, {0, 1, 0});
    const Vector3 hanging(0.45f, 0.84f, 0);
    const Vector3 shoulder(0.45f, 1.38f, 0);
    // The arm is 1.38 - 0.84 = 0.54 long and turns by 60 degrees about the shoulder: down by 0.27
    // and forward by 0.468, so the hand ends near (0.45, 1.11, 0.47).
    const Vector3 swung = shoulder + 0.54f * Vector3(0, -std::cos(Pi / 3), std::sin(Pi / 3));
    EXPECT_TRUE(IsRed(Picture::Take().AtWorld(hanging))) << "the right hand is at +x";

    const ClipData& run = *model->FindClip("Run");
    EXPECT_EQ(run.Length, 0.8f);
    // Poses the bones directly, a quarter of the way through the clip. Each value is used as a
    // rotation, so this holds only for a clip whose channels all turn bones.
    for (const ClipChannel& channel : run.Channels) {
        const Vector4 turn = channel.Sample(0.2f);
        figure->FindChild(channel.Path)
            ->GetTransform()
            .SetLocalRotation(QuaternionFromXyzw(turn.x, turn.y, turn.z, turn.w));
    }
    const Picture running = Picture::Take("render/figure");
    EXPECT_FALSE(IsRed(running.AtWorld(hanging)));
    EXPECT_TRUE(IsRed(running.AtWorld(swung)));
}

TEST(ModelTest, PartsCombineIntoOneSkinThatFindsItsBonesByNameAndIsDrawnInOneCall) {
    const auto model = LoadFigure();
    const auto figure = AddFigure(*model, {});
    const auto skin = figure->GetComponentInChildren<SkinnedMeshRenderer>();
    MeshData combined = skin->GetMesh()->Data();
    MeshData cape = BoxMesh(Bounds::FromSize({0, 1, -0.3f}, Vector3(0.2f)));
    // Hangs the cape on the first two bones, three quarters on one and one quarter on the other,
    // so that a movement of the second bone shows in a measurable fraction.
    cape.BoneWeights.assign(cape.VertexCount(), {.Bones = {0, 1}, .Weights = {0.75f, 0.25f}});
    const int firstOfCape = combined.VertexCount();
    combined.Append(cape);
    skin->SetMesh(MakeRef<Mesh>(combined));
    // The second material is an equal copy and not the same object. The figure and its cape must
    // still share a call, so the drawing has to compare materials by content.
    skin->SetMaterials({skin->SharedMaterial(), MakeRef<Material>(*skin->SharedMaterial())});
    // Without bones set by hand, the renderer has to find them by the names in the mesh.
    skin->SetBones({});

    Transform& chest = figure->FindChild("Hips/Chest")->GetTransform();
    chest.SetPosition(chest.Position() + Vector3(0, 0, 4));
    // The chest moves by 4 and holds a quarter of the cape's weight, so the cape's first vertex
    // moves forward by 4 * 0.25 = 1.
    EXPECT_TRUE(NearlyEqual(skin->Pose().Data().Position(firstOfCape), cape.Position(0) + Axis::Forward));

    AddCamera({0, 1, -5}, {});
    Quality::SetLevel(1);
    Picture::Take();
    EXPECT_EQ(Display::LastFrame().DrawCalls, 2) << "the shadow and the figure";
}

TEST(ModelTest, ANewMeshWithItsBonesInAnotherOrderFindsThemAgain) {
    const auto model = LoadFigure();
    const auto figure = AddFigure(*model, {});
    const auto skin = figure->GetComponentInChildren<SkinnedMeshRenderer>();
    skin->SetBones({});
    Transform& chest = figure->FindChild("Hips/Chest")->GetTransform();
    chest.SetPosition(chest.Position() + Vector3(0, 0, 4));
    const MeshData& bent = skin->Pose().Data();
    // bent refers to the renderer's own pose, so the positions are copied out before another mesh
    // is set.
    std::vector<Vector3> before;
    for (int vertex = 0; vertex < bent.VertexCount(); ++vertex) {
        before.push_back(bent.Position(vertex));
    }

    MeshData reordered = skin->GetMesh()->Data();
    const int last = static_cast<int>(reordered.BoneNames.size()) - 1;
    ASSERT_GT(last, 0);
    std::ranges::reverse(reordered.BoneNames);
    std::ranges::reverse(reordered.BindPoses);
    for (BoneWeight& weight : reordered.BoneWeights) {
        for (int& bone : weight.Bones) {
            // Names, bind poses and weights have to be turned round together to describe the same
            // skin. With seven bones, for example, last is 6 and bone 1 becomes 5. A renderer that
            // kept its old bones would now bend the vertices by the wrong ones.
            bone = last - bone;
        }
    }
    skin->SetMesh(MakeRef<Mesh>(reordered));
    const MeshData& again = skin->Pose().Data();
    for (int vertex = 0; vertex < again.VertexCount(); ++vertex) {
        ASSERT_TRUE(NearlyEqual(again.Position(vertex), before[vertex])) << "vertex " << vertex;
    }
}

// The vertex shader bends a figure as Skin does, which draws a mesh with more bones than a shader holds. The
// figure's weights are mixed here, with bones that it lacks and vertices that no bone moves, and it is drawn with
// two weights, with four and its shadow map, and as a silhouette.
TEST(ModelTest, AFigureBentInTheShaderLooksAsOneBentOnTheProcessor) {
    const auto model = LoadFigure();
    const auto figure = AddFigure(*model, {});
    const auto skin = figure->GetComponentInChildren<SkinnedMeshRenderer>();
    AddBox({0, -0.5f, 0}, {8, 1, 8});
    Screen::SetSize(240, 240);
    AddCamera({2.5f, 1.6f, -2.5f}, {0, 1, 0});
    // A thin wall between the camera and part of the figure. Without it nothing would be hidden,
    // and the silhouette would not be put to the test.
    AddBox({0.9f, 0.5f, -0.9f}, {0.6f, 1, 0.1f});
    skin->OwnMaterial()->SetKeyword("HIGHLIGHT_ON", true);
    AfterOpaques().Subscribe(
        [](PassContext& context) { context.DrawRenderers({.Tag = "Highlight", .MaxQueue = RenderQueue::LastOpaque}); });

    MeshData mixed = skin->GetMesh()->Data();
    const int bones = static_cast<int>(mixed.BindPoses.size());
    ASSERT_GE(bones, 4);
    for (int vertex = 0; vertex < mixed.VertexCount(); ++vertex) {
        BoneWeight& weight = mixed.BoneWeights.at(static_cast<std::size_t>(vertex));
        const int first = weight.Bones[0];
        // Gives the vertices by turns four bones, a bone past the end, a bone of -1 with weights
        // that add up to 1.5, and too little weight. Vertex 3 keeps 0.7 on one bone and vertex 8
        // has no weight at all. Every fifth vertex stays as loaded.
        switch (vertex % 5) {
        case 0:
            weight = {.Bones = {first, (first + 1) % bones, (first + 2) % bones, (first + 3) % bones},
                      .Weights = {0.4f, 0.3f, 0.2f, 0.1f}};
            break;
        case 1:
            weight = {.Bones = {first, bones + 2, (first + 1) % bones}, .Weights = {0.5f, 0.3f, 0.2f}};
            break;
        case 2:
            weight = {.Bones = {(first + 1) % bones, first, -1}, .Weights = {0.6f, 0.4f, 0, 0.5f}};
            break;
        case 3:
            weight = vertex % 2 == 0 ? BoneWeight{} : BoneWeight{.Bones = {first}, .Weights = {0.7f}};
            break;
        default:
            break;
        }
    }
    skin->SetMesh(MakeRef<Mesh>(mixed));
    const ClipData& run = *model->FindClip("Run");
    for (const ClipChannel& channel : run.Channels) {
        const Vector4 turn = channel.Sample(0.2f);
        figure->FindChild(channel.Path)
            ->GetTransform()
            .SetLocalRotation(QuaternionFromXyzw(turn.x, turn.y, turn.z, turn.w));
    }
    // The figure stands off the origin and its hips are turned, so a mistake in the order of root
    // and bone matrices would show in the picture.
    figure->GetTransform().SetPosition({0.2f, 0, 0.1f});
    Transform& hips = figure->FindChild("Hips")->GetTransform();
    hips.SetLocalRotation(RotationFromEuler({0, 25, 10}) * hips.LocalRotation());

    // Copies of the figure on itself, in one submesh: too many triangles to share the call of the shadow map.
    MeshData large = mixed;
    for (int copy = 0; copy < 12; ++copy) {
        large.Append(mixed);
    }
    // Replaces the submeshes of all 13 copies by a single one that spans every index, so the mesh
    // is drawn with one material as before.
    large.Submeshes = {{0, large.IndexCount()}};
    for (const MeshData& bent : {mixed, large}) {
        MeshData manyBones = bent;
        manyBones.BindPoses.resize(MostShaderBones, IdentityMatrix);
        const auto inTheShader = MakeRef<Mesh>(bent);
        const auto onTheProcessor = MakeRef<Mesh>(manyBones);
        for (const int level : {0, 1, 2}) {
            Quality::SetLevel(level);
            skin->SetMesh(inTheShader);
            const Picture shaded = Picture::Take(fmt::format("render/skinned_in_the_shader_{0}", level));
            skin->SetMesh(onTheProcessor);
            EXPECT_LT(shaded.CountDifferences(Picture::Take()), 8)
                << "at quality level " << level << " with " << bent.IndexCount() << " indices";
            // The two pictures would also agree if neither showed the figure. Taking it away must
            // therefore change at least 2000 pixels.
            skin->SetEnabled(false);
            EXPECT_GT(shaded.CountDifferences(Picture::Take()), 2000) << "the figure is in sight";
            skin->SetEnabled(true);
        }
    }
}

TEST(ModelTest, ChannelsStepBlendAndCurve) {
    // Outside its times a channel holds its end values: 2 before 1 and 4 after 3. At 1.5 a quarter
    // of the way is done, which gives 2 + 0.25 * 2 = 2.5. A step keeps the earlier value until the
    // next key, even at 2.9.
    ClipChannel channel{.Times = {1, 3}, .Values = {Vector4(2), Vector4(4)}};
    EXPECT_EQ(channel.Sample(0).x, 2);
    EXPECT_EQ(channel.Sample(1.5f).x, 2.5f);
    EXPECT_EQ(channel.Sample(9).x, 4);
    channel.Mode = Interpolation::Step;
    EXPECT_EQ(channel.Sample(2.9f).x, 2);
    channel.Mode = Interpolation::Cubic;
    // Cubic keys are triples of incoming tangent, value and outgoing tangent. Halfway between the
    // keys, 2 apart, this gives 0.5 * 2 + 0.125 * 2 * 2 + 0.5 * 4 - 0.125 * 2 * 0 = 3.5. The nines
    // are the outer tangents, which must not matter.
    channel.Values = {Vector4(9), Vector4(2), Vector4(2), Vector4(0), Vector4(4), Vector4(9)};
    EXPECT_EQ(channel.Sample(2).x, 3.5f);
}

TEST(ModelTest, ReadsFlatStripsTexturesAndNodeMatrices) {
    const TemporaryDirectory folder;
    // Four corners of a tile on the ground, in the order of a triangle strip. At 12 floats they
    // take the 48 bytes that the description names.
    const float corners[] = {0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1};
    File::Write(folder / "tile.bin", std::string_view(reinterpret_cast<const char*>(corners), sizeof(corners)));
    Bitmap(3, 2).SavePng(folder / "tile.png");
    File::Write(folder / "tile.gltf", R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
        "nodes":[{"mesh":0,"matrix":[0,0,-2,0, 0,2,0,0, 2,0,0,0, 5,6,7,1]}],
        "meshes":[{"name":"Tile","primitives":[{"attributes":{"POSITION":0},"mode":5,"material":0}]}],
        "materials":[{"name":"Glass","alphaMode":"BLEND","emissiveFactor":[1,1,1],"emissiveTexture":{"index":0},
            "pbrMetallicRoughness":{"baseColorFactor":[0.214,0,1,0.5],"baseColorTexture":{"index":0}}}],
        "textures":[{"source":0}],"images":[{"uri":"tile.png"}],"buffers":[{"uri":"tile.bin","byteLength":48}],
        "bufferViews":[{"buffer":0,"byteLength":48}],
        "accessors":[{"bufferView":0,"componentType":5126,"count":4,"type":"VEC3"}]})");

    const auto model = Model::Load(folder / "tile.gltf");
    const ModelNode& node = model->Nodes.at(0);
    // glTF is right-handed, so x is mirrored on loading: 5 becomes -5. The matrix is stored by
    // columns, and its third one, (2, 0, 0), is forward with a scale of 2. It points to +x in the
    // file and so to the left here.
    EXPECT_EQ(node.Position, Vector3(-5, 6, 7));
    EXPECT_EQ(node.Scale, Vector3(2));
    EXPECT_TRUE(NearlyEqual(node.Rotation * Axis::Forward, Axis::Left));

    const MeshData& tile = model->FindSubAsset("Tile").As<Mesh>()->Data();
    // The strip's two triangles share no vertices after loading, hence six. The file has no
    // normals, so they come from the faces. Every second triangle of a strip is wound the other
    // way, and without turning it back its normal would point down.
    ASSERT_EQ(tile.VertexCount(), 6);
    for (int vertex = 0; vertex < 6; ++vertex) {
        EXPECT_EQ(Vector3(tile.Get(VertexAttribute::Normal, vertex)), Axis::Up);
    }
    const auto glass = model->FindSubAsset("Glass").As<Material>();
    // The file gives colours in linear light, and 0.214 there is about 0.5 in sRGB. Zero and one
    // stay the same.
    EXPECT_THAT(glass->GetColor("_BaseColor"), IsNearColor({0.5f, 0, 1}));
    EXPECT_EQ(glass->Queue(), RenderQueue::Transparent);
    EXPECT_EQ(glass->GetTexture("_BaseMap")->Width(), 3);
    EXPECT_THAT(glass->GetColor("_EmissionColor"), IsNearColor({0, 0, 0})) << "a map's factor lights nothing alone";
}

template <class T>
std::string BytesOf(const T& value) {
    // Copies the bytes as they lie in memory, so it suits plain numbers and arrays of them. The
    // file format is little-endian, and so the machine has to be as well.
    return {reinterpret_cast<const char*>(&value), sizeof(value)};
}

std::string Chunk(std::string_view type, std::string body) {
    // Fills up to a multiple of four before the length is written, so that the length includes the
    // filling: 5 bytes become 8. Spaces are harmless at the end of JSON, and the binary body here
    // needs none with its 28 bytes.
    body.resize((body.size() + 3) / 4 * 4, ' ');
    return BytesOf(static_cast<std::uint32_t>(body.size())).append(type) + body;
}

TEST(ModelTest, ReadsABinaryFileWithASparseAccessorAndRefusesItCutShort) {
    const std::string description = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],
        "meshes":[{"name":"Sail","primitives":[{"attributes":{"POSITION":0}}]}],"buffers":[{"byteLength":28}],
        "bufferViews":[{"buffer":0,"byteLength":4},{"buffer":0,"byteOffset":4,"byteLength":24}],
        "accessors":[{"componentType":5126,"count":3,"type":"VEC3","sparse":{"count":2,
            "indices":{"bufferView":0,"componentType":5123},"values":{"bufferView":1}}}]})";
    const std::uint16_t places[] = {1, 2};
    const float corners[] = {0, 2, 0, 0, 0, 3};
    // The length of 4 is given because the chunk's type ends in a zero byte, which a plain string
    // literal would lose.
    const std::string chunks = Chunk("JSON", description) + Chunk({"BIN\0", 4}, BytesOf(places) + BytesOf(corners));
    const std::string whole = "glTF" + BytesOf(2u) + BytesOf(static_cast<std::uint32_t>(12 + chunks.size())) + chunks;

    const TemporaryDirectory folder;
    const Path file = folder / "sail.glb";
    File::Write(file, whole);
    const auto model = Model::Load(file);
    const Bounds bounds = model->FindSubAsset("Sail").As<Mesh>()->Data().Bounds;
    // The accessor has no buffer view of its own, so its three vertices start as zeros. The sparse
    // part then replaces vertices 1 and 2 by (0, 2, 0) and (0, 0, 3), which makes the upper corner
    // (0, 2, 3).
    EXPECT_EQ(bounds.Min(), Vector3(0));
    EXPECT_EQ(bounds.Max(), Vector3(0, 2, 3));

    // Cuts the file at every length, the empty file included, so that the end falls once into each
    // header, the text and the data.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        File::Write(file, whole.substr(0, size));
        EXPECT_THAT([&] { Model::Load(file); }, ThrowsMessage<FormatException>(HasSubstr("sail.glb"))) << size;
    }

    // The binary chunk claims the room of its own header too, and so reaches past the end of the file.
    std::string overlong = ReplaceAll(whole, R"("byteLength":28)", R"("byteLength":36)");
    // The last 36 bytes are the binary chunk: 8 of header and 28 of data. The first of them is the
    // low byte of its length, which now says 36 where only 28 follow. The replaced text is as long
    // as before, so this offset holds.
    overlong[overlong.size() - 36] = 36;
    File::Write(file, overlong);
    EXPECT_THAT([&] { Model::Load(file); }, ThrowsMessage<FormatException>(HasSubstr("sail.glb")));
}

TEST(ModelTest, ADamagedFileIsAnErrorThatNamesIt) {
    const TemporaryDirectory folder;
    const Path file = folder / "hero.gltf";
    WriteFigure(file);
    const std::string whole = File::Read(file);
    // Pairs of a sound piece of the figure's file and its damaged form. The left side has to occur
    // in what WriteFigure writes: otherwise nothing is replaced, the file loads, and the case
    // fails.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {R"("accessors":[)", R"("accessors":)"},   {R"("count":240)", R"("count":24000)"},
        {R"("count":240)", R"("count":24)"},       {R"("count":5,"type":"VEC4")", R"("count":4,"type":"VEC4")"},
        {R"("count":7)", R"("count":6)"},          {R"("byteOffset":0,)", R"("byteOffset":99999999,)"},
        {R"("buffer":0)", R"("buffer":3)"},        {R"("mesh":0)", R"("mesh":1)"},
        {R"("children":[])", R"("children":[0])"}, {R"([0,1,2,3,4,5,6])", R"([0,1,2])"},
        {R"("node":4)", R"("node":40)"},           {"hero.bin", "gone.bin"},
    };
    for (const auto& [sound, damaged] : damages) {
        // Starts from the sound text each time, so the damages do not add up. The error must name
        // the model even where the trouble is in the buffer file beside it.
        File::Write(file, ReplaceAll(whole, sound, damaged));
        EXPECT_THAT([&] { Model::Load(file); }, ThrowsMessage<FormatException>(HasSubstr("hero.gltf"))) << damaged;
    }
}

} // namespace
} // namespace Orvane::Render
