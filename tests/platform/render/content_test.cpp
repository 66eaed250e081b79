/*
 * Loads sprites, textures, materials and blueprints through Content and checks the objects that
 * come out. Files reach the catalog in two ways: as text added under "art/", or from a temporary
 * folder that is filled and then mounted. The fixture registers the render types first, since the
 * files name components and materials by type. Sprite tests read pixels back from the shared
 * pages, which shows whether neighbours overwrite one another.
 */
#include <gmock/gmock.h>

#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/content_exception.h"
#include "platform/content/instantiate.h"
#include "platform/render/camera_rig.h"
#include "platform/render/collider.h"
#include "platform/render/lighting.h"
#include "platform/render/module.h"
#include "platform/render/post_processing.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite.h"
#include "support/files/temporary_directory.h"
#include "support/render/figure.h"
#include "support/render/picture.h"
#include "support/render/stage.h"

namespace Orvane::Render {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RenderContentTest : public testing::Test {
protected:
    RenderContentTest() { TypeRegistry::AddModule("render", &RegisterRenderTypes); }

    static void Add(const std::string& path, std::string text) {
        Catalog::Get().AddFile("art/" + path, std::move(text));
    }

    // Red above blue.
    static std::string Svg(int size, std::string_view attributes = "") {
        return fmt::format(R"(<svg width="{0}" height="{0}" viewBox="0 0 2 2" {1}>
            <rect width="2" height="1" fill="red"/><rect y="1" width="2" height="1" fill="blue"/></svg>)",
                           size, attributes);
    }

    static Color ColorOf(const Sprite& sprite, const Vector2& fraction) {
        const Bitmap& pixels = sprite.Texture->Pixels();
        // Maps a fraction of the sprite to a pixel of its whole texture, with y upwards, so 1 is
        // the red top. A fraction of exactly 1 lands on the pixel just past the sprite, which
        // exists only where the page keeps a margin.
        const Vector2 point = sprite.Uv.PointAt(fraction) * Vector2(pixels.Width(), pixels.Height());
        return pixels.GetPixel(FloorToInt(point.x), FloorToInt(point.y));
    }

    TemporaryDirectory folder;
};

TEST_F(RenderContentTest, SmallSpritesShareAPageUntilItIsFull) {
    std::vector<Ref<Sprite>> sprites;
    for (int index = 0; index < 20; ++index) {
        const std::string path = fmt::format("{0}.svg", index);
        Add(path, Svg(96, R"(data-scale="2" data-border="8")"));
        sprites.push_back(Content::Load<Sprite>(AssetReference::Parse("art/" + path)));
    }
    Add("extra.svg", Svg(300));
    // A sprite of 300 does not join a page: its Uv covers the entire texture.
    EXPECT_EQ(Content::Load<Sprite>("art/extra")->Uv, (Rect{0, 0, 1, 1}));

    for (const Ref<Sprite>& sprite : sprites) {
        EXPECT_EQ(sprite->Texture, sprites[0]->Texture);
        // Sharing a texture is allowed only with separate places, so each sprite is compared with
        // the first.
        EXPECT_TRUE(sprite == sprites[0] || !sprite->Uv.Overlaps(sprites[0]->Uv));
        EXPECT_EQ(ColorOf(*sprite, {1, 1}), Colors::Red) << "the margin repeats the edge";
        EXPECT_EQ(ColorOf(*sprite, {0, 0}), Colors::Blue);
    }
    // The size stays at the 96 of the file although data-scale is 2.
    EXPECT_EQ(sprites[0]->Size, Vector2(96));
    EXPECT_EQ(sprites[0]->Border, Vector4(8));
    Add("tall.svg", Svg(256));
    // The sprite of 256 must not end up on the page of the small ones.
    EXPECT_NE(Content::Load<Sprite>("art/tall")->Texture, sprites[0]->Texture);
}

