/*
 * Checks how a unit's body is put together, from choosing its parts to merging their meshes. The
 * first tests fill a request's empty slots from a pack and list the parts that show, comparing
 * parts by the text of their skin references. The later ones build small skinned meshes by hand
 * and combine them onto an avatar's bones, reading the merged vertices, influences, bind poses and
 * materials. In those, a bone's x scale carries its number, which the combiner translates through
 * a map.
 */
#include <gtest/gtest.h>

#include "battle/render/units/body/skinned_mesh_combiner.h"
#include "platform/base/exception.h"
#include "platform/scene/scene_object.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Battle {
namespace {

using Rules::ShowHeadFlags;
using Rules::SkinnedMeshPartConfig;

SkinnedMeshPartConfig Part(const char* skin, ShowHeadFlags flags = ShowHeadFlags::None) {
    return {.MergableSkinReference = AssetReference::Parse(skin), .ShowHeadFlags = flags};
}

// An absent part reads as an empty string, so a slot can be compared with a table without first
// asking whether it is filled.
std::string Skin(const std::optional<SkinnedMeshPartConfig>& part) {
    return part ? part->MergableSkinReference.Describe() : "";
}

// Each slot has a skin name of its own, so a result tells whether a part came from here or from
// the request. The helmet sets all four low flag bits, which lets the whole head show when a
// request brings no helmet.
UnitSkinnedMeshParts Pack() {
    UnitSkinnedMeshParts pack;
    pack.helmet = Part("", static_cast<ShowHeadFlags>(15));
    pack.body = Part("p/body");
    pack.gloves = Part("p/hands");
    pack.head = Part("p/head");
    pack.hair = Part("p/hair");
    pack.beard = Part("p/beard");
    pack.mustache = Part("p/mustache");
    pack.underwearBody = Part("p/shirt");
    pack.underwearLegs = Part("p/breeches");
    pack.belt = Part("p/pack_belt");
    return pack;
}

TEST(SkinnedMeshParts, TheHelmetDecidesWhatOfTheHeadShows) {
    struct Case {
        ShowHeadFlags Flags;
        std::array<const char*, 4> HeadHairBeardMustache;
    };
    // With no flags even the head is hidden. The request's own hair is used where hair shows,
    // while a shown beard is the pack's p/beard although the request names p/own_beard.
    const Case cases[] = {
        {ShowHeadFlags::None, {"", "", "", ""}},
        {ShowHeadFlags::Hair, {"p/head", "p/own_hair", "", ""}},
        {static_cast<ShowHeadFlags>(1 | 2), {"p/head", "", "p/beard", ""}},
        {static_cast<ShowHeadFlags>(15), {"p/head", "p/own_hair", "p/beard", "p/mustache"}},
    };
    for (const Case& test : cases) {
        UnitSkinnedMeshParts request;
        request.helmet = Part("p/helm", test.Flags);
        request.hair = Part("p/own_hair");
        request.beard = Part("p/own_beard");
        const UnitSkinnedMeshParts filled = SkinnedMeshUtils::FillEmptySlots(request, Pack());
        const std::array<std::string, 4> shown{Skin(filled.head), Skin(filled.hair), Skin(filled.beard),
                                               Skin(filled.mustache)};
        for (std::size_t slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(shown[slot], test.HeadHairBeardMustache[slot]) << static_cast<int>(test.Flags) << " " << slot;
        }
    }
}

// The same request is filled twice, first with pants alone and then with a body added. The pants
// keep their belt reference throughout, so the belt's absence in the second half comes from the
// body.
TEST(SkinnedMeshParts, ABodyBringsItsGlovesAndPantsWithoutABodyTheirBelt) {
    UnitSkinnedMeshParts request;
    request.pants = Part("p/greaves");
    request.pants->BeltReference = "p/belt";
    request.pants->MaterialReference = "p/iron";
    UnitSkinnedMeshParts filled = SkinnedMeshUtils::FillEmptySlots(request, Pack());
    EXPECT_EQ(Skin(filled.body), "p/body");
    EXPECT_EQ(Skin(filled.belt), "p/belt");
    // The belt takes its material from the pants, not from the pack.
    EXPECT_EQ(filled.belt->MaterialReference.Describe(), "p/iron");
    EXPECT_EQ(Skin(filled.gloves), "p/hands");
    EXPECT_FALSE(SkinnedMeshUtils::AreSame(filled, SkinnedMeshUtils::FillEmptySlots(request, Pack())))
        << "a belt is made anew each time";

    request.body = Part("p/cuirass");
    request.body->GlovesReference = "p/gauntlets";
    filled = SkinnedMeshUtils::FillEmptySlots(request, Pack());
    EXPECT_FALSE(filled.belt) << "the body covers the belt, and the pack's own is never worn";
    EXPECT_EQ(Skin(filled.gloves), "p/gauntlets");
    EXPECT_TRUE(SkinnedMeshUtils::AreSame(filled, SkinnedMeshUtils::FillEmptySlots(request, Pack())));

    UnitSkinnedMeshParts bare;
    EXPECT_THROW(SkinnedMeshUtils::FillEmptySlots(bare, {}), InvalidOperationException) << "a pack has a helmet";
}

TEST(SkinnedMeshParts, UnderwearShowsOnlyWhereNothingCoversIt) {
    UnitSkinnedMeshParts parts = SkinnedMeshUtils::FillEmptySlots({}, Pack());
    // The default body lets the shirt through, while the pants hide the breeches. The whole list
    // is compared, so the order of the parts counts as well as their presence.
    parts.body->UsesDefaultBody = true;
    parts.pants = Part("p/pants");
    std::vector<std::string> order;
    for (const SkinnedMeshPartConfig& part : SkinnedMeshUtils::Enumerate(parts)) {
        order.push_back(part.MergableSkinReference.Describe());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"p/body", "p/shirt", "p/hands", "p/pants", "p/head", "p/beard",
                                               "p/mustache", "p/hair"}));
}

