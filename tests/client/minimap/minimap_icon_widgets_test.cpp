#include <gtest/gtest.h>

#include "client/minimap/minimap_icons_ui.h"
#include "client/minimap/module.h"
#include "platform/base/types/scalars.h"
#include "platform/content/catalog.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Minimap {
namespace {

// One icon widget of the sample game on a map of 5 pixels per world unit, following an object of its own.
struct MinimapIconWidget : Testing::UITest {
    MinimapIconWidget() {
        Catalog::Get().Mount("content/assets");
        TypeRegistry::AddModule("orvane.client.minimap", &RegisterMinimapTypes);
        viewport = Show(R"(<Object name="Viewport" with="RectTransform" anchor="Center" size="300 300"/>)")
                       ->GetComponent<Canvas::RectTransform>();
        icon = ShowWidget<MinimapIconUIComponent>(R"(<Use from="ui/minimap/minimap_icon"/>)");
        target = Spawn<Transform>(group);
    }

    void Render(const MinimapIconReferenceConfig& reference, const Bounds& viewportBounds = {}) {
        UpdateComponent(icon, {.MinimapConfig = {.Center = {}, .Scale = 5},
                               .Target = target,
                               .IconConfig = &entry,
                               .OffMapIconConfig = &offMap,
                               .ReferenceConfig = reference,
                               .Viewport = viewport,
                               .ViewportWorldBounds = viewportBounds});
    }

    Canvas::RectTransform& IconRect() const { return Get<Canvas::RectTransform>("Icon"); }

    // The icon's turn on the map, in degrees about the screen's normal, from -180 to 180.
    float IconTurn() const {
        const float degrees = ToEuler(IconRect().LocalRotation()).z;
        return degrees > 180 ? degrees - 360 : degrees;
    }

    OffMapPlacement placement;
    MinimapIconEntry entry;
    MinimapOffMapIconEntry offMap{.DefaultIconSize = true, .OffMapOffset = 0.5f};
    Handle<Canvas::RectTransform> viewport;
    Handle<MinimapIconUIComponent> icon;
    Handle<Transform> target;
};

// The marker keeps c = 0.5 x 36 = 18 pixels inside the edge of the map's box: an icon counts as off the map from that
// far inside the edge outwards, and its marker then sits on the line to the centre, 18 pixels inside the edge.
TEST_F(MinimapIconWidget, AnIconIsOffTheMapFromTheMarkersDistanceInsideTheEdgeOutwards) {
    Render({.IconId = Core::MinimapIconId(1)});
    const Vector3 at = IconRect().Position();
    struct Case {
        Vector3 BoxCenter;
        bool IsOff;
        const char* What;
    };
    for (const Case& row :
         {Case{at, false, "the icon at the centre"}, Case{at + Vector3(50, 0, 0), false, "well inside"},
          Case{at + Vector3(100 - 18, 0, 0), true, "exactly the marker's distance inside"},
          Case{at + Vector3(0, -130, 0), true, "outside, below the box"}}) {
        Render({.IconId = Core::MinimapIconId(1)}, {.Center = row.BoxCenter, .Extents = {100, 100, 0}});
        EXPECT_EQ(icon->TryCalculateOffMapIconPositionAndRotation(placement), row.IsOff) << row.What;
    }
    const Vector3 marker = icon->GetTransform().PointToWorld({placement.Position.x, placement.Position.y, 0});
    EXPECT_NEAR(marker.x, at.x, 1e-3f);
    EXPECT_NEAR(marker.y, at.y - 30 - 18, 1e-3f);
    EXPECT_NEAR(placement.Direction.y, 1, 1e-5f) << "the marker points away from the centre";
}

TEST_F(MinimapIconWidget, AnIconAtTheCentreOfTheMapShowsItselfAndNoMarker) {
    Render({.IconId = Core::MinimapIconId(1)});
    Render({.IconId = Core::MinimapIconId(1)}, {.Center = IconRect().Position(), .Extents = {100, 100, 0}});
    StepFrame();
    EXPECT_TRUE(IsShown("Icon"));
    EXPECT_FALSE(IsShown("OffMap"));
}

// The map is turned by 30 degrees. A static icon stays upright on screen, a dynamic one follows the object's heading
// every frame, and one turned once keeps the heading of its last render.
TEST_F(MinimapIconWidget, AnIconTurnsWithItsObjectAsItsModeSays) {
    viewport->SetLocalRotation(RotationAround(Axis::Forward, 30));
    struct Case {
        UpdateMode Mode;
        float Rendered;
        float AfterATurn;
    };
    for (const Case& row :
         {Case{UpdateMode::Static, -30, -30}, Case{UpdateMode::Dynamic, -90, 0}, Case{UpdateMode::Once, -90, -90}}) {
        target->SetRotation(RotationFromEuler({0, 90, 0}));
        Render({.RotationUpdateMode = row.Mode, .IconId = Core::MinimapIconId(1)});
        EXPECT_NEAR(IconTurn(), row.Rendered, 1e-3f) << EnumToString(row.Mode);
        target->SetRotation(IdentityRotation);
        StepFrame();
        EXPECT_NEAR(IconTurn(), row.AfterATurn, 1e-3f) << EnumToString(row.Mode);
    }
}

} // namespace
} // namespace Orvane::Client::Minimap