// A client loads the same icons again at every change of location: the pages they shared with icons that stay must
// take them in the room they left, or a page is added every few locations.
TEST_F(RenderContentTest, TheRoomOfASpriteThatWentIsTakenAgain) {
    std::vector<Ref<Sprite>> kept;
    for (int index = 0; index < 30; ++index) {
        const std::string path = fmt::format("{0}.svg", index);
        // Two sizes take turns, so the places freed below differ in size as well.
        Add(path, Svg(index % 2 == 0 ? 40 : 90));
        kept.push_back(Content::Load<Sprite>(AssetReference::Parse("art/" + path)));
    }
    // Drops ten of the thirty, at 1, 4, 7 and so on up to 28. Index 0 has to stay, as its texture
    // is the page that the loop below compares with.
    for (std::size_t index = 1; index < kept.size(); index += 3) {
        kept[index] = nullptr;
    }
    // Takes out the empty references, since later loops read every entry.
    std::erase(kept, nullptr);
    Add("wide.svg", Svg(64));
    Add("small.svg", Svg(30));
    for (int load = 0; load < 400; ++load) {
        // Both references end with each pass, which frees their places for the next one. If that
        // room were not taken again, 400 loads would fill the page and the check on the texture
        // would fail.
        const auto wide = Content::Load<Sprite>("art/wide");
        const auto small = Content::Load<Sprite>("art/small");
        ASSERT_EQ(wide->Texture, kept[0]->Texture) << "a new page at load " << load;
        ASSERT_EQ(small->Texture, kept[0]->Texture) << "a new page at load " << load;
        for (const Ref<Sprite>& sprite : kept) {
            // New sprites must keep clear of the twenty that stayed and of each other.
            ASSERT_FALSE(sprite->Uv.Overlaps(wide->Uv) || sprite->Uv.Overlaps(small->Uv) ||
                         wide->Uv.Overlaps(small->Uv));
        }
        // These fractions lie inside the upper and lower half, so they prove that the sprite was
        // drawn anew into the place it took.
        EXPECT_EQ(ColorOf(*wide, {0.5f, 0.75f}), Colors::Red);
        EXPECT_EQ(ColorOf(*small, {0.5f, 0.25f}), Colors::Blue);
    }
    for (const Ref<Sprite>& sprite : kept) {
        EXPECT_EQ(ColorOf(*sprite, {1, 1}), Colors::Red) << "a sprite that stayed was drawn over";
        EXPECT_EQ(ColorOf(*sprite, {0, 0}), Colors::Blue);
    }
}

TEST_F(RenderContentTest, APngComesBackAsItWasSaved) {
    Bitmap picture(4, 2);
    // An uneven, partly transparent colour shows up swapped channels or colours changed by their
    // alpha, as the bytes are compared one by one.
    picture.SetPixel(3, 0, Color::FromBytes(10, 20, 30, 40));
    File::CreateDirectories(folder / "art");
    picture.SavePng(folder / "art/panel_art.png");
    Catalog::Get().Mount(folder.Root());
    Add("panel.sprite", R"(<Sprite image="art/panel_art" scale="2" border="1 2 3 4"/>)");

    EXPECT_TRUE(std::ranges::equal(Content::Load<Texture>("art/panel_art")->Pixels().Bytes(), picture.Bytes()));
    const auto sprite = Content::Load<Sprite>("art/panel");
    // Four by two pixels at a scale of 2 make a size of 2 by 1. The border is taken as written,
    // without the scale.
    EXPECT_EQ(sprite->Size, Vector2(2, 1));
    EXPECT_EQ(sprite->Border, Vector4(1, 2, 3, 4));
}

TEST_F(RenderContentTest, AMaterialFileSetsWhateverItNames) {
    Add("flag.svg", Svg(4));
    Add("ghost.material", R"(<Material shader="Orvane/Character" queue="3000" keywords="_FRESNEL DITHERING"
        disabledPasses="ShadowCaster" tag.RenderType="Transparent" _BaseColor="#ff0000" _Noise="0.5" _BaseMap="@art/flag"/>)");

    const auto material = Content::Load<Material>("art/ghost");
    EXPECT_EQ(material->GetShader()->Name(), "Orvane/Character");
    EXPECT_EQ(material->Queue(), 3000);
    EXPECT_TRUE(material->HasKeyword("DITHERING"));
    // A disabled pass is not found, which FindPass reports as -1.
    EXPECT_EQ(material->FindPass("ShadowCaster"), -1);
    EXPECT_EQ(material->GetTag("RenderType"), "Transparent");
    EXPECT_EQ(material->GetColor("_BaseColor"), Colors::Red);
    EXPECT_EQ(material->GetFloat("_Noise"), 0.5f);
    // The file does not name this property, so it has to come from the shader.
    EXPECT_TRUE(material->HasProperty("_Alpha"));
    // The reference after the @ leads to the SVG file, which is drawn as a texture 4 wide.
    EXPECT_EQ(material->GetTexture("_BaseMap")->Width(), 4);
}