// Parts made by hand: a strip of vertices on the bones named by `boneNames`, each bone's number in its x scale.
struct Combining : Testing::SceneTest {
    // Each submesh uses vertices 0, 1 and 2, so a part needs at least three vertices. With two
    // bones every vertex is bound to {0, 1, 0, 1}; with a single bone the remainder makes all four
    // indices 0.
    SkinnedMeshPart MakePart(std::vector<float> boneScales, int submeshes, int vertices = 3) {
        const Handle<SceneObject> object = SceneObject::Create("Part");
        const auto renderer = object->AddComponent<Render::SkinnedMeshRenderer>();
        std::vector<Handle<Orvane::Transform>> bones;
        Render::MeshData data;
        for (const float scale : boneScales) {
            const Handle<SceneObject> bone = SceneObject::Create("Bone", object);
            bone->GetTransform().SetLocalScale({scale, 1, 1});
            bones.emplace_back(&bone->GetTransform());
            // The bind pose is built from the bone's scale too, so a merged pose can be traced
            // back to the bone it came from.
            data.BindPoses.push_back(Matrix4(scale));
        }
        std::vector<Vector3> positions;
        for (int vertex = 0; vertex < vertices; ++vertex) {
            positions.emplace_back(static_cast<float>(vertex), 0, 0);
            data.BoneWeights.push_back(
                {.Bones = {0, 1 % static_cast<int>(boneScales.size()), 0, 1 % static_cast<int>(boneScales.size())},
                 .Weights = {0.4f, 0.3f, 0.2f, 0.1f}});
        }
        data.SetPositions(positions);
        for (int submesh = 0; submesh < submeshes; ++submesh) {
            data.AddSubmesh(std::vector<int>{0, 1, 2});
        }
        renderer->SetMesh(MakeRef<Render::Mesh>(std::move(data)));
        renderer->SetBones(std::move(bones));
        return {.Renderer = renderer,
                .Material1 = MakeRef<Render::Material>("Orvane/Unlit"),
                .Material2 = MakeRef<Render::Material>("Orvane/Unlit")};
    }

