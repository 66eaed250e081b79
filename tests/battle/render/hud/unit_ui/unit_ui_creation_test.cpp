/*
 * Checks that the battle gives each spawned unit a widget, and that the widget follows, faces and
 * ends as it should. The fixture registers three blueprints, for ordinary units, the player's own
 * unit and phantom allies, and starts a solo world that knows them. Spawn then creates a unit and
 * the request announcing it, and a call to Step lets the battle react. The tests reach the widget
 * through the UnitUIReference the unit has gained, so they read it after that step.
 */
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/module.h"
#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/unit_visual_components.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/module.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "support/battle/battle_test_fixture.h"

namespace Orvane::Battle {
namespace {

struct UnitUICreation : Testing::BattleTest {
    UnitUICreation() : BattleTest({&RegisterHudTypes}) {
        // The blueprints below contain a UICanvas, so the canvas types are registered before any
        // of them is loaded.
        TypeRegistry::AddModule("orvane.platform.canvas", &Canvas::RegisterCanvasTypes);
        Catalog::Get().AddFile("test/unit_widget.blueprint",
                               R"(<Object name="Widget"><LookAtCameraTransformTarget targetTransform="Face"/>
                                    <Object name="Face"/>
                                    <UICanvas name="Canvas" space="World" position="0 3.6 0"/></Object>)");
        // The own and phantom blueprints reuse the ordinary one under other names, so the name of
        // a widget's object tells which blueprint it came from.
        Catalog::Get().AddFile("test/own_widget.blueprint", R"(<Use from="test/unit_widget" name="Own"/>)");
        Catalog::Get().AddFile("test/phantom_widget.blueprint", R"(<Use from="test/unit_widget" name="Phantom"/>)");
        // Ally 1 keeps the defaults, ally 2 asks for the phantom widget and ally 3 sets its own
        // widget offset.
        Configure<AllyVisualRegistry>(
            R"({"1": {}, "2": {"PhantomUI": true}, "3": {"WorldSpaceUIOffset": {"x": 0, "y": 2.2, "z": 0}}})");
        world = &StartSolo();
        // The blueprints live on entities of the world, so they are added after the world has
        // started and before any unit is spawned.
        world->CreateEntityWith(PhantomUnitUIBlueprint{{Content::Load<SceneObject>("test/phantom_widget").Get()}});
        world->CreateEntityWith(UnitUIBlueprint{{Content::Load<SceneObject>("test/unit_widget").Get()}});
        world->CreateEntityWith(PlayerUnitUIBlueprint{{Content::Load<SceneObject>("test/own_widget").Get()}});
    }

    // A unit with a root object in the scene, announced by a spawn request.
    Entity Spawn(bool isOwn, int allyId = 0) {
        const Handle<SceneObject> root = SceneObject::Create("Root");
        // The handles are kept in spawn order, so a test can find the root of its first unit at
        // index 0.
        roots.push_back(root);
        const Entity rootEntity = world->CreateEntity();
        world->Add(rootEntity, Ref<Transform>(&root->GetTransform()));
        // The unit does not hold its scene object itself: it refers to a root entity, and that
        // entity carries the transform.
        const Entity unit = world->CreateEntityWith(RootEntityReference{rootEntity}, LocalTransform{});
        const Entity request = world->CreateEntityWith(SpawnRequest{unit});
        // Zero stands for no ally, and then the request gets no AllyId at all.
        if (allyId != 0) {
            world->Add(request, Core::AllyId(allyId));
        }
        // The tags that mark the player's own unit go on the request, not on the unit.
        if (isOwn) {
            world->Add<Self>(request);
            world->Add<Player>(request);
        }
        return unit;
    }

    // The unit must already have its UnitUIReference, so call this after a Step.
    Handle<SceneObject> WidgetOf(Entity unit) const {
        const Entity widget = world->Get<UnitUIReference>(unit).Entity;
        return &world->Get<Transform>(widget).Owner();
    }