TEST_F(RenderContentTest, ADamagedFileIsAnErrorThatNamesIt) {
    Bitmap(16, 16).SavePng(folder / "whole.png");
    const std::pair<std::string, std::string> files[] = {
        {"cut.png", File::Read(folder / "whole.png").substr(0, 50)},
        {"empty.png", ""},
        {"open.svg", Svg(4).substr(0, 90)},
        {"huge.svg", Svg(4, R"(data-scale="1000")")},
        {"lost.sprite", R"(<Sprite image="art/nowhere"/>)"},
        {"unknown.material", R"(<Material shader="Nonesuch"/>)"},
        {"misspelt.material", R"(<Material shader="Orvane/Unlit" BaseColor="red"/>)"},
        {"short.glb", "glTF"},
    };
    for (const auto& [path, bytes] : files) {
        Add(path, bytes);
        // Loads as plain Asset, so the kind of file is told by its path and not by the type asked
        // for.
        EXPECT_THAT([&] { Content::Load<Asset>(AssetReference::Parse("art/" + path)); },
                    ThrowsMessage<ContentException>(HasSubstr(path)));
    }
}

TEST_F(RenderContentTest, ABlueprintHoldsAModelAndTheThingsThatShowIt) {
    // The model has to be written before the folder is mounted and the blueprint loaded, as the
    // blueprint refers to it by path.
    WriteFigure(folder / "art/hero.gltf");
    Catalog::Get().Mount(folder.Root());
    Add("stone.material", R"(<Material shader="Orvane/SimpleLit"/>)");
    Add("set.blueprint", R"(<SceneLighting fogEnd="50">
        <with.PostProcessingVolume bloom="1 0.8 Half"/>
        <Camera fieldOfView="30" with="CameraDirector"/>
        <CameraRig follow="Hero" followOffset="0 5 -5"/>
        <Use name="Hero" from="art/hero" position="3 0 0">
            <At path="Hips/Chest/RightArm"><BoxCollider name="Sword" size="0.1 1 0.1"/></At>
        </Use>
        <MeshRenderer name="Statue" mesh="art/hero#Body" material="art/stone" with="StaticScenery"/>
    </SceneLighting>)");

    const auto blueprint = Content::Load<SceneObject>("art/set");
    // The checks below look at the copy, not at the blueprint itself.
    const auto set = Instantiate(*blueprint);
    const auto skin = set->GetComponentInChildren<SkinnedMeshRenderer>();
    // Compares addresses: the bones must be those of the copied figure. Bones still pointing into
    // the blueprint would not move with the copy.
    EXPECT_EQ(skin->Bones().at(0), &set->FindChild("Hero/Hips")->GetTransform());
    // The At element hangs the sword on a bone deep inside the model, three levels below the
    // figure's root.
    EXPECT_TRUE(set->FindChild("Hero/Hips/Chest/RightArm/Sword"));

    const auto statue = set->GetComponentInChildren<MeshRenderer>();
    // The part after # picks one mesh of the model, and both renderers must share it.
    EXPECT_EQ(statue->GetMesh(), skin->GetMesh());
    EXPECT_EQ(statue->SharedMaterial()->Name, "stone");
    EXPECT_TRUE(statue->IsStatic());
    EXPECT_EQ(SceneLighting::For(*Camera::Main()).FogEnd, 50);
    EXPECT_EQ(PostProcessingVolume::CurrentBloom()->Downscale, BloomDownscale::Half);
}

} // namespace
} // namespace Orvane::Render