    std::vector<Handle<Orvane::Transform>> avatar = std::vector<Handle<Orvane::Transform>>(16);
    // The index is a bone's number and the value its place in the avatar. All but 7 map to
    // themselves, and 7 goes to 12, which shows whether the map was used.
    std::vector<std::int32_t> map = {0, 1, 2, 3, 4, 5, 6, 12, 8, 9};
};

TEST_F(Combining, MovesInfluencesAndBindPosesToTheAvatarsBonesOfTheSameNumber) {
    // The fraction of a scale is dropped: 7.9, 2.5, 3.2 and 9.1 stand for bones 7, 2, 3 and 9. The
    // mask below lets through the bind poses of 7 and 3.
    const std::vector<SkinnedMeshPart> parts{MakePart({7.9f, 2.5f}, 1), MakePart({3.2f, 9.1f}, 2, 4)};
    const std::uint64_t mask = 1u << 7 | 1u << 3;

    const SkinnedMeshCombiner::Result two = SkinnedMeshCombiner::Combine(avatar, map, mask, parts, 2);
    const Render::MeshData& data = two.Mesh->Data();
    ASSERT_EQ(data.VertexCount(), 7) << "each part's vertices once";
    ASSERT_EQ(data.Submeshes.size(), 3u);
    // The second part's first index was 0, and the three vertices of the first part before it make
    // it 3.
    EXPECT_EQ(data.Index(data.Submeshes[1].FirstIndex), 3) << "the second part's submeshes index its own block";
    // Two influences are asked for, so the first two indices are translated and the last two stay
    // as the part had them. With four, further down, {0, 1, 0, 1} becomes {12, 2, 12, 2}.
    EXPECT_EQ(data.BoneWeights[0].Bones, (std::array{12, 2, 0, 1})) << "bone 7 stands at 12; 2 and 3 are kept";
    EXPECT_EQ(data.BoneWeights[3].Bones, (std::array{3, 9, 0, 1}));
    // There is one pose for each of the avatar's 16 places, however few bones the parts use.
    EXPECT_EQ(data.BindPoses.size(), 16u);
    EXPECT_EQ(data.BindPoses[12], Matrix4(7.9f));
    EXPECT_EQ(data.BindPoses[3], Matrix4(3.2f));
    EXPECT_EQ(data.BindPoses[2], Matrix4(0)) << "a bone outside the mask gives no bind pose";

    ASSERT_EQ(two.Materials.size(), 3u);
    EXPECT_NE(two.Materials[0], parts[0].Material1) << "copies, for the body alone";
    EXPECT_NE(two.Materials[2], two.Materials[1]);

    const SkinnedMeshCombiner::Result four = SkinnedMeshCombiner::Combine(avatar, map, mask, parts, 4);
    EXPECT_EQ(four.Mesh->Data().BoneWeights[0].Bones, (std::array{12, 2, 12, 2}));
    EXPECT_THROW(SkinnedMeshCombiner::Combine(avatar, map, mask, parts, 3), NotSupportedException);
}

TEST_F(Combining, RefusesAPartOfMoreThanTwoSubmeshes) {
    const std::vector<SkinnedMeshPart> parts{MakePart({1.5f, 2.5f}, 3)};
    // The message is checked as well as the type, by its start and its end, so the name between
    // them is left free.
    try {
        SkinnedMeshCombiner::Combine(avatar, map, ~0ull, parts, 4);
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationException& error) {
        EXPECT_TRUE(error.Message().starts_with("Submeshes of ")) << error.Message();
        EXPECT_TRUE(error.Message().ends_with(" count more than 2")) << error.Message();
    }
    EXPECT_THROW(parts[0].GetMaterial(2), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Orvane::Battle