    Ecs::World* world = nullptr;
    std::vector<Handle<SceneObject>> roots;
};

TEST_F(UnitUICreation, GivesEachSpawnedUnitAWidgetThatFollowsAndFacesTheCamera) {
    const Entity own = Spawn(true);
    const Entity other = Spawn(false);
    Step();
    ASSERT_TRUE(world->Has<UnitUIReference>(own));
    EXPECT_EQ(WidgetOf(own)->Name(), "Own");
    EXPECT_EQ(WidgetOf(other)->Name(), "Widget");
    EXPECT_EQ(world->NameOf(world->Get<UnitUIReference>(other).Entity), fmt::format("UnitUI:{0}", other.Index));
    // The other unit was spawned second, so its widget must hang under the second root.
    EXPECT_EQ(&*WidgetOf(other)->Parent(), &*roots[1]);

    world->Set(other, LocalTransform{.Position = {3, 0, 4}});
    Step();
    EXPECT_EQ(WidgetOf(other)->GetTransform().Position(), (Vector3{3, 0, 4}));
    // A unit at no number keeps its widget where it was.
    world->Set(other, LocalTransform{.Position = {std::nanf(""), 0, 0}});
    // The widget must still be at 3, 0, 4 after this step, since a position that is not a number
    // would spoil its transform.
    Step();
    EXPECT_EQ(WidgetOf(other)->GetTransform().Position(), (Vector3{3, 0, 4}));

    const Handle<SceneObject> camera = SceneObject::Create("Camera");
    camera->GetTransform().SetRotation(RotationFromEuler({40, 30, 0}));
    const auto data = MakeRef<MainCameraData>();
    // The camera reaches the battle as data on an entity of its own, added only now, so the steps
    // before ran without one.
    data->Transform = &camera->GetTransform();
    world->Add(world->CreateEntity(), data);
    Step();
    const Vector3 facing = WidgetOf(other)->FindChild("Face")->GetTransform().Forward();
    // A dot product near 1 means the face points the way the camera looks, not towards the
    // camera's position. The tolerance of 1e-4 allows an angle of about 0.8 degrees.
    EXPECT_NEAR(Dot(facing, camera->GetTransform().Forward()), 1, 1e-4);

    // Destroying the unit takes its widget entity along.
    const Entity widget = world->Get<UnitUIReference>(other).Entity;
    // The widget entity is read before this call, because the reference goes away with the unit.
    world->DestroyEntity(other);
    Step();
    EXPECT_FALSE(world->Exists(widget));
}

TEST_F(UnitUICreation, GivesAPhantomAllyThePhantomWidget) {
    const Entity ally = Spawn(false, 1);
    const Entity phantom = Spawn(false, 2);
    Step();
    EXPECT_EQ(WidgetOf(ally)->Name(), "Widget");
    EXPECT_EQ(WidgetOf(phantom)->Name(), "Phantom");
    EXPECT_EQ(world->NameOf(world->Get<UnitUIReference>(phantom).Entity), fmt::format("UnitUI:{0}", phantom.Index));
    // Neither went through the widgets of ordinary units as well.
    EXPECT_EQ(roots[0]->Children().size(), 1u);
}

// A player's widget clears the tallest headgear; an ally whose figure is lower has its widget where its look says.
TEST_F(UnitUICreation, HangsAnAllysWidgetAtTheHeightOfItsLook) {
    const Entity plain = Spawn(false, 1);
    const Entity low = Spawn(false, 3);
    Step();
    // Ally 1 has no offset in its look, so the canvas keeps the blueprint's height of 3.6; for
    // ally 3 the offset of 2.2 replaces that height and is not added to it.
    EXPECT_EQ(WidgetOf(plain)->FindChild("Canvas")->GetTransform().LocalPosition(), (Vector3{0, 3.6f, 0}));
    EXPECT_EQ(WidgetOf(low)->FindChild("Canvas")->GetTransform().LocalPosition(), (Vector3{0, 2.2f, 0}));
}

} // namespace
} // namespace Orvane::Battle
