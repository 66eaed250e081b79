#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/client/player/player_entity.h"
#include "battle/core/replication/replica.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "battle/render/units/unit_visual_components.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/ecs/local_transform.h"
#include "platform/scene/scene.h"
#include "support/unit_widgets/unit_widget_battle.h"

namespace Orvane::Battle {
namespace {

const Relay::NetworkObjectId Ann = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
const Relay::NetworkObjectId Mate = Relay::NetworkObjectId::CreateMemberObjectId(2, 1, 1);

// Two players side by side, seen as the battle's camera sees the local one, with the battle moving each widget to its
// unit and spreading the two apart.
struct UnitWidgetCrowd : Testing::UnitWidgetBattle {
    UnitWidgetCrowd() : UnitWidgetBattle(Ann) {
        StartBattle({0, 7, -9});
        camera->GetTransform().SetPosition({0, 13, -9});
        camera->GetTransform().SetRotation(RotationFacing(Vector3{0, -13, 9}));
        ann = AddUnit({.Id = Ann, .Name = "Ann"}, {0, 0, 0}, "ui/hud/player_unit_widget");
        world->Add<Self>(ann);
        mate = AddUnit({.Id = Mate, .Name = "Bartholomew"}, mateFromAnn);
        annsWidget = Link(ann, Ann, {0, 0, 0});
        matesWidget = Link(mate, Mate, mateFromAnn);
        const auto view = MakeRef<MainCameraData>();
        view->Transform = &camera->GetTransform();
        world->Add(world->CreateEntity(), view);
        battle->Define(MakeRef<PlayerEntity>(ann));
    }

    // The widget goes with its unit, as the battle gives it one.
    Handle<UnitWidgetFootprint> Link(Ecs::Entity unit, Relay::NetworkObjectId id, const Vector3& position) {
        Handle<UnitWidgetFootprint> footprint;
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<UnitInGameRootUIComponent>())) {
            if (found.As<UnitInGameRootUIComponent>()->GetId() == id) {
                footprint = found->Owner().GetComponent<UnitWidgetFootprint>();
            }
        }
        const Ecs::Entity widget = world->CreateEntity();
        world->AddObject(widget, *footprint);
        world->Add(widget, Ref<Transform>(&footprint->GetTransform()));
        world->AddObject(widget, *footprint->Owner().GetComponentInChildren<Canvas::UICanvas>(true));
        world->Add(unit, LocalTransform{.Position = position});
        world->Add(unit, UnitUIReference{widget});
        return footprint;
    }

    // How far the mate's bar and name stand above Ann's bar, in pixels: below 0 they overlap.
    float Clearance() const {
        const Rect own = ShownBoxOnScreen(*annsWidget);
        const Rect mates = ShownBoxOnScreen(*matesWidget);
        EXPECT_FALSE(own.IsEmpty() || mates.IsEmpty());
        return mates.Y - (own.Y + own.Height);
    }

    // The mate stands half a metre to the side of Ann and a little behind her: his plate overlaps hers unless it rises.
    const Vector3 mateFromAnn{0.5f, 0, 0.4f};
    Ecs::Entity ann;
    Ecs::Entity mate;
    Handle<UnitWidgetFootprint> annsWidget;
    Handle<UnitWidgetFootprint> matesWidget;
};

// Standing, and then walking together across the camera's view, the mate's plate rises just clear of Ann's, by the
// spread's gap: the spread measures each plate where it stands, whether the battle has just moved it down onto its
// unit or not, so that a plate that walks neither climbs away from the crowd nor comes down onto it.
TEST_F(UnitWidgetCrowd, TwoPlayersSideBySideKeepTheirPlatesJustApartStandingAndWalking) {
    StepFor(1);
    EXPECT_GE(Clearance(), 0) << "standing";
    EXPECT_LT(Clearance(), 12) << "standing";
    Vector3 at{0, 0, 0};
    for (int frame = 0; frame < 90; ++frame) {
        at.x += 0.04f;
        world->Write<LocalTransform>(ann).Position = at;
        world->Write<LocalTransform>(mate).Position = at + mateFromAnn;
        StepFor(1.0 / 60);
        if (frame >= 30) {
            EXPECT_GE(Clearance(), 0) << "walking, " << frame << " frames in";
            EXPECT_LT(Clearance(), 12) << "walking, " << frame << " frames in";
        }
    }
}

// A mate's plate that a panel of the HUD comes to lie on, as the pass button's timer over a mate by the top of the
// view, is out from under it by the next frame: eased down, it lay under the panel for a few frames, covered by it.
TEST_F(UnitWidgetCrowd, AMatesPlateUnderAPanelIsOutFromUnderItByTheNextFrame) {
    StepFor(1);
    const Rect resting = ShownBoxOnScreen(*matesWidget);
    ASSERT_FALSE(resting.IsEmpty());
    // A pill over the whole of the mate's plate but its foot, as the timer hangs under the buttons at the top.
    Show(fmt::format(
        R"(<Image name="Pill" anchor="BottomLeft" size="{0:.0f} {1:.0f}" at="{2:.0f} {3:.0f}" with="LabelKeepOut"/>)",
        resting.Width, resting.Height, resting.X, resting.Y + 4));
    const Rect panel = ScreenRectOf("Pill");
    ASSERT_TRUE(panel.Overlaps(resting)) << "the pill does not lie on the mate's plate";
    for (int frame = 1; frame <= 30; ++frame) {
        StepFor(1.0 / 60);
        const Rect mates = ShownBoxOnScreen(*matesWidget);
        EXPECT_FALSE(mates.Overlaps(panel)) << "the mate's plate " << mates.X << ", " << mates.Y
                                            << " lies under the panel " << frame << " frames after it showed";
    }
    EXPECT_FALSE(ShownBoxOnScreen(*matesWidget).Overlaps(ShownBoxOnScreen(*annsWidget)))
        << "the mate's plate came down onto Ann's";
}

} // namespace
} // namespace Orvane::Battle
