#include <gtest/gtest.h>

#include "battle/render/hud/camera/main_camera.h"
#include "client/common/scene_helpers.h"
#include "client/minimap/minimap_hints.h"
#include "client/minimap/minimap_icons_ui.h"
#include "client/minimap/minimap_view.h"
#include "client/minimap/module.h"
#include "model/locations/location_progress_state.h"
#include "model/locations/runtime_location_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/render/sprite.h"
#include "rules/locations/location_minimap_registry.h"
#include "rules/locations/location_registry.h"
#include "state/player/player_location_state.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Minimap {
namespace {

// A location of 60 x 40 units about (4, 2), with a picture of it, under a map whose image is wider than its mask so
// that it still fills the mask when turned.
struct MinimapTerrain : Testing::UITest {
    MinimapTerrain() {
        Catalog::Get().Mount("content/assets");
        TypeRegistry::AddModule("orvane.client.minimap", &RegisterMinimapTypes);
        terrain = ShowWidget<MinimapTerrainUIComponent>(
            R"(<MinimapTerrainUIComponent name="Mask" size="312 312" mask="." image="Map/Picture"
                   imageRectTransform="Map">
                 <Object name="Map" anchor="Center" size="442 442">
                   <RawImage name="Picture" anchor="Stretch"/>
                 </Object>
               </MinimapTerrainUIComponent>)");
        target = Spawn<Battle::CameraTarget>(group);
    }

    Rules::LocationMinimapEntry entry{.Minimap = AssetReference::Parse("icons/markers/chest"),
                                      .LocationCenter = {4, 0, 2},
                                      .LocationSize = {60, 0, 40}};
    Handle<MinimapTerrainUIComponent> terrain;
    Handle<Battle::CameraTarget> target;
    const float radius = 10.0f * 442 / 312;
};

// The image shows the square of twice the map's radius about the player, the radius grown from the mask to the image,
// cut from a picture that covers the location. A small picture shares its texture with other sprites, and the square is
// cut from its own rectangle of that texture; a large one has a texture of its own.
TEST_F(MinimapTerrain, ShowsTheSquareAboutThePlayerOfThePicture) {
    Rules::LocationMinimapEntry large = entry;
    large.Minimap = AssetReference::Parse("locations/sunken_keep_minimap");
    for (const Rules::LocationMinimapEntry* location : {&entry, &large}) {
        SCOPED_TRACE(location->Minimap.Describe());
        const auto picture = Content::Load<Render::Sprite>(location->Minimap);
        ASSERT_TRUE(picture);
        target->GetTransform().SetPosition({5, 0, 0});
        UpdateComponent(terrain, {.HasMap = true, .Radius = 10, .MinimapEntry = location, .CameraTarget = target});
        StepFrames(2);
        const Canvas::RawImage& image = Get<Canvas::RawImage>("Picture");
        ASSERT_EQ(image.GetTexture(), picture->Texture) << "the picture was not loaded";
        const Rect& whole = picture->Uv;
        const auto expectWindow = [&](float left, float bottom, const char* what) {
            EXPECT_NEAR(image.Uv().X, whole.X + left * whole.Width, 1e-5f) << what;
            EXPECT_NEAR(image.Uv().Y, whole.Y + bottom * whole.Height, 1e-5f) << what;
            EXPECT_NEAR(image.Uv().Width, 2 * radius / 60 * whole.Width, 1e-5f) << what;
            EXPECT_NEAR(image.Uv().Height, 2 * radius / 40 * whole.Height, 1e-5f) << what;
        };
        expectWindow((5 - radius + 26) / 60, (0 - radius + 18) / 40, "the window about the player");
        EXPECT_NEAR(image.GetRect().Width(), 442, 0.01f) << "the picture fills the window";

        target->GetTransform().SetPosition({10, 0, 0});
        StepFrame();
        expectWindow((10 - radius + 26) / 60, (0 - radius + 18) / 40, "the window does not follow the player");
    }
}

// Near the location's edge the window reaches past the picture: the image covers only the part on the picture, so the
// rest shows the map's background and not the picture's edge drawn out; a window wholly off the picture shows none.
TEST_F(MinimapTerrain, ShowsNothingPastThePicturesEdge) {
    target->GetTransform().SetPosition({5, 0, -10});
    UpdateComponent(terrain, {.HasMap = true, .Radius = 10, .MinimapEntry = &entry, .CameraTarget = target});
    StepFrames(2);
    const Canvas::RawImage& image = Get<Canvas::RawImage>("Picture");
    const float bottom = (-10 - radius + 18) / 40;
    const float height = 2 * radius / 40;
    ASSERT_LT(bottom, 0);
    const Rect& whole = Content::Load<Render::Sprite>(entry.Minimap)->Uv;
    EXPECT_NEAR(image.Uv().X, whole.X + (5 - radius + 26) / 60 * whole.Width, 1e-5f);
    EXPECT_NEAR(image.Uv().Y, whole.Y, 1e-6f) << "the picture's edge within its texture";
    EXPECT_NEAR(image.Uv().Height, (bottom + height) * whole.Height, 1e-5f);
    EXPECT_NEAR(image.GetRect().Height(), 442 * (bottom + height) / height, 0.05f);
    EXPECT_NEAR(image.GetRect().Width(), 442, 0.05f);
    const float windowTop = Get<Canvas::RectTransform>("Map").WorldCorners()[2].y;
    EXPECT_NEAR(image.GetRect().WorldCorners()[2].y, windowTop, 0.05f) << "the picture keeps to the window's top";

    target->GetTransform().SetPosition({100, 0, 0});
    StepFrame();
    EXPECT_LE(image.GetRect().Width(), 0) << "a window off the picture shows its edge";
}

TEST_F(MinimapTerrain, WithoutAPictureTheImageIsOff) {
    UpdateComponent(terrain, {.HasMap = false, .Radius = 10, .CameraTarget = target});
    StepFrames(2);
    EXPECT_FALSE(Get<Canvas::RawImage>("Picture").IsEnabled());
}

} // namespace
} // namespace Orvane::Client::Minimap
